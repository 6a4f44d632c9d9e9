#pragma once
// A handle to one tween of the running world's TweenManager: configure it right after creating it,
// in a chain: `DOMove(t, target, 0.25f).SetEase(Ease::Linear).OnComplete([this] { Placed(); });`.
// The handle is a weak id: once the tween has ended (completed, killed, its target destroyed) every
// operation does nothing and IsActive() is false; keeping or copying it is always safe.

#include <cstdint>
#include <functional>

#include "platform/tween/ease.h"

class TweenManager;

class Tween {
 public:
  Tween() = default;  // empty: ended from the start

  Tween& SetEase(Ease ease);
  // Seconds (on the tween's clock) before it starts; its start value is read when the delay ends.
  // Only before it has started.
  Tween& SetDelay(float seconds);
  // true: advance in real seconds, also at time scale 0 (pop-ups while the game is paused).
  Tween& SetUpdate(bool realTime);
  // Called once when it reaches its end value, never when killed or when its target is destroyed.
  // May start and kill tweens.
  Tween& OnComplete(std::function<void()> callback);

  // Ends it where it is; with complete, first jumps to the end value and calls back.
  void Kill(bool complete = false);
  void Pause();
  void Play();

  bool IsActive() const;   // started or waiting, not ended
  bool IsPlaying() const;  // active and not paused

  bool operator==(const Tween&) const = default;

 private:
  friend class TweenManager;
  Tween(uint32_t manager, uint32_t index, uint32_t generation)
      : m_manager(manager), m_index(index), m_generation(generation) {}

  uint32_t m_manager = 0;     // serial of the TweenManager it belongs to
  uint32_t m_index = 0;
  uint32_t m_generation = 0;  // 0 never names a tween
};
