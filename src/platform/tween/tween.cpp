/*
 * Carries the calls on a Tween handle to the state behind it. Each method asks Of for the running
 * world's manager and then Find for the slot; a null from either makes the call a no-op or a
 * false, and the setters still return the handle so that a chain goes on.
 */
#include "platform/tween/tween.h"

#include <utility>

#include "platform/tween/tween_manager.h"

Tween& Tween::SetEase(Ease ease) {
  if (TweenManager* m = TweenManager::Of(*this))
    if (TweenManager::State* s = m->Find(*this)) s->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (TweenManager* m = TweenManager::Of(*this))
    if (TweenManager::State* s = m->Find(*this); s && !s->started) s->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::SetUpdate(bool realTime) {
  if (TweenManager* m = TweenManager::Of(*this))
    if (TweenManager::State* s = m->Find(*this)) s->realTime = realTime;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (TweenManager* m = TweenManager::Of(*this))
    if (TweenManager::State* s = m->Find(*this)) s->onComplete = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  // The index alone may name a slot since reused by a later tween, so Find checks the generation
  // before KillNow gets it.
  if (TweenManager* m = TweenManager::Of(*this))
    if (m->Find(*this)) m->KillNow(m_index, complete);
}

void Tween::Pause() {
  if (TweenManager* m = TweenManager::Of(*this))
    if (TweenManager::State* s = m->Find(*this)) s->paused = true;
}

void Tween::Play() {
  if (TweenManager* m = TweenManager::Of(*this))
    if (TweenManager::State* s = m->Find(*this)) s->paused = false;
}

bool Tween::IsActive() const {
  TweenManager* m = TweenManager::Of(*this);
  return m && m->Find(*this);
}

bool Tween::IsPlaying() const {
  TweenManager* m = TweenManager::Of(*this);
  const TweenManager::State* s = m ? m->Find(*this) : nullptr;
  return s && !s->paused;
}
