/*
 * Animates transforms and colours by keeping each tween in a pool slot and stepping the live slots
 * in creation order. A DO method takes a slot through Create and fills in its end value; Update
 * then drives Advance, which reads the start once, applies the eased value and finishes through
 * Complete. Ending only marks a slot: ReleaseEnded recycles the marked ones after the pass, so
 * callbacks can start and kill tweens while Update walks m_order. The generation, raised on each
 * reuse of a slot, makes handles to its earlier tweens fail in Find.
 */
#include "platform/tween/tween_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/tween/tween_color_target.h"
#include "platform/world/world.h"

namespace {

constexpr float kPi = 3.14159265358979323846f;

uint32_t NextSerial() {
  static uint32_t serial = 0;
  return ++serial;
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Degrees from `from` to `to` the shorter way; exactly half a turn keeps the sign it was asked with.
float ShorterTurn(float from, float to) {
  // fmod keeps the sign of the difference and leaves less than a full turn, so one correction is
  // enough: 350 to 10 gives -340, then +20.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  else if (d < -180) d += 360;
  return d;
}

// Punch: half swings alternate towards and away from the punch and fade out linearly.
float Swing(float t, int vibrato, float elasticity, float duration) {
  // Vibrato 10 over 0.3 seconds makes 3 half swings: t = 1/6 gives 1 * 5/6, and t = 1/2 gives
  // -elasticity * 1/2. With a count of 0 the sine would stay 0 and a short punch would not show.
  const int halfSwings = std::max(1, static_cast<int>(std::lround(vibrato * duration)));
  float s = std::sin(t * halfSwings * kPi);
  if (s < 0) s *= std::clamp(elasticity, 0.0f, 1.0f);
  return s * (1 - t);
}

// Jump: a parabola per hop, 0 at each landing, 1 at the top.
float Hop(float t, int jumps) {
  const float x = t * static_cast<float>(jumps);
  // Floor, unlike truncation, keeps h from going negative when progress does, as with InBack. For
  // two jumps, t = 0.25 gives x = 0.5 and the top, 1; t = 0.5 gives x = 1 and a landing, 0.
  const float h = x - std::floor(x);
  return 4 * h * (1 - h);
}

}  // namespace

TweenManager::TweenManager() : m_serial(NextSerial()) {}

TweenManager::~TweenManager() { Clear(); }

// ---- creation ---------------------------------------------------------------------------------

Tween TweenManager::Create(Kind kind, const Object* target, float duration) {
  if (!target || target->Handle().IsNull()) return {};
  uint32_t i;
  if (!m_free.empty()) {
    i = m_free.back();
    m_free.pop_back();
  } else {
    i = static_cast<uint32_t>(m_pool.size());
    m_pool.emplace_back();
    // Releasing and reordering never allocate.
    m_free.reserve(m_pool.capacity());
    m_order.reserve(m_pool.capacity());
  }
  State& s = m_pool[i];
  // Moves past the slot's previous tween, whose handles then stop matching: a handle with
  // generation 5 finds nothing once the slot holds 6. On wrap-around 0 is skipped, as it marks an
  // empty Tween.
  uint32_t generation = s.generation + 1;
  if (generation == 0) generation = 1;
  // Wipes what the previous tween left, its flags included, which is why the generation is worked
  // out before and put back after.
  s = State{};
  s.generation = generation;
  s.kind = kind;
  s.duration = duration > 0 ? duration : 0;
  s.target = target->Handle();
  if (const auto* c = dynamic_cast<const Component*>(target); c && c->gameObject())
    s.targetObject = c->gameObject()->Handle();
  s.alive = true;
  m_order.push_back(i);
  ++m_activeCount;
  return Tween(m_serial, i, generation);
}

Tween TweenManager::DOMove(Transform* target, Vec3 worldPosition, float duration) {
  Tween t = Create(Kind::Move, target, duration);
  if (State* s = Find(t)) s->to = worldPosition;
  return t;
}

Tween TweenManager::DOMoveY(Transform* target, float worldY, float duration) {
  Tween t = Create(Kind::MoveY, target, duration);
  if (State* s = Find(t)) s->to.y = worldY;
  return t;
}

Tween TweenManager::DOLocalMoveX(Transform* target, float localX, float duration) {
  Tween t = Create(Kind::LocalMoveX, target, duration);
  if (State* s = Find(t)) s->to.x = localX;
  return t;
}

Tween TweenManager::DOLocalMoveY(Transform* target, float localY, float duration) {
  Tween t = Create(Kind::LocalMoveY, target, duration);
  if (State* s = Find(t)) s->to.y = localY;
  return t;
}

Tween TweenManager::DORotate(Transform* target, float worldDegrees, float duration) {
  Tween t = Create(Kind::Rotate, target, duration);
  if (State* s = Find(t)) s->to.x = worldDegrees;
  return t;
}

Tween TweenManager::DOLocalRotate(Transform* target, float localDegrees, float duration) {
  Tween t = Create(Kind::LocalRotate, target, duration);
  if (State* s = Find(t)) s->to.x = localDegrees;
  return t;
}

Tween TweenManager::DOScale(Transform* target, float uniformScale, float duration) {
  return DOScale(target, Vec3(uniformScale, uniformScale, uniformScale), duration);
}

Tween TweenManager::DOScale(Transform* target, Vec3 localScale, float duration) {
  Tween t = Create(Kind::Scale, target, duration);
  if (State* s = Find(t)) s->to = localScale;
  return t;
}

Tween TweenManager::DOScaleY(Transform* target, float localScaleY, float duration) {
  Tween t = Create(Kind::ScaleY, target, duration);
  if (State* s = Find(t)) s->to.y = localScaleY;
  return t;
}

Tween TweenManager::DOPunchScale(Transform* target, Vec3 punch, float duration, int vibrato, float elasticity) {
  Tween t = Create(Kind::PunchScale, target, duration);
  if (State* s = Find(t)) {
    s->to = punch;
    s->count = std::max(vibrato, 1);
    s->elasticity = elasticity;
  }
  return t;
}

Tween TweenManager::DOJump(Transform* target, Vec3 worldEnd, float jumpPower, int numJumps, float duration) {
  Tween t = Create(Kind::Jump, target, duration);
  if (State* s = Find(t)) {
    s->to = worldEnd;
    s->jumpPower = jumpPower;
    s->count = std::max(numJumps, 1);
  }
  return t;
}

Tween TweenManager::DOFade(TweenColorTarget* target, float alpha, float duration) {
  // A cross-cast: TweenColorTarget is not an Object itself, so an implementer that does not also
  // derive from Object yields null here and an empty Tween.
  Tween t = Create(Kind::Fade, dynamic_cast<const Object*>(target), duration);
  if (State* s = Find(t)) s->to.x = alpha;
  return t;
}

Tween TweenManager::DOColor(TweenColorTarget* target, Color color, float duration) {
  Tween t = Create(Kind::Color, dynamic_cast<const Object*>(target), duration);
  if (State* s = Find(t)) s->colorTo = color;
  return t;
}

Tween TweenManager::DOCameraMove(Transform* camera, Vec2 worldPosition, float duration) {
  Tween t = Create(Kind::CameraMove, camera, duration);
  if (State* s = Find(t)) s->to = Vec3(worldPosition);  // z is taken from the camera at the start
  return t;
}

// ---- the frame --------------------------------------------------------------------------------

void TweenManager::Update(float gameDeltaSeconds, float realDeltaSeconds) {
  // A callback that called Update again would advance tweens twice and release slots under the
  // outer loop.
  if (m_updating) return;
  m_updating = true;
  // Tweens created during the pass (by callbacks) lie beyond `n`: they start next frame.
  const size_t n = m_order.size();
  // By index, since a callback may append to m_order and move its storage. Ended entries stay in
  // place until the pass is over, so k does not skip a tween.
  for (size_t k = 0; k < n; ++k) {
    const uint32_t i = m_order[k];
    State& s = m_pool[i];
    if (!s.alive) continue;
    Object* target = HandleTable::Resolve(s.target);
    if (!target) {
      End(i);  // silently: its target was destroyed
      continue;
    }
    if (s.paused) continue;
    Advance(i, target, s.realTime ? realDeltaSeconds : gameDeltaSeconds);
  }
  m_updating = false;
  if (m_hasEnded) ReleaseEnded();
}

void TweenManager::Advance(uint32_t i, Object* target, float dt) {
  State& s = m_pool[i];
  if (!s.started) {
    // A delay of 0.05 at 0.02 a frame leaves 0.03, 0.01, then -0.01: the tween starts on the third
    // frame with 0.01 already elapsed.
    if (s.delay > 0) {
      s.delay -= dt;
      if (s.delay > 0) return;
      dt = -s.delay;  // the part of this frame after the delay
      s.delay = 0;
    }
    if (!ReadStart(s, target)) {
      End(i);
      return;
    }
    s.started = true;
  }
  s.elapsed += dt;
  // Decided before the division below, so a duration of 0 ends at once and never divides by zero.
  const bool atEnd = s.elapsed >= s.duration;
  Apply(s, target, atEnd ? 1 : Evaluate(s.ease, s.elapsed / s.duration), atEnd);
  if (atEnd) Complete(i);
}

bool TweenManager::ReadStart(State& s, Object* target) {
  if (s.kind == Kind::Fade || s.kind == Kind::Color) {
    auto* c = dynamic_cast<TweenColorTarget*>(target);
    if (!c) return false;
    if (s.kind == Kind::Fade)
      s.from.x = c->GetTweenColor().a;
    else
      s.colorFrom = c->GetTweenColor();
    return true;
  }
  auto* t = static_cast<Transform*>(target);  // transform kinds are only created on a Transform
  switch (s.kind) {
    case Kind::Move:
    case Kind::MoveY:
    case Kind::Jump: s.from = t->position(); break;
    case Kind::CameraMove:
      s.from = t->position();
      // With z fixed here, Apply can treat this kind just like Move.
      s.to.z = s.from.z;
      break;
    case Kind::LocalMoveX:
    case Kind::LocalMoveY: s.from = t->localPosition; break;
    case Kind::Rotate:
      s.from.x = t->rotation();
      // Kept as a signed turn, because interpolating the plain angles from 350 to 10 would go back
      // through 340 degrees.
      s.turn = ShorterTurn(s.from.x, s.to.x);
      break;
    case Kind::LocalRotate:
      s.from.x = t->localRotation;
      s.turn = ShorterTurn(s.from.x, s.to.x);
      break;
    case Kind::Scale:
    case Kind::ScaleY:
    case Kind::PunchScale: s.from = t->localScale; break;
    case Kind::Fade:
    case Kind::Color: break;
  }
  return true;
}

// Kinds that change one component read the current value each frame and write the others back as
// found, so tweens of different components can run side by side. The last step writes the end
// value itself, since an interpolated one may be off by rounding.
void TweenManager::Apply(State& s, Object* target, float e, bool atEnd) {
  if (s.kind == Kind::Fade || s.kind == Kind::Color) {
    auto* c = dynamic_cast<TweenColorTarget*>(target);
    if (!c) return;
    if (s.kind == Kind::Color) {
      c->SetTweenColor(atEnd ? s.colorTo : Color::Lerp(s.colorFrom, s.colorTo, e));
    } else {
      Color color = c->GetTweenColor();
      color.a = atEnd ? s.to.x : Lerp(s.from.x, s.to.x, e);
      c->SetTweenColor(color);
    }
    return;
  }
  auto* t = static_cast<Transform*>(target);
  switch (s.kind) {
    case Kind::Move:
    case Kind::CameraMove: t->SetPosition(atEnd ? s.to : Vec3::Lerp(s.from, s.to, e)); break;
    case Kind::MoveY: {
      Vec3 p = t->position();
      p.y = atEnd ? s.to.y : Lerp(s.from.y, s.to.y, e);
      t->SetPosition(p);
      break;
    }
    case Kind::LocalMoveX: t->localPosition.x = atEnd ? s.to.x : Lerp(s.from.x, s.to.x, e); break;
    case Kind::LocalMoveY: t->localPosition.y = atEnd ? s.to.y : Lerp(s.from.y, s.to.y, e); break;
    // From 350 to 10 the turn is +20, so the angle climbs towards 370 before the last step sets
    // 10.
    case Kind::Rotate: t->SetRotation(atEnd ? s.to.x : s.from.x + s.turn * e); break;
    case Kind::LocalRotate: t->localRotation = atEnd ? s.to.x : s.from.x + s.turn * e; break;
    case Kind::Scale: t->localScale = atEnd ? s.to : Vec3::Lerp(s.from, s.to, e); break;
    case Kind::ScaleY: t->localScale.y = atEnd ? s.to.y : Lerp(s.from.y, s.to.y, e); break;
    case Kind::PunchScale:
      t->localScale = atEnd ? s.from : s.from + s.to * Swing(e, s.count, s.elasticity, s.duration);
      break;
    case Kind::Jump: {
      if (atEnd) {
        t->SetPosition(s.to);
        break;
      }
      Vec3 p = Vec3::Lerp(s.from, s.to, e);
      p.y += s.jumpPower * Hop(e, s.count);
      t->SetPosition(p);
      break;
    }
    case Kind::Fade:
    case Kind::Color: break;
  }
}

void TweenManager::Complete(uint32_t i) {
  // Out of the slot first: the callback may create tweens and so grow the pool under it.
  std::function<void()> callback = std::move(m_pool[i].onComplete);
  // Ended before the callback runs, so inside it IsActive() is false and killing the same tween
  // cannot call back a second time.
  End(i);
  if (callback) callback();
}

// Leaves the slot in m_order; it reaches m_free only in ReleaseEnded, so no new tween can take it
// during a pass. The alive test keeps m_activeCount right when a tween is ended twice.
void TweenManager::End(uint32_t i) {
  State& s = m_pool[i];
  if (!s.alive) return;
  s.alive = false;
  s.onComplete = nullptr;
  --m_activeCount;
  m_hasEnded = true;
}

void TweenManager::KillNow(uint32_t i, bool complete) {
  State& s = m_pool[i];
  if (!s.alive) return;
  Object* target = HandleTable::Resolve(s.target);
  if (complete && target) {
    // A tween killed before its start has no start value yet, and some ends depend on it:
    // PunchScale returns to `from`, and CameraMove takes its z from there.
    if (!s.started && ReadStart(s, target)) s.started = true;
    if (s.started) Apply(s, target, 1, true);
    Complete(i);
    return;
  }
  End(i);
}

// Compacts m_order in place, keeping creation order: 4, 7, 2 with 7 ended becomes 4, 2, and slot 7
// goes free. Must not run during a pass, as Update would lose its place.
void TweenManager::ReleaseEnded() {
  m_hasEnded = false;
  size_t kept = 0;
  for (const uint32_t i : m_order) {
    if (m_pool[i].alive)
      m_order[kept++] = i;
    else
      m_free.push_back(i);
  }
  m_order.resize(kept);
}

void TweenManager::Clear() {
  for (size_t k = 0; k < m_order.size(); ++k) End(m_order[k]);
  // When called from a callback during a pass, the release is left to Update, which does it after
  // its loop.
  if (!m_updating) ReleaseEnded();
}

// ---- by target and by handle ------------------------------------------------------------------

bool TweenManager::Matches(const State& s, const Object* target) const {
  return s.alive && (s.target == target->Handle() || s.targetObject == target->Handle());
}

int TweenManager::DOPause(const Object* target) {
  if (!target) return 0;
  int touched = 0;
  for (const uint32_t i : m_order)
    if (Matches(m_pool[i], target)) {
      m_pool[i].paused = true;
      ++touched;
    }
  return touched;
}

int TweenManager::DOPlay(const Object* target) {
  if (!target) return 0;
  int touched = 0;
  for (const uint32_t i : m_order)
    if (Matches(m_pool[i], target)) {
      m_pool[i].paused = false;
      ++touched;
    }
  return touched;
}

int TweenManager::DOKill(const Object* target, bool complete) {
  if (!target) return 0;
  const HandleId id = target->Handle();  // read once: a callback may free the target (a scene change)
  int touched = 0;
  // Callbacks of completed ones may start new tweens on the same target: those live on.
  const size_t n = m_order.size();
  for (size_t k = 0; k < n; ++k) {
    const uint32_t i = m_order[k];
    // Fetched anew each round, because a callback run by KillNow may grow the pool and move the
    // slots.
    const State& s = m_pool[i];
    if (!s.alive || !(s.target == id || s.targetObject == id)) continue;
    KillNow(i, complete);
    ++touched;
  }
  return touched;
}

TweenManager* TweenManager::Of(const Tween& tween) {
  if (tween.m_generation == 0) return nullptr;
  World* world = World::CurrentOrNull();
  if (!world) return nullptr;
  TweenManager& manager = world->tweens();
  // A handle kept from an earlier world carries another serial, so it resolves to nothing even if
  // its index and generation would fit here.
  return manager.m_serial == tween.m_manager ? &manager : nullptr;
}

TweenManager::State* TweenManager::Find(const Tween& tween) {
  if (tween.m_manager != m_serial || tween.m_index >= m_pool.size()) return nullptr;
  State& s = m_pool[tween.m_index];
  return s.alive && s.generation == tween.m_generation ? &s : nullptr;
}
