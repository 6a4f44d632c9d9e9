#include "platform/physics/collider_press_system.h"

#include "platform/input/input.h"
#include "platform/input/screen_mapping.h"
#include "platform/physics/call_components.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/event_system.h"
#include "platform/world/world.h"

namespace {

// A press that lands on the UI belongs to the UI: a button (or a panel) over a prop never presses
// the prop under it too.
bool OverUi(int fingerId, bool mouse) {
  EventSystem* es = EventSystem::current();
  if (!es) return false;
  return mouse ? es->IsPointerOverGameObject() : es->IsPointerOverGameObject(fingerId);
}

}  // namespace

void ColliderPressSystem::Advance(float, float) {
  Input& input = m_world.input();
  bool fingerBegan = false;
  for (int i = 0; i < input.touchCount(); ++i) {
    const Touch touch = input.GetTouch(i);
    if (touch.phase != TouchPhase::Began) continue;
    fingerBegan = true;
    if (!OverUi(touch.fingerId, false)) Press(touch.position);
  }
  // While fingers drive the mouse, the button's down this frame is that finger's, pressed above.
  if (input.GetMouseButtonDown(0) && !(fingerBegan && input.simulateMouseWithTouches) && !OverUi(0, true))
    Press(input.mousePosition());
}

void ColliderPressSystem::Press(Vec2 pixels) {
  // The one place a press turns into a world point (the camera's mapping once it exists).
  const Vec2 at = ScreenMapping::ForWorld(m_world).ScreenToWorld(pixels);
  m_physics.OverlapPointAll(at, m_hits);
  if (m_hits.empty()) return;
  CallEnabledComponents(m_hits.back()->gameObject(), [](Component* c) { c->OnMouseDown(); });
}
