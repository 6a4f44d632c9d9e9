#include "shell/scene_transition.h"

#include "shell/loading_scene.h"
#include "shell/screen_fader.h"

namespace {
constexpr float kButtonSeconds = 0.8f;   // game time: the pressed button's sound and animation
constexpr float kDefaultFadeSeconds = 0.8f;  // a scene without a fader waits as long as a default one fades
}  // namespace

Routine SceneTransition(int sceneNumber) {
  co_await WaitSeconds(kButtonSeconds);
  float fadeSeconds = kDefaultFadeSeconds;
  if (ScreenFader* fader = ScreenFader::instance) {
    fader->FadingDirection = 1;
    fadeSeconds = fader->FadingSpeed;
  }
  co_await WaitRealSeconds(fadeSeconds);
  LoadingScene::LoadScene(sceneNumber);
}
