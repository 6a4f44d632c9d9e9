#pragma once
// A timed routine: a coroutine that a component starts with StartCoroutine and the Scheduler
// resumes after Update when its wait is over. Write it as a member returning Routine:
//
//   Routine Blink() {
//     co_await WaitSeconds(0.25f);   // game seconds: stands still while the time scale is 0
//     CloseEyeLid();
//     co_await WaitRealSeconds(1);   // real seconds: goes on at time scale 0
//     co_await NextFrame();
//     co_await Wink();               // another Routine: runs at once, this one goes on when it ends
//   }
//
// Traps: a member routine keeps `this`, so start it on the component whose members it uses (it is
// never resumed once that owner is gone). Destructors of its locals run when it ends or is
// stopped, possibly after its owner died: they must not reach the owner.

#include <cstddef>
#include <cstdint>
#include <exception>

#include "platform/time/coroutine.h"

enum class RoutineWaitKind : uint8_t { None, GameSeconds, RealSeconds, NextFrame, Routine };

class Routine {
 public:
  struct promise_type {
    // The wait asked for at the last suspension; the Scheduler reads and clears it.
    RoutineWaitKind waitKind = RoutineWaitKind::None;
    float waitSeconds = 0;
    coro::coroutine_handle<promise_type> waitChild;  // owned here until the Scheduler takes it

    ~promise_type();
    // Routine frames come from a pool of freed frames, by size, so starting a routine
    // (a release routine on every lift of a finger) allocates nothing once one of its size has run.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;
    Routine get_return_object() noexcept;
    coro::suspend_always initial_suspend() noexcept { return {}; }  // the Scheduler runs the first part
    coro::suspend_always final_suspend() noexcept { return {}; }    // the Scheduler frees the frame
    void return_void() noexcept {}
    void unhandled_exception() noexcept { std::terminate(); }  // no exceptions through the frame loop
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept;
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();  // a routine never started is freed without running

  bool valid() const { return static_cast<bool>(m_handle); }
  // Hands the coroutine frame over (to the Scheduler); this Routine is empty afterwards.
  Handle Release() noexcept;

  // `co_await otherRoutine()`: the awaited routine starts at once under the same owner; the
  // awaiting one resumes in the same routine pass in which it ends. Stopping either stops both.
  bool await_ready() const noexcept { return !m_handle; }
  void await_suspend(Handle awaiting) noexcept;
  void await_resume() const noexcept {}

 private:
  explicit Routine(Handle handle) : m_handle(handle) {}
  Handle m_handle;
};

// What `co_await` takes in a routine besides another Routine. Every wait lasts at least until the
// routine pass of a later frame, even a wait of 0 seconds.
class RoutineWait {
 public:
  constexpr RoutineWait(RoutineWaitKind kind, float seconds) : m_kind(kind), m_seconds(seconds) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle awaiting) const noexcept {
    awaiting.promise().waitKind = m_kind;
    awaiting.promise().waitSeconds = m_seconds;
  }
  void await_resume() const noexcept {}

 private:
  RoutineWaitKind m_kind;
  float m_seconds;
};

// Seconds of game time (scaled; stands still at time scale 0).
constexpr RoutineWait WaitSeconds(float seconds) { return {RoutineWaitKind::GameSeconds, seconds}; }
// Seconds of real time (ignores the time scale): pop-ups that animate while the game is paused.
constexpr RoutineWait WaitRealSeconds(float seconds) { return {RoutineWaitKind::RealSeconds, seconds}; }
// Resumes at the next frame's routine pass.
constexpr RoutineWait NextFrame() { return {RoutineWaitKind::NextFrame, 0}; }
