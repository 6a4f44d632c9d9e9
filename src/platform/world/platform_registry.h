#pragma once
// The engine's own component types: Transform and the component types of every engine folder
// (render, audio, animation, particles, physics, UI). Registered here, at the top of the engine
// layer, because the registry itself (platform/data) sits below those folders. Every World
// registers them into its registry when it is made; a registry built without a world (the content
// checker) calls this once itself.

class ComponentRegistry;

void RegisterPlatformComponents(ComponentRegistry& registry);
