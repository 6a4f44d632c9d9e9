/*
 * Stateless helpers for the pan controllers: a pure clamp, and two lookups that answer false or
 * null when there is nothing to ask.
 */
#include "core/camera_pan.h"

#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/event_system.h"

namespace camera_pan {

float ClampToLimits(float value, float minimum, float maximum) {
  // With crossed limits, minimum 3 and maximum -3, 0 gives 3 but 5 gives -3.
  if (value < minimum) return minimum;
  if (value > maximum) return maximum;
  return value;
}

bool PointerOnUi() {
  EventSystem* es = EventSystem::current();
  if (!es) return false;
  return es->IsPointerOverGameObject() || es->currentSelectedGameObject() != nullptr;
}

SpriteRenderer* BackgroundSprite(Transform* background) {
  return background ? background->gameObject()->GetComponent<SpriteRenderer>() : nullptr;
}

}  // namespace camera_pan
