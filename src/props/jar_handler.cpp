#include "props/jar_handler.h"

#include <algorithm>

#include "core/interactable.h"
#include "core/item_mover.h"
#include "core/layer_names.h"
#include "core/sound_manager.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/collision_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween_shortcuts.h"
#include "shell/game_manager.h"

namespace {

constexpr float kAboveOpening = 0.25f;  // world units over the opening's origin where the coin stops
constexpr float kJumpHeight = 0.7f;     // world units, the hop into the slot
constexpr float kIntoMachine = 0.4f;    // world units the coin slides left past the machine's point
constexpr int kMachinePoint = 2;        // the machine's child the coin goes to
constexpr int kMachineItems = 0;        // the machine's child holding its items

Transform* FirstFreeSlot(GameObject* holder) {
  if (!holder) return nullptr;
  for (Transform* slot : holder->transform()->children())
    if (slot->childCount() == 0) return slot;
  return nullptr;
}

}  // namespace

void JarHandler::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("coinBoxCollider", coinBoxCollider);
  v("vendingMachineCollider", vendingMachineCollider);
  v("coinPoint", coinPoint);
  v("objectIndicator", objectIndicator);
  v("coinObject", coinObject);
  v("frontObject", frontObject);
  v("backObject", backObject);
  v("coinSound", coinSound);
}

void JarHandler::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject* partner = collision.gameObject();
  if (!partner) return;
  // Only while the finger carries this very coin (it then has no parent). A coin falling past the
  // opening while something else is carried must not take the drag over: what the finger held would
  // be left hanging where it was, its drop never resolved.
  const bool carried = !transform()->parent() && ItemMover::selectedItem.Get() == gameObject();

  if (const GameObject* opening = coinBoxCollider.Get(); opening && partner->name == opening->name) {
    // From above only: a coin pushed up against the opening from below stays in the finger.
    if (carried && partner->transform()->position().y < transform()->position().y) IntoCoinBox(*partner);
    return;
  }
  for (const Ref<GameObject>& ref : vendingMachineCollider) {
    const GameObject* entry = ref.Get();
    if (!entry || entry->name != partner->name) continue;
    Collider2D* slot = collision.collider.Get();
    if (carried && slot) IntoVendingMachine(*slot);
    return;
  }
}

void JarHandler::TakeFromFinger() {
  ItemMover::selectedItem = nullptr;
  Interactable* coin = GetComponent<Interactable>();
  if (!coin) return;
  coin->isAllowToDrag = false;
  // On its way into a box or a machine it no longer stands on the ground: the room's ground sort
  // would renumber it by its height and draw a coin in its slot behind the box's back.
  coin->isOnGround = false;
}

void JarHandler::IntoCoinBox(GameObject& opening) {
  TakeFromFinger();
  const Vec3 p = opening.transform()->position();
  DOMove(transform(), Vec3(p.x, p.y + kAboveOpening, 0), GameManager::gameSpeed).OnComplete([this] { OverOpening(); });
}

void JarHandler::OverOpening() {
  const GameObject* back = backObject.Get();
  const SpriteRenderer* backSprite = back ? back->GetComponent<SpriteRenderer>() : nullptr;
  m_sprites.clear();
  gameObject()->GetComponentsInChildren(m_sprites, true);
  for (SpriteRenderer* sprite : m_sprites) {
    sprite->sortingLayerName = sorting_layers::DefaultLayer;
    if (backSprite) sprite->sortingOrder = backSprite->sortingOrder + 1;
  }

  Transform* slot = FirstFreeSlot(coinObject.Get());
  if (!slot) {
    // A full box: home again, to be played with elsewhere, rather than left hanging over the
    // opening where nothing could ever take it again.
    if (Interactable* coin = GetComponent<Interactable>()) coin->ResetMe();
    return;
  }
  const Ref<Transform> target(slot);
  DOJump(transform(), slot->position(), kJumpHeight, 1, GameManager::gameSpeed).OnComplete([this, target] {
    if (Transform* s = target.Get()) IntoSlot(*s);
  });
}

void JarHandler::IntoSlot(Transform& slot) {
  transform()->SetParent(&slot, true);
  transform()->localPosition = Vec3{};
  if (Interactable* coin = GetComponent<Interactable>()) coin->isAllowToDrag = true;
}

void JarHandler::IntoVendingMachine(Collider2D& slot) {
  // The machine is the one whose slot the coin touched, for its items as for its point: a listed
  // slot of another machine that only shares the name must not light up that machine's items.
  // Without its point or its items it cannot take coins, and the coin stays in the finger.
  Transform* machine = slot.transform()->parent();
  if (!machine || machine->childCount() <= std::max(kMachinePoint, kMachineItems)) return;
  Transform* point = machine->GetChild(kMachinePoint);
  const Ref<GameObject> items(machine->GetChild(kMachineItems)->gameObject());

  TakeFromFinger();
  slot.SetEnabled(false);
  if (GameObject* indicator = objectIndicator.Get()) indicator->SetActive(false);
  const Ref<Transform> target(point);
  DOMove(transform(), point->position(), GameManager::gameSpeed).OnComplete([this, target, items] {
    if (Transform* p = target.Get()) InsideMachine(*p, items);
  });
}

void JarHandler::InsideMachine(Transform& point, Ref<GameObject> machineItems) {
  transform()->SetParent(&point, true);
  // The machine's mask covers its inside: the coin is seen only until it passes behind it.
  m_sprites.clear();
  gameObject()->GetComponentsInChildren(m_sprites, true);
  for (SpriteRenderer* sprite : m_sprites) sprite->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
  const Vec3 p = point.position();
  DOMove(transform(), Vec3(p.x - kIntoMachine, p.y, 0), GameManager::gameSpeed).OnComplete([this, machineItems] {
    TakenByMachine(machineItems);
  });
}

void JarHandler::TakenByMachine(Ref<GameObject> machineItems) {
  gameObject()->SetActive(false);
  if (SoundManager* sound = SoundManager::instance) sound->PlayEffect(coinSound);
  GameObject* items = machineItems.Get();
  if (!items) return;
  for (Transform* item : items->transform()->children())
    if (Collider2D* collider = item->gameObject()->GetComponent<Collider2D>()) collider->SetEnabled(true);
}
