#include "platform/render/world_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/assets/asset_store.h"
#include "platform/input/input.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/object/scene_singleton.h"
#include "platform/object/transform.h"
#include "platform/render/camera.h"
#include "platform/render/offscreen_canvas.h"
#include "platform/render/render_pass.h"
#include "platform/render/renderer_2d.h"
#include "platform/render/screen_overlay.h"
#include "platform/render/sprite_mask.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/scene_manager.h"
#include "platform/world/world.h"

namespace {

uint8_t ToByte(float c) { return static_cast<uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); }

// A frame of the loading screen may spend this long putting prepared pictures into textures: the
// rasterising happens on the worker, so a slice of a 60 Hz frame is plenty.
constexpr double kPrepareSecondsPerFrame = 0.004;

// The camera a scene will draw with once open: the first on an object tagged "MainCamera", else the
// first, among the cameras on objects active in the hierarchy (as Camera::MainIn picks).
const Camera* MainCameraOf(const Scene& scene) {
  const Camera* first = nullptr;
  for (const auto& object : scene.objectsInCreationOrder()) {
    auto* camera = object->GetComponent<Camera>();
    if (!camera || !camera->enabled() || !object->activeInHierarchy()) continue;
    if (object->CompareTag("MainCamera")) return camera;
    if (!first) first = camera;
  }
  return first;
}

}  // namespace

WorldRenderer::WorldRenderer(SDL_Renderer* renderer, int widthPixels, int heightPixels) {
  SetTarget(renderer, widthPixels, heightPixels);
}

WorldRenderer::WorldRenderer(OffscreenCanvas& canvas) : m_canvas(&canvas) { SyncCanvas(); }

WorldRenderer::~WorldRenderer() = default;

void WorldRenderer::SetTarget(SDL_Renderer* renderer, int widthPixels, int heightPixels) {
  // A new renderer may reuse the old one's address; counting every change of pointer keeps the
  // cache from handing out textures of a renderer that is gone.
  if (renderer != m_renderer) {
    ++m_generation;
    m_preloadPending = true;
  }
  if (renderer != m_renderer || widthPixels != m_width || heightPixels != m_height) m_wholePending = true;
  m_renderer = renderer;
  m_width = std::max(1, widthPixels);
  m_height = std::max(1, heightPixels);
  m_textures.SetRenderer(renderer, m_generation);
}

void WorldRenderer::ForgetTextures() {
  ++m_generation;
  m_preloadPending = true;
  m_wholePending = true;
  m_textures.SetRenderer(m_renderer, m_generation);
}

void WorldRenderer::SyncCanvas() {
  if (!m_canvas) return;
  if (m_canvas->rendererGeneration() != m_canvasGeneration) {
    m_canvasGeneration = m_canvas->rendererGeneration();
    // Resize re-created the renderer (perhaps at the same address): its textures are gone.
    ++m_generation;
    m_preloadPending = true;
    m_wholePending = true;
    m_renderer = m_canvas->renderer();
    m_textures.SetRenderer(m_renderer, m_generation);
  }
  m_width = m_canvas->width();
  m_height = m_canvas->height();
}

void WorldRenderer::AddPass(RenderPass* pass) {
  if (!pass || std::find(m_passes.begin(), m_passes.end(), pass) != m_passes.end()) return;
  m_passes.push_back(pass);
}

void WorldRenderer::RemovePass(RenderPass* pass) {
  m_passes.erase(std::remove(m_passes.begin(), m_passes.end(), pass), m_passes.end());
}

ScreenView WorldRenderer::ViewOf(World& world) const {
  if (Camera* camera = Camera::MainIn(world)) return camera->ViewFor(m_width, m_height);
  const ScreenMapping& mapping = world.input().screenMapping();
  ScreenView view(m_width, m_height, mapping.cameraPosition);
  view.orthographicSize = mapping.orthographicSize;
  return view;
}

void WorldRenderer::Collect(World& world, Transform* t, const ScreenView& view) {
  GameObject* object = t->gameObject();
  // Walking down from the roots and stopping at an inactive object is "active in hierarchy".
  if (!object->activeSelf()) return;
  for (const auto& component : object->components()) {
    if (!component->enabled()) continue;
    if (auto* renderer = dynamic_cast<Renderer2D*>(component.get())) {
      m_items.push_back({renderer, renderer->SortingLayerIndexIn(world), renderer->sortingOrder, m_sequence++});
    } else if (auto* mask = dynamic_cast<SpriteMask*>(component.get())) {
      Bounds2D box;
      if (mask->WorldBox(box)) m_masks.Add(box, view);
    } else if (auto* overlay = dynamic_cast<ScreenOverlay*>(component.get())) {
      m_overlays.push_back(overlay);
    }
  }
  const auto& children = t->children();
  for (size_t i = 0; i < children.size(); ++i) Collect(world, children[i], view);
}

bool WorldRenderer::SceneChanged(World& world) const {
  const Scene* active = &world.activeScene();
  const auto& roots = active->rootTransforms();
  const HandleId firstRoot = roots.empty() ? HandleId{} : roots[0]->gameObject()->Handle();
  return active != m_preloadedScene || firstRoot != m_preloadedRoot;
}

void WorldRenderer::PreloadIfNeeded(World& world, RenderContext& context) {
  if (!m_preloadPending && !SceneChanged(world)) return;
  const Scene* active = &world.activeScene();
  const auto& activeRoots = active->rootTransforms();
  m_preloadPending = false;
  m_preloadedScene = active;
  m_preloadedRoot = activeRoots.empty() ? HandleId{} : activeRoots[0]->gameObject()->Handle();
  SpriteTextureCache::PreloadScope preloading(m_textures);
  for (Scene* scene : world.LoadedScenes()) {
    if (!scene) continue;
    const auto& roots = scene->rootTransforms();
    for (size_t i = 0; i < roots.size(); ++i) PreloadTree(roots[i], context);
  }
}

void WorldRenderer::PreloadTree(Transform* t, RenderContext& context) {
  // Inactive objects too: templates and pop-ups shown later.
  for (const auto& component : t->gameObject()->components())
    if (auto* renderer = dynamic_cast<Renderer2D*>(component.get())) renderer->Preload(context);
  const auto& children = t->children();
  for (size_t i = 0; i < children.size(); ++i) PreloadTree(children[i], context);
}

bool WorldRenderer::PrepareScene(World& world, std::string_view nameOrFile) {
  SyncCanvas();
  if (!m_renderer) return false;
  const std::string request(nameOrFile);
  const ProjectSettings& settings = world.scenes().settings();
  const SceneEntry* entry = settings.FindScene(request);
  const std::string file = entry ? entry->file : request;
  std::vector<PictureRequest> requests;
  {
    // Built only to be looked at: its singletons must not take the open scene's place, and none of
    // its lifecycle runs (it is never awoken).
    SceneSingletonHold hold;
    SceneLoader loader(world.registry(), world.assets(), settings);
    SceneLoadResult built = loader.LoadFile(world.assets().FullPath(file), file, entry ? entry->name : std::string());
    if (!built.scene) return false;
    const Camera* camera = MainCameraOf(*built.scene);
    ScreenView view = camera ? camera->ViewFor(m_width, m_height) : ViewOf(world);
    RenderContext context(m_renderer, view, m_textures);
    context.world = &world;
    m_textures.CollectMissesInto(&requests);
    for (Transform* root : built.scene->rootTransforms()) PreloadTree(root, context);
    for (RenderPass* pass : m_passes) pass->PreparePictures(*built.scene, context, world);
    m_textures.CollectMissesInto(nullptr);
    m_preparedPixelsPerUnit = view.PixelsPerUnit();
  }
  for (const PictureRequest& r : requests) m_prepared.insert(r.key);
  m_preparer.Start(std::move(requests), m_textures, !m_prepareOnRenderThread);
  return true;
}

void WorldRenderer::Render(World& world) {
  SyncCanvas();
  m_drawOrder.clear();
  m_overlays.clear();
  if (!m_renderer) return;

  const ScreenView view = ViewOf(world);
  const float ppu = view.PixelsPerUnit();
  const bool opening = SceneChanged(world);
  // A scene opening draws what was prepared for it: all of it goes in before its first frame.
  if (opening)
    m_preparer.Finish(m_textures);
  else
    m_preparer.AddReady(m_textures, kPrepareSecondsPerFrame);
  if (m_lastPixelsPerUnit != 0 && ppu != m_lastPixelsPerUnit) {
    const bool keepPrepared = opening && ppu == m_preparedPixelsPerUnit && !m_prepared.empty();
    if (!keepPrepared) m_preparer.Cancel();
    m_textures.DropSvgTextures(keepPrepared ? &m_prepared : nullptr);
    m_preloadPending = true;
  }
  if (opening) m_prepared.clear();
  m_lastPixelsPerUnit = ppu;

  m_items.clear();
  m_sequence = 0;
  m_masks.Begin(m_width, m_height);
  for (Scene* scene : world.LoadedScenes()) {
    if (!scene) continue;
    const auto& roots = scene->rootTransforms();
    for (size_t i = 0; i < roots.size(); ++i) Collect(world, roots[i], view);
  }
  m_masks.Finish();
  // The sequence is unique, so this order is total: std::sort gives the stable result without the
  // buffer std::stable_sort allocates.
  std::sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
  });

  RenderContext context(m_renderer, view, m_textures);
  context.masks = &m_masks;
  context.world = &world;
  if (m_keepFrames) {
    m_frame.Begin(m_width, m_height);
    m_frameRecorded = true;
    context.drawList = &m_frame;
  }
  const Camera* camera = Camera::MainIn(world);
  const Color background = camera ? camera->backgroundColor : Camera::kDefaultBackgroundColor;
  context.out().SetClip(nullptr);
  context.out().Clear({ToByte(background.r), ToByte(background.g), ToByte(background.b), 255});
  PreloadIfNeeded(world, context);
  for (const Item& item : m_items) {
    item.renderer->Draw(context);
    m_drawOrder.push_back(item.renderer);
  }
  if (camera && camera->hasShownLimit()) DrawPillarBox(*camera, view, context);

  // Passes may change their keys between frames (a canvas's sorting order): an insertion sort keeps
  // equal keys in the order added and allocates nothing.
  for (size_t i = 1; i < m_passes.size(); ++i)
    for (size_t j = i; j > 0 && m_passes[j - 1]->sortKey() > m_passes[j]->sortKey(); --j)
      std::swap(m_passes[j - 1], m_passes[j]);
  for (size_t i = 0; i < m_passes.size(); ++i) m_passes[i]->Draw(context, world);
  // What the preloads left for later (the hidden pictures of a scene that just opened, when the
  // cache defers them) is made on a worker from now on.
  std::vector<PictureRequest> deferred = m_textures.TakeDeferred();
  if (!deferred.empty()) m_preparer.Start(std::move(deferred), m_textures, !m_prepareOnRenderThread);
}

void WorldRenderer::DrawPillarBox(const Camera& camera, const ScreenView& view, const RenderContext& context) {
  // Whole pixels: a bar edge rounded outwards would let a sliver of what lies beyond show.
  const int left = std::clamp(static_cast<int>(std::ceil(view.WorldToCanvas({camera.shownLeft(), 0}).x)), 0, m_width);
  const int right =
      std::clamp(static_cast<int>(std::floor(view.WorldToCanvas({camera.shownRight(), 0}).x)), 0, m_width);
  const Color c = camera.pillarBoxColor;
  const SDL_Color colour{ToByte(c.r), ToByte(c.g), ToByte(c.b), 255};
  if (left > 0)
    context.out().FillRect({0, 0, static_cast<float>(left), static_cast<float>(m_height)}, colour, SDL_BLENDMODE_NONE);
  if (right < m_width)
    context.out().FillRect({static_cast<float>(right), 0, static_cast<float>(m_width - right), static_cast<float>(m_height)},
                           colour, SDL_BLENDMODE_NONE);
}

void WorldRenderer::RenderOverlays(World& world) {
  if (!m_renderer || m_overlays.empty()) return;
  // Highest depth first; an insertion sort keeps hierarchy order among equals and allocates nothing.
  for (size_t i = 1; i < m_overlays.size(); ++i)
    for (size_t j = i; j > 0 && m_overlays[j - 1]->overlayDepth() < m_overlays[j]->overlayDepth(); --j)
      std::swap(m_overlays[j - 1], m_overlays[j]);
  RenderContext context(m_renderer, ViewOf(world), m_textures);
  context.masks = &m_masks;
  context.world = &world;
  if (m_keepFrames && m_frameRecorded) context.drawList = &m_frame;
  context.out().SetClip(nullptr);
  if (!context.drawList) SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
  for (ScreenOverlay* overlay : m_overlays) {
    // OnGUI may have switched one off since Render found it (destroys wait for the frame's end).
    auto* component = dynamic_cast<Component*>(overlay);
    if (component && !component->isActiveAndEnabled()) continue;
    overlay->DrawOverlay(context);
  }
}

void WorldRenderer::SetKeepFrames(bool keep) {
  m_keepFrames = keep;
  m_frameRecorded = false;
  m_wholePending = true;
}

bool WorldRenderer::DrawChanges(bool targetKeepsPixels) {
  if (!m_keepFrames || !m_frameRecorded || !m_renderer) return false;
  m_frameRecorded = false;
  const PixelBox damage = m_frame.WithWholeStretchedCopies(DrawList::Damage(m_shown, m_frame));
  // The retired textures were weighed against the frame on screen; what is retired from now on
  // concerns the next one.
  ForgetRetiredTextures();
  if (damage.empty() && !m_wholePending) {
    m_lastDamage = {};
    return false;
  }
  if (m_wholePending || !targetKeepsPixels) {
    m_frame.Replay(m_renderer);
    m_lastDamage = {0, 0, m_frame.width(), m_frame.height()};
  } else {
    m_frame.Replay(m_renderer, &damage);
    m_lastDamage = damage;
  }
  std::swap(m_shown, m_frame);
  m_wholePending = false;
  return true;
}

void WorldRenderer::RedrawWhole() { m_wholePending = true; }

void WorldRenderer::DrawKeptFrame() {
  if (m_keepFrames && m_shown.begun()) m_shown.Replay(m_renderer);
}
