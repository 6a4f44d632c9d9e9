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

bool Text::MakeRequest(const UiSpace& space, TextRasterRequest& request) {
  if (text.empty() || space.canvasScale <= 0) return false;
  const Font* f = resolvedFont();
  if (!f) return false;
  request = {};
  request.font = f;
  request.pixelSize = static_cast<int>(std::lround(fontSize * space.canvasScale));
  request.wrapWidth = horizontalOverflow == HorizontalWrapMode::Wrap
                          ? std::max(1, static_cast<int>(std::floor(space.rect.width * space.canvasScale + 0.5f)))
                          : 0;
  request.maxHeight = verticalOverflow == VerticalWrapMode::Truncate
                          ? std::max(1, static_cast<int>(std::floor(space.rect.height * space.canvasScale + 0.5f)))
                          : 0;
  request.horizontal = static_cast<int>(alignment) % 3;
  request.lineSpacing = lineSpacing;
  return request.pixelSize > 0;
}

void Text::Preload(TextRasterCache& texts) {
  TextRasterRequest request;
  if (transform() && MakeRequest(UiLayout::SpaceOf(*transform()), request)) texts.Get(*this, request);
}

void Text::Draw(UiDrawContext& context, const UiSpace& space) {
  if (!context.texts || drawnColor().a <= 0) return;
  TextRasterRequest request;
  if (!MakeRequest(space, request)) return;
  const TextRaster& raster = context.texts->Get(*this, request);
  if (!raster.texture) return;

  // The picture was made at the canvas scale; local scales (a punch) stretch it.
  const int column = static_cast<int>(alignment) % 3;
  const int row = static_cast<int>(alignment) / 3;
  const float kx = std::fabs(space.scale.x) / space.canvasScale, ky = std::fabs(space.scale.y) / space.canvasScale;
  const Rect r = space.ScreenRect();
  const float w = raster.width * kx, h = raster.height * ky;
  const float x = column == 0 ? r.xMin() : column == 1 ? r.xMin() + (r.width - w) * 0.5f : r.xMax() - w;
  const float y = row == 0 ? r.yMax() - h : row == 1 ? r.yMin() + (r.height - h) * 0.5f : r.yMin();
  ui_draw::Texture(context, raster.texture, raster.width, raster.height, UvRect{}, Rect{x, y, w, h}, drawnColor());
}
