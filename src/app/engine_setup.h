#pragma once
// What a running game attaches to its world beyond the frame loop itself: the asset decoders, the
// physics, the systems that advance animators and particles, and the UI drawn after the world.
// The window and the headless game both call it, so they run the same engine.

class World;
class WorldRenderer;

void InstallEngine(World& world, WorldRenderer& renderer);
