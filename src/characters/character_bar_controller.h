#pragma once
// The character bar: a wide strip just below the room holding the room's characters in a row of
// standing points. The panel button opens it (the bar slides up into view while the camera slides
// down by its height, the characters grow to their bar size) and closes it again (they shrink, both
// slide back, the bar is hidden). While open, a finger scrolls it sideways, a character is dragged
// out of it into the room, and a character carried over it makes the others step aside and is
// taken back when let go there.
//
// States: closed (bar inactive, stop) → opening (0.8 s, stop) → open → closing (0.8 s, stop) →
// closed; a room starts closing. Touch begins and moves count only while open; a touch end counts
// whenever the bar is active.
//
// The scene's one bar, reached as CharacterBarController::instance; the core reaches it as its
// CharacterBarLink (the item mover reports carried characters, the rating pop-up its panel image).

#include <vector>

#include "core/character_bar_link.h"
#include "platform/math/vec.h"
#include "platform/object/component.h"
#include "platform/object/handle.h"
#include "platform/object/scene_singleton.h"

class Button;
class Camera;
class GameObject;
class SpriteRenderer;
class Transform;

class CharacterBarController : public Component,
                               public SceneSingleton<CharacterBarController>,
                               public CharacterBarLink {
  PLAYHOUSE_COMPONENT(CharacterBarController)

 public:
  using SceneSingleton<CharacterBarController>::instance;

  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // The input hub's three events.
  void OnTouchBegin(Vec3 screenPosition);
  void OnTouchMoved();
  void OnTouchEnded();

  void PanelButtonFunction();  // the panel button's click: opens or closes
  void OpenPanel();
  void ClosePanel();
  // Index of the standing point nearest to `dragged` (lower index on a tie; 0 for no points).
  int FindTheNearestChildPoint(const GameObject* dragged) const;
  // The same among the empty standing points; 0 when every point is taken.
  int FindTheNearestChild_WithoutParent(const GameObject* dragged) const;
  void ScaleUpCharacter();
  void ScaleDownCharacter();
  void SetPanelRelatedSettings();  // the bar's place under the room and its scroll limits
  void CalculatePositionsData();   // where the bar and the camera rest while closed

  // CharacterBarLink.
  void CarriedCharacterMoved() override;
  Image* panelImage() const override;

  // Configured, and the bar's state, in this order.
  bool isScrollingOff = false;
  bool isCharacterPanelOpen = false;
  bool isAutoGetStandingPoints = false;
  std::vector<Ref<Transform>> arrayOfStandingPoints;
  float CharacterScalingUpFactor = 0.7f;
  float CharacterScalingDownFactor = 0.1f;
  bool MakeScalingUpFactor_CharacterScale = false;
  Ref<Transform> characterPanelTransform;  // the panel button: a UI button and an image
  Ref<Button> characterPanelButton;        // looked up on Start
  float ButtonYPositionWithHiddenPanel = 0;
  float ButtonYPositionWithShowingPanel = 0;
  Ref<GameObject> leftButton;
  Ref<GameObject> rightButton;
  Ref<Camera> myCamera;
  Ref<SpriteRenderer> myBarRenderer;  // its world bounds are the bar's area for touches and drops
  bool stop = true;                   // closed, closing or opening: touches are ignored
  Vec3 location;                      // world point of the last touch handled, z 0
  bool onTouchMove = false;           // a scroll, or a carried character, is being followed
  float panelHeight = 0;
  float originalPositionY = 0;
  float cameraInitPositionY = 0;
  float minimum_CameraX = 0;
  float maximum_CameraX = 0;
  Vec3 TouchStartingPosition;
  Vec3 currentTouchPosition;
  Vec3 PanelStartingPostion;

 private:
  bool InsideBar(Vec3 world) const;
  void MakeRoomFor(const GameObject& character);
  // The index of the standing point nearest to `dragged`; with `emptyFirst`, an occupied point
  // counts as far away, so the nearest empty one wins while there is one (0 with no points).
  int NearestStandingPoint(const GameObject* dragged, bool emptyFirst) const;
  void UpdateArrows();
  // The character standing in `point`, or null.
  static GameObject* OccupantOf(const Transform* point);
  void ShrinkEmojiButtons();
  Transform* CameraTransform() const;

  // Reused by every take-in, so a release allocates nothing once warm.
  std::vector<SpriteRenderer*> m_sprites;
};
