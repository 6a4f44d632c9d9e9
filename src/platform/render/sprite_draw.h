#pragma once
// Drawing sprite pictures: textured quads given in world units, tinted and clipped by the frame's
// masks. Sprite renderers, particle systems and anything else that draws sprite art share it. None
// of it allocates once its scratch buffers have grown to the largest frame.

#include "platform/math/vec.h"
#include "platform/render/sprite_modes.h"

struct RenderContext;
struct SDL_Texture;
struct Sprite;

// Four corners in world units, in order around the quad, with their texture coordinates (0..1,
// v down as in the picture).
struct TexturedQuad {
  Vec2 world[4];
  Vec2 uv[4];
};

// Draws `count` quads with one texture and one tint, clipped for `interaction` by context.masks.
// Unrotated quads (flips allowed) go out as copies with the tint as the texture's colour and alpha
// mod, which is back to white afterwards; other quads as triangles in pieces small enough for
// SDL's software renderer. Either way only the part on the target is drawn.
void DrawTexturedQuads(RenderContext& context, SDL_Texture* texture, const TexturedQuad* quads, int count,
                       Color tint, SpriteMaskInteraction interaction);

struct SpriteDrawParams {
  Vec2 position;              // world units: where the pivot lands
  float rotationDegrees = 0;  // about z
  Vec2 scale{1, 1};
  Color color;
  bool flipX = false;
  bool flipY = false;
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
};

// A whole sprite at its own size (Simple mode) placed by `params`. Nothing when the picture
// cannot be made.
void DrawSprite(RenderContext& context, const Sprite& sprite, const SpriteDrawParams& params);
