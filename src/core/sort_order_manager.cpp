/*
 * Works in three passes over one list: collect, order by height, number. SortItems picks the
 * configured objects that are on the ground at this moment, sorts them by y, then walks down from
 * the highest and hands out orders from a running counter. The list is a member that each call
 * appends to, so it has to be empty when a call begins.
 */
#include "core/sort_order_manager.h"

#include <vector>

#include "core/interactable.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/render/sprite_renderer.h"

void SortOrderManager::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("arrayOfInteractableObjects", arrayOfInteractableObjects);
  v("defaultLayerObjects", defaultLayerObjects);
  v("temp", temp);
  v("highestSortOrder", highestSortOrder);
}

void SortOrderManager::Methods(MethodVisitor& v) { v("SortItems", this, &SortOrderManager::SortItems); }

void SortOrderManager::SortItems() {
  for (const Ref<GameObject>& entry : arrayOfInteractableObjects) {
    GameObject* object = entry.Get();
    if (!object) continue;
    Interactable* interactable = object->GetComponent<Interactable>();
    // Objects without an Interactable are left out here, which is why the numbering below can use
    // that component unchecked.
    if (interactable && interactable->isOnGround) defaultLayerObjects.push_back(entry);
  }

  // Highest first, by exchange through `temp`; only a strictly lower one is swapped, so objects at
  // equal heights are not exchanged with each other.
  for (size_t i = 0; i < defaultLayerObjects.size(); ++i) {
    for (size_t j = i + 1; j < defaultLayerObjects.size(); ++j) {
      if (defaultLayerObjects[i]->transform()->position().y < defaultLayerObjects[j]->transform()->position().y) {
        temp = defaultLayerObjects[i];
        defaultLayerObjects[i] = defaultLayerObjects[j];
        defaultLayerObjects[j] = temp;
      }
    }
  }

  if (!defaultLayerObjects.empty()) {
    highestSortOrder = defaultLayerObjects[0]->GetComponent<Interactable>()->GetHighestSortingOrder();
    std::vector<SpriteRenderer*> sprites;
    for (size_t i = 1; i < defaultLayerObjects.size(); ++i) {
      sprites.clear();
      // If the counter stands at 4 and this object has two active sprites, they get 5 and 6, and
      // the next object starts at 7.
      defaultLayerObjects[i]->GetComponentsInChildren<SpriteRenderer>(sprites, false);
      for (SpriteRenderer* s : sprites) s->sortingOrder = ++highestSortOrder;
    }
  }
  defaultLayerObjects.clear();
}
