#pragma once
// Draws one sprite at its object's transform: tinted, optionally flipped, simple (the sprite's own
// size times the transform's scale) or sliced (corners kept, edges and centre stretched to `size`),
// and optionally cut by sprite masks. Tweens fade it through TweenColorTarget.

#include "platform/assets/asset_ref.h"
#include "platform/render/renderer_2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_modes.h"
#include "platform/tween/tween_color_target.h"

class SpriteRenderer : public Renderer2D, public TweenColorTarget {
  PLAYHOUSE_COMPONENT(SpriteRenderer)

 public:
  void Fields(FieldVisitor& v) override;

  void Draw(RenderContext& context) override;
  void Preload(RenderContext& context) override;
  // The drawn rectangle (pivot, size, flip) through the transform's rotation and scale, as an
  // axis-aligned box. Without a sprite: an empty box at the object's position.
  Bounds2D bounds() const override;

  // The rectangle in the object's local space, world units before the transform: origin at the
  // pivot. Simple: the sprite's size; Sliced: `size`.
  Bounds2D localRect() const;

  Color GetTweenColor() const override { return color; }
  void SetTweenColor(Color c) override { color = c; }

  // Configured.
  AssetRef<Sprite> sprite;
  Color color;               // tint and alpha, multiplied with the art
  bool flipX = false;        // mirrors about the pivot's vertical line
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vec2 size{1, 1};           // world units: the drawn size in Sliced mode (before the transform's scale)
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
};
