#pragma once
// Every running tween of a World, advanced once per frame after routines and delayed calls
// (`World::Current().tweens()`; tween_shortcuts.h has the same operations as free functions).
//
// - Durations are in game seconds unless SetUpdate(true); the default ease is OutQuad (ease.h).
// - A tween reads its start value when it starts (after its delay) and sets its exact end value on
//   its last frame, then calls OnComplete once and ends.
// - Tweens hold their target by handle: one whose target is destroyed ends silently, no callback.
// - Targets: a Transform for the moves, rotations and scales; a component implementing
//   TweenColorTarget for DOFade/DOColor. DOPause/DOPlay/DOKill take that target, or its GameObject
//   for every tween on any of the object's components.
// - A tween started in a component's Update first advances in that frame's tween pass; one started
//   by a completion callback (inside the pass) on the next frame.
// - Tweens go on while their object is inactive; pause them by target where that matters.
// - A null target or a target without a handle gives an empty Tween.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/math/vec.h"
#include "platform/object/handle.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"

class Transform;
class TweenColorTarget;

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  void Update(float gameDeltaSeconds, float realDeltaSeconds);
  // Ends every tween without calling back (the world is shutting down).
  void Clear();

  Tween DOMove(Transform* target, Vec3 worldPosition, float duration);
  Tween DOMoveY(Transform* target, float worldY, float duration);            // x and z left as they are
  Tween DOLocalMoveX(Transform* target, float localX, float duration);
  Tween DOLocalMoveY(Transform* target, float localY, float duration);
  // Turns the shorter way to the angle (degrees about z); ends reading exactly `degrees`.
  Tween DORotate(Transform* target, float worldDegrees, float duration);
  Tween DOLocalRotate(Transform* target, float localDegrees, float duration);
  Tween DOScale(Transform* target, float uniformScale, float duration);     // local scale, all axes
  Tween DOScale(Transform* target, Vec3 localScale, float duration);
  Tween DOScaleY(Transform* target, float localScaleY, float duration);
  // Swings the local scale towards start + punch and back, `vibrato` swings a second, fading out;
  // elasticity 0..1 is how far it swings past the start the other way. Ends at the start scale.
  Tween DOPunchScale(Transform* target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  // Moves to `worldEnd` in `numJumps` hops, each rising `jumpPower` world units above the straight path.
  Tween DOJump(Transform* target, Vec3 worldEnd, float jumpPower, int numJumps, float duration);
  Tween DOFade(TweenColorTarget* target, float alpha, float duration);  // alpha only
  Tween DOColor(TweenColorTarget* target, Color color, float duration);
  // The camera's world move in x and y; its z (the distance to the scene) stays.
  Tween DOCameraMove(Transform* camera, Vec2 worldPosition, float duration);

  // Each returns how many tweens it touched. Kill with complete jumps them to the end and calls back.
  int DOPause(const Object* target);
  int DOPlay(const Object* target);
  int DOKill(const Object* target, bool complete = false);

  size_t activeCount() const { return m_activeCount; }

 private:
  friend class Tween;

  enum class Kind : uint8_t {
    Move, MoveY, LocalMoveX, LocalMoveY, Rotate, LocalRotate, Scale, ScaleY, PunchScale, Jump, Fade, Color,
    CameraMove,
  };
  struct State {
    // configuration
    Kind kind = Kind::Move;
    Ease ease = kDefaultEase;
    float duration = 0;
    float delay = 0;
    bool realTime = false;
    Vec3 to;              // end position or scale; angle or alpha in x; the punch for PunchScale
    ::Color colorTo;
    float jumpPower = 0;
    int count = 0;        // jumps, or vibrato
    float elasticity = 1;
    std::function<void()> onComplete;
    HandleId target;       // the Transform or the colour component
    HandleId targetObject; // its GameObject, so a tween can be found by object
    // runtime
    Vec3 from;            // start value, laid out like `to`
    ::Color colorFrom;
    float turn = 0;       // rotations: signed degrees from `from.x`, the shorter way
    float elapsed = 0;
    uint32_t generation = 0;
    bool alive = false;
    bool started = false;  // start value read
    bool paused = false;
  };

  static TweenManager* Of(const Tween& tween);
  State* Find(const Tween& tween);
  Tween Create(Kind kind, const Object* target, float duration);
  void Advance(uint32_t index, Object* target, float dt);
  bool ReadStart(State& s, Object* target);
  void Apply(State& s, Object* target, float progress, bool atEnd);
  void Complete(uint32_t index);
  void End(uint32_t index);
  void KillNow(uint32_t index, bool complete);
  bool Matches(const State& s, const Object* target) const;
  void ReleaseEnded();

  uint32_t m_serial;
  std::vector<State> m_pool;
  std::vector<uint32_t> m_order;  // live and just-ended tweens in creation order
  std::vector<uint32_t> m_free;
  size_t m_activeCount = 0;
  bool m_hasEnded = false;  // m_order holds ended tweens to release
  bool m_updating = false;
};
