#include "shell/back_key.h"

#include <cstdint>
#include <vector>

#include "platform/input/input.h"
#include "platform/object/component.h"
#include "platform/object/find.h"
#include "platform/object/game_object.h"
#include "platform/object/handle.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "shell/closed_by_back_key.h"
#include "shell/concent_and_policy.h"
#include "shell/exit_button_handler.h"
#include "shell/exit_pop_up.h"
#include "shell/grown_up_gate.h"
#include "shell/home_button_handler.h"
#include "shell/main_menu_manager.h"
#include "shell/rate_us_script.h"
#include "shell/scene_transition.h"
#include "shell/setting_handler.h"
#include "shell/setting_script.h"

namespace {

// The step taken: in which frame, by which component. A component of an earlier world reads as
// gone, so a new world's frame of the same number is not mistaken for this one.
uint64_t g_frame = 0;
Ref<Component> g_by;

template <class T>
std::vector<T*> Active() {
  std::vector<T*> found;
  FindObjectsOfType<T>(found, false);
  return found;
}

bool Shown(const Ref<GameObject>& object) {
  const GameObject* go = object.Get();
  return go && go->activeInHierarchy();
}

// Presses the button on `object` as a finger would: nothing when it is not pressable.
void PressButtonOn(GameObject* object) {
  if (Button* button = object ? object->GetComponent<Button>() : nullptr) button->Press();
}

// One step for the open scenes.
void TakeStep() {
  if (GrownUpGate* gate = GrownUpGate::instance) {
    // Closing already (its hold completed this frame): the press is the panel's all the same.
    if (GrownUpGate::current() == gate) gate->Close();
    return;
  }
  for (ExitPopUp* exit : Active<ExitPopUp>())
    if (exit->IsShown()) return;
  if (RateUsScript* rating = RateUsScript::instance; rating && rating->isActiveAndEnabled() && rating->IsUp()) {
    rating->Later();
    return;
  }
  for (MainMenuManager* menu : Active<MainMenuManager>()) {
    if (!Shown(menu->playPolicyPanel)) continue;
    if (!menu->IsFirstLaunchNote()) menu->PolicyOk();
    return;
  }
  for (ConcentAndPolicy* consent : Active<ConcentAndPolicy>()) {
    if (!Shown(consent->privacyPanel)) continue;
    consent->PrivacyOkay();
    return;
  }
  std::vector<SettingScript*> settings;
  FindObjectsOfType<SettingScript>(settings, true);  // a closed panel is an inactive object
  for (SettingScript* panel : settings) {
    if (!panel->settingPopUpEnabled) continue;
    panel->SettingButtonPressed();
    return;
  }
  if (SettingHandler::isDrag) {
    for (SettingHandler* handler : Active<SettingHandler>()) {
      if (!Shown(handler->Setpanel)) continue;
      handler->CrossBtn();
      return;
    }
  }
  const std::vector<ClosedByBackKey*> cards = Active<ClosedByBackKey>();
  if (!cards.empty()) {
    // Later in the hierarchy is drawn in front.
    cards.back()->Close();
    return;
  }

  // Nothing open: the level above.
  if (SceneTransitionUnderway()) return;
  if (ExitPopUp* exit = FindObjectOfType<ExitPopUp>()) {
    exit->OnBackKey();
  } else if (ExitButtonHandler* toSelection = FindObjectOfType<ExitButtonHandler>()) {
    PressButtonOn(toSelection->gameObject());
  } else if (HomeButtonHandler* toMenu = FindObjectOfType<HomeButtonHandler>()) {
    PressButtonOn(toMenu->gameObject());
  }
}

}  // namespace

void BackKey::Step(Component& caller) {
  if (!Input::Current().backKeyDown()) return;
  const uint64_t frame = Time::frameCount();
  if (frame == g_frame && g_by) return;
  g_frame = frame;
  g_by = &caller;
  TakeStep();
}
