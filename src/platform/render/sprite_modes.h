#pragma once
// The drawing modes of a sprite renderer, shared with everything that draws sprite pictures.

#include "platform/data/enum_info.h"

// Simple: the sprite's own size times the transform's scale. Sliced: corners kept at their size,
// edges and centre stretched to the renderer's `size`.
enum class SpriteDrawMode { Simple, Sliced };
PLAYHOUSE_ENUM(SpriteDrawMode, Simple, Sliced);

// Which part of a sprite the masks let through: all of it, only what lies inside some mask, or
// only what lies outside every mask.
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };
PLAYHOUSE_ENUM(SpriteMaskInteraction, None, VisibleInsideMask, VisibleOutsideMask);
