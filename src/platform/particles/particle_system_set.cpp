#include "platform/particles/particle_system_set.h"

#include <algorithm>
#include <memory>

#include "platform/particles/particle_system.h"
#include "platform/world/world.h"

namespace {

// Every world's set; a handful at most (tests may hold two worlds), so a list beats a map.
std::vector<std::unique_ptr<ParticleSystemSet>>& AllSets() {
  static std::vector<std::unique_ptr<ParticleSystemSet>> sets;
  return sets;
}

}  // namespace

ParticleSystemSet::~ParticleSystemSet() = default;

ParticleSystemSet& ParticleSystemSet::Join(World& world, ParticleSystem* system) {
  ParticleSystemSet* set = Find(world);
  if (!set) {
    AllSets().push_back(std::unique_ptr<ParticleSystemSet>(new ParticleSystemSet(world)));
    set = AllSets().back().get();
    world.AddFrameSystem(set);
  }
  if (std::find(set->m_systems.begin(), set->m_systems.end(), system) == set->m_systems.end())
    set->m_systems.push_back(system);
  return *set;
}

void ParticleSystemSet::Leave(ParticleSystem* system) {
  const auto it = std::find(m_systems.begin(), m_systems.end(), system);
  if (it == m_systems.end()) return;
  m_systems.erase(it);
  if (!m_systems.empty()) return;
  m_world.RemoveFrameSystem(this);
  auto& sets = AllSets();
  for (size_t i = 0; i < sets.size(); ++i) {
    if (sets[i].get() != this) continue;
    sets.erase(sets.begin() + static_cast<std::ptrdiff_t>(i));  // deletes this: nothing may follow
    return;
  }
}

ParticleSystemSet* ParticleSystemSet::Find(const World& world) {
  for (const auto& set : AllSets())
    if (&set->m_world == &world) return set.get();
  return nullptr;
}

bool ParticleSystemSet::IsAnimating() const {
  for (const ParticleSystem* system : m_systems)
    if (system->isAlive()) return true;
  return false;
}

void ParticleSystemSet::Advance(float gameDeltaSeconds, float realDeltaSeconds) {
  // Simulation calls no game code, so no system joins or leaves during the walk.
  for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i]->Simulate(gameDeltaSeconds);
}
