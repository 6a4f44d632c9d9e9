#pragma once
// The base of every object the player can pick up and drag: whether it may be dragged, the
// placement areas it may be dropped into, where and how it stood when the room was built (so it
// can be sent back), its sounds, and the rules that give its sprites their drawing order.
//
// The item mover lifts it and, 0.05 s after the finger lets go, calls the one virtual operation
// InteractedWith(): the base drop resolution below, or a character's, a cloth's or a thread
// attacher's own, which reuse the building blocks (ResetMe, DetectNearestGround, the sorting
// operations).
//
// The operations live in three files: interactable.cpp (set-up, orders, sounds, points),
// interactable_reset.cpp (ResetMe) and drop_resolution.cpp (InteractedWith, DetectNearestGround
// and the placements).
//
// Every drop ends in a point, an area, on ground where released, a fall to ground, or ResetMe, and
// always terminates: ResetMe of an object whose starting area is full resolves the drop once more
// from the last point (InteractedWith, the virtual, so a subclass's own resolution runs); if that
// again finds no place and comes back to ResetMe, by whichever way (the base resolution, through
// DetectNearestGround, a subclass's own, or later through an area that swallows and gives back),
// the object stays where it is, drawn on "Default_Layer" by the depth rule. DetectNearestGround
// with no ground below sends the object back with ResetMe.
//
// Picked up again while it moves into a point of a character's hand ("handObject"), the object
// gives that character its drag permission back (AbandonPendingPlacement, called by the item
// mover), since the move's completion, which would, never runs.

#include <string>
#include <vector>

#include "core/layer_names.h"
#include "platform/animation/animation_clip.h"
#include "platform/assets/asset_ref.h"
#include "platform/audio/audio_clip.h"
#include "platform/math/vec.h"
#include "platform/object/component.h"
#include "platform/object/event.h"
#include "platform/object/handle.h"
#include "platform/physics/raycast_hit_2d.h"

class AudioSource;
class Collider2D;
class PlacingObjectData;
class Transform;

class Interactable : public Component {
  PLAYHOUSE_COMPONENT(Interactable)

 public:
  using OnTocuhStart = Event<>;
  using OnTocuhEnded = Event<>;

  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  // Subclasses that override these call the base first.
  void Awake() override;
  void Start() override;

  // The drop resolution (drop_resolution.cpp). Subclasses resolve their own drops.
  virtual void InteractedWith();
  // Makes the object stand on ground: with `onGround`, on ground within 0.1 where it is; else on
  // the nearest ground straight below (a 0.5 s fall); with none below, ResetMe().
  void DetectNearestGround(bool onGround);

  // Lowest and highest order in layer among the sprite renderers of the object and its
  // descendants, inactive ones included; 0 when there are none.
  int GetLowesetSortingOrder() const;
  int GetHighestSortingOrder() const;
  // Moves every sprite, UI canvas and active particle system of the object to `sortingOrderLayer`,
  // shifting their orders so the lowest becomes `l` and keeping the gaps between them.
  void ChangeMySortingOrderAccordingToPlace(int l, const std::string& sortingOrderLayer);
  // The depth rule: an order from the object's height on the screen (lower is in front) on
  // "Default_Layer", a character standing on another drawn above it; and, on ground, the room's
  // ground objects renumbered.
  void ChangeMySortingOrderAccordingToWorld();
  // The point to use in area `Index` of arrayOfAreasToCollideWith: the nearest free one, the
  // object's own point first; −1 when every point is taken.
  int FindNearestAvailableChildPointInArea(int Index) const;
  // The placed sound of a drop: one of the area's sounds, else one of the object's own.
  void PlayARandomPlaceOrItemSound(const std::vector<AssetRef<AudioClip>>& PODSounds, bool isLoop,
                                   AudioSource* mySource);
  void PlayLoopSound();
  void StopLoopSound();
  // Sends the object back to where it started (interactable_reset.cpp).
  void ResetMe();
  void StartAction();  // raises OnTouchDown
  void EndAction();    // raises OnTouchEnded
  // Called by the item mover when it picks the object up (after killing its tweens): a move into a
  // point that was under way will never complete, so what its completion would have undone is
  // undone here (a hand's character may be dragged again). Does nothing when no move is pending.
  void AbandonPendingPlacement();

  // Configured.
  std::vector<Ref<Collider2D>> arrayOfAreasToCollideWith;
  bool isAllowToDrag = true;
  bool isCheckDownwards = true;
  bool isAllowToChangeAnimation = true;
  AssetRef<AnimationClip> animationToTrigger;
  bool isAllowToResetAnimationOnTouch = true;  // kept for the content; nothing reads it
  AssetRef<AudioClip> tappingSound;
  AssetRef<AudioClip> loopingSound;
  std::vector<AssetRef<AudioClip>> arrayOfObjectPlacedSounds;
  bool isLoopType = false;
  float ClipVolume = 0.5f;
  Ref<AudioSource> myAudioSource;  // added on Start when isLoopType

  // Where and how it started (taken on Awake and Start; ResetMe returns to them).
  Vec3 originalScale{1, 1, 1};
  Vec3 originalPosition;
  // The world angle it started at (degrees about z). ResetMe gives it back as the world angle, a
  // pick-up (top-level) and a placement as the angle under the new parent. Taken as the world
  // angle, not the local one, so that under a rotated parent a reset gives back the look it
  // started with instead of turning it by the parent's angle; the same for unrotated parents.
  float originalRotation = 0;
  Ref<Transform> initParent;
  int initSortingOrder = 0;
  bool initAllowToDrag = true;
  bool initIsOnGround = false;

  bool DetectOnlyGroundWithinSomething = false;
  bool DetectOnlyGroundWithinNothing = false;
  bool hasParticle = false;  // kept for the content; nothing reads it
  bool isOnGround = false;
  std::string initSortingLayer = sorting_layers::Default;
  Ref<GameObject> lastInteractedWithObject;
  float boundsArea = 0.25f;            // world width of the first sprite, measured on Start
  float screenHeightFromCenter = 0;    // pixels, measured on Start

  OnTocuhStart OnTouchDown;
  OnTocuhEnded OnTouchEnded;

 protected:
  // Set when ResetMe, its starting area full, resolves the drop again; cleared when that drop comes
  // to rest (at once, or when its move or fall ends) or the object is picked up. A ResetMe reached
  // while it is set leaves the object where it is instead of going round again.
  bool m_resolvingFromReset = false;

  // The drop came to rest (or the player took the object again): a later full starting area may
  // be retried once more.
  void SettleResolution() { m_resolvingFromReset = false; }

 private:
  // drop_resolution.cpp. Where the area on `hit` is one this object may go into, it takes the
  // object (into the area itself without points, else its nearest free point) and this returns
  // true; a full area or one not listed passes the object on to later hits.
  enum class DropPhase { Contact, Fall };  // where released, or straight below it
  bool OfferToArea(PlacingObjectData& area, const Collider2D& hit, DropPhase phase);
  // Into a free point of an area, found where released (`fromContact`) or straight below; into an
  // area without points where released; falling into one below.
  void PlaceAtPoint(PlacingObjectData& area, int pointIndex, bool fromContact);
  void PlaceIntoArea(PlacingObjectData& area);
  void FallIntoArea(PlacingObjectData& area, const Collider2D& hit);
  // After the move into a point: the placed event, a hand's character draggable again, the area's
  // order, the "Default" layer. Safe when the area or point has gone meanwhile.
  void CompletePointPlacement(PlacingObjectData* area, Transform* point);
  // Standing on ground at world y `worldY`: the size the item mover's drag gives at that height,
  // at once or growing (or shrinking) over `seconds` alongside a fall there. No mover: unchanged.
  void TakeGroundSizeAt(float worldY, float seconds);
  // interactable_reset.cpp: the end of a retried reset that found no place either.
  void StayWhereItIs();
  // Sorting layer `layer` for every active sprite renderer of the object.
  void SetActiveSpritesLayer(const std::string& layer);

  // Placement A/D's move into `point` of `area`, from its start until its completion (or the
  // object is picked up again): the area whose completion is still owed.
  Ref<PlacingObjectData> m_pendingArea;
  Ref<Transform> m_pendingPoint;

  // Reused query results; drops are rare, this only keeps them from allocating every time.
  std::vector<Collider2D*> m_hits;
  std::vector<RaycastHit2D> m_rayHits;
};

// The Interactable of a character (the CharacterManager on `object`), or null. Characters derive
// from Interactable; they are found by their type's name so this core does not depend on them.
Interactable* FindCharacterManager(const GameObject* object);
