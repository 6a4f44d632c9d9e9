#pragma once
// The render folder's component types (Camera, SpriteRenderer, SpriteMask), and the input script's
// `expect ... layer|order` readers.

class ComponentRegistry;

void RegisterRenderComponents(ComponentRegistry& registry);
