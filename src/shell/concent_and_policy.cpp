/*
 * Settles the consent question and starts the ad kits with the answer. Start uses a stored answer
 * at once; without one the panel stays up until Accept or Decline stores an answer, hides it and
 * starts the kits. The privacy panel is shown and hidden separately and changes no stored value.
 */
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

// The kits obey the answer, so they are started with it.
void StartAdKits(bool consentGiven) {
  AdLayer& ads = World::Current().ads();
  // With no ad layer present the answer is still stored, but nothing is started.
  if (ads.IsPresent()) ads.InitializeKits(consentGiven);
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
  const Preferences& prefs = World::Current().prefs();
  // The key's presence is tested, not its value: a stored 0 is a refusal already given, so the
  // question is not asked again.
  if (prefs.HasKey(pref_keys::ConsentSet)) {
    StartAdKits(prefs.GetInt(pref_keys::ConsentSet) != 0);
    SetShown(consentPanel, false);
  } else {
    SetShown(consentPanel, true);
  }
}

void ConcentAndPolicy::Accept() {
  World::Current().prefs().SetInt(pref_keys::ConsentSet, 1);
  SetShown(consentPanel, false);
  StartAdKits(true);
}

void ConcentAndPolicy::Decline() {
  World::Current().prefs().SetInt(pref_keys::ConsentSet, 0);
  SetShown(consentPanel, false);
  StartAdKits(false);
}

void ConcentAndPolicy::ShowPrivacy() { SetShown(privacyPanel, true); }

void ConcentAndPolicy::PrivacyOkay() { SetShown(privacyPanel, false); }
