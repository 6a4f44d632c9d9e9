#include "core/camera_controller.h"

#include "core/camera_controller1.h"
#include "core/camera_pan.h"
#include "core/main_script.h"
#include "platform/input/input.h"
#include "platform/log/debug_log.h"
#include "platform/object/transform.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

void CameraController::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("myCanvas", myCanvas);
  v("isTouchEnabled", isTouchEnabled);
  v("myCamera", myCamera);
  v("minimum_CameraX", minimum_CameraX);
  v("maximum_CameraX", maximum_CameraX);
  v("TouchStartingPosition", TouchStartingPosition);
  v("currentTouchPosition", currentTouchPosition);
  v("CameraStartingPostion", CameraStartingPostion);
  v("bgTransform", bgTransform);
  v("onTouchMove", onTouchMove);
  v("currentFingerID", currentFingerID);
}

void CameraController::Methods(MethodVisitor& v) {
  v("ChangeBg", this, &CameraController::ChangeBg);
  v("SetCameraRelatedSettings", this, &CameraController::SetCameraRelatedSettings);
  v("OnTouchMoved", this, &CameraController::OnTouchMoved);
  v("OnTouchEnded", this, &CameraController::OnTouchEnded);
}

void CameraController::Awake() {
  isTouchEnabled = true;
  // Each room starts unlocked: a room left in the middle of a drag (a second finger on its way
  // out) must not hand its lock to the next one.
  stop = false;
}

void CameraController::Start() {
  myCamera = Camera::main();
  ChangeBg();
  SetCameraRelatedSettings();
}

void CameraController::Update() {
  // A room that pans both ways brings its own controller and switches this one off, but a pour
  // landing or the blocker closing a pop-up switch "the room's camera" back on, and two pans
  // would then fight over the camera.
  if (CameraController1* other = CameraController1::instance; other && other->isActiveAndEnabled()) return;
  const Input& input = Input::Current();
  if (input.GetMouseButtonDown(0)) {
    OnTouchBegin(Vec3(input.mousePosition()));
  } else if (input.GetMouseButtonUp(0)) {
    OnTouchEnded();
  } else if (onTouchMove) {
    OnTouchMoved();
  }
}

void CameraController::ChangeBg() {
  bgTransform = MainScript::instance ? MainScript::instance->bgTransform.Get() : nullptr;
}

void CameraController::SetCameraRelatedSettings() {
  Camera* camera = myCamera.Get();
  SpriteRenderer* sprite = camera_pan::BackgroundSprite(bgTransform.Get());
  if (!camera || !sprite) {
    Debug::Log("CameraController: no camera or background sprite to set the limits from");
    return;
  }
  const float halfViewWidth = camera->orthographicSize * camera->aspect();
  const float b = bgTransform->position().x;
  const float halfBgWidth = sprite->bounds().size().x * 0.5f;
  minimum_CameraX = b - halfBgWidth + halfViewWidth;
  maximum_CameraX = b + halfBgWidth - halfViewWidth;
  // Nothing past the background's edges is ever shown: on a screen wider than the room (beyond
  // about 2.6:1 for a 26-wide room) bars cover the rest. The camera keeps the pinned-limit rule
  // there, so the room stands against one bar rather than between two.
  camera->LimitShownX(b - halfBgWidth, b + halfBgWidth);
}

void CameraController::OnTouchBegin(Vec3 mousePosition) {
  Camera* camera = myCamera.Get();
  if (!camera || camera_pan::PointerOnUi() || stop) return;
  TouchStartingPosition = mousePosition;
  CameraStartingPostion = camera->transform()->position();
  onTouchMove = true;
}

void CameraController::OnTouchMoved() {
  Camera* camera = myCamera.Get();
  if (stop || !camera) return;
  currentTouchPosition = Vec3(Input::Current().mousePosition());
  const float dx = camera->ScreenToWorldPoint(currentTouchPosition).x - camera->ScreenToWorldPoint(TouchStartingPosition).x;
  Transform* t = camera->transform();
  const float x = camera_pan::ClampToLimits(CameraStartingPostion.x - dx, minimum_CameraX, maximum_CameraX);
  t->SetPosition({x, t->position().y, -10});
}

void CameraController::OnTouchEnded() { onTouchMove = false; }
