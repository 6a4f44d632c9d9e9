#include "activities/ball_mini_game.h"

#include "core/camera_controller.h"
#include "core/sound_manager.h"
#include "platform/animation/animator.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/tween/tween_shortcuts.h"

namespace {

constexpr float kJumpHeight = 2;  // world units
constexpr float kJumpSeconds = 1;

}  // namespace

void BallMiniGame::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("ballSound", ballSound);
}

void BallMiniGame::Methods(MethodVisitor& v) {
  v("StartActivity", this, &BallMiniGame::StartActivity);
  v("StopActivity", this, &BallMiniGame::StopActivity);
}

void BallMiniGame::StartActivity() {
  CameraController::stop = true;
  // A jump from mid-air would land there: the ball would be left hanging.
  if (m_jump.IsActive()) return;
  // Whatever else is moving the ball (a fall after a drop, the way home) ends first, where it was
  // going: a jump back to a point of that path would leave the ball hanging there.
  DOKill(transform(), true);
  if (SoundManager* sound = SoundManager::instance) sound->PlayEffect(ballSound);
  SetPartsEnabled(false);
  Ref<BallMiniGame> self(this);
  m_jump = DOJump(transform(), transform()->position(), kJumpHeight, 1, kJumpSeconds).OnComplete([self] {
    if (BallMiniGame* ball = self.Get()) ball->SetPartsEnabled(true);
  });
}

void BallMiniGame::StopActivity() { CameraController::stop = false; }

void BallMiniGame::SetPartsEnabled(bool enabled) {
  if (Collider2D* collider = GetComponent<Collider2D>()) collider->SetEnabled(enabled);
  if (Animator* animator = GetComponent<Animator>()) animator->SetEnabled(enabled);
}
