#pragma once
// A rectangular mask: the axis-aligned world box of its sprite's rectangle after the transform.
// Every enabled mask on an active object applies to every sprite renderer (in any sorting layer)
// whose mask interaction is not None; the union of the masks is what "inside" means.

#include "platform/assets/asset_ref.h"
#include "platform/object/component.h"
#include "platform/render/bounds_2d.h"
#include "platform/render/sprite.h"

class SpriteMask : public Component {
  PLAYHOUSE_COMPONENT(SpriteMask)

 public:
  void Fields(FieldVisitor& v) override;

  // The mask's world box; false when there is no sprite (the mask then masks nothing).
  bool WorldBox(Bounds2D& out) const;

  // Configured.
  AssetRef<Sprite> sprite;
};
