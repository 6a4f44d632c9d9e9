/*
 * Forwards each free tween call to the TweenManager of the world that is running at the moment of
 * the call. Tweens() looks the manager up afresh each time and nothing is kept here, so a call
 * made after the running world changes reaches the new world's manager. Each function passes its
 * arguments through unchanged, or returns a neutral value when there is no manager.
 */
#include "platform/tween/tween_shortcuts.h"

#include "platform/tween/tween_manager.h"
#include "platform/world/world.h"

namespace {
// The pointer is borrowed from the world, so use it within one call and do not store it.
TweenManager* Tweens() {
  World* w = World::CurrentOrNull();
  return w ? &w->tweens() : nullptr;
}
}  // namespace

Tween DOMove(Transform* target, Vec3 worldPosition, float duration) {
  TweenManager* m = Tweens();
  return m ? m->DOMove(target, worldPosition, duration) : Tween{};
}
Tween DOMoveY(Transform* target, float worldY, float duration) {
  TweenManager* m = Tweens();
  return m ? m->DOMoveY(target, worldY, duration) : Tween{};
}
Tween DOLocalMoveX(Transform* target, float localX, float duration) {
  TweenManager* m = Tweens();
  return m ? m->DOLocalMoveX(target, localX, duration) : Tween{};
}
Tween DOLocalMoveY(Transform* target, float localY, float duration) {
  TweenManager* m = Tweens();
  return m ? m->DOLocalMoveY(target, localY, duration) : Tween{};
}
Tween DORotate(Transform* target, float worldDegrees, float duration) {
  TweenManager* m = Tweens();
  return m ? m->DORotate(target, worldDegrees, duration) : Tween{};
}
Tween DOLocalRotate(Transform* target, float localDegrees, float duration) {
  TweenManager* m = Tweens();
  return m ? m->DOLocalRotate(target, localDegrees, duration) : Tween{};
}
// The type of the second argument picks the overload: 2.0f lands here, a Vec3 in the next one.
Tween DOScale(Transform* target, float uniformScale, float duration) {
  TweenManager* m = Tweens();
  return m ? m->DOScale(target, uniformScale, duration) : Tween{};
}
Tween DOScale(Transform* target, Vec3 localScale, float duration) {
  TweenManager* m = Tweens();
  return m ? m->DOScale(target, localScale, duration) : Tween{};
}
Tween DOScaleY(Transform* target, float localScaleY, float duration) {
  TweenManager* m = Tweens();
  return m ? m->DOScaleY(target, localScaleY, duration) : Tween{};
}
// A call that leaves out vibrato and elasticity arrives with the header's 10 and 1, so the manager
// always gets both values explicitly.
Tween DOPunchScale(Transform* target, Vec3 punch, float duration, int vibrato, float elasticity) {
  TweenManager* m = Tweens();
  return m ? m->DOPunchScale(target, punch, duration, vibrato, elasticity) : Tween{};
}
Tween DOJump(Transform* target, Vec3 worldEnd, float jumpPower, int numJumps, float duration) {
  TweenManager* m = Tweens();
  return m ? m->DOJump(target, worldEnd, jumpPower, numJumps, duration) : Tween{};
}
Tween DOFade(TweenColorTarget* target, float alpha, float duration) {
  TweenManager* m = Tweens();
  return m ? m->DOFade(target, alpha, duration) : Tween{};
}
Tween DOColor(TweenColorTarget* target, Color color, float duration) {
  TweenManager* m = Tweens();
  return m ? m->DOColor(target, color, duration) : Tween{};
}
Tween DOCameraMove(Transform* camera, Vec2 worldPosition, float duration) {
  TweenManager* m = Tweens();
  return m ? m->DOCameraMove(camera, worldPosition, duration) : Tween{};
}

// The manager's result goes back as it is. Without a world the result is 0, so teardown code can
// call these three functions without checking for one.
int DOPause(const Object* target) {
  TweenManager* m = Tweens();
  return m ? m->DOPause(target) : 0;
}
int DOPlay(const Object* target) {
  TweenManager* m = Tweens();
  return m ? m->DOPlay(target) : 0;
}
int DOKill(const Object* target, bool complete) {
  TweenManager* m = Tweens();
  return m ? m->DOKill(target, complete) : 0;
}
