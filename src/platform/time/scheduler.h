#pragma once
// Timed routines and delayed calls of named operations, run by the frame loop after Update.
// Components reach it through their own StartCoroutine/Invoke family (object/component.h).
//
// Rules:
// - A routine runs at once when started, up to its first co_await; from then on it resumes in
//   RunDue when its wait is over. Started on an object inactive in the hierarchy it does not run.
// - A routine ends, its frame destroyed without resuming, when its component or object is
//   destroyed (the scene unloaded), when the object is found inactive in the hierarchy at a routine
//   pass, or on StopCoroutine/StopAllCoroutines. Disabling the component alone does not stop it.
//   A routine that stops itself (or its owner) runs on to its next co_await and ends there.
// - A delayed call runs the owner's operation of that name (its Methods() table) after that many
//   game seconds, whether or not the component is enabled; it is dropped silently once the
//   component is gone. An unknown name logs one warning at Invoke and schedules nothing.
// - Order within a pass: game-time waits and delayed calls together by due time, ties in the order
//   they were scheduled; then real-time waits likewise; then next-frame waits in scheduling order.
//   Nothing scheduled during a frame resumes or fires before the next frame's pass.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/component.h"
#include "platform/object/handle.h"
#include "platform/time/routine.h"

class Scheduler {
 public:
  Scheduler() = default;
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Resumes every routine and runs every delayed call that is due at the current game/real time.
  void RunDue();
  // Drops everything (the world is shutting down): frames are destroyed, calls forgotten.
  void Clear();

  RoutineId Start(Component& owner, Routine&& routine);
  void Stop(const Component& owner, RoutineId id);
  void StopAll(const Component& owner);
  bool IsRunning(RoutineId id) const;  // started, not yet ended or stopped
  size_t runningCount() const;        // nested routines count separately

  void Invoke(Component& owner, std::string_view method, float delaySeconds);
  void CancelInvoke(const Component& owner);
  void CancelInvoke(const Component& owner, std::string_view method);
  bool IsInvoking(const Component& owner, std::string_view method) const;
  size_t pendingCallCount() const;

  // When the earliest routine wait or delayed call is due: game seconds (the game clock's time)
  // and real seconds (its unscaled time); infinity when there is none. May be earlier than what
  // will run (the wait of a routine stopped since), never later.
  double NextGameDue() const;
  double NextRealDue() const;
  // A routine waits for the next frame.
  bool HasFrameWaits() const { return !m_nextFrame.empty(); }

 private:
  static constexpr uint32_t kNone = ~0u;

  struct RoutineSlot {
    Routine::Handle handle;
    HandleId owner;
    RoutineId id;               // 0 for a nested routine: only its outer one can be stopped
    uint32_t token = 0;         // bumped at every wait and when freed: queue entries carry a copy
    uint32_t parent = kNone;    // the routine awaiting this one
    uint32_t child = kNone;     // the routine this one awaits
    bool used = false;
    bool running = false;       // inside resume(): its frame must not be destroyed now
    bool stopRequested = false; // stopped while running: ends at its next suspension
  };
  struct CallSlot {
    HandleId owner;
    std::string method;
    uint32_t token = 0;
    bool used = false;
  };
  // A wait or a delayed call in a time queue. Stale once the slot's token moved on.
  struct Timed {
    double due = 0;       // seconds on the queue's clock
    uint64_t seq = 0;     // scheduling order, the tie-break
    uint64_t frame = 0;   // frame it was scheduled in: never runs in that frame's pass
    uint32_t slot = 0;
    uint32_t token = 0;
    bool isCall = false;
  };
  struct FrameWait {
    uint64_t frame = 0;
    uint32_t slot = 0;
    uint32_t token = 0;
  };

  uint32_t AllocateRoutine(HandleId owner, Routine::Handle handle, RoutineId id);
  void FreeRoutine(uint32_t slot);
  void KillRoutine(uint32_t slot);
  // Runs the routine until it waits or ends; an ended nested routine hands over to its outer one.
  void Step(uint32_t slot);
  void ResumeIfAllowed(uint32_t slot);
  bool IsCurrent(uint32_t slot, uint32_t token) const;
  void FileWait(uint32_t slot, RoutineWaitKind kind, float seconds);
  void FireCall(const Timed& entry);
  void FreeCall(uint32_t slot);
  void RunQueue(std::vector<Timed>& queue, double now, uint64_t frame);
  void SweepOwners();
  void CompactQueue(std::vector<Timed>& queue);

  std::vector<RoutineSlot> m_routines;
  std::vector<uint32_t> m_freeRoutines;
  std::vector<CallSlot> m_calls;
  std::vector<uint32_t> m_freeCalls;
  std::vector<Timed> m_gameQueue;  // min-heap by (due, seq): routine waits and delayed calls
  std::vector<Timed> m_realQueue;  // min-heap by (due, seq): real-time routine waits
  std::vector<FrameWait> m_nextFrame;
  std::vector<FrameWait> m_frameBatch;
  std::string m_callName;  // the due call's name, swapped out of its slot while it runs
  uint64_t m_seq = 0;
  uint32_t m_lastId = 0;
  size_t m_usedRoutines = 0;
  size_t m_usedCalls = 0;
  bool m_inPass = false;
};
