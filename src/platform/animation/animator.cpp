/*
 * Plays the clips of `controller` by moving a playhead, writing the sampled values to the resolved
 * targets and then firing the events passed. Start, Play, reset and Advance go through
 * EnsureStarted, so the targets' values are captured before the first pose is written. Starting a
 * state bumps m_playSerial, and Advance and FireEvents compare it after calling out, to notice
 * that a component has switched the state meanwhile.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/animation_system.h"
#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/world/world.h"

namespace {

// A long frame on a very short looping clip: passes beyond this many are skipped, not owed.
constexpr int kMaxPassesPerAdvance = 64;

// currentState returns a reference, so its empty answer must outlive the call.
const std::string kNoState;

std::string Describe(const Animator& a) {
  return a.gameObject() ? "Animator on \"" + a.gameObject()->name + "\"" : std::string("Animator");
}

}  // namespace

void Animator::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("controller", controller);
  v("playOnStart", playOnStart);
  v("speed", speed);
}

void Animator::Methods(MethodVisitor& v) { v("Play", this, &Animator::Play); }

void Animator::Awake() {
  if (World* world = World::CurrentOrNull()) {
    m_system = &AnimationSystem::Of(*world);
    m_system->Add(this);
  }
}

void Animator::OnDestroy() {
  if (m_system) m_system->Remove(this);
  m_system = nullptr;
}

void Animator::Start() {
  EnsureStarted();
  if (!m_stateChosen && playOnStart) StartState(0);
}

void Animator::EnsureStarted() {
  if (m_started) return;
  m_started = true;
  m_targets.resize(controller.size());
  // Every clip is resolved, not only the default one, so the pose holds each found property before
  // another clip can change it.
  for (int i = 0; i < static_cast<int>(controller.size()); ++i) Resolve(i);
}

int Animator::FindState(std::string_view state) const {
  // Empty slots are skipped, and of two clips with the same name the first one wins.
  for (size_t i = 0; i < controller.size(); ++i)
    if (const AnimationClip* clip = controller[i].get(); clip && clip->name == state) return static_cast<int>(i);
  return -1;
}

bool Animator::HasState(std::string_view state) const { return FindState(state) >= 0; }

std::vector<std::string> Animator::clipNames() const {
  std::vector<std::string> names;
  for (const auto& ref : controller) names.push_back(ref ? ref->name : std::string());
  return names;
}

const std::string& Animator::currentState() const {
  // The controller is a public field and may have shrunk or lost this clip since the state was
  // chosen.
  if (m_state < 0 || m_state >= static_cast<int>(controller.size()) || !controller[m_state]) return kNoState;
  return controller[m_state]->name;
}

void Animator::Play(const std::string& state) {
  const int index = FindState(state);
  if (index < 0) {
    Debug::LogWarning(Describe(*this) + ": no state named \"" + state + "\" in its controller");
    return;
  }
  EnsureStarted();
  m_stateChosen = true;
  StartState(index);
  Resolve(index);  // picks up targets that were missing before
}

void Animator::ResetToDefaultPose() {
  EnsureStarted();
  m_pose.Restore();
  m_stateChosen = true;
  if (playOnStart) {
    StartState(0);
  } else {
    // StartState is not called on this path, so the serial is bumped here to stop an event pass
    // that is under way.
    ++m_playSerial;
    m_state = controller.empty() ? -1 : 0;
    m_time = 0;
    m_playing = false;
  }
}

void Animator::StartState(int index) {
  ++m_playSerial;
  if (index < 0 || index >= static_cast<int>(controller.size()) || !controller[index]) {
    m_playing = false;
    return;
  }
  m_state = index;
  m_time = 0;
  m_playing = true;
  // FireEvents leaves out the start of its interval unless told otherwise; this lets events at
  // time 0 fire on the first advance.
  m_passStartPending = true;
}

void Animator::Resolve(int index) {
  if (index >= static_cast<int>(m_targets.size())) m_targets.resize(controller.size());
  ClipTargets& set = m_targets[index];
  const AnimationClip* clip = controller[index].get();
  set.clip = clip;
  if (!clip) {
    set.targets.clear();
    return;
  }
  // Entries that survive the resize keep their `warned` flag, so a target still missing is not
  // logged again at the next resolve.
  set.targets.resize(clip->tracks.size());
  for (size_t k = 0; k < clip->tracks.size(); ++k) {
    TrackTarget& target = set.targets[k];
    const AnimationTrack& track = clip->tracks[k];
    if (target.Resolve(transform(), track)) {
      // Before this animator writes it: the first start's values, or a new target's own.
      m_pose.Capture(target, track.property);
      continue;
    }
    if (target.warned) continue;
    target.warned = true;
    Debug::Log(Describe(*this) + ": the track \"" + track.path + "\" " + AnimatedPropertyName(track.property) +
               " of \"" + clip->name + "\" has no target" +
               (track.property == AnimatedProperty::Sprite       ? " (an object with a SpriteRenderer)"
                : track.property == AnimatedProperty::ColorAlpha ? " (an object with a colour, such as a SpriteRenderer)"
                                                                 : ""));
  }
}

void Animator::RefreshIfStale(int index) {
  if (index >= static_cast<int>(m_targets.size())) return Resolve(index);  // the controller grew
  ClipTargets& set = m_targets[index];
  // Compares the clip now in the slot with the one resolved for, since the controller can be
  // edited while playing.
  if (set.clip != controller[index].get()) return Resolve(index);
  for (const TrackTarget& t : set.targets)
    if (t.IsStale(transform())) return Resolve(index);
}

void Animator::WritePose(const AnimationClip& clip, const ClipTargets& targets, float time) const {
  for (size_t k = 0; k < clip.tracks.size(); ++k) {
    const TrackTarget& target = targets.targets[k];
    if (!target.isResolved()) continue;
    const AnimationTrack& track = clip.tracks[k];
    target.Write(track.property, track.writesZ, SampleTrack(track, time));
  }
}

void Animator::Advance(float gameDeltaSeconds) {
  if (!m_playing || m_state < 0 || m_state >= static_cast<int>(controller.size())) return;
  // Held for the advance: an event may change the controller.
  const std::shared_ptr<AssetBase> hold = controller[m_state].raw();
  const auto* clip = static_cast<const AnimationClip*>(hold.get());
  if (!clip) {
    m_playing = false;
    return;
  }
  const float step = gameDeltaSeconds * std::max(speed, 0.0f);
  // Written as a negation so that a NaN step is turned away too, before it can reach m_time.
  if (!(step > 0)) return;  // time scale 0 or speed 0: frozen, events included
  EnsureStarted();
  RefreshIfStale(m_state);

  const uint32_t serial = m_playSerial;
  const float from = m_time;
  const bool fromStart = m_passStartPending;
  // Cleared before anything calls out, so that a Play made from an event can set it again for its
  // own pass.
  m_passStartPending = false;
  const float length = clip->length;
  float to = from + step;

  // A looping clip without a positive length is played as a once clip, since subtracting a zero
  // length would never bring `to` below it.
  if (!clip->loop || length <= 0) {
    const bool ends = to >= length;
    if (ends) to = length;
    // The playhead and the playing flag are settled before the pose and the events, because a Play
    // made during either would otherwise be overwritten.
    m_time = to;
    if (ends) m_playing = false;
    WritePose(*clip, m_targets[m_state], to);
    if (m_playSerial == serial) FireEvents(*clip, from, to, fromStart);
    return;
  }

  int wraps = 0;
  // With length 1, from 0.75 and step 2.5, `to` goes from 3.25 to 0.25 in 3 wraps. Events then
  // fire over (0.75, 1], twice over [0, 1] and over [0, 0.25]. Landing exactly on the length wraps
  // to 0, firing the end's events and those at 0 in the same advance.
  while (to >= length && wraps < kMaxPassesPerAdvance) {
    to -= length;
    ++wraps;
  }
  // Past the pass limit the playhead still lands at the right place in the clip; only the events
  // of the skipped passes are dropped.
  if (to >= length) to = std::fmod(to, length);
  m_time = to;
  WritePose(*clip, m_targets[m_state], to);
  if (m_playSerial != serial) return;  // an active track's OnEnable/OnDisable call-outs played another state
  if (wraps == 0) {
    FireEvents(*clip, from, to, fromStart);
    return;
  }
  if (!FireEvents(*clip, from, length, fromStart)) return;
  for (int i = 1; i < wraps; ++i)
    if (!FireEvents(*clip, 0, length, true)) return;
  FireEvents(*clip, 0, to, true);
}

bool Animator::FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom) {
  const uint32_t serial = m_playSerial;
  for (const AnimationEvent& e : clip.events) {
    if (e.time > to) break;  // ascending
    // Leaving out the start keeps an event from firing twice: one at 0.5 fires when a frame ends
    // at 0.5, not again when the next begins there.
    if (e.time < from || (e.time == from && !includeFrom)) continue;
    CallEvent(clip, e);
    // The remaining events belong to a state that was restarted or left.
    if (m_playSerial != serial) return false;
  }
  return true;
}

void Animator::CallEvent(const AnimationClip& clip, const AnimationEvent& event) {
  const MethodArg arg = event.Arg();
  GameObject* go = gameObject();
  if (!go) return;
  int called = 0;
  // By index: the operation may add components.
  for (size_t i = 0; i < go->components().size(); ++i) {
    Component* c = go->components()[i].get();
    if (!c->HasMethod(event.method)) continue;
    ++called;
    c->CallMethod(event.method, arg);
  }
  if (called == 0)
    Debug::LogWarning(Describe(*this) + ": no component has an operation named \"" + event.method +
                      "\" for the event of \"" + clip.name + "\"");
}
