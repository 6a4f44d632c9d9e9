#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/asset_store.h"
#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/ui/font_loader.h"
#include "platform/ui/text_raster_cache.h"
#include "platform/ui/ui_draw.h"
#include "platform/ui/ui_layout.h"
#include "platform/world/world.h"

namespace {

// The default font when the store has no font decoder installed: read directly, once per file.
std::shared_ptr<const Font> DefaultFontFromFile(const std::string& fullPath) {
  static std::string loadedPath;
  static std::shared_ptr<const Font> loaded;
  if (loaded && loadedPath == fullPath) return loaded;
  std::string error;
  std::shared_ptr<Font> font = LoadFontFile(fullPath, kDefaultFontPath, &error);
  if (!font) {
    Debug::LogError("cannot load the default font: " + error);
    return nullptr;
  }
  loadedPath = fullPath;
  loaded = font;
  return loaded;
}

// Draws in a row at one drawn size after which a text gets a picture of that size: half a second at
// 60 frames a second, longer than a press or a pop-up's entrance (as pictures do).
constexpr int kSettledDraws = 30;

}  // namespace

Text::Text() { color = {0.196f, 0.196f, 0.196f, 1}; }

void Text::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v("text", text);
  v("font", font);
  v("fontSize", fontSize);
  v("lineSpacing", lineSpacing);
  v("alignment", alignment);
  v("horizontalOverflow", horizontalOverflow);
  v("verticalOverflow", verticalOverflow);
}

const Font* Text::resolvedFont() {
  if (const Font* f = font.get(); f && f->isValid()) return f;
  if (!m_defaultFontTried) {
    m_defaultFontTried = true;
    if (World* world = World::CurrentOrNull()) {
      std::string error;
      m_defaultFont = world->assets().Load<Font>(kDefaultFontPath, &error);
      if (!m_defaultFont || !m_defaultFont->isValid())
        m_defaultFont = DefaultFontFromFile(world->assets().FullPath(kDefaultFontPath));
    }
  }
  return m_defaultFont.get();
}

bool Text::MakeRequest(const UiSpace& space, float rasterScale, TextRasterRequest& request) {
  if (text.empty() || !(rasterScale > 0)) return false;
  const Font* f = resolvedFont();
  if (!f) return false;
  request = {};
  request.font = f;
  request.pixelSize = static_cast<int>(std::lround(fontSize * rasterScale));
  request.wrapWidth = horizontalOverflow == HorizontalWrapMode::Wrap
                          ? std::max(1, static_cast<int>(std::floor(space.rect.width * rasterScale + 0.5f)))
                          : 0;
  request.maxHeight = verticalOverflow == VerticalWrapMode::Truncate
                          ? std::max(1, static_cast<int>(std::floor(space.rect.height * rasterScale + 0.5f)))
                          : 0;
  request.horizontal = static_cast<int>(alignment) % 3;
  request.lineSpacing = lineSpacing;
  return request.pixelSize > 0;
}

float Text::SettledRasterScale(const UiSpace& space) {
  const float drawn = std::fabs(space.scale.y);
  const int pixels = static_cast<int>(std::lround(fontSize * drawn));
  m_samePixelSizeDraws = pixels == m_drawnPixelSize ? m_samePixelSizeDraws + 1 : 0;
  m_drawnPixelSize = pixels;
  if (pixels <= 0) return m_rasterScale;
  if (m_rasterScale <= 0) {
    // A first picture made mid-entrance (a pop-up growing from nothing) is made no smaller than
    // the canvas's own size, so it is never a blur of a few pixels while it settles.
    m_rasterScale = std::max(drawn, space.canvasScale);
  } else if (m_samePixelSizeDraws >= kSettledDraws &&
             pixels != static_cast<int>(std::lround(fontSize * m_rasterScale))) {
    m_rasterScale = drawn;
  }
  return m_rasterScale;
}

void Text::Preload(TextRasterCache& texts) {
  if (!transform()) return;
  const UiSpace space = UiLayout::SpaceOf(*transform());
  const float drawn = std::fabs(space.scale.y);
  if (drawn > 0) m_rasterScale = drawn;
  TextRasterRequest request;
  if (MakeRequest(space, m_rasterScale, request)) {
    texts.Get(*this, request);
    m_rasterPixelSize = request.pixelSize;
  }
}

void Text::Draw(UiDrawContext& context, const UiSpace& space) {
  if (!context.texts || drawnColor().a <= 0) return;
  const float rasterScale = SettledRasterScale(space);
  TextRasterRequest request;
  if (!MakeRequest(space, rasterScale, request)) return;
  const TextRaster& raster = context.texts->Get(*this, request);
  m_rasterPixelSize = request.pixelSize;
  if (!raster.texture) return;

  // The picture was made for `rasterScale`; a scale that differs (while it animates) stretches it.
  const int column = static_cast<int>(alignment) % 3;
  const int row = static_cast<int>(alignment) / 3;
  const float kx = std::fabs(space.scale.x) / rasterScale, ky = std::fabs(space.scale.y) / rasterScale;
  const Rect r = space.ScreenRect();
  const float w = raster.width * kx, h = raster.height * ky;
  const float x = column == 0 ? r.xMin() : column == 1 ? r.xMin() + (r.width - w) * 0.5f : r.xMax() - w;
  const float y = row == 0 ? r.yMax() - h : row == 1 ? r.yMin() + (r.height - h) * 0.5f : r.yMin();
  ui_draw::Texture(context, raster.texture, raster.width, raster.height, UvRect{}, Rect{x, y, w, h}, drawnColor());
}
