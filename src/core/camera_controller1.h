#pragma once
// The camera for a background larger than the screen both ways: pans on x and y within it, starts
// locked by its own `stop`, and CameraAnimation() (called by content) tours the background's
// corners in seven 1 s moves, then unlocks and enables `myButtons`. A second call while a tour is
// running is ignored, so two tours never fight over the camera. The room's lock
// (CameraController::stop) holds it still too.

#include <array>
#include <vector>

#include "platform/math/vec.h"
#include "platform/object/component.h"
#include "platform/object/scene_singleton.h"

class Camera;

class CameraController1 : public Component, public SceneSingleton<CameraController1> {
  PLAYHOUSE_COMPONENT(CameraController1)

 public:
  static constexpr int kTourLegs = 7;
  static constexpr float kTourLegSeconds = 1;  // game seconds per move

  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  // bgTransform := bg.
  void ChangeBg();
  // The camera rectangle that keeps the view inside the background.
  void SetCameraRelatedSettings();
  void OnTouchBegin(Vec3 mousePosition);  // screen pixels
  void OnTouchMoved();
  void OnTouchEnded();
  void CameraAnimation();

  bool isTouring() const { return m_tourLeg >= 0; }

  // Configured (most are runtime state kept visible to content and the inspector).
  Ref<GameObject> myCanvas;  // not read
  Ref<Transform> bg;         // the background, an object with a SpriteRenderer
  std::vector<Ref<GameObject>> myButtons;  // their Button, Collider2D and Animator are enabled after the tour
  bool isTouchEnabled = true;  // not read; set on Awake
  Ref<Camera> myCamera;        // the main camera, taken on Start
  float minimum_CameraX = 0;   // world units
  float minimum_CameraY = 0;
  float maximum_CameraX = 0;
  float maximum_CameraY = 0;
  Vec3 TouchStartingPosition;  // screen pixels where the pan began
  Vec3 currentTouchPosition;   // screen pixels, last seen during the pan
  Vec3 CameraStartingPostion;  // world units, the camera when the pan began
  Ref<Transform> bgTransform;
  bool onTouchMove = false;    // a pan is in progress
  int currentFingerID = 0;     // not read

  // This camera's own lock: set on Start, cleared when the tour ends.
  static inline bool stop = false;

 private:
  // Its own lock or the room's.
  bool Held() const;
  void StartTourLeg(int leg);
  void EndTour();

  std::array<Vec2, kTourLegs> m_tourStops{};  // world units, fixed when the tour begins
  int m_tourLeg = -1;                         // the move under way, or -1
};
