/*
 * Runs coroutines and delayed calls by name on behalf of components. Both live in reusable slots,
 * and the queues refer to a slot by index and token, so an entry whose slot has moved on is
 * recognised as stale and skipped. Starting a routine runs it up to its first wait, which is then
 * filed: timed waits go into a heap for game time or real time, next-frame waits into a plain
 * list. RunDue, meant to be called once per frame, resumes what is due; delayed calls share the
 * game-time heap.
 */
#include "platform/time/scheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/world/world.h"

namespace {

// Without a running world this is a default TimeState, so filing a wait or a call needs no null
// check.
const TimeState& Clock() {
  static const TimeState stopped;
  const World* w = World::CurrentOrNull();
  return w ? w->time() : stopped;
}

// The std heap functions build a max-heap; ordering by "later" makes it a min-heap by (due, seq).
struct Later {
  // With equal due times the lower seq comes out first: of two entries due at 2.0 with seq 5 and
  // 7, 5 runs first, so ties keep the order of filing.
  template <class T>
  bool operator()(const T& a, const T& b) const { return a.due != b.due ? a.due > b.due : a.seq > b.seq; }
};

// The cast holds because the handles stored as owners all come from a Component's Handle().
Component* Resolve(HandleId owner) { return static_cast<Component*>(HandleTable::Resolve(owner)); }

// False for a dead owner, one without an object, or one inactive in the hierarchy. Routines that
// fail this test are killed, not paused.
bool MayRun(HandleId owner) {
  const Component* c = Resolve(owner);
  return c && c->gameObject() && c->gameObject()->activeInHierarchy();
}

float NonNegative(float seconds) { return seconds > 0 ? seconds : 0; }  // NaN reads as 0 too

}  // namespace

Scheduler::~Scheduler() { Clear(); }

// A running routine is passed over, since a coroutine frame must not be destroyed while it
// executes. The queues are emptied last because destructors in the freed frames may still file
// calls.
void Scheduler::Clear() {
  for (uint32_t i = 0; i < m_routines.size(); ++i)
    if (m_routines[i].used && !m_routines[i].running) KillRoutine(i);
  for (uint32_t i = 0; i < m_calls.size(); ++i)
    if (m_calls[i].used) FreeCall(i);
  m_gameQueue.clear();
  m_realQueue.clear();
  m_nextFrame.clear();
}

// ---- routines -------------------------------------------------------------------------------

uint32_t Scheduler::AllocateRoutine(HandleId owner, Routine::Handle handle, RoutineId id) {
  uint32_t i;
  if (!m_freeRoutines.empty()) {
    i = m_freeRoutines.back();
    m_freeRoutines.pop_back();
  } else {
    i = static_cast<uint32_t>(m_routines.size());
    m_routines.emplace_back();
    m_freeRoutines.reserve(m_routines.capacity());  // freeing never allocates
  }
  // The token is deliberately not reset: it goes on from the slot's last use, so queue entries
  // from that use cannot match the new routine.
  RoutineSlot& s = m_routines[i];
  s.handle = handle;
  s.owner = owner;
  s.id = id;
  s.parent = s.child = kNone;
  s.used = true;
  s.running = s.stopRequested = false;
  ++m_usedRoutines;
  return i;
}

void Scheduler::FreeRoutine(uint32_t i) {
  RoutineSlot& s = m_routines[i];
  Routine::Handle handle = std::exchange(s.handle, {});
  s.used = false;
  s.id = {};
  s.owner = {};
  s.parent = s.child = kNone;
  // Retires queued waits of this routine: an entry holding token 4 no longer matches once the slot
  // is at 5, even if the slot is reused.
  ++s.token;
  --m_usedRoutines;
  m_freeRoutines.push_back(i);
  // Last: the frame's local destructors may start or stop routines, which may reuse this slot.
  if (handle) handle.destroy();
}

void Scheduler::KillRoutine(uint32_t i) {
  if (!m_routines[i].used) return;
  if (m_routines[i].running) {
    // Step sees the flag once the body suspends or ends, and kills the routine then.
    m_routines[i].stopRequested = true;
    return;
  }
  // A nested pair lives and dies together: the inner one first, then the one awaiting it.
  const uint32_t child = std::exchange(m_routines[i].child, kNone);
  // Both links are cut before recursing, so the child's kill does not come back here through its
  // parent.
  const uint32_t parent = std::exchange(m_routines[i].parent, kNone);
  if (child != kNone) {
    m_routines[child].parent = kNone;
    KillRoutine(child);
  }
  if (parent != kNone) {
    m_routines[parent].child = kNone;
    KillRoutine(parent);
  }
  // Destructors run by the kills above may already have freed this slot.
  if (m_routines[i].used && !m_routines[i].running) FreeRoutine(i);
}

RoutineId Scheduler::Start(Component& owner, Routine&& routine) {
  // From here the handle has no Routine to free it: it must be destroyed or placed in a slot.
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  GameObject* go = owner.gameObject();
  if (!go || !go->activeInHierarchy()) {
    Debug::LogWarning(std::string("StartCoroutine: ") + owner.TypeName() + " on inactive object \"" +
                      (go ? go->name : std::string()) + "\" does not run");
    handle.destroy();
    return {};
  }
  if (++m_lastId == 0) ++m_lastId;  // 0 is "no routine"
  const RoutineId id{m_lastId};
  // The first part runs before Start returns, so the id may already belong to a finished routine.
  Step(AllocateRoutine(owner.Handle(), handle, id));
  return id;
}

// Runs a routine until it files a wait or ends, following nested ones by loop instead of
// recursion. If slot 0 awaits a routine placed in slot 1, i becomes 1; when that ends, slot 1 is
// freed, i goes back to 0 and the outer routine resumes in the same call.
void Scheduler::Step(uint32_t i) {
  for (;;) {
    m_routines[i].running = true;
    // Not const: the web's older library declares resume() without it.
    Routine::Handle handle = m_routines[i].handle;
    handle.resume();
    // The vector may have grown while it ran (routines started from inside): index again.
    m_routines[i].running = false;
    if (m_routines[i].stopRequested) {
      KillRoutine(i);
      return;
    }
    if (handle.done()) {
      // Read before FreeRoutine, which clears the links.
      const uint32_t parent = std::exchange(m_routines[i].parent, kNone);
      FreeRoutine(i);
      if (parent == kNone) return;
      m_routines[parent].child = kNone;
      // The inner routine's last part may have destroyed or deactivated the owner.
      if (!MayRun(m_routines[parent].owner)) {
        KillRoutine(parent);
        return;
      }
      i = parent;
      continue;
    }
    Routine::promise_type& promise = handle.promise();
    // Cleared on reading, so a later co_await that sets no wait shows up as None instead of
    // repeating this one.
    const RoutineWaitKind kind = std::exchange(promise.waitKind, RoutineWaitKind::None);
    if (kind != RoutineWaitKind::Routine) {
      if (kind == RoutineWaitKind::None)
        Debug::LogWarning("A routine awaited something that is not a routine wait; it resumes next frame");
      FileWait(i, kind == RoutineWaitKind::None ? RoutineWaitKind::NextFrame : kind, promise.waitSeconds);
      return;
    }
    // Ownership moves from the promise to the new slot; otherwise the promise's destructor would
    // destroy the inner frame a second time. The inner routine gets the same owner but an empty
    // id, so it is stopped through the outer one or by StopAll.
    const Routine::Handle inner = std::exchange(promise.waitChild, {});
    const uint32_t c = AllocateRoutine(m_routines[i].owner, inner, RoutineId{});
    m_routines[c].parent = i;
    m_routines[i].child = c;
    i = c;
  }
}

void Scheduler::FileWait(uint32_t i, RoutineWaitKind kind, float seconds) {
  const TimeState& clock = Clock();
  RoutineSlot& s = m_routines[i];
  // A new token for each wait makes any earlier entry of this slot stale.
  const uint32_t token = ++s.token;
  if (kind == RoutineWaitKind::NextFrame) {
    m_nextFrame.push_back({clock.frameCount, i, token});
    return;
  }
  const bool real = kind == RoutineWaitKind::RealSeconds;
  Timed entry;
  entry.due = (real ? clock.unscaledTime : clock.time) + NonNegative(seconds);
  entry.seq = m_seq++;
  // A wait of 0 seconds is due at once; this frame number holds it back until a later frame, so a
  // loop of such waits cannot spin within one pass.
  entry.frame = clock.frameCount;
  entry.slot = i;
  entry.token = token;
  std::vector<Timed>& queue = real ? m_realQueue : m_gameQueue;
  queue.push_back(entry);
  std::push_heap(queue.begin(), queue.end(), Later{});
}

bool Scheduler::IsCurrent(uint32_t slot, uint32_t token) const {
  return slot < m_routines.size() && m_routines[slot].used && m_routines[slot].token == token;
}

void Scheduler::ResumeIfAllowed(uint32_t i) {
  if (!MayRun(m_routines[i].owner)) {
    KillRoutine(i);
    return;
  }
  Step(i);
}

// The owner must match as well as the id, so a component cannot stop another's routine.
void Scheduler::Stop(const Component& owner, RoutineId id) {
  if (id.value == 0) return;
  for (uint32_t i = 0; i < m_routines.size(); ++i)
    if (m_routines[i].used && m_routines[i].id == id && m_routines[i].owner == owner.Handle()) {
      KillRoutine(i);
      return;
    }
}

void Scheduler::StopAll(const Component& owner) {
  // The size is read again on each round, as destructors of killed routines may start others and
  // grow the vector.
  for (uint32_t i = 0; i < m_routines.size(); ++i)
    if (m_routines[i].used && m_routines[i].owner == owner.Handle()) KillRoutine(i);
}

bool Scheduler::IsRunning(RoutineId id) const {
  if (id.value == 0) return false;
  // A routine told to stop from inside counts as not running, though its body is still executing.
  for (const RoutineSlot& s : m_routines)
    if (s.used && s.id == id) return !s.stopRequested;
  return false;
}

// Nested routines count too: one awaiting another makes 2.
size_t Scheduler::runningCount() const { return m_usedRoutines; }

// ---- delayed calls --------------------------------------------------------------------------

void Scheduler::Invoke(Component& owner, std::string_view method, float delaySeconds) {
  // The name is checked now, but not whether the owner is active, unlike in Start.
  if (!owner.HasMethod(method)) {
    Debug::LogWarning(std::string("Invoke: ") + owner.TypeName() + " has no operation named \"" +
                      std::string(method) + "\"");
    return;
  }
  uint32_t i;
  if (!m_freeCalls.empty()) {
    i = m_freeCalls.back();
    m_freeCalls.pop_back();
  } else {
    i = static_cast<uint32_t>(m_calls.size());
    m_calls.emplace_back();
    m_freeCalls.reserve(m_calls.capacity());
  }
  CallSlot& c = m_calls[i];
  c.owner = owner.Handle();
  // Copied, since the caller's text may be gone by the time the call is due.
  c.method.assign(method.data(), method.size());
  c.used = true;
  ++m_usedCalls;

  const TimeState& clock = Clock();
  Timed entry;
  entry.due = clock.time + NonNegative(delaySeconds);
  entry.seq = m_seq++;
  entry.frame = clock.frameCount;
  entry.slot = i;
  entry.token = c.token;
  // Tells RunQueue to look in m_calls instead of m_routines, as both kinds of entry share this
  // heap.
  entry.isCall = true;
  m_gameQueue.push_back(entry);
  std::push_heap(m_gameQueue.begin(), m_gameQueue.end(), Later{});
}

void Scheduler::FreeCall(uint32_t i) {
  CallSlot& c = m_calls[i];
  c.used = false;
  c.owner = {};
  c.method.clear();  // keeps its capacity for the next call
  // The queue entry stays behind and is recognised as stale by this change.
  ++c.token;
  --m_usedCalls;
  m_freeCalls.push_back(i);
}

void Scheduler::CancelInvoke(const Component& owner) {
  for (uint32_t i = 0; i < m_calls.size(); ++i)
    if (m_calls[i].used && m_calls[i].owner == owner.Handle()) FreeCall(i);
}

void Scheduler::CancelInvoke(const Component& owner, std::string_view method) {
  // Several calls of the same name can be pending at once; all of them are removed.
  for (uint32_t i = 0; i < m_calls.size(); ++i)
    if (m_calls[i].used && m_calls[i].owner == owner.Handle() && m_calls[i].method == method) FreeCall(i);
}

bool Scheduler::IsInvoking(const Component& owner, std::string_view method) const {
  for (const CallSlot& c : m_calls)
    if (c.used && c.owner == owner.Handle() && c.method == method) return true;
  return false;
}

size_t Scheduler::pendingCallCount() const { return m_usedCalls; }

void Scheduler::FireCall(const Timed& entry) {
  CallSlot& c = m_calls[entry.slot];
  if (!c.used || c.token != entry.token) return;
  const HandleId owner = c.owner;
  // Out of the slot before the call: the operation may invoke again and reuse or grow the slots.
  m_callName.swap(c.method);
  // Freed before the call, so IsInvoking no longer counts this one while the operation runs.
  FreeCall(entry.slot);
  // Only the owner's death drops the call; an inactive owner still gets it.
  if (Component* target = Resolve(owner)) target->CallMethod(m_callName);
  m_callName.clear();
}

// ---- the pass ---------------------------------------------------------------------------------

void Scheduler::SweepOwners() {
  // Frees the frames of routines whose owner died or went inactive since the last pass.
  for (uint32_t i = 0; i < m_routines.size(); ++i) {
    const RoutineSlot& s = m_routines[i];
    // Without this sweep, a routine in a long wait would keep its frame and locals until the wait
    // came due.
    if (s.used && !s.running && !MayRun(s.owner)) KillRoutine(i);
  }
}

void Scheduler::CompactQueue(std::vector<Timed>& queue) {
  // Stopped waits and cancelled calls stay queued until due; drop them once they outnumber the rest.
  if (queue.size() < 64 || queue.size() < 2 * (m_usedRoutines + m_usedCalls)) return;
  // With 100 entries and 40 live routines and calls the limit is 80, so the queue is filtered;
  // with 60 live it is 120 and nothing happens.
  std::erase_if(queue, [this](const Timed& e) {
    return e.isCall ? !(m_calls[e.slot].used && m_calls[e.slot].token == e.token) : !IsCurrent(e.slot, e.token);
  });
  // Erasing from the middle breaks the heap order.
  std::make_heap(queue.begin(), queue.end(), Later{});
}

void Scheduler::RunQueue(std::vector<Timed>& queue, double now, uint64_t frame) {
  // The top is the earliest (due, seq). Entries of this frame have due >= now, so once the top is
  // one of them (or not yet due) nothing below it may run either.
  while (!queue.empty() && queue.front().due <= now && queue.front().frame < frame) {
    std::pop_heap(queue.begin(), queue.end(), Later{});
    // Copied out before running, because the routine or call may push into this same queue and
    // move its storage.
    const Timed entry = queue.back();
    queue.pop_back();
    if (entry.isCall)
      FireCall(entry);
    else if (IsCurrent(entry.slot, entry.token))
      ResumeIfAllowed(entry.slot);
  }
}

void Scheduler::RunDue() {
  // Keeps a routine or call from starting a pass inside this one, which would disturb m_frameBatch
  // and m_callName while in use.
  if (m_inPass) return;
  const World* world = World::CurrentOrNull();
  if (!world) return;
  m_inPass = true;
  const TimeState& clock = world->time();
  const uint64_t frame = clock.frameCount;

  SweepOwners();
  CompactQueue(m_gameQueue);
  CompactQueue(m_realQueue);
  RunQueue(m_gameQueue, clock.time, frame);
  RunQueue(m_realQueue, clock.unscaledTime, frame);

  // Waits filed this frame (before the pass) stay for the next one, ahead of those filed now.
  m_frameBatch.swap(m_nextFrame);
  // Walked from the swapped-out batch, since resuming a routine may append to m_nextFrame.
  for (const FrameWait& w : m_frameBatch)
    if (w.frame >= frame && IsCurrent(w.slot, w.token)) m_nextFrame.push_back(w);
  // Currency is tested again just before each resume: a routine resumed earlier in this loop may
  // have stopped this one.
  for (const FrameWait& w : m_frameBatch)
    if (w.frame < frame && IsCurrent(w.slot, w.token)) ResumeIfAllowed(w.slot);
  m_frameBatch.clear();

  m_inPass = false;
}

// Infinity when nothing is queued. The front may be a stale entry, so this is the earliest
// possible time, not a promise that something runs then; next-frame waits are not counted.
double Scheduler::NextGameDue() const {
  return m_gameQueue.empty() ? std::numeric_limits<double>::infinity() : m_gameQueue.front().due;
}

double Scheduler::NextRealDue() const {
  return m_realQueue.empty() ? std::numeric_limits<double>::infinity() : m_realQueue.front().due;
}
