#pragma once
// The tween operations of the running world's TweenManager as free functions, for game code:
// `DOMove(transform(), target, 0.25f).OnComplete([this] { Placed(); });`. Without a running world
// they return an empty Tween. Semantics as in tween_manager.h.

#include "platform/math/vec.h"
#include "platform/tween/tween.h"

class Object;
class Transform;
class TweenColorTarget;

Tween DOMove(Transform* target, Vec3 worldPosition, float duration);
Tween DOMoveY(Transform* target, float worldY, float duration);
Tween DOLocalMoveX(Transform* target, float localX, float duration);
Tween DOLocalMoveY(Transform* target, float localY, float duration);
Tween DORotate(Transform* target, float worldDegrees, float duration);
Tween DOLocalRotate(Transform* target, float localDegrees, float duration);
Tween DOScale(Transform* target, float uniformScale, float duration);
Tween DOScale(Transform* target, Vec3 localScale, float duration);
Tween DOScaleY(Transform* target, float localScaleY, float duration);
Tween DOPunchScale(Transform* target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOJump(Transform* target, Vec3 worldEnd, float jumpPower, int numJumps, float duration);
Tween DOFade(TweenColorTarget* target, float alpha, float duration);
Tween DOColor(TweenColorTarget* target, Color color, float duration);
Tween DOCameraMove(Transform* camera, Vec2 worldPosition, float duration);

int DOPause(const Object* target);
int DOPlay(const Object* target);
int DOKill(const Object* target, bool complete = false);
