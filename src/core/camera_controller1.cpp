#include "core/camera_controller1.h"

#include "core/camera_controller.h"
#include "core/camera_pan.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/button.h"

void CameraController1::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("myCanvas", myCanvas);
  v("bg", bg);
  v("myButtons", myButtons);
  v("isTouchEnabled", isTouchEnabled);
  v("myCamera", myCamera);
  v("minimum_CameraX", minimum_CameraX);
  v("minimum_CameraY", minimum_CameraY);
  v("maximum_CameraX", maximum_CameraX);
  v("maximum_CameraY", maximum_CameraY);
  v("TouchStartingPosition", TouchStartingPosition);
  v("currentTouchPosition", currentTouchPosition);
  v("CameraStartingPostion", CameraStartingPostion);
  v("bgTransform", bgTransform);
  v("onTouchMove", onTouchMove);
  v("currentFingerID", currentFingerID);
}

void CameraController1::Methods(MethodVisitor& v) {
  v("ChangeBg", this, &CameraController1::ChangeBg);
  v("SetCameraRelatedSettings", this, &CameraController1::SetCameraRelatedSettings);
  v("OnTouchMoved", this, &CameraController1::OnTouchMoved);
  v("OnTouchEnded", this, &CameraController1::OnTouchEnded);
  v("CameraAnimation", this, &CameraController1::CameraAnimation);
}

void CameraController1::Awake() { isTouchEnabled = true; }

void CameraController1::Start() {
  stop = true;
  myCamera = Camera::main();
  ChangeBg();
  SetCameraRelatedSettings();
}

void CameraController1::Update() {
  const Input& input = Input::Current();
  if (input.GetMouseButtonDown(0)) {
    OnTouchBegin(Vec3(input.mousePosition()));
  } else if (input.GetMouseButtonUp(0)) {
    OnTouchEnded();
  } else if (onTouchMove) {
    OnTouchMoved();
  }
}

void CameraController1::ChangeBg() { bgTransform = bg; }

void CameraController1::SetCameraRelatedSettings() {
  Camera* camera = myCamera.Get();
  SpriteRenderer* sprite = camera_pan::BackgroundSprite(bgTransform.Get());
  if (!camera || !sprite) {
    Debug::Log("CameraController1: no camera or background sprite to set the limits from");
    return;
  }
  const float halfViewHeight = camera->orthographicSize;
  const float halfViewWidth = halfViewHeight * camera->aspect();
  const Vec3 centre = bgTransform->position();
  const Vec2 halfBg = sprite->bounds().size() * 0.5f;
  minimum_CameraX = centre.x - halfBg.x + halfViewWidth;
  maximum_CameraX = centre.x + halfBg.x - halfViewWidth;
  minimum_CameraY = centre.y - halfBg.y + halfViewHeight;
  maximum_CameraY = centre.y + halfBg.y - halfViewHeight;
}

bool CameraController1::Held() const {
  // Its own lock is only the tour's. Whoever holds the finger for something else (the item mover
  // carrying a thing, a tap prop, the character bar) sets the room's lock, and a camera that
  // ignored it would slide the room under a thing being carried.
  return stop || CameraController::stop;
}

void CameraController1::OnTouchBegin(Vec3 mousePosition) {
  Camera* camera = myCamera.Get();
  if (!camera || camera_pan::PointerOnUi() || Held()) return;
  TouchStartingPosition = mousePosition;
  CameraStartingPostion = camera->transform()->position();
  onTouchMove = true;
}

void CameraController1::OnTouchMoved() {
  Camera* camera = myCamera.Get();
  if (Held() || !camera) return;
  currentTouchPosition = Vec3(Input::Current().mousePosition());
  const Vec3 now = camera->ScreenToWorldPoint(currentTouchPosition);
  const Vec3 start = camera->ScreenToWorldPoint(TouchStartingPosition);
  const float x = camera_pan::ClampToLimits(CameraStartingPostion.x - (now.x - start.x), minimum_CameraX, maximum_CameraX);
  // The open character bar lowers the camera below its rectangle to show itself under the room (it
  // hangs from the camera). A pan that begins down there goes sideways only, as the room's sideways
  // camera does: pulled up into the rectangle, the bar would cover the floor.
  const bool underTheRoom = CameraStartingPostion.y < minimum_CameraY;
  const float y = underTheRoom ? CameraStartingPostion.y
                               : camera_pan::ClampToLimits(CameraStartingPostion.y - (now.y - start.y),
                                                           minimum_CameraY, maximum_CameraY);
  camera->transform()->SetPosition({x, y, -10});
}

void CameraController1::OnTouchEnded() { onTouchMove = false; }

void CameraController1::CameraAnimation() {
  Camera* camera = myCamera.Get();
  if (!camera) camera = Camera::main();
  if (!camera || isTouring()) return;
  myCamera = camera;
  // The first stop keeps the height the camera has now; the others are corners of the range.
  m_tourStops = {Vec2(minimum_CameraX, camera->transform()->position().y),
                 Vec2(minimum_CameraX, maximum_CameraY),
                 Vec2(maximum_CameraX, maximum_CameraY),
                 Vec2(maximum_CameraX, minimum_CameraY),
                 Vec2(minimum_CameraX, minimum_CameraY),
                 Vec2(minimum_CameraX, 0),
                 Vec2(0, 0)};
  StartTourLeg(0);
}

void CameraController1::StartTourLeg(int leg) {
  Camera* camera = myCamera.Get();
  if (!camera) {
    m_tourLeg = -1;
    return;
  }
  m_tourLeg = leg;
  const Vec2 to = m_tourStops[static_cast<size_t>(leg)];
  // The tween outlives neither the camera nor, through the handle, this component.
  Ref<CameraController1> self(this);
  DOMove(camera->transform(), Vec3(to.x, to.y, -10), kTourLegSeconds).OnComplete([self, leg] {
    CameraController1* c = self.Get();
    if (!c) return;
    if (leg + 1 < kTourLegs) {
      c->StartTourLeg(leg + 1);
    } else {
      c->EndTour();
    }
  });
}

void CameraController1::EndTour() {
  m_tourLeg = -1;
  for (const Ref<GameObject>& ref : myButtons) {
    GameObject* button = ref.Get();
    if (!button) continue;
    if (Button* b = button->GetComponent<Button>()) b->SetEnabled(true);
    if (Collider2D* c = button->GetComponent<Collider2D>()) c->SetEnabled(true);
    if (Animator* a = button->GetComponent<Animator>()) a->SetEnabled(true);
  }
  stop = false;
}
