#pragma once
// Advances every Animator of one world once per frame, after the tweens, in game time. Each world
// gets its own system on first use: the first animator to awake creates it and attaches it with
// World::AddFrameSystem; when the world's last animator is destroyed (scenes unload, the world
// ends) the system detaches and frees itself, so it never outlives its world.

#include <cstddef>
#include <vector>

#include "platform/world/frame_hooks.h"

class Animator;
class World;

class AnimationSystem : public FrameSystem {
 public:
  // The world's system, created and attached on first use.
  static AnimationSystem& Of(World& world);
  // The world's system; null while it has no animators.
  static AnimationSystem* Find(const World& world);

  // Called by Animator at Awake and OnDestroy.
  void Add(Animator* animator);
  void Remove(Animator* animator);
  size_t animatorCount() const { return m_live; }

  // Enabled animators on objects active in the hierarchy, in the order they awoke. Allocates nothing.
  void Advance(float gameDeltaSeconds, float realDeltaSeconds) override;
  // An enabled animator on an active object is playing at a speed above 0.
  bool IsAnimating() const override;

 private:
  explicit AnimationSystem(World& world) : m_world(world) {}
  ~AnimationSystem() override = default;
  void Compact();
  // Detaches from the world and frees this system once no animator is left (not mid-Advance).
  void FreeIfUnused();

  World& m_world;
  std::vector<Animator*> m_animators;  // null where one was removed during Advance
  size_t m_live = 0;
  bool m_advancing = false;
};
