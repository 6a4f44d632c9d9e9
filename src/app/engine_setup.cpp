/*
 * Leaves the world and the renderer it is given unchanged.
 */
#include "app/engine_setup.h"

#include "platform/render/world_renderer.h"
#include "platform/world/world.h"

void InstallEngine(World& world, WorldRenderer& renderer) {}
