#include "shell/rate_us_script.h"

#include "core/character_bar_link.h"
#include "core/enable_disable_items.h"
#include "core/pref_keys.h"
#include "platform/device/device_services.h"
#include "platform/object/game_object.h"
#include "platform/prefs/preferences.h"
#include "platform/time/time.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/image.h"
#include "platform/world/world.h"
#include "shell/address_opener.h"
#include "shell/back_key.h"
#include "shell/game_manager.h"
#include "shell/scene_transition.h"

namespace {
constexpr float kDimSeconds = 0.5f;
constexpr float kShowDelaySeconds = 1.55f;
}  // namespace

void RateUsScript::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("blackTexture", blackTexture);
  v("rateUsPopUp", rateUsPopUp);
  v("isCounterBased", isCounterBased);
  v("rateUsLink", rateUsLink);
  v("hasCharacterButton", hasCharacterButton);
  v("waitForFewMoments", waitForFewMoments);
  v("afterHowMuchIteration", afterHowMuchIteration);
}

void RateUsScript::Methods(MethodVisitor& v) {
  v("ShowRateUsPopUp", this, &RateUsScript::ShowRateUsPopUp);
  v("HideRateUs", this, &RateUsScript::HideRateUs);
  v("rateUsButton", this, &RateUsScript::rateUsButton);
  v("WillRateUsLaterButton", this, &RateUsScript::WillRateUsLaterButton);
}

void RateUsScript::Start() {
  if (!isCounterBased) return;
  if (iterationCounter == 0) {
    if (waitForFewMoments)
      Invoke("ShowRateUsPopUp", kShowDelaySeconds);
    else
      ShowRateUsPopUp();
  } else {
    --iterationCounter;
  }
}

void RateUsScript::ShowRateUsPopUp() {
  World& world = World::Current();
  if (world.prefs().GetInt(pref_keys::IsWeRated) != 0 || !world.device().IsNetworkReachable()) return;
  // The child is on the way out: stopping the game now would hold the way out or the loading screen.
  if (SceneTransitionUnderway()) return;
  // Another panel (the settings, opened in this very frame) already paused the game: the dimming,
  // a game-time tween, would stand still over that panel and take its touches, for good.
  if (GameManager::gamePaused) return;
  Image* dim = blackTexture.Get();
  if (dim) dim->raycastTarget = true;
  GameManager::gamePaused = true;
  m_coming = true;
  if (EnableDisableItems* items = EnableDisableItems::instance) items->DisableInteractiveItems();
  Ref<RateUsScript> self(this);
  auto shown = [self] {
    RateUsScript* me = self.Get();
    if (!me) return;
    me->m_coming = false;
    // Left while it dimmed (a way out drawn over the dimming layer): the room goes with its dimming.
    if (SceneTransitionUnderway()) {
      GameManager::gamePaused = false;
      return;
    }
    if (GameObject* popUp = me->rateUsPopUp.Get()) popUp->SetActive(true);
    Time::SetTimeScale(0);
  };
  // Without a dimming layer the pop-up still comes, at once.
  if (dim)
    DOColor(dim, Color{1, 1, 1, 0.5f}, kDimSeconds).OnComplete(shown);
  else
    shown();
}

void RateUsScript::HideRateUs() {
  m_coming = false;
  if (Image* dim = blackTexture.Get()) {
    dim->raycastTarget = false;
    DOColor(dim, Color{1, 1, 1, 0}, kDimSeconds);
  }
  if (GameObject* popUp = rateUsPopUp.Get()) popUp->SetActive(false);
  if (EnableDisableItems* items = EnableDisableItems::instance) items->EnableInteractiveItems();
  if (hasCharacterButton) {
    CharacterBarLink* bar = CharacterBarLink::instance;
    if (Image* panel = bar ? bar->panelImage() : nullptr) panel->color = Color{1, 1, 1, 1};
  }
  GameManager::gamePaused = false;
}

void RateUsScript::rateUsButton() {
  Time::SetTimeScale(1);
  // Rated only once the store page opens: a grown-up may turn the request down. Until then it is
  // offered again like after "later", not at every start.
  iterationCounter = afterHowMuchIteration;
  AddressOpener::Open(AddressOpener::StoreLink(rateUsLink), [] {
    if (World* world = World::CurrentOrNull()) world->prefs().SetInt(pref_keys::IsWeRated, 1);
  });
  HideRateUs();
}

void RateUsScript::WillRateUsLaterButton() {
  Time::SetTimeScale(1);
  iterationCounter = afterHowMuchIteration;
  HideRateUs();
}

void RateUsScript::Update() { BackKey::Step(*this); }

bool RateUsScript::IsUp() const {
  const GameObject* popUp = rateUsPopUp.Get();
  return m_coming || (popUp && popUp->activeInHierarchy());
}

void RateUsScript::Later() {
  // The dimming's completion would still bring the pop-up and stop game time.
  if (m_coming)
    if (Image* dim = blackTexture.Get()) DOKill(dim);
  WillRateUsLaterButton();
}
