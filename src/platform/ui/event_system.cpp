/*
 * Turns the frame's touches or mouse state into press, drag and click callbacks on UI components.
 * Advance() matches each finger or the mouse to a Pointer slot and drives it through Press(),
 * Move() and Release(). Press() raycasts once and stores the press and drag receivers it finds;
 * the later steps talk to those stored receivers, whatever lies under the pointer by then.
 * Callbacks may disable or destroy components, so receivers are held as Ref and checked with
 * Live() before each call. Enabled systems share one static list, and only its front entry routes.
 */
#include "platform/ui/event_system.h"

#include <algorithm>
#include <vector>

#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_layout.h"
#include "platform/world/world.h"

namespace {

// Enabled event systems in the order they were enabled; the first routes.
std::vector<EventSystem*>& Enabled() {
  static std::vector<EventSystem*> systems;
  return systems;
}

PointerHandler* AsHandler(Component* c) { return c ? dynamic_cast<PointerHandler*>(c) : nullptr; }

// The nearest enabled press or drag receiver from `from` up through its parents.
Component* FindHandler(GameObject* from, bool presses) {
  // Climbs from the hit object, so a press on a label inside a button reaches the button. On one
  // object the first matching component wins, and disabled ones are passed over.
  for (Transform* t = from ? from->transform() : nullptr; t; t = t->parent()) {
    for (const auto& c : t->gameObject()->components()) {
      if (!c->enabled()) continue;
      PointerHandler* h = AsHandler(c.get());
      if (h && (presses ? h->receivesPresses() : h->receivesDrags())) return c.get();
    }
  }
  return nullptr;
}

Selectable* FindSelectable(GameObject* from) {
  for (Transform* t = from ? from->transform() : nullptr; t; t = t->parent())
    for (const auto& c : t->gameObject()->components())
      if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->enabled()) return s;
  return nullptr;
}

// The receiver if it can still take events: not destroyed, enabled, on an active object.
PointerHandler* Live(const Ref<Component>& ref) {
  Component* c = ref.Get();
  return c && c->isActiveAndEnabled() ? AsHandler(c) : nullptr;
}

}  // namespace

EventSystem::~EventSystem() { std::erase(Enabled(), this); }

void EventSystem::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("pixelDragThreshold", pixelDragThreshold);
}

void EventSystem::OnEnable() {
  auto& systems = Enabled();
  if (std::find(systems.begin(), systems.end(), this) == systems.end()) systems.push_back(this);
  // Remembered so that OnDisable leaves the same world this system joined, even if another world
  // is running by then.
  m_world = World::CurrentOrNull();
  if (m_world) m_world->AddInputSystem(this);
}

void EventSystem::OnDisable() {
  std::erase(Enabled(), this);
  if (m_world) m_world->RemoveInputSystem(this);
  m_world = nullptr;
  // Presses in flight end without a click.
  for (Pointer& p : m_pointers)
    if (p.active) Release(p, p.position, true);
}

EventSystem* EventSystem::current() {
  const auto& systems = Enabled();
  return systems.empty() ? nullptr : systems.front();
}

World* EventSystem::world() const { return m_world ? m_world : World::CurrentOrNull(); }

Graphic* EventSystem::RaycastTop(Vec2 screen) {
  World* w = world();
  return w ? m_raycaster.Raycast(*w, screen) : nullptr;
}

bool EventSystem::IsPointerOverGameObject() {
  World* w = world();
  return w && RaycastTop(w->input().mousePosition()) != nullptr;
}

bool EventSystem::IsPointerOverGameObject(int fingerId) {
  World* w = world();
  if (!w) return false;
  const Input& in = w->input();
  for (int i = 0; i < in.touchCount(); ++i) {
    // Finger ids are not touch indices, so the id has to be searched for. An id that is not among
    // the touches gives false.
    const Touch t = in.GetTouch(i);
    if (t.fingerId == fingerId) return RaycastTop(t.position) != nullptr;
  }
  return false;
}

EventSystem::Pointer* EventSystem::Find(int id) {
  for (Pointer& p : m_pointers)
    if (p.active && p.id == id) return &p;
  return nullptr;
}

EventSystem::Pointer* EventSystem::Allocate(int id) {
  for (Pointer& p : m_pointers)
    if (!p.active) {
      // Resets the whole slot so nothing from an earlier press carries over. The slot stays
      // inactive until Press() sets active. Null is returned when every slot is taken.
      p = Pointer{};
      p.id = id;
      return &p;
    }
  return nullptr;
}

PointerEventData EventSystem::EventFor(const Pointer& p, Vec2 delta) const {
  PointerEventData e;
  e.pointerId = p.id;
  e.position = p.position;
  e.delta = delta;
  e.pressPosition = p.pressPosition;
  return e;
}

Component* EventSystem::HandlerAt(Vec2 position, bool presses) {
  Graphic* hit = RaycastTop(position);
  return hit ? FindHandler(hit->gameObject(), presses) : nullptr;
}

void EventSystem::Advance(float, float) {
  // Each enabled system joins its world's input systems, so without this check two of them would
  // both deliver the same press.
  if (current() != this) return;
  World* w = world();
  if (!w) return;
  // Runs before the raycasts below, which depend on where elements are.
  UiLayout::CommitAll(*w);
  const Input& in = w->input();

  if (in.touchCount() > 0) {
    // Touches take over from a held mouse press. It ends as canceled, so it gives no click.
    if (Pointer* mouse = Find(kMousePointer)) Release(*mouse, mouse->position, true);
    // Cleared here and set again for each touch reported below. Touch slots still unseen after the
    // loop lost their finger without an end phase and are canceled.
    for (Pointer& p : m_pointers) p.seen = false;
    for (int i = 0; i < in.touchCount(); ++i) {
      const Touch t = in.GetTouch(i);
      Pointer* p = Find(t.fingerId);
      if (t.phase == TouchPhase::Began) {
        if (p) Release(*p, p->position, true);  // a finger id reused without its end
        p = Allocate(t.fingerId);
        if (!p) continue;
        Press(*p, t.position);
      } else if (!p) {
        continue;
      } else if (t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary) {
        Move(*p, t.position);
      } else {
        // Moves first, so a drag receives the last step before it ends.
        Move(*p, t.position);
        Release(*p, t.position, t.phase == TouchPhase::Canceled);
      }
      if (p) p->seen = true;
    }
    for (Pointer& p : m_pointers)
      if (p.active && p.id != kMousePointer && !p.seen) Release(p, p.position, true);
    return;
  }

  // No touches are left, so a touch slot still active missed its end and is canceled before the
  // mouse is routed.
  for (Pointer& p : m_pointers)
    if (p.active && p.id != kMousePointer) Release(p, p.position, true);
  const Vec2 at = in.mousePosition();
  Pointer* mouse = Find(kMousePointer);
  if (in.GetMouseButtonDown(0)) {
    if (mouse) Release(*mouse, mouse->position, true);
    if ((mouse = Allocate(kMousePointer))) Press(*mouse, at);
  } else if (mouse && in.GetMouseButton(0)) {
    Move(*mouse, at);
  } else if (mouse) {
    Move(*mouse, at);
    // Counts as a click only if the button's release is reported this frame. A button that is
    // simply no longer held ends the press as canceled.
    Release(*mouse, at, !in.GetMouseButtonUp(0));
  }
}

void EventSystem::Press(Pointer& p, Vec2 position) {
  p.active = true;
  p.position = p.pressPosition = position;
  Graphic* hit = RaycastTop(position);
  GameObject* hitObject = hit ? hit->gameObject() : nullptr;

  Selectable* selectable = FindSelectable(hitObject);
  // Set before the handlers run, so they already see the new selection. The nearest enabled
  // Selectable decides: if it is not interactable the selection is cleared, and its parents are
  // not tried.
  m_selected = selectable && selectable->IsInteractable() ? selectable->gameObject() : nullptr;

  p.press = FindHandler(hitObject, true);
  p.drag = FindHandler(hitObject, false);
  p.dragging = false;
  p.inside = p.press.Get() != nullptr;
  const PointerEventData e = EventFor(p, {});
  if (PointerHandler* d = Live(p.drag)) d->OnInitializePotentialDrag(e);
  if (PointerHandler* h = Live(p.press)) h->OnPointerDown(e);
}

void EventSystem::Move(Pointer& p, Vec2 position) {
  // Taken before p.position is overwritten. It is this step's movement, while the drag threshold
  // measures from pressPosition.
  const Vec2 delta = position - p.position;
  p.position = position;
  const bool moved = delta.x != 0 || delta.y != 0;
  const PointerEventData e = EventFor(p, delta);

  PointerHandler* drag = Live(p.drag);
  if (drag && !p.dragging && moved) {
    const Vec2 fromPress = position - p.pressPosition;
    const float threshold = static_cast<float>(std::max(0, pixelDragThreshold));
    // Compares squared lengths, which needs no root. With a threshold of 10, a move of (6, 8)
    // gives 100 >= 100 and begins the drag, while (6, 7) gives 85 and does not.
    if (!drag->usesDragThreshold() || fromPress.x * fromPress.x + fromPress.y * fromPress.y >= threshold * threshold) {
      drag->OnBeginDrag(e);
      p.dragging = true;
      // A drag that belongs to something else (a scroll view behind a button) takes the press away.
      if (p.press.Get() && !(p.press == p.drag)) {
        if (PointerHandler* h = Live(p.press)) h->OnPointerUp(e);
        // With the press cleared, Release() sends neither a second OnPointerUp nor a click.
        p.press = nullptr;
      }
    }
  }
  // Also runs in the step that began the drag, so OnBeginDrag is followed at once by OnDrag with
  // the same event.
  if (p.dragging && moved)
    if (PointerHandler* d = Live(p.drag)) d->OnDrag(e);

  if (p.press.Get() && moved) {
    // Compares the nearest press receiver, not the graphic hit, so crossing from a button's
    // background to its label still counts as inside.
    const bool inside = HandlerAt(position, true) == p.press.Get();
    if (inside != p.inside) {
      p.inside = inside;
      if (PointerHandler* h = Live(p.press)) h->OnPressedPointerInside(inside);
    }
  }
}

// Callback order is OnPointerUp, OnPointerClick, OnEndDrag. A canceled release skips only the
// click.
void EventSystem::Release(Pointer& p, Vec2 position, bool canceled) {
  p.position = position;
  const PointerEventData e = EventFor(p, {});
  if (PointerHandler* h = Live(p.press)) {
    h->OnPointerUp(e);
    // Looked up again after OnPointerUp: it may have hidden or destroyed things.
    if (!canceled && HandlerAt(position, true) == p.press.Get())
      if (PointerHandler* still = Live(p.press)) still->OnPointerClick(e);
  }
  if (p.dragging)
    if (PointerHandler* d = Live(p.drag)) d->OnEndDrag(e);
  // Frees the slot for Allocate(), and comes last because the callbacks above still need its
  // receivers.
  p = Pointer{};
}
