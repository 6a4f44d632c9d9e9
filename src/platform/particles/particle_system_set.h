#pragma once
// Advances every enabled particle system of one world once a frame, in game time, after the
// tweens (the frame loop's "animators and particles" step).
//
// One set per world, created on first use: the first particle system enabled in a world (the
// running one, World::CurrentOrNull) creates the set and adds it to that world's frame systems;
// when the last one is disabled (at the latest when the world unloads its scenes on destruction)
// the set removes itself from the world and is deleted, so it never outlives its world.

#include <vector>

#include "platform/world/frame_hooks.h"

class ParticleSystem;
class World;

class ParticleSystemSet : public FrameSystem {
 public:
  ~ParticleSystemSet() override;
  ParticleSystemSet(const ParticleSystemSet&) = delete;
  ParticleSystemSet& operator=(const ParticleSystemSet&) = delete;

  // The world's set, made and added to the world when it has none.
  static ParticleSystemSet& Join(World& world, ParticleSystem* system);
  // Leaves; the set is deleted when this was its last system. Unknown systems are ignored.
  void Leave(ParticleSystem* system);
  // The world's set, or null while no particle system is enabled there.
  static ParticleSystemSet* Find(const World& world);

  void Advance(float gameDeltaSeconds, float realDeltaSeconds) override;
  // A system is playing or has particles alive.
  bool IsAnimating() const override;

  int systemCount() const { return static_cast<int>(m_systems.size()); }
  World& world() const { return m_world; }

 private:
  explicit ParticleSystemSet(World& world) : m_world(world) {}

  World& m_world;
  std::vector<ParticleSystem*> m_systems;  // in the order they were enabled; each leaves before it dies
};
