/*
 * Runs the UI part of a frame for one renderer. Draw readies the text cache, preloads pictures if
 * the scene or screen changed, then walks the collected canvases and lets each enabled graphic
 * draw through one shared UiDrawContext. Both preload routes, from Draw and from PreparePictures,
 * end in PreloadTree. Passes made by InstallUi are owned by a map keyed by renderer address, while
 * the renderer is handed a plain pointer.
 */
#include "platform/ui/ui_render_pass.h"

#include <SDL.h>

#include <cmath>
#include <map>
#include <memory>

#include "platform/render/render_context.h"
#include "platform/render/sprite_texture_cache.h"
#include "platform/render/world_renderer.h"
#include "platform/world/world.h"
#include "platform/object/scene.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_draw.h"
#include "platform/ui/ui_walk.h"

namespace {

std::map<WorldRenderer*, std::unique_ptr<UiRenderPass>>& Installed() {
  static std::map<WorldRenderer*, std::unique_ptr<UiRenderPass>> passes;
  return passes;
}

// Screen-pixel clip → the target's integer clip rectangle (rounded outwards never: a pixel is
// inside when its centre is).
SDL_Rect TargetClip(const UiDrawContext& context, const Rect& clip) {
  // Screen y grows upwards and target y downwards, so yMax gives the top edge. Rounding picks
  // pixels by centre: a left edge at 10.4 starts at pixel 10 (centre 10.5), one at 10.6 at pixel
  // 11.
  const Vec2 topLeft = context.ToTarget({clip.xMin(), clip.yMax()});
  const Vec2 bottomRight = context.ToTarget({clip.xMax(), clip.yMin()});
  const int x0 = static_cast<int>(std::lround(topLeft.x)), y0 = static_cast<int>(std::lround(topLeft.y));
  const int x1 = static_cast<int>(std::lround(bottomRight.x)), y1 = static_cast<int>(std::lround(bottomRight.y));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

void UiRenderPass::Draw(RenderContext& context, World& world) {
  if (!context.renderer) return;
  // Must come before preloading, which rasterises texts into this cache.
  m_texts.SetRenderer(context.renderer, context.textures.generation());
  m_texts.DropDead();
  PreloadIfNeeded(context, world);
  m_canvases.Collect(world);
  if (m_canvases.canvases().empty()) return;

  UiDrawContext dc;
  dc.renderer = context.renderer;
  dc.drawList = context.drawList;
  dc.textures = &context.textures;
  dc.texts = &m_texts;
  dc.screenSize = UiLayout::ScreenSize(world);
  // Target pixels per screen pixel: a 1920 wide target over a 1280 wide screen gives 1.5.
  dc.toTarget = {context.targetWidth() / dc.screenSize.x, context.targetHeight() / dc.screenSize.y};

  // By value: the walk's clip rectangles live on its stack.
  bool clipped = false;
  Rect currentClip;
  // Touches the renderer's clip only when it changes. currentClip keeps its old value while
  // unclipped, so it counts only when clipped is true.
  auto setClip = [&](const Rect* clip) {
    if (!clip && !clipped) return;
    if (clip && clipped && *clip == currentClip) return;
    clipped = clip != nullptr;
    if (clip) currentClip = *clip;
    if (clip) {
      const SDL_Rect r = TargetClip(dc, *clip);
      dc.out().SetClip(&r);
    } else {
      dc.out().SetClip(nullptr);
    }
  };
  auto visit = [&](const Transform& t, const UiSpace& space, const Rect* clip) {
    for (const auto& c : t.gameObject()->components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      if (!g || !g->enabled()) continue;
      // Set only once an enabled graphic is found, so objects that draw nothing cause no clip
      // changes.
      setClip(clip);
      g->Draw(dc, space);
    }
  };
  for (Canvas* canvas : m_canvases.canvases()) WalkCanvas(*canvas, dc.screenSize, visit);
  // The clip would otherwise outlive this pass and cut off whatever is drawn next.
  setClip(nullptr);
}

void UiRenderPass::PreloadIfNeeded(RenderContext& context, World& world) {
  const Scene* active = &world.activeScene();
  const auto& roots = active->rootTransforms();
  const HandleId firstRoot = roots.empty() ? HandleId{} : roots[0]->gameObject()->Handle();
  const Vec2 screen = UiLayout::ScreenSize(world);
  const int generation = context.textures.generation();
  // The first root's handle is compared as well as the scene's address, since a new scene may be
  // allocated where a freed one was.
  if (active == m_preloadedScene && firstRoot == m_preloadedRoot && generation == m_preloadedGeneration &&
      screen == m_preloadedScreen)
    return;
  m_preloadedScene = active;
  m_preloadedRoot = firstRoot;
  m_preloadedGeneration = generation;
  m_preloadedScreen = screen;
  const Vec2 toTarget{context.targetWidth() / screen.x, context.targetHeight() / screen.y};
  SpriteTextureCache::PreloadScope preloading(context.textures);
  for (Scene* scene : world.LoadedScenes()) {
    const auto& sceneRoots = scene->rootTransforms();
    for (size_t i = 0; i < sceneRoots.size(); ++i) PreloadTree(*sceneRoots[i], context.textures, toTarget);
  }
}

// Leaves the m_preloaded fields alone, so Draw still does its own full preload, texts included,
// once the scene is active.
void UiRenderPass::PreparePictures(const Scene& scene, RenderContext& context, World& world) {
  const Vec2 screen = UiLayout::ScreenSize(world);
  const Vec2 toTarget{context.targetWidth() / screen.x, context.targetHeight() / screen.y};
  for (Transform* root : scene.rootTransforms()) PreloadTree(*root, context.textures, toTarget, false);
}

void UiRenderPass::PreloadTree(Transform& t, SpriteTextureCache& textures, Vec2 toTarget, bool texts) {
  // Only inside canvases, inactive objects included.
  if (UiLayout::RootCanvasOf(&t)) {
    for (const auto& c : t.gameObject()->components()) {
      if (auto* image = dynamic_cast<Image*>(c.get())) image->Preload(textures, toTarget);
      else if (auto* text = dynamic_cast<Text*>(c.get()); text && texts) text->Preload(m_texts);
    }
  }
  // Descends even from objects outside a canvas, because one may sit deeper in the tree.
  const auto& children = t.children();
  for (size_t i = 0; i < children.size(); ++i) PreloadTree(*children[i], textures, toTarget, texts);
}

void InstallUi(WorldRenderer& renderer) {
  auto& passes = Installed();
  // A renderer at an address seen before may be a new one: it gets a fresh pass either way.
  auto& slot = passes[&renderer];
  // Removed first, as the assignment below destroys the old pass the renderer still points to.
  if (slot) renderer.RemovePass(slot.get());
  slot = std::make_unique<UiRenderPass>();
  renderer.AddPass(slot.get());
}

void UninstallUi(WorldRenderer& renderer) {
  auto& passes = Installed();
  auto it = passes.find(&renderer);
  if (it == passes.end()) return;
  // Detach before erase, which frees the pass.
  renderer.RemovePass(it->second.get());
  passes.erase(it);
}
