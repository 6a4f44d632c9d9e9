#include "shell/scene_transition.h"

#include "shell/loading_scene.h"
#include "shell/screen_fader.h"

namespace {

constexpr float kButtonSeconds = 0.8f;   // game time: the pressed button's sound and animation
constexpr float kDefaultFadeSeconds = 0.8f;  // a scene without a fader waits as long as a default one fades

int g_underway = 0;

// Counts one transition for as long as its routine frame lives: the frame is destroyed when the
// routine ends, is stopped, or its owner goes with the scene, and the locals' destructors run then.
// It touches nothing but the count, so it may run after its owner died.
class Underway {
 public:
  Underway() { ++g_underway; }
  ~Underway() { --g_underway; }
  Underway(const Underway&) = delete;
  Underway& operator=(const Underway&) = delete;
};

}  // namespace

bool SceneTransitionUnderway() { return g_underway > 0; }

Routine SceneTransition(int sceneNumber) {
  const Underway underway;
  co_await WaitSeconds(kButtonSeconds);
  float fadeSeconds = kDefaultFadeSeconds;
  if (ScreenFader* fader = ScreenFader::instance) {
    fader->FadingDirection = 1;
    fadeSeconds = fader->FadingSpeed;
  }
  co_await WaitRealSeconds(fadeSeconds);
  LoadingScene::LoadScene(sceneNumber);
  // The load happens at the end of this frame, after the tweens: still underway until then (the
  // owner normally goes with the scene, which ends this routine at the next routine pass).
  co_await NextFrame();
}
