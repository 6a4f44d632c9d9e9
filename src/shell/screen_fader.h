#pragma once
// The full-screen fade of every scene: FadingTexture stretched over the whole screen, in front of
// the world and the UI, with opacity `a`. Created opaque and fading towards transparent, so a scene
// fades in from black in 1 / FadingSpeed seconds; the transitions and the loading screen turn it
// round (FadingDirection 1) before a scene change. Drawn through the world renderer's overlays.

#include "platform/assets/asset_ref.h"
#include "platform/object/component.h"
#include "platform/object/scene_singleton.h"
#include "platform/render/screen_overlay.h"
#include "platform/render/sprite.h"

class ScreenFader : public Component, public SceneSingleton<ScreenFader>, public ScreenOverlay {
  PLAYHOUSE_COMPONENT(ScreenFader)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  // Moves `a` by FadingSpeed × FadingDirection × the frame's game time, kept within 0..1.
  void OnGUI() override;
  void DrawOverlay(RenderContext& context) override;
  int overlayDepth() const override { return Depth; }

  // -1 fades towards transparent, 1 towards opaque.
  void sceneLoaded(int direction);

  // Configured.
  AssetRef<Texture> FadingTexture;
  float FadingSpeed = 0.8f;  // opacity per second; also the real seconds a transition waits for the fade
  float a = 1.0f;            // opacity now, 0..1
  int Depth = -1000;         // lower is further in front
  int FadingDirection = -1;

 private:
  bool m_warnedNoTexture = false;
};
