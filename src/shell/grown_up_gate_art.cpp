/*
 * Turns SVG text held in the code into sprites on demand. A table pairs each picture's text with
 * its name and pixel size, and GrownUpGateSprite uses the enum value as an index into both that
 * table and a cache. The first request for a picture builds its sprite through Make, and later
 * requests share the same one. The cache keeps its own shared pointer, so a sprite outlives the
 * panel that showed it.
 */
#include "shell/grown_up_gate_art.h"

#include <array>
#include <memory>
#include <string>

#include "platform/render/sprite.h"

namespace {

// Warm cream card, sunflower button, mint progress, coral close: outlines a darker shade of the fill.
constexpr const char* kPanel = R"(<svg xmlns="http://www.w3.org/2000/svg" width="760" height="600" viewBox="0 0 760 600">
<rect x="16" y="28" width="728" height="564" rx="64" fill="#E9CFA4"/>
<rect x="8" y="8" width="744" height="568" rx="64" fill="#FFF3DA" stroke="#E2B878" stroke-width="14"/>
<rect x="80" y="34" width="500" height="20" rx="10" fill="#FFFFFF" opacity="0.7"/>
</svg>)";

// A child leads a grown-up by the hand; the grown-up reaches for a button whose ring is filling.
constexpr const char* kHint = R"(<svg xmlns="http://www.w3.org/2000/svg" width="360" height="220" viewBox="0 0 360 220">
<ellipse cx="150" cy="208" rx="130" ry="9" fill="#EBD3AA"/>
<path d="M108 150 L166 150" stroke="#E3AE84" stroke-width="13" stroke-linecap="round"/>
<circle cx="137" cy="150" r="10" fill="#E3AE84" stroke="#C98E62" stroke-width="3"/>
<rect x="50" y="128" width="60" height="78" rx="26" fill="#7FC8A9" stroke="#5AA88A" stroke-width="5"/>
<circle cx="80" cy="100" r="30" fill="#F2C29B" stroke="#D9A177" stroke-width="5"/>
<path d="M51 96 A29 29 0 0 1 109 96 Q94 84 80 90 Q66 84 51 96 Z" fill="#6B4226"/>
<circle cx="70" cy="102" r="4.5" fill="#4A3222"/>
<circle cx="90" cy="102" r="4.5" fill="#4A3222"/>
<path d="M70 113 Q80 121 90 113" stroke="#4A3222" stroke-width="3.5" fill="none" stroke-linecap="round"/>
<path d="M234 124 L270 98" stroke="#B57B52" stroke-width="13" stroke-linecap="round"/>
<rect x="164" y="94" width="72" height="112" rx="30" fill="#F28C6B" stroke="#D46E4E" stroke-width="5"/>
<circle cx="200" cy="60" r="34" fill="#C98C62" stroke="#A86F48" stroke-width="5"/>
<path d="M167 56 A33 33 0 0 1 233 56 Q214 40 200 46 Q184 40 167 56 Z" fill="#3B2A20"/>
<circle cx="188" cy="62" r="4.5" fill="#3B2A20"/>
<circle cx="212" cy="62" r="4.5" fill="#3B2A20"/>
<path d="M189 74 Q200 82 211 74" stroke="#3B2A20" stroke-width="3.5" fill="none" stroke-linecap="round"/>
<circle cx="306" cy="80" r="36" fill="none" stroke="#F5DFA8" stroke-width="10"/>
<path d="M306 44 A36 36 0 1 1 270 80" fill="none" stroke="#5CC46A" stroke-width="10" stroke-linecap="round"/>
<circle cx="306" cy="80" r="24" fill="#FFC93C" stroke="#E0A21E" stroke-width="4"/>
</svg>)";

// The button with its empty track; a clock face says "keep holding".
constexpr const char* kHoldButton = R"(<svg xmlns="http://www.w3.org/2000/svg" width="280" height="280" viewBox="0 0 280 280">
<circle cx="140" cy="140" r="127" fill="none" stroke="#F5DFA8" stroke-width="22"/>
<circle cx="140" cy="148" r="100" fill="#E8B33A"/>
<circle cx="140" cy="140" r="100" fill="#FFC93C" stroke="#E0A21E" stroke-width="8"/>
<ellipse cx="108" cy="96" rx="36" ry="20" fill="#FFE08A"/>
<circle cx="140" cy="144" r="46" fill="#FFF8E6" stroke="#E0A21E" stroke-width="6"/>
<path d="M140 144 L140 114 M140 144 L162 156" stroke="#8A5A2B" stroke-width="8" stroke-linecap="round"/>
<circle cx="140" cy="144" r="6" fill="#8A5A2B"/>
</svg>)";

// Drawn over the track, partly filled as the hold goes on.
constexpr const char* kHoldRing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="280" height="280" viewBox="0 0 280 280">
<circle cx="140" cy="140" r="127" fill="none" stroke="#5CC46A" stroke-width="22"/>
</svg>)";

// The cross runs from 39 to 71 on both axes, so its middle falls on 55, the centre of the 110 unit
// picture. The darker disc sits 4 units lower and shows as a rim under the button.
constexpr const char* kCloseButton = R"(<svg xmlns="http://www.w3.org/2000/svg" width="110" height="110" viewBox="0 0 110 110">
<circle cx="55" cy="59" r="47" fill="#E06A5A"/>
<circle cx="55" cy="55" r="47" fill="#FF8A7A" stroke="#E06A5A" stroke-width="6"/>
<path d="M39 39 L71 71 M71 39 L39 71" stroke="#FFFFFF" stroke-width="11" stroke-linecap="round"/>
</svg>)";

// One picture before it becomes a sprite. The width and height repeat those written in the SVG
// text, so a change to one must be made in the other too.
struct Source {
  const char* name;
  const char* svg;
  int width;
  int height;
};

// Rows must stand in the order of GrownUpGatePicture, since the enum value is the index: HoldRing
// is 3 and picks the fourth row. The hold button and hold ring share the size 280 by 280, and
// their circles share centre 140, radius 127 and stroke 22, so the ring covers the track exactly
// when both are drawn at one size.
constexpr Source kSources[] = {{"panel", kPanel, 760, 600},
                               {"hint", kHint, 360, 220},
                               {"hold button", kHoldButton, 280, 280},
                               {"hold ring", kHoldRing, 280, 280},
                               {"close button", kCloseButton, 110, 110}};

// Wraps the SVG text as an image without decoding it here. The format tells readers of the bytes
// that they are SVG, not pixels.
std::shared_ptr<Sprite> Make(const Source& source) {
  auto sprite = std::make_shared<Sprite>();
  // A label in brackets rather than a file path, for example "(grown-up gate hold ring)".
  sprite->path = std::string("(grown-up gate ") + source.name + ")";
  sprite->image.format = ImageFormat::Svg;
  sprite->image.bytes = source.svg;
  sprite->image.widthPixels = source.width;
  sprite->image.heightPixels = source.height;
  // Every sprite made here takes a serial of its own from NextImageSerial, so the five images are
  // not given one shared number.
  sprite->image.serial = NextImageSerial();
  return sprite;
}

}  // namespace

AssetRef<Sprite> GrownUpGateSprite(GrownUpGatePicture picture) {
  // Sized from the table, so a new row gets its cache slot without a change here. The slots start
  // null and are filled one by one as pictures are asked for.
  static std::array<std::shared_ptr<Sprite>, std::size(kSources)> made;
  const size_t index = static_cast<size_t>(picture);
  AssetRef<Sprite> ref;
  // An enum value without a row, such as a sixth picture with index 5, gives an empty reference
  // instead of reading past the table.
  if (index >= made.size()) return ref;
  if (!made[index]) made[index] = Make(kSources[index]);
  // No file path: nothing should try to load it again from the assets folder.
  ref.Assign("", made[index]);
  return ref;
}
