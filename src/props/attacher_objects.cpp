#include "props/attacher_objects.h"

#include <string>

#include "core/layer_names.h"
#include "core/placing_object_data.h"
#include "platform/audio/audio_source.h"
#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/object/instantiate.h"
#include "platform/object/lifecycle.h"
#include "platform/object/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween_shortcuts.h"
#include "props/thread_handler.h"
#include "props/thread_renderer.h"

// Tween completions hold the object, the area and the point by Ref and do nothing for what has
// gone meanwhile; picking the object up again kills its tweens (the item mover), so a move home
// or into a point that was under way never completes.

namespace {

constexpr float kMoveSeconds = 0.25f;  // into a point, and home
constexpr float kPlacedAngle = -160;   // degrees about z, in a point
constexpr float kContactRadiusPerWidth = 0.25f;

// An area takes drops only while its component is enabled, as for every other object.
PlacingObjectData* EnabledArea(const Collider2D* hit) {
  PlacingObjectData* area = hit->GetComponent<PlacingObjectData>();
  return area && area->enabled() ? area : nullptr;
}

}  // namespace

void AttacherObjects::Fields(FieldVisitor& v) {
  Interactable::Fields(v);
  v("startingStaticPoint", startingStaticPoint);
  v("endingMovingPoint", endingMovingPoint);
  v("ThreadTemplate", ThreadTemplate);
  v("threadMaterial", threadMaterial);
  v("threadColor", threadColor);
  v("threadWidth", threadWidth);
  v("threadUsing", threadUsing);
  v("endPoint", endPoint);
  v("initialPosition", initialPosition);
  v("minX", minX);
  v("maxX", maxX);
  v("minY", minY);
  v("maxY", maxY);
  v("thread", thread);
}

void AttacherObjects::Methods(MethodVisitor& v) {
  Interactable::Methods(v);
  v("ResetAttacherObject", this, &AttacherObjects::ResetAttacherObject);
}

void AttacherObjects::OnEnable() { MakeThread(); }

void AttacherObjects::MakeThread() {
  // The copy of an earlier activation would hang on in the room, its end where the object was.
  // Only a copy made here goes: `thread` is a scene field and might name anything.
  if (GameObject* old = m_madeThread.Get()) Destroy(old);
  m_madeThread = nullptr;
  thread = nullptr;
  threadUsing = nullptr;
  endPoint = nullptr;

  GameObject* copy = Instantiate(ThreadTemplate.Get());
  if (!copy) return;
  copy->SetActive(true);
  thread = copy;
  m_madeThread = copy;
  ThreadRenderer* renderer = copy->GetComponent<ThreadRenderer>();
  threadUsing = renderer;

  if (LineRenderer* line = copy->GetComponent<LineRenderer>()) {
    if (threadMaterial) line->material = threadMaterial;
    // One colour over the whole line, fully opaque at both ends.
    const Color colour{threadColor.r, threadColor.g, threadColor.b, 1};
    line->startColor = colour;
    line->endColor = colour;
    line->startWidth = threadWidth;
    line->endWidth = threadWidth;
  }

  if (!renderer || renderer->arrayOfThreadPoints.empty()) return;
  Transform* first = renderer->arrayOfThreadPoints.front().Get();
  if (first && startingStaticPoint) first->SetPosition(startingStaticPoint->position());
  endPoint = renderer->arrayOfThreadPoints.back().Get();
  // Kept there once more after the frame's tweens, which move the object home or into a point.
  renderer->SetLastPointFollows(endingMovingPoint.Get());
}

void AttacherObjects::Start() {
  Interactable::Start();
  initialPosition = transform()->localPosition;
}

void AttacherObjects::Update() {
  Transform* end = endPoint.Get();
  const Transform* follow = endingMovingPoint.Get();
  if (!end || !follow) return;
  end->SetPosition(follow->position());
}

void AttacherObjects::OnDisable() {
  // Hidden with its object; the next activation makes a new one.
  if (GameObject* copy = m_madeThread.Get()) copy->SetActive(false);
}

void AttacherObjects::OnDestroy() {
  if (GameObject* copy = m_madeThread.Get()) Destroy(copy);
}

void AttacherObjects::InteractedWith() {
  const Vec3 position = transform()->position();
  // The width it is drawn at now (the drag may have scaled it), not the one measured on Start.
  const SpriteRenderer* sprite = GetComponent<SpriteRenderer>();
  const float width = sprite ? sprite->bounds().size().x : boundsArea;
  Physics2D::OverlapCircleAll(Vec2{position.x, position.y}, width * kContactRadiusPerWidth, m_contacts);
  for (size_t i = 0; i < m_contacts.size(); ++i) {
    Collider2D* hit = m_contacts[i];
    PlacingObjectData* area = EnabledArea(hit);
    if (area && OfferToArea(*area, *hit, static_cast<int>(i))) return;
  }
  ResetAttacherObject();
}

bool AttacherObjects::OfferToArea(PlacingObjectData& area, const Collider2D& hit, int hitIndex) {
  for (size_t j = 0; j < arrayOfAreasToCollideWith.size(); ++j) {
    if (arrayOfAreasToCollideWith[j].Get() != &hit) continue;
    Debug::Log("Attacher Object is dragged inside an area " + std::to_string(hitIndex));
    if (area.arrayOfPoints.empty()) {
      transform()->SetParent(area.transform(), true);
      transform()->localScale = originalScale;
      PlayARandomPlaceOrItemSound(area.arrayOfObjectPlacedSounds, area.isLoopType, area.myAudioSource.Get());
      ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(), sorting_layers::DefaultLayer);
      return true;
    }
    const int point = FindNearestAvailableChildPointInArea(static_cast<int>(j));
    if (point < 0) continue;  // full: the next listed entry, then the next hit
    PlaceAtPoint(area, point);
    return true;
  }
  return false;
}

void AttacherObjects::PlaceAtPoint(PlacingObjectData& area, int pointIndex) {
  Transform* point = area.arrayOfPoints[static_cast<size_t>(pointIndex)].Get();
  if (!point) return;
  Transform* self = transform();
  PlayARandomPlaceOrItemSound(area.arrayOfObjectPlacedSounds, area.isLoopType, area.myAudioSource.Get());
  self->SetParent(point, true);
  self->localScale = originalScale;
  ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(), sorting_layers::DefaultLayer);
  DORotate(self, kPlacedAngle, kMoveSeconds);
  Ref<PlacingObjectData> areaRef(&area);
  Ref<Transform> pointRef(point);
  DOMove(self, point->position(), kMoveSeconds).OnComplete([areaRef, pointRef] {
    if (PlacingObjectData* a = areaRef.Get()) a->PlayObjectPlacedEvent(pointRef.Get());
  });
}

void AttacherObjects::ResetAttacherObject() {
  Transform* self = transform();
  // A move into a point still under way (a character sent to the bar just after it was given the
  // object) would pull it off its way home and turn it after it arrived.
  DOKill(gameObject());
  ChangeMySortingOrderAccordingToPlace(initSortingOrder, sorting_layers::DefaultLayer);
  self->SetParent(initParent.Get(), true);
  self->localScale = originalScale;
  self->SetRotation(originalRotation);
  // Home is a place under the start parent: moved there in the parent's space, so a parent that
  // moves meanwhile still brings it to the right spot.
  self->localPosition.z = initialPosition.z;
  DOLocalMoveX(self, initialPosition.x, kMoveSeconds);
  Ref<AttacherObjects> me(this);
  DOLocalMoveY(self, initialPosition.y, kMoveSeconds).OnComplete([me] {
    if (AttacherObjects* a = me.Get()) PutThreadsOnLayer(sorting_layers::DefaultLayer, a->m_threads);
  });
}
