#include "core/sort_order_script.h"

#include <algorithm>
#include <vector>

#include "platform/object/game_object.h"
#include "platform/render/sprite_renderer.h"

void SortOrderScript::Start() {
  // Reads the order once; nothing uses it at start-up (the pick reads it afresh on every touch).
  (void)GetHighestSortingOrder();
}

int SortOrderScript::GetHighestSortingOrder() const {
  // Read on every touch-begin for each object under the finger: one list, kept for its capacity.
  static std::vector<SpriteRenderer*> sprites;
  sprites.clear();
  gameObject()->GetComponentsInChildren<SpriteRenderer>(sprites, true);
  if (sprites.empty()) return 0;
  int highest = sprites[0]->sortingOrder;
  for (SpriteRenderer* s : sprites) highest = std::max(highest, s->sortingOrder);
  return highest;
}
