#pragma once
// Draws the world each frame: clears to the main camera's background colour, draws every enabled
// Renderer2D on an object active in the hierarchy back to front by (sorting layer, order in layer,
// hierarchy order), covers what lies past the main camera's shown limit with bars (pillar-box),
// then runs the added passes (UI canvases) in their order; after the frame's OnGUI call-outs it
// draws the screen overlays (screen_overlay.h) over all of it. Draws into a window's
// SDL_Renderer or an offscreen canvas alike; the owner presents. A window keeps the frames as draw
// lists instead and draws only what changed (SetKeepFrames, DrawChanges). In steady state a frame
// allocates nothing and rasterises nothing.

#include <cstdint>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/object/handle.h"
#include "platform/render/draw_list.h"
#include "platform/render/picture_preparer.h"
#include "platform/render/render_context.h"
#include "platform/render/sprite_mask_set.h"
#include "platform/render/sprite_texture_cache.h"
#include "platform/world/frame_hooks.h"

class Camera;
class OffscreenCanvas;
class Renderer2D;
class RenderPass;
class Scene;
class ScreenOverlay;
class Transform;

class WorldRenderer : public FrameRenderer {
 public:
  WorldRenderer(SDL_Renderer* renderer, int widthPixels, int heightPixels);
  // Follows `canvas` (which must outlive this): a Resize of the canvas is picked up at the next frame.
  explicit WorldRenderer(OffscreenCanvas& canvas);
  ~WorldRenderer() override;
  WorldRenderer(const WorldRenderer&) = delete;
  WorldRenderer& operator=(const WorldRenderer&) = delete;

  // After a resize or a re-created renderer. A different renderer forgets the old one's textures
  // (SDL frees them with it); a new size re-rasterises SVG art at the new density on next use.
  void SetTarget(SDL_Renderer* renderer, int widthPixels, int heightPixels);
  // Forgets every texture without destroying it: call it when the renderer was destroyed and a new
  // one made, since the new one may sit at the old address and look unchanged to SetTarget.
  void ForgetTextures();

  // Preloads (Renderer2D::Preload) when the open scene changed or the density did, then draws.
  // Pictures being prepared for the next scene go into the cache a slice at a time each frame,
  // and all that remain before the first frame of a new scene.
  void Render(World& world) override;
  // Builds the scene `nameOrFile` (a catalogue name or a scene file) aside, without opening it,
  // writes down every picture its renderers and passes would make when it opens, and starts
  // making them (picture_preparer.h). False when the scene cannot be built (its load will say why).
  bool PrepareScene(World& world, std::string_view nameOrFile) override;
  // Pictures of the prepared scene not yet in the cache.
  size_t picturesBeingPrepared() const { return m_preparer.pending(); }
  // Rasterise prepared pictures on the render thread, in slices, instead of on a worker.
  void SetPrepareOnRenderThread(bool renderThreadOnly) { m_prepareOnRenderThread = renderThreadOnly; }
  // A scene's first frame makes only the pictures it draws; its hidden ones (pop-ups, objects
  // switched off) are prepared after it, as the next scene's are (a window's choice: it shows
  // sooner). Off (the default), the first frame makes them all, which tests and screenshots rely on.
  void SetProgressivePreload(bool progressive) { m_textures.SetDeferPreloads(progressive); }
  // The screen overlays found by the last Render, over everything it drew.
  void RenderOverlays(World& world) override;

  // Keeps each frame's drawing as a list instead of drawing it at once (a window that redraws only
  // what changed): Render and RenderOverlays then record, and DrawChanges draws.
  void SetKeepFrames(bool keep);
  bool keepsFrames() const { return m_keepFrames; }
  // Draws the frame recorded since the last call where it differs from the frame drawn before
  // (draw_list.h): only the damaged pixels when the target keeps its pixels from one present to
  // the next (SDL's software renderer does; a GPU's back buffer does not, and gets the whole
  // frame), everything after a change of target or RedrawWhole. False when there was nothing to
  // draw: the picture on the target is the frame's already, and presenting it again shows nothing new.
  bool DrawChanges(bool targetKeepsPixels);
  // The next DrawChanges draws the whole frame, changed or not (the window was exposed).
  void RedrawWhole();
  // Draws the frame on screen again, whole, without presenting (before reading the pixels back).
  void DrawKeptFrame();
  // The frame on the target, as a list (while keeping frames; benchmarks replay it).
  const DrawList& shownFrame() const { return m_shown; }
  // The pixels the last DrawChanges drew; empty when it drew nothing.
  const PixelBox& lastDamage() const { return m_lastDamage; }

  // Passes are not owned; remove one before it dies.
  void AddPass(RenderPass* pass);
  void RemovePass(RenderPass* pass);

  // The view the last (or next) frame uses: the main camera's over the target, or the input
  // mapping's camera position and size when there is no camera.
  ScreenView ViewOf(World& world) const;
  SpriteTextureCache& textures() { return m_textures; }
  SDL_Renderer* renderer() const { return m_renderer; }
  int width() const { return m_width; }
  int height() const { return m_height; }
  // What the last frame drew, in drawing order (tests and the debug overlay read it).
  const std::vector<Renderer2D*>& drawnLastFrame() const { return m_drawOrder; }

 private:
  struct Item {
    Renderer2D* renderer;
    int layer;
    int order;
    uint32_t sequence;  // hierarchy order: makes the sort stable without std::stable_sort's buffer
  };
  void Collect(World& world, Transform* t, const ScreenView& view);
  // Whether the open scene is another than the one last preloaded.
  bool SceneChanged(World& world) const;
  void PreloadIfNeeded(World& world, RenderContext& context);
  void PreloadTree(Transform* t, RenderContext& context);
  void SyncCanvas();
  // Bars over what lies past the camera's shown limit, under the UI passes.
  void DrawPillarBox(const Camera& camera, const ScreenView& view, const RenderContext& context);

  SDL_Renderer* m_renderer = nullptr;
  int m_width = 0;
  int m_height = 0;
  int m_generation = 0;
  OffscreenCanvas* m_canvas = nullptr;  // followed when given
  int m_canvasGeneration = 0;
  float m_lastPixelsPerUnit = 0;
  // The scene last preloaded, and its first root: the next scene may reuse the address, never the
  // handle of an object.
  const Scene* m_preloadedScene = nullptr;
  HandleId m_preloadedRoot;
  bool m_preloadPending = true;

  bool m_keepFrames = false;
  bool m_frameRecorded = false;  // Render recorded m_frame since the last DrawChanges
  bool m_wholePending = true;    // the target changed: the next DrawChanges draws everything
  DrawList m_frame;              // this frame's, while keeping frames
  DrawList m_shown;              // the one on the target
  PixelBox m_lastDamage;

  SpriteTextureCache m_textures;
  PicturePreparer m_preparer;
  bool m_prepareOnRenderThread = false;
  // The keys prepared for the next scene and the density they were made for: a change of density
  // as that scene opens (its camera differs) keeps them, any other change makes them stale.
  std::unordered_set<PictureKey, PictureKeyHash> m_prepared;
  float m_preparedPixelsPerUnit = 0;
  SpriteMaskSet m_masks;
  std::vector<Item> m_items;
  std::vector<Renderer2D*> m_drawOrder;
  std::vector<RenderPass*> m_passes;
  std::vector<ScreenOverlay*> m_overlays;  // found while collecting; valid until the frame's destroys
  uint32_t m_sequence = 0;
};
