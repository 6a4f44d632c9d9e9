/*
 * Resets the shared game state and blocks the room's props, then starts the scene change as a
 * coroutine on this component. A missing GameManager or EnableDisableItems instance skips only its
 * own call; the static fields are reset regardless.
 */
#include "shell/exit_button_handler.h"

#include "core/enable_disable_items.h"
#include "shell/back_key.h"
#include "shell/game_manager.h"
#include "shell/scene_transition.h"

namespace {
constexpr int kSelectionScene = 1;
}  // namespace

void ExitButtonHandler::Methods(MethodVisitor& v) { v("GotoSelection", this, &ExitButtonHandler::GotoSelection); }

void ExitButtonHandler::Update() { BackKey::Step(*this); }

void ExitButtonHandler::GotoSelection() {
  if (GameManager* manager = GameManager::instance) manager->ShowAdsOnScene();
  GameManager::isEmojo = false;
  GameManager::touch_count = 0;
  if (EnableDisableItems* blocker = EnableDisableItems::instance) blocker->DisableInteractiveItems();
  StartCoroutine(SceneTransition(kSelectionScene));
}
