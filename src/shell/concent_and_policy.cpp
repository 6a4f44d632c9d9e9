#include "shell/concent_and_policy.h"

#include "core/pref_keys.h"
#include "platform/ads/ad_layer.h"
#include "platform/object/game_object.h"
#include "platform/prefs/preferences.h"
#include "platform/world/world.h"

namespace {

void SetShown(const Ref<GameObject>& object, bool shown) {
  if (GameObject* go = object.Get()) go->SetActive(shown);
}

void StartAdKits() {
  AdLayer& ads = World::Current().ads();
  if (ads.IsPresent()) ads.InitializeKits();
}

}  // namespace

void ConcentAndPolicy::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("consentPanel", consentPanel);
  v("privacyPanel", privacyPanel);
}

void ConcentAndPolicy::Methods(MethodVisitor& v) {
  v("Accept", this, &ConcentAndPolicy::Accept);
  v("Decline", this, &ConcentAndPolicy::Decline);
  v("ShowPrivacy", this, &ConcentAndPolicy::ShowPrivacy);
  v("PrivacyOkay", this, &ConcentAndPolicy::PrivacyOkay);
}

void ConcentAndPolicy::Start() {
  if (World::Current().prefs().HasKey(pref_keys::ConsentSet)) {
    StartAdKits();
    SetShown(consentPanel, false);
  } else {
    SetShown(consentPanel, true);
  }
}

void ConcentAndPolicy::Accept() {
  World::Current().prefs().SetInt(pref_keys::ConsentSet, 1);
  SetShown(consentPanel, false);
  StartAdKits();
}

void ConcentAndPolicy::Decline() {
  World::Current().prefs().SetInt(pref_keys::ConsentSet, 0);
  SetShown(consentPanel, false);
  StartAdKits();
}

void ConcentAndPolicy::ShowPrivacy() { SetShown(privacyPanel, true); }

void ConcentAndPolicy::PrivacyOkay() { SetShown(privacyPanel, false); }
