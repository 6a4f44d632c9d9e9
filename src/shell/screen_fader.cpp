/*
 * Keeps one opacity, a, and draws a stretched texture with it: OnGUI steps the value and
 * DrawOverlay reads it. A fade is requested by setting FadingDirection, through sceneLoaded or
 * directly, and the following OnGUI calls carry it out.
 */
#include "shell/screen_fader.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/log/debug_log.h"
#include "platform/render/render_context.h"
#include "platform/render/sprite_texture_cache.h"
#include "platform/time/time.h"

void ScreenFader::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("FadingTexture", FadingTexture);
  v("FadingSpeed", FadingSpeed);
  v("a", a);
  v("Depth", Depth);
  v("FadingDirection", FadingDirection);
}

void ScreenFader::Methods(MethodVisitor& v) { v("sceneLoaded", this, &ScreenFader::sceneLoaded); }

void ScreenFader::sceneLoaded(int direction) { FadingDirection = direction; }

void ScreenFader::OnGUI() {
  // At speed 0.8 a frame of 0.02 s moves a by 0.016, so a full fade takes 1.25 s. The clamp lets a
  // turned fade start at once and keeps the alpha in DrawOverlay within 0..255.
  a = std::clamp(a + FadingSpeed * static_cast<float>(FadingDirection) * Time::deltaTime(), 0.0f, 1.0f);
}

void ScreenFader::DrawOverlay(RenderContext& context) {
  if (!context.renderer || a <= 0) return;
  const Texture* texture = FadingTexture.get();
  if (!texture) {
    if (!m_warnedNoTexture) Debug::Log("ScreenFader: no FadingTexture, nothing is drawn");
    m_warnedNoTexture = true;
    return;
  }
  // The larger ratio wins: a 100 by 50 texture on a 1000 by 1000 target gives 10 and 20, so scale
  // 20 is used and neither side is rasterised too small.
  const int w = context.targetWidth(), h = context.targetHeight();
  // Stretched over the whole target: SVG is rasterised for that size (once per size, by the cache).
  const float scale = std::max(static_cast<float>(w) / std::max(1, texture->image.widthPixels),
                               static_cast<float>(h) / std::max(1, texture->image.heightPixels));
  const CachedTexture tex = context.textures.Get(texture->image, scale, texture->path);
  if (!tex) return;  // the cache logged why, once
  SDL_SetTextureBlendMode(tex.texture, SDL_BLENDMODE_BLEND);
  const SDL_FRect target{0, 0, static_cast<float>(w), static_cast<float>(h)};
  context.out().Copy(tex.texture, nullptr, target, {255, 255, 255, static_cast<Uint8>(std::lround(a * 255.0f))});
}
