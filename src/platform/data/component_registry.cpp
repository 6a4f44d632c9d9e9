#include "platform/data/component_registry.h"

#include "platform/animation/animation_registry.h"
#include "platform/audio/audio_registry.h"
#include "platform/object/transform.h"
#include "platform/particles/particle_registry.h"
#include "platform/physics/physics_registry.h"
#include "platform/render/line_renderer.h"
#include "platform/render/render_registry.h"
#include "platform/ui/ui_registry.h"

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) const {
  auto it = m_entries.find(name);
  return it == m_entries.end() ? nullptr : &it->second;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
  const Entry* e = Find(name);
  return e ? e->create() : nullptr;
}

bool ComponentRegistry::IsA(const Component* c, std::string_view name) const {
  const Entry* e = Find(name);
  return c && e && e->isInstance(c);
}

void RegisterPlatformComponents(ComponentRegistry& registry) {
  registry.Add<Transform>();
  RegisterRenderComponents(registry);
  RegisterAudioComponents(registry);
  RegisterAnimationComponents(registry);
  RegisterLineRendererComponents(registry);
  RegisterParticleComponents(registry);
  RegisterPhysicsComponents(registry);
  RegisterUiComponents(registry);
}
