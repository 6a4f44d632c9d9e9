#pragma once
// An object on a thread: dragged like any object, but only within its rectangle (the item mover
// holds it there), joined by a drawn line to a fixed point in the room. Let go over a placement
// area it may go into, it snaps there (into a free point it turns to −160 degrees as it moves in);
// let go anywhere else it springs back home under its start parent, and the threads go back from
// the drag layer to "Default_Layer".
//
// The thread is a copy of a template (a ThreadRenderer with its points and a LineRenderer), made
// each time the object becomes active: its first point is pinned to startingStaticPoint, its last
// point follows endingMovingPoint every frame. While the object is inactive its thread is hidden;
// a new activation replaces the old copy instead of leaving it hanging in the room.

#include <vector>

#include "core/interactable.h"
#include "core/thread_attachment.h"
#include "platform/assets/asset_ref.h"
#include "platform/math/vec.h"
#include "platform/object/handle.h"
#include "platform/render/sprite.h"

class Collider2D;
class PlacingObjectData;
class ThreadRenderer;
class Transform;

class AttacherObjects : public Interactable, public ThreadAttachment {
  PLAYHOUSE_COMPONENT(AttacherObjects)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Called by the item mover 0.05 s after the object is let go: a listed area under it takes it,
  // else it goes home.
  void InteractedWith() override;
  // Home in 0.25 s: under initParent at initialPosition, its start look, order and layer; when it
  // arrives, every thread is drawn on "Default_Layer" again.
  void ResetAttacherObject() override;

  // Configured.
  Ref<Transform> startingStaticPoint;  // where the thread is fixed
  Ref<Transform> endingMovingPoint;    // the point of the object the thread's end follows
  Ref<GameObject> ThreadTemplate;      // copied into `thread`
  AssetRef<Material> threadMaterial;   // optional
  Color threadColor;                   // the whole thread, drawn opaque
  float threadWidth = 0.1f;            // world units, at both ends

  Ref<ThreadRenderer> threadUsing;  // the copy's, set on becoming active
  Ref<Transform> endPoint;          // the copy's last point, set on becoming active
  Vec3 initialPosition;             // local position taken on Start: home

  // minX, maxX, minY, maxY and thread: ThreadAttachment.

 private:
  void MakeThread();
  // Area j of arrayOfAreasToCollideWith whose collider is `hit` takes the object: into the area
  // itself when it has no points, else into its nearest free point. False when none did (full or
  // not listed).
  bool OfferToArea(PlacingObjectData& area, const Collider2D& hit, int hitIndex);
  void PlaceAtPoint(PlacingObjectData& area, int pointIndex);

  Ref<GameObject> m_madeThread;         // the copy this object made, which it alone destroys
  std::vector<Collider2D*> m_contacts;  // reused: a drop allocates nothing once warm
  std::vector<GameObject*> m_threads;   // reused by the arrival at home
};
