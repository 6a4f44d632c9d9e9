/*
 * Decides whether a prop's tap is ignored, trying its tests in turn and stopping at the first that
 * blocks.
 */
#include "activities/tap_guard.h"

#include "core/item_mover.h"
#include "platform/input/input.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/ui/event_system.h"
#include "shell/game_manager.h"

namespace {

bool TouchMeantForUi() {
  EventSystem* es = EventSystem::current();
  if (!es) return false;
  if (GameManager::enableTouchCondition) {
    const Input& input = Input::Current();
    // Must precede GetTouch(0), which needs a finger to read.
    if (input.touchCount() == 0) return false;
    return es->IsPointerOverGameObject(input.GetTouch(0).fingerId) || es->currentSelectedGameObject() != nullptr;
  }
  return es->IsPointerOverGameObject() || es->currentSelectedGameObject() != nullptr;
}

}  // namespace

bool TapGuardBlocks(const Component& activity) {
  if (!activity.enabled()) return true;
  if (ItemMover::selectedItem) return true;
  // Reached only with the component enabled and no item selected.
  return TouchMeantForUi();
}
