#include "characters/glasses_script.h"

#include "core/item_mover.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/tween/tween_shortcuts.h"

namespace {

constexpr float kDriftSeconds = 1;
const Vec3 kOrigin{0, 0, 0};

}  // namespace

void glassesScript::Update() {
  Transform* self = transform();
  if (self->parent()) {
    // Taken into an area or an eye meanwhile: it belongs there now.
    m_drift.Kill();
    return;
  }
  if (ItemMover::selectedItem.Get() == gameObject()) return;
  if (m_drift.IsActive() || self->position() == kOrigin) return;
  m_drift = DOMove(self, kOrigin, kDriftSeconds);
}
