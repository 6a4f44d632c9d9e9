#pragma once
// The player's hand in a room. It listens to the input hub's touch events: a finger coming down
// on the top-most object either starts that prop's tap activity or lifts a draggable object out
// of the room (top-level, on "Drag_Layer", following the finger, growing as it goes lower on the
// screen); when the finger lifts, the activity is stopped, and 0.05 s later the dragged object's
// drop is resolved (Interactable::InteractedWith).
//
// States: idle → tapping (an activity started) or dragging (selectedItem set, stop true) →
// releasing (0.05 s, stop true) → idle. Touch-begins while stop is set only update `location`.

#include <vector>

#include "platform/math/vec.h"
#include "platform/object/component.h"
#include "platform/object/handle.h"
#include "platform/object/scene_singleton.h"

class Camera;
class Collider2D;
class Interactable;
class ParticleSystem;
class PlacingObjectData;
class Routine;
class SpriteRenderer;
class Transform;

class ItemMover : public Component, public SceneSingleton<ItemMover> {
  PLAYHOUSE_COMPONENT(ItemMover)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // The input hub's three events; a touch the system cancels ends as OnTouchEnded does.
  void OnTouchBegin(Vec3 mosPos);  // screen pixels
  void OnTouchMoved();
  void OnTouchEnded();
  // The uniform scale a drag gives at the object's world y, applied to it (for the content).
  void ChangeMyScaleAccordingToWorld(Transform* objectToScale);
  // The uniform scale a drag gives at world y `worldY`; an object that comes to stand on ground
  // takes it too, so its size says only where it stands, never where it was let go.
  float DragScaleAt(float worldY) const;
  // Lifts `object` into the finger as a touch-begin on it would, without the pick: a generator
  // hands out an object right under the finger and the drag goes on from there. Only a draggable
  // Interactable, and only while no drag or release holds the finger. Going through the pick
  // instead would take whatever is drawn highest there, the generator itself included.
  void PickUp(GameObject& object);

  // Configured.
  float TopYLimit = 0;      // kept; the scale does not use it
  float BottomYLimit = -2;  // world y at which a dragged object reaches maxScaling
  float minScaling = 0.4f;  // scale at world y 0 and above
  float maxScaling = 1;     // scale at BottomYLimit and below

  Ref<Camera> myCamera;     // the main camera, taken on Start
  Vec3 location;            // world point of the last touch-begin, z 0
  bool stop = false;        // from a drag's start until 0.05 s after its release
  Ref<GameObject> tappedItem;  // the prop whose activity the current touch started, if remembered
  Vec3 offset;              // dragged object minus the finger's world point at the drag's start
  Vec3 curScreenPoint;      // pixels, z 0
  Vec3 curPosition;         // where the dragged object goes in this move
  float screenMaxHeight = 0;  // the input hub's maxHeightFromCenter, taken on Start

  // The object being dragged (none when nothing is), and its world position when the drag began.
  static inline Ref<GameObject> selectedItem;
  static inline Vec3 previousPosition;

 private:
  // The release routine: 0.05 s, then the drop resolved and the locks released. `drag` is the
  // count of drags begun when the finger lifted: a release whose wait saw a new drag begin (a
  // touch that ended on nothing, then a quick pick-up) leaves that drag and its locks alone.
  Routine X(unsigned drag);
  void Lift(GameObject& object, Interactable& interactable);
  // The 2D collider of every placement area in `object`'s hierarchy, inactive ones included.
  void SetOwnAreasTakeDrops(GameObject& object, bool enabled);

  // Reused query and hierarchy results: a touch allocates nothing once they have grown.
  std::vector<Collider2D*> m_hits;
  std::vector<SpriteRenderer*> m_sprites;
  std::vector<ParticleSystem*> m_particles;
  std::vector<PlacingObjectData*> m_areas;
  std::vector<Interactable*> m_interactables;
  unsigned m_drags = 0;  // drags begun so far
};
