#include "core/item_mover.h"

#include <algorithm>

#include "core/activity.h"
#include "core/camera_controller.h"
#include "core/character_bar_link.h"
#include "core/interactable.h"
#include "core/layer_names.h"
#include "core/main_script.h"
#include "core/placing_object_data.h"
#include "core/pref_keys.h"
#include "core/sort_order_script.h"
#include "core/sound_manager.h"
#include "core/tag_names.h"
#include "core/thread_attachment.h"
#include "platform/ads/ad_layer.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/prefs/preferences.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/routine.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/world/world.h"

namespace {

constexpr float kPickRadius = 0.1f;        // world units around the finger
constexpr int kLowestPickableOrder = -100;  // an object must be drawn strictly above this
constexpr float kReleaseSeconds = 0.05f;   // game time between the finger lifting and the drop

// Restarts `animator` on the first clip of its controller; a controller without clips: nothing.
void PlayFirstClip(Animator& animator) {
  const auto& clips = animator.clips();
  if (clips.empty() || !clips.front()) return;
  animator.Play(clips.front()->name);
}

SoundManager* Sound() { return SoundManager::instance.get(); }

}  // namespace

void ItemMover::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("TopYLimit", TopYLimit);
  v("BottomYLimit", BottomYLimit);
  v("minScaling", minScaling);
  v("maxScaling", maxScaling);
  v("myCamera", myCamera);
  v("location", location);
  v("stop", stop);
  v("tappedItem", tappedItem);
  v("offset", offset);
  v("curScreenPoint", curScreenPoint);
  v("curPosition", curPosition);
  v("screenMaxHeight", screenMaxHeight);
}

void ItemMover::Methods(MethodVisitor& v) {
  v("OnTouchMoved", this, &ItemMover::OnTouchMoved);
  v("OnTouchEnded", this, &ItemMover::OnTouchEnded);
}

void ItemMover::Awake() {
  World* world = World::CurrentOrNull();
  if (!world) return;
  AdLayer& ads = world->ads();
  if (!ads.IsPresent()) return;
  ads.HideBanner();
  ads.HideCustomBanner();
}

void ItemMover::Start() {
  myCamera = Camera::main();
  screenMaxHeight = MainScript::maxHeightFromCenter;
}

void ItemMover::OnEnable() {
  MainScript::OnMouseDown.Add(this, &ItemMover::OnTouchBegin);
  MainScript::OnMouseMoved.Add(this, &ItemMover::OnTouchMoved);
  MainScript::OnMouseEnded.Add(this, &ItemMover::OnTouchEnded);
  // A touch the system takes away ends as a lift: the object is let go where it is (or goes home)
  // and the camera lock is released, instead of the object staying in the finger for good.
  MainScript::OnMouseCancelled.Add(this, &ItemMover::OnTouchEnded);
}

void ItemMover::OnDisable() {
  MainScript::OnMouseDown.Remove(this, &ItemMover::OnTouchBegin);
  MainScript::OnMouseMoved.Remove(this, &ItemMover::OnTouchMoved);
  MainScript::OnMouseEnded.Remove(this, &ItemMover::OnTouchEnded);
  MainScript::OnMouseCancelled.Remove(this, &ItemMover::OnTouchEnded);
}

void ItemMover::OnTouchBegin(Vec3 mosPos) {
  Camera* camera = myCamera.Get();
  if (!camera) return;
  location = camera->ScreenToWorldPoint(mosPos);
  location.z = 0;
  if (stop) return;

  Physics2D::OverlapCircleAll(Vec2(location.x, location.y), kPickRadius, m_hits);
  Collider2D* picked = nullptr;
  int best = kLowestPickableOrder;
  for (Collider2D* hit : m_hits) {
    const SortOrderScript* order = hit->gameObject()->GetComponent<SortOrderScript>();
    if (!order) continue;
    const int highest = order->GetHighestSortingOrder();
    if (highest > best) {
      best = highest;
      picked = hit;
    }
  }
  if (!picked) return;
  GameObject& object = *picked->gameObject();

  const ActivityStart start = FindActivityToStart(object);
  if (start.activity) {
    start.activity->StartActivity();
    if (start.remembered) tappedItem = &object;
    return;
  }
  Interactable* interactable = object.GetComponent<Interactable>();
  if (interactable && interactable->isAllowToDrag) Lift(object, *interactable);
}

void ItemMover::Lift(GameObject& object, Interactable& interactable) {
  if (SoundManager* sound = Sound()) {
    if (interactable.tappingSound) sound->PlayEffect(interactable.tappingSound);
    if (interactable.loopingSound) sound->PlayLoop(interactable.loopingSound);
  }
  CameraController::stop = true;
  stop = true;
  ++m_drags;

  Transform* t = object.transform();
  selectedItem = &object;
  t->SetParent(nullptr, true);
  // A fall or a move into a point under way never completes; what the move's completion would
  // have undone (a hand's character kept from dragging) is undone by the object itself. Nothing
  // ever resumes those tweens, so they are killed (without completing) rather than left paused,
  // where each pick-up mid-move would leave one more for the tween manager to walk every frame.
  DOKill(&object);
  interactable.AbandonPendingPlacement();
  t->localRotation = interactable.originalRotation;
  previousPosition = t->position();

  interactable.StartAction();

  // Only the layer changes: the orders keep the object's own parts in their depth order.
  m_sprites.clear();
  object.GetComponentsInChildren(m_sprites, false);
  for (SpriteRenderer* sprite : m_sprites) sprite->sortingLayerName = sorting_layers::DragLayer;
  if (const auto* attacher = dynamic_cast<const ThreadAttachment*>(&interactable)) {
    GameObject* thread = attacher->thread.Get();
    if (LineRenderer* line = thread ? thread->GetComponent<LineRenderer>() : nullptr) line->sortingLayerName = sorting_layers::DragLayer;
  }
  m_particles.clear();
  object.GetComponentsInChildren(m_particles, false);
  for (ParticleSystem* particles : m_particles) particles->sortingLayerName = sorting_layers::DragLayer;

  if (Camera* camera = myCamera.Get()) {
    const Vec2 pointer = Input::Current().mousePosition();
    offset = t->position() - camera->ScreenToWorldPoint(Vec3(pointer.x, pointer.y, 0));
  }

  SetOwnAreasTakeDrops(object, false);

  if (interactable.isAllowToChangeAnimation) {
    if (Animator* animator = object.GetComponent<Animator>()) {
      animator->SetEnabled(true);
      PlayFirstClip(*animator);
    }
  }
  interactable.StopLoopSound();

  // The area the object was dropped on lets go of it: its animation restarts and, animator or
  // not, its looped placed sound stops (nothing else would ever stop it).
  if (GameObject* last = interactable.lastInteractedWithObject.Get()) {
    if (Animator* animator = last->GetComponent<Animator>()) {
      PlayFirstClip(*animator);
      if (Interactable* other = last->GetComponent<Interactable>()) other->isAllowToChangeAnimation = true;
    }
    if (PlacingObjectData* area = last->GetComponent<PlacingObjectData>()) area->StopLoopSound();
    interactable.lastInteractedWithObject = nullptr;
  }

  // A carried character keeps its hands and body taking objects, and everything it holds movable.
  if (object.CompareTag(tags::Character)) {
    m_interactables.clear();
    object.GetComponentsInChildren(m_interactables, true);
    for (Interactable* held : m_interactables) held->isAllowToDrag = true;
    SetOwnAreasTakeDrops(object, true);
  }
}

void ItemMover::SetOwnAreasTakeDrops(GameObject& object, bool enabled) {
  m_areas.clear();
  object.GetComponentsInChildren(m_areas, true);
  for (PlacingObjectData* area : m_areas) {
    if (Collider2D* collider = area->gameObject()->GetComponent<Collider2D>()) collider->SetEnabled(enabled);
  }
}

void ItemMover::OnTouchMoved() {
  GameObject* object = selectedItem.Get();
  Camera* camera = myCamera.Get();
  if (!object || !camera) return;

  const Vec2 pointer = Input::Current().mousePosition();
  curScreenPoint = Vec3(pointer.x, pointer.y, 0);
  curPosition = camera->ScreenToWorldPoint(curScreenPoint) + offset;
  const float cameraY = camera->transform()->position().y;
  curPosition.y = std::clamp(curPosition.y, cameraY - screenMaxHeight, cameraY + screenMaxHeight);

  Transform* t = object->transform();
  const Interactable* interactable = object->GetComponent<Interactable>();
  const auto* attacher = dynamic_cast<const ThreadAttachment*>(interactable);
  if (attacher) {
    t->SetPosition({std::clamp(curPosition.x, attacher->minX, attacher->maxX),
                    std::clamp(curPosition.y, attacher->minY, attacher->maxY), 0});
  } else {
    t->SetPosition(curPosition);
  }
  ChangeMyScaleAccordingToWorld(t);

  if (object->CompareTag(tags::Character)) {
    if (CharacterBarLink* bar = CharacterBarLink::instance) bar->CarriedCharacterMoved();
  }
}

void ItemMover::ChangeMyScaleAccordingToWorld(Transform* objectToScale) {
  if (!objectToScale) return;
  const float s = DragScaleAt(objectToScale->position().y);
  objectToScale->localScale = Vec3(s, s, s);
}

float ItemMover::DragScaleAt(float worldY) const {
  // BottomYLimit is below 0; a limit of exactly 0 would divide by zero, so it acts as a step.
  float t = 0;
  if (BottomYLimit != 0) {
    t = std::clamp(worldY / BottomYLimit, 0.0f, 1.0f);
  } else if (worldY < 0) {
    t = 1;
  }
  return minScaling + (maxScaling - minScaling) * t;
}

void ItemMover::OnTouchEnded() {
  if (GameObject* object = selectedItem.Get()) {
    if (!object->CompareTag(tags::Character)) {
      if (Animator* animator = object->GetComponent<Animator>()) {
        animator->SetEnabled(false);
        animator->ResetToDefaultPose();
      }
    }
    if (SoundManager* sound = Sound()) sound->StopLoop();
  } else if (GameObject* tapped = tappedItem.Get()) {
    if (Activity* activity = FindActivityToStop(*tapped)) activity->StopActivity();
    tappedItem = nullptr;
  }
  StartCoroutine(X(m_drags));
}

Routine ItemMover::X(unsigned drag) {
  co_await WaitSeconds(kReleaseSeconds);
  if (drag != m_drags) co_return;
  if (GameObject* object = selectedItem.Get()) {
    Ref<GameObject> dropped(object);
    selectedItem = nullptr;
    if (Interactable* interactable = object->GetComponent<Interactable>()) {
      Ref<Interactable> keep(interactable);
      interactable->EndAction();
      if (keep) keep->InteractedWith();
    }
    // The drop may have destroyed the object (or the listeners of its end may have).
    if (GameObject* still = dropped.Get()) SetOwnAreasTakeDrops(*still, true);
  }
  if (World::Current().prefs().GetInt(pref_keys::CharacterMode) == 0) CameraController::stop = false;
  stop = false;
}

void ItemMover::PickUp(GameObject& object) {
  if (stop || selectedItem) return;
  Interactable* interactable = object.GetComponent<Interactable>();
  if (interactable && interactable->isAllowToDrag) Lift(object, *interactable);
}
