/*
 * Keeps one system per world in a static list and steps that world's animators by frame. Of
 * creates and attaches a system when Find has none, and FreeIfUnused detaches, unlists and deletes
 * it once the live count reaches zero. A removal during an advance only nulls its slot; compacting
 * and freeing then wait until the loop is done.
 */
#include "platform/animation/animation_system.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/world/world.h"

namespace {

// One system per living world; usually a single entry.
std::vector<AnimationSystem*>& Systems() {
  static std::vector<AnimationSystem*> systems;
  return systems;
}

}  // namespace

AnimationSystem& AnimationSystem::Of(World& world) {
  if (AnimationSystem* found = Find(world)) return *found;
  auto* system = new AnimationSystem(world);  // freed by FreeIfUnused
  Systems().push_back(system);
  world.AddFrameSystem(system);
  return *system;
}

AnimationSystem* AnimationSystem::Find(const World& world) {
  for (AnimationSystem* s : Systems())
    if (&s->m_world == &world) return s;
  return nullptr;
}

void AnimationSystem::Add(Animator* animator) {
  // A second Add is ignored, which keeps m_live equal to the number of non-null slots.
  if (std::find(m_animators.begin(), m_animators.end(), animator) != m_animators.end()) return;
  m_animators.push_back(animator);
  ++m_live;
}

void AnimationSystem::Remove(Animator* animator) {
  auto it = std::find(m_animators.begin(), m_animators.end(), animator);
  if (it == m_animators.end()) return;
  *it = nullptr;
  --m_live;
  // Advance is still indexing the vector and using this object, so neither may change under it.
  if (m_advancing) return;
  Compact();
  FreeIfUnused();
}

void AnimationSystem::Advance(float gameDeltaSeconds, float) {
  m_advancing = true;
  // By index: an animation event may create animators (appended, advanced from this frame on).
  for (size_t i = 0; i < m_animators.size(); ++i) {
    Animator* a = m_animators[i];
    if (a && a->isActiveAndEnabled()) a->Advance(gameDeltaSeconds);
  }
  m_advancing = false;
  // A mismatch means a slot was nulled during the loop: three slots with one removed leave m_live
  // at 2.
  if (m_live != m_animators.size()) {
    Compact();
    FreeIfUnused();  // may free this system: nothing below touches it
  }
}

bool AnimationSystem::IsAnimating() const {
  for (const Animator* a : m_animators)
    if (a && a->isPlaying() && a->speed > 0 && a->isActiveAndEnabled()) return true;
  return false;
}

void AnimationSystem::Compact() { std::erase(m_animators, nullptr); }

void AnimationSystem::FreeIfUnused() {
  if (m_live != 0 || m_advancing) return;
  m_world.RemoveFrameSystem(this);
  std::erase(Systems(), this);
  delete this;
}
