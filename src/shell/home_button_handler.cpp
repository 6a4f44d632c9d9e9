/*
 * Leads back to scene 0 through the shared fade, from the button or the back key, after locking
 * whatever could start another scene change.
 */
#include "shell/home_button_handler.h"

#include <vector>

#include "core/enable_disable_items.h"
#include "platform/object/find.h"
#include "shell/back_key.h"
#include "shell/scene_transition.h"
#include "shell/selection_script.h"

namespace {
constexpr int kMainMenuScene = 0;
}  // namespace

void HomeButtonHandler::Methods(MethodVisitor& v) { v("GotoMainMenu", this, &HomeButtonHandler::GotoMainMenu); }

void HomeButtonHandler::Update() { BackKey::Step(*this); }

void HomeButtonHandler::GotoMainMenu() {
  // Tested first, so a transition already running keeps its target and nothing is locked a second
  // time.
  if (SceneTransitionUnderway()) return;
  if (EnableDisableItems* blocker = EnableDisableItems::instance) blocker->DisableInteractiveItems();
  std::vector<Selection_Script*> selections;
  FindObjectsOfType<Selection_Script>(selections, false);
  for (Selection_Script* selection : selections) selection->LockRoomButtons();
  StartCoroutine(SceneTransition(kMainMenuScene));
}
