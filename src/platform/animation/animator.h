#pragma once
// Plays animation clips on its object and the object's descendants. The states are the clips of
// `controller`, named after them (AnimationClip::name); the first is the default state. Advanced
// once per frame by the world's AnimationSystem in game time, while enabled and active.
//
// - Play(state) restarts that state from 0. A looping clip wraps; a once clip holds its last frame
//   and stops (isPlaying false; currentState keeps its name).
// - Events call the named operation on every component of this object that has it, once per pass
//   when the playhead crosses their time (time 0 and the clip's end included, on every loop).
//   The pose is written before the frame's events, so an event that resets the pose wins.
// - The default pose (every animated property of every track's target over all clips) is captured
//   once, when the animator first starts (or is first played or reset); ResetToDefaultPose writes it
//   back and returns to the default state, playing it again if playOnStart. A target first found
//   later (it appeared under the object) adds its value as it was before the animator wrote it.
// - Track targets are found at the start and again on Play, and when one was destroyed or moved
//   out of this object's subtree; a track without a target does nothing (one debug line).
// - A disabled animator keeps its state and time and goes on from there when enabled again.
// - Switching states leaves properties the new clip does not animate as the old one left them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/animation/default_pose.h"
#include "platform/animation/track_target.h"
#include "platform/object/component.h"

class AnimationSystem;

class Animator : public Component {
  PLAYHOUSE_COMPONENT(Animator)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Restarts `state` (a clip's name); an unknown state logs one warning and changes nothing.
  void Play(const std::string& state);
  bool isPlaying() const { return m_playing; }
  // The state playing or last played; empty before the first.
  const std::string& currentState() const;
  float currentTime() const { return m_time; }  // seconds into the current state
  bool HasState(std::string_view state) const;
  // The controller's clips, in order; the state names are their `name`s.
  const std::vector<AssetRef<AnimationClip>>& clips() const { return controller; }
  std::vector<std::string> clipNames() const;
  void ResetToDefaultPose();

  // By the AnimationSystem: moves the playhead by `gameDeltaSeconds` × speed, writes the pose, fires
  // the events passed.
  void Advance(float gameDeltaSeconds);

  // Configured.
  std::vector<AssetRef<AnimationClip>> controller;  // the states; the first is the default
  bool playOnStart = true;  // play the default state when the animator starts
  float speed = 1;          // playback rate; below 0 counts as 0

 private:
  // One clip's track targets, found once and again when one goes away.
  struct ClipTargets {
    const AnimationClip* clip = nullptr;  // what `targets` were resolved for
    std::vector<TrackTarget> targets;     // one per track
  };

  AnimationSystem* m_system = nullptr;
  bool m_started = false;       // pose captured and targets found
  bool m_stateChosen = false;   // Play or a reset picked the state before Start did
  int m_state = -1;             // index into controller
  float m_time = 0;             // seconds into the state
  bool m_playing = false;
  bool m_passStartPending = false;  // the next advance begins a pass: events at its start time fire
  uint32_t m_playSerial = 0;        // bumped by Play and resets, so an event can tell the state changed
  std::vector<ClipTargets> m_targets;  // parallel to controller
  DefaultPose m_pose;

  void EnsureStarted();
  int FindState(std::string_view state) const;
  void StartState(int index);
  void Resolve(int index);
  void RefreshIfStale(int index);
  void WritePose(const AnimationClip& clip, const ClipTargets& targets, float time) const;
  // Fires events in [from, to] (includeFrom) or (from, to]; false when one of them changed the state.
  bool FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom);
  void CallEvent(const AnimationClip& clip, const AnimationEvent& event);
};
