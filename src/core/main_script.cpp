#include "core/main_script.h"

#include "platform/input/input.h"
#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/event_system.h"

namespace {

// A begin lands on the UI when the pointer is over an element or an element holds the selection
// (a pressed button stays selected until a press elsewhere clears it). Without an event system
// nothing is UI.
bool BeginsOnUi(int fingerId, bool mouse) {
  EventSystem* es = EventSystem::current();
  if (!es) return false;
  if (mouse ? es->IsPointerOverGameObject() : es->IsPointerOverGameObject(fingerId)) return true;
  return es->currentSelectedGameObject() != nullptr;
}

}  // namespace

void MainScript::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("bgTransform", bgTransform);
  v("isTouchEnabled", isTouchEnabled);
}

void MainScript::Awake() { isTouchEnabled = true; }

void MainScript::OnEnable() {
  Transform* bg = bgTransform.Get();
  SpriteRenderer* sprite = bg ? bg->gameObject()->GetComponent<SpriteRenderer>() : nullptr;
  if (!sprite) {
    Debug::Log("MainScript: no background sprite to measure");
    return;
  }
  const Bounds2D bounds = sprite->bounds();
  maxHeightFromCenter = bounds.size().y * 0.5f;
  maxWidthFromCenter = bounds.size().x * 0.5f;
  bgBounds = bounds;
}

void MainScript::Update() {
  if (isTouchEnabled) {
    ReadFinger();
  } else {
    ReadMouse();
  }
}

void MainScript::ReadFinger() {
  const Input& input = Input::Current();
  if (input.touchCount() == 0) return;
  const Touch touch = input.GetTouch(0);
  switch (touch.phase) {
    case TouchPhase::Began:
      if (!BeginsOnUi(touch.fingerId, false)) OnMouseDown.Raise(Vec3(touch.position.x, touch.position.y, 0));
      break;
    case TouchPhase::Moved: OnMouseMoved.Raise(); break;
    case TouchPhase::Ended: OnMouseEnded.Raise(); break;
    case TouchPhase::Canceled: OnMouseCancelled.Raise(); break;  // not an end: a cancel of its own
    case TouchPhase::Stationary: break;
  }
}

void MainScript::ReadMouse() {
  const Input& input = Input::Current();
  if (input.GetMouseButtonDown(0)) {
    if (!BeginsOnUi(0, true)) OnMouseDown.Raise(Vec3(input.mousePosition()));
  } else if (input.GetMouseButtonUp(0)) {
    OnMouseEnded.Raise();
  } else if (input.GetMouseButton(0)) {
    OnMouseMoved.Raise();  // every held frame, moved or not
  }
}
