#pragma once
// The room camera: a finger dragged on empty space slides the orthographic camera sideways within
// the background's left and right edges. The static `stop` is the room's camera lock: whoever holds
// the finger for something else sets it, and the camera neither starts nor follows a pan.

#include "platform/math/vec.h"
#include "platform/object/component.h"
#include "platform/object/scene_singleton.h"

class Camera;

class CameraController : public Component, public SceneSingleton<CameraController> {
  PLAYHOUSE_COMPONENT(CameraController)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  // bgTransform := the input hub's background.
  void ChangeBg();
  // The camera x range that keeps the view inside the background, for this screen's aspect.
  void SetCameraRelatedSettings();
  void OnTouchBegin(Vec3 mousePosition);  // screen pixels
  void OnTouchMoved();
  void OnTouchEnded();

  // Configured (most are runtime state kept visible to content and the inspector).
  Ref<GameObject> myCanvas;  // not read
  bool isTouchEnabled = true;  // not read; set on Awake
  Ref<Camera> myCamera;        // the main camera, taken on Start
  float minimum_CameraX = 0;   // world units
  float maximum_CameraX = 0;
  Vec3 TouchStartingPosition;  // screen pixels where the pan began
  Vec3 currentTouchPosition;   // screen pixels, last seen during the pan
  Vec3 CameraStartingPostion;  // world units, the camera when the pan began
  Ref<Transform> bgTransform;
  bool onTouchMove = false;    // a pan is in progress
  int currentFingerID = 0;     // not read

  // The camera lock; a lock set mid-pan freezes the camera, and clearing it with the finger still
  // down lets the pan resume from its start points.
  static inline bool stop = false;
};
