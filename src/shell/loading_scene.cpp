/*
 * Carries the player from one scene to another by way of a progress screen. The static LoadScene
 * stores the target number and opens the loading scene, whose Start resets the bars, the text and
 * the banners. Update then fills the bars by elapsed time, asks once for the next scene to be
 * prepared, requests an armed advertisement past half way and finally opens the target. The
 * advertisement flags live in GameManager's record, so they must be set before this scene runs.
 */
#include "shell/loading_scene.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/ads/ad_layer.h"
#include "platform/log/debug_log.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"
#include "shell/game_manager.h"
#include "shell/scene_names.h"
#include "shell/screen_fader.h"
#include "shell/typewriter.h"

namespace {

// Folds "no world" and "no ad layer" into one null, so callers need a single test and the bar runs
// the same without advertisements.
AdLayer* PresentAds() {
  World* world = World::CurrentOrNull();
  if (!world || !world->ads().IsPresent()) return nullptr;
  return &world->ads();
}

}  // namespace

void LoadingScene::LoadScene(int sceneNumber) {
  // The number is static because this component may not exist yet; the instance in the loading
  // scene reads it later.
  SceneNumber = sceneNumber;
  if (World* world = World::CurrentOrNull()) world->scenes().LoadScene(scene_names::Loading);
}

void LoadingScene::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("objective_text", objective_text);
  v("letterPause", letterPause);
  v("textComp", textComp);
  v("message", message);
  v("LoadingBar", LoadingBar);
  v("LoadingTime", LoadingTime);
  v("barFilled", barFilled);
  v("percentageText", percentageText);
  v("interstitialLoaded", interstitialLoaded);
}

void LoadingScene::Methods(MethodVisitor& v) {
  v.Visit("LoadScene", MethodArgKind::Int, [](const MethodArg& arg) { LoadScene(arg.intValue); });
  v("goToNextScene", this, &LoadingScene::goToNextScene);
}

void LoadingScene::Start() {
  // The typing reads objective_text after its first wait, by which time it is set below.
  StartCoroutine(TypeMessage({&objective_text, &message, &textComp, &letterPause, nullptr}));
  for (const Ref<Image>& bar : LoadingBar)
    if (Image* image = bar.Get()) image->fillAmount = 0;
  barFilled = false;
  // Replaces the configured value: at 0.3 per second a full bar takes 1 / 0.3, about 3.33 seconds.
  LoadingTime = 0.3f;
  m_updates = 0;
  m_prepareAsked = false;
  if (AdLayer* ads = PresentAds()) {
    ads->HideBanner();
    ads->ShowCustomBanner();
  }
  // Read before Update clears the flags, so the wording stays the same after the advertisement has
  // been requested.
  const bool adDue = GameManager::showAds || GameManager::showAdsOnHome;
  interstitialLoaded = false;
  objective_text = adDue ? " LOADING AD\nPLEASE WAIT..." : " LOADING\nPLEASE WAIT...";
}

void LoadingScene::Update() {
  // Building the next scene aside takes a good part of a frame. Not in the first frame, which
  // makes this scene's own pictures, nor while the screen fades in, when every frame is drawn
  // whole: once the fade is over (half the bar at the latest), a frame draws only the bar's part.
  ++m_updates;
  const Image* first = LoadingBar.empty() ? nullptr : LoadingBar[0].Get();
  const ScreenFader* fader = ScreenFader::instance;
  const bool fadedIn = !fader || fader->a <= 0;
  // m_prepareAsked keeps this to one request per visit. Without a fader the second update already
  // qualifies.
  if (!m_prepareAsked && m_updates >= 2 && (fadedIn || (first && first->fillAmount >= 0.5f))) {
    m_prepareAsked = true;
    PrepareNextScene();
  }
  for (const Ref<Image>& bar : LoadingBar) {
    Image* image = bar.Get();
    if (!image) continue;
    if (image->fillAmount < 1) {
      // Capped at 1 so that the full test below can rely on it. A frame of 0.05 s adds 0.015,
      // which brings the bar past half in its 34th such frame.
      image->fillAmount = std::min(1.0f, image->fillAmount + LoadingTime * Time::deltaTime());
      if (image->fillAmount * 100 >= 50) {
        if (GameManager::showAds) {
          Debug::Log("Enter Show ADs ");
          // Cleared before the request, because this branch is reached in every frame of the bar's
          // second half and would otherwise ask each time.
          GameManager::showAds = false;
          if (AdLayer* ads = PresentAds()) ads->ShowInterstitial();
        } else if (GameManager::showAdsOnHome) {
          Debug::Log("Enter Show ADs On Home");
          GameManager::showAdsOnHome = false;
          if (AdLayer* ads = PresentAds()) ads->ShowInterstitial();
        }
      }
    } else if (!barFilled) {
      // Reached one frame after the fill became 1, so the full bar is shown first. The flag stops
      // further bars and later frames from requesting the scene again.
      barFilled = true;
      if (AdLayer* ads = PresentAds()) ads->HideBanner();
      if (ScreenFader* fader = ScreenFader::instance) fader->FadingDirection = 1;
      goToNextScene();
      return;
    }
    ShowPercent(image->fillAmount);
  }
}

void LoadingScene::ShowPercent(float fill) {
  Text* text = percentageText.Get();
  if (!text) return;
  char buffer[16];
  // Rounds to the nearest whole percent: a fill of 0.456 shows as 46%.
  std::snprintf(buffer, sizeof buffer, "%ld%%", std::lround(fill * 100));
  if (std::strcmp(text->text.c_str(), buffer) != 0) text->text.assign(buffer);
}

void LoadingScene::PrepareNextScene() {
  // The same range test as in goToNextScene, so only a scene that can be opened is prepared.
  if (SceneNumber < 0 || SceneNumber >= scene_names::kNumberedCount) return;
  World* world = World::CurrentOrNull();
  if (FrameRenderer* renderer = world ? world->renderer() : nullptr)
    renderer->PrepareScene(*world, scene_names::kNumbered[SceneNumber]);
}

void LoadingScene::goToNextScene() {
  Debug::Log(".....................Loading The Desired Scene.....................");
  if (SceneNumber < 0 || SceneNumber >= scene_names::kNumberedCount) return;
  if (World* world = World::CurrentOrNull()) world->scenes().LoadScene(scene_names::kNumbered[SceneNumber]);
}
