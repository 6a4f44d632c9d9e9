/*
 * Fills a component registry with the engine's types in one call: Transform directly, the rest
 * through each folder's own function on the same registry.
 */
#include "platform/world/platform_registry.h"

#include "platform/animation/animation_registry.h"
#include "platform/audio/audio_registry.h"
#include "platform/data/component_registry.h"
#include "platform/object/transform.h"
#include "platform/particles/particle_registry.h"
#include "platform/physics/physics_registry.h"
#include "platform/render/line_renderer.h"
#include "platform/render/render_registry.h"
#include "platform/ui/ui_registry.h"

// An engine folder whose function is not called here is missing from every registry filled this
// way.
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
