#pragma once
// A character: an object the player drags out of the character bar into the room, seats, lays
// down, stands on the floor and puts back. It brings its own drop resolution (a seat's free point,
// an area without points, the ground where released, a fall to what lies below, else back), its
// own depth rule, its way back into the bar, the areas other things attach to (two hands, an eye
// area, a head area) and its dress and pants.
//
// In the bar it is the child of a standing point, drawn on "Character_Layer" at its first order,
// at the bar's scale, its hands inactive and its emoji buttons (children 2 and 3) shrunk to
// nothing. In the room it is drawn on "Default_Layer", its hands are active, its emoji buttons
// shown.
//
// The scene gives the character the tag "Character", the emoji button as child 2 and the emoji
// close button as child 3, a point (first child) under each hand, the eye area and the head area,
// and an animator whose first clip is its standing pose.

#include <string>
#include <vector>

#include "core/interactable.h"
#include "platform/object/handle.h"

class GameObject;
class PlacingObjectData;
class Transform;

class CharacterManager : public Interactable {
  PLAYHOUSE_COMPONENT(CharacterManager)

 public:
  CharacterManager();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  void Start() override;

  // The character's own drop resolution, 0.05 s after it was let go outside the bar.
  void InteractedWith() override;
  // The character's depth rule: an order from its height on the screen on "Default_Layer", drawn
  // above any character standing on the very same spot; on ground, the room renumbered. It hides
  // the base rule rather than overriding it: the base building blocks (DetectNearestGround,
  // ResetMe) sort a character by the base rule, as they sort everything.
  void ChangeMySortingOrderAccordingToWorld();
  // A drop that found no place: back into the bar when it was taken from there, else back to where
  // it was picked up and resolved once more from there (only once).
  void ResetMyCharacter();
  // Called by the bar when the character is let go over it, before the bar parents it.
  void ResetToCharacterBar();
  // Into the nearest free standing point of the bar, with everything it holds sent home.
  void GotoCharacterBar();
  void ResetMyAnimatorEventValues();  // stopAnimationEvent = false
  // currentDressNumber / currentPantNumber from the scene: the last active entry.
  void GetActiveDressNumber();
  void GetActivePantNumber();
  // Shows dress `index` (by its renderer) and remembers it in the preferences.
  void ChangeMyDressTo(int index);
  // Shows pants `index` (by activating it) and hides the others.
  void ChangeMyPantTo(int index);

  // Configured, in this order after the base's.
  Ref<GameObject> defaultDress;
  std::vector<Ref<GameObject>> arrayOfDress;
  std::vector<Ref<GameObject>> arrayOfPants;
  bool is_check = false;  // this character's emoji menu is open
  int currentDressNumber = 0;
  int currentPantNumber = 0;
  bool AutoGetParts = false;                  // the hands found by name ("LeftArm_3", "RightArm_3") on Start
  std::vector<Ref<GameObject>> arrayOfHands;  // [0] left, [1] right; two empty entries at first
  Ref<GameObject> eye;
  Ref<GameObject> head;
  std::vector<Ref<PlacingObjectData>> arrayOfBodyParts;  // every active area in the hierarchy, on Start
  bool stopRecursion = false;                            // ResetMyCharacter retries the drop only once
  bool stopAnimationEvent = false;
  bool isInCharacterBar = true;
  bool isMale = false;
  bool isFemale = false;
  // Half the screen height in pixels, taken on Start. Hides the base's field of the same name: the
  // character's own depth rule reads this one.
  float screenHeightFromCenter = 0;

 private:
  enum class DropPhase { Contact, Fall };
  // Offers the character to the placing area on `hit` for every entry of arrayOfAreasToCollideWith
  // that is this very collider. True when the area took it.
  bool OfferToArea(PlacingObjectData& area, const Collider2D& hit, DropPhase phase);
  // Into point `pointIndex` of `area`: the placed sound, a 0.25 s move, then the placed event and
  // the area's order on "Default_Layer"; the area's pose at once.
  void SeatAt(PlacingObjectData& area, int pointIndex);
  // Into an area without points: at once where released, or falling to the hit's height.
  void LieInArea(PlacingObjectData& area, const Collider2D* fallTo);
  // The bar's scale, "Character_Layer" at the first order, in a standing point (shared by the ways
  // back into the bar).
  void TakeBarLook();
  void ParentToNearestFreeStandingPoint();
  // Everything held in the hands' points, the eye's and the head's goes back to its own place.
  void ReleaseHeldObjects();
  void ShowRoomLook();  // the emoji buttons grown, the hands active, the own area enabled
  void ScaleChildTo(int index, float scale, float seconds);
  void ResetThreadAttachments();

  // Reused query results: drops are rare, this only keeps them from allocating each time.
  std::vector<Collider2D*> m_contacts;
  std::vector<RaycastHit2D> m_downHits;
};
