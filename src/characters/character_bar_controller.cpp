/*
 * Slides a strip of characters in and out at the bottom of the view, scrolls it sideways and takes
 * in characters let go over it. Start measures the bar against the camera and records where both
 * rest; opening and closing then tween to offsets from those heights. Touch events work together
 * with ItemMover::selectedItem, which decides whether a moving finger scrolls the row or makes
 * room in it. The first child of a standing point is its occupant, and that parenting is the row's
 * only record. The bar's stop flag blocks scrolling through both slides and is lifted only when
 * opening has finished.
 */
#include "characters/character_bar_controller.h"

#include <algorithm>
#include <cmath>

#include "characters/character_manager.h"
#include "characters/held_objects.h"
#include "core/camera_controller.h"
#include "core/interactable.h"
#include "core/item_mover.h"
#include "core/layer_names.h"
#include "core/main_script.h"
#include "core/placing_object_data.h"
#include "core/tag_names.h"
#include "core/thread_attachment.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_modes.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace {

constexpr float kSlideSeconds = 0.8f;  // open and close
constexpr float kEmojiHideSeconds = 0.2f;
constexpr float kMakeRoomSeconds = 0.25f;
constexpr float kOccupiedDistance = 100;  // an occupied point, for the nearest empty one
constexpr int kCharacterChildren = 4;     // a character with its emoji buttons as children 2 and 3
constexpr int kEmojiButton = 2;
constexpr int kEmojiCloseButton = 3;

float Distance(Vec3 a, Vec3 b) {
  const Vec3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

void SetActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* o = object.Get()) o->SetActive(active);
}

void SetInteractable(const Ref<Button>& button, bool value) {
  if (Button* b = button.Get()) b->interactable = value;
}

// Plays the front clip of the animator's list by its name; without an animator or a first clip the
// object stays as it is.
void PlayFirstClip(GameObject& object) {
  Animator* animator = object.GetComponent<Animator>();
  if (!animator || animator->clips().empty() || !animator->clips().front()) return;
  animator->Play(animator->clips().front()->name);
}

// Stops what the object plays and sends it back to its own place.
// A thing on a thread goes home along it (and takes its thread off the drag layer when it
// arrives); anything else by its own reset.
void SendHome(Interactable* held) {
  if (!held) return;
  held->StopLoopSound();
  if (auto* attached = dynamic_cast<ThreadAttachment*>(held))
    attached->ResetAttacherObject();
  else
    held->ResetMe();
}

}  // namespace

void CharacterBarController::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("isScrollingOff", isScrollingOff);
  v("isCharacterPanelOpen", isCharacterPanelOpen);
  v("isAutoGetStandingPoints", isAutoGetStandingPoints);
  v("arrayOfStandingPoints", arrayOfStandingPoints);
  v("CharacterScalingUpFactor", CharacterScalingUpFactor);
  v("CharacterScalingDownFactor", CharacterScalingDownFactor);
  v("MakeScalingUpFactor_CharacterScale", MakeScalingUpFactor_CharacterScale);
  v("characterPanelTransform", characterPanelTransform);
  v("characterPanelButton", characterPanelButton);
  v("ButtonYPositionWithHiddenPanel", ButtonYPositionWithHiddenPanel);
  v("ButtonYPositionWithShowingPanel", ButtonYPositionWithShowingPanel);
  v("leftButton", leftButton);
  v("rightButton", rightButton);
  v("myCamera", myCamera);
  v("myBarRenderer", myBarRenderer);
  v("stop", stop);
  v("location", location);
  v("onTouchMove", onTouchMove);
  v("panelHeight", panelHeight);
  v("originalPositionY", originalPositionY);
  v("cameraInitPositionY", cameraInitPositionY);
  v("minimum_CameraX", minimum_CameraX);
  v("maximum_CameraX", maximum_CameraX);
  v("TouchStartingPosition", TouchStartingPosition);
  v("currentTouchPosition", currentTouchPosition);
  v("PanelStartingPostion", PanelStartingPostion);
}

void CharacterBarController::Methods(MethodVisitor& v) {
  v("PanelButtonFunction", this, &CharacterBarController::PanelButtonFunction);
  v("OpenPanel", this, &CharacterBarController::OpenPanel);
  v("ClosePanel", this, &CharacterBarController::ClosePanel);
  v("OnTouchMoved", this, &CharacterBarController::OnTouchMoved);
  v("OnTouchEnded", this, &CharacterBarController::OnTouchEnded);
  v("ScaleUpCharacter", this, &CharacterBarController::ScaleUpCharacter);
  v("ScaleDownCharacter", this, &CharacterBarController::ScaleDownCharacter);
  v("SetPanelRelatedSettings", this, &CharacterBarController::SetPanelRelatedSettings);
  v("CalculatePositionsData", this, &CharacterBarController::CalculatePositionsData);
}

void CharacterBarController::Start() {
  myCamera = Camera::main();
  myBarRenderer = GetComponent<SpriteRenderer>();
  // The order counts: this places the bar, the next call records that place as its resting height,
  // and ClosePanel below slides to the recorded height.
  SetPanelRelatedSettings();
  CalculatePositionsData();

  // The bar's own children replace any configured points, and their child order becomes the row's
  // order.
  if (isAutoGetStandingPoints) {
    arrayOfStandingPoints.clear();
    for (Transform* child : transform()->children()) arrayOfStandingPoints.emplace_back(child);
  }
  if (MakeScalingUpFactor_CharacterScale) {
    // Overrides the scale the character took when it was created, before any Start.
    for (const Ref<Transform>& point : arrayOfStandingPoints) {
      GameObject* occupant = OccupantOf(point.Get());
      if (auto* character = occupant ? occupant->GetComponent<CharacterManager>() : nullptr)
        character->originalScale = Vec3{CharacterScalingUpFactor, CharacterScalingUpFactor, 1};
    }
  }

  // The button found on the panel object replaces a configured one; without a panel the configured
  // button stays and gets the listener.
  if (Transform* panel = characterPanelTransform.Get())
    characterPanelButton = panel->gameObject()->GetComponent<Button>();
  if (Button* button = characterPanelButton.Get())
    button->onClick.AddListener(this, &CharacterBarController::PanelButtonFunction);

  ClosePanel();  // every room starts with the bar closing, then hidden
}

void CharacterBarController::OnEnable() {
  MainScript::OnMouseDown.Add(this, &CharacterBarController::OnTouchBegin);
  MainScript::OnMouseMoved.Add(this, &CharacterBarController::OnTouchMoved);
  MainScript::OnMouseEnded.Add(this, &CharacterBarController::OnTouchEnded);
  // A touch the system cancels (a call, the window losing the pointer) ends as a lift does, so a
  // character carried over the bar is taken in rather than left hanging from the finger.
  MainScript::OnMouseCancelled.Add(this, &CharacterBarController::OnTouchEnded);
}

// Mirrors OnEnable entry for entry. A listener added there but not removed here would still be
// called while the bar is disabled.
void CharacterBarController::OnDisable() {
  MainScript::OnMouseDown.Remove(this, &CharacterBarController::OnTouchBegin);
  MainScript::OnMouseMoved.Remove(this, &CharacterBarController::OnTouchMoved);
  MainScript::OnMouseEnded.Remove(this, &CharacterBarController::OnTouchEnded);
  MainScript::OnMouseCancelled.Remove(this, &CharacterBarController::OnTouchEnded);
}

Transform* CharacterBarController::CameraTransform() const {
  Camera* camera = myCamera.Get();
  return camera ? camera->transform() : nullptr;
}

// Scroll limits are centred on the bar's local x at the time of the call, so it belongs before any
// scrolling; called on a scrolled bar, it would shift both limits.
void CharacterBarController::SetPanelRelatedSettings() {
  Camera* camera = myCamera.Get();
  SpriteRenderer* bar = myBarRenderer.Get();
  // Nothing is changed without a camera or a sprite, and a view of zero height would make the
  // division below meaningless.
  if (!camera || !bar || camera->pixelHeight() <= 0) return;
  // Half the view's width in world units: an orthographic size of 5 at 1920 by 1080 gives 5 * 1920
  // / 1080, about 8.89.
  const float v = camera->orthographicSize * static_cast<float>(camera->pixelWidth()) / camera->pixelHeight();
  const Vec2 size = bar->bounds().size();
  const float x0 = transform()->localPosition.x;

  panelHeight = size.y;
  const Vec3 at = transform()->position();
  // Just under the view, which opening the bar lowers the camera by its height to show. The view's
  // half height is the room background's in a room as high as the view; a taller background (one
  // panned up and down) measured here would leave the open bar hanging below the screen.
  const float halfViewHeight = std::min(MainScript::maxHeightFromCenter, camera->orthographicSize);
  // The centre goes half a bar height under the view's lower edge: with the camera at y 0, a half
  // height of 5 and a bar 2 high, it lands at -6.
  transform()->SetPosition(Vec3{at.x, camera->transform()->position().y - halfViewHeight - 0.5f * size.y, at.z});
  // The bar may move each way by half of what it has beyond the view's width. A bar 30 wide at x 0
  // with v 8.89 gets -6.11 to 6.11. It has to be at least as wide as the view, since std::clamp in
  // OnTouchMoved needs the minimum not to exceed the maximum.
  minimum_CameraX = v + x0 - 0.5f * size.x;
  maximum_CameraX = x0 + 0.5f * size.x - v;

  if (isScrollingOff) {
    // As wide as the view: the sprite is drawn sliced to the width it lacks (or has too much of).
    isScrollingOff = false;
    const float scaleX = transform()->lossyScale().x;
    const Vec2 drawn = bar->localRect().size();
    bar->drawMode = SpriteDrawMode::Sliced;
    // With the bar at local x 0, twice the minimum is the view's width less the bar's, and
    // dividing by the scale turns it into local units. For a view 17.78 wide and a bar 12 wide at
    // scale 2, the minimum is 2.89, so the drawn width grows from 6 to 8.89, which is 17.78 in the
    // world.
    bar->size = Vec2{drawn.x + (scaleX != 0 ? 2 * minimum_CameraX / scaleX : 0), drawn.y};
    // Measures again with the new width; the flag cleared above keeps this to a single repeat.
    SetPanelRelatedSettings();
  }
}

// Call it only with the bar and the camera at rest in the closed position. Both slides aim at
// these heights, so values taken halfway would misplace every later opening and closing. The bar's
// height is local and the camera's is in world space, matching the tweens that use them.
void CharacterBarController::CalculatePositionsData() {
  myCamera = Camera::main();
  originalPositionY = transform()->localPosition.y;
  if (Transform* camera = CameraTransform()) cameraInitPositionY = camera->position().y;
}

void CharacterBarController::PanelButtonFunction() {
  if (ItemMover::selectedItem) OnTouchEnded();  // a character held over the bar goes into it
  // The flag is also set during both slides, but the button is not interactable then, so here it
  // means closed.
  if (stop) {
    OpenPanel();
  } else {
    ClosePanel();
  }
}

void CharacterBarController::OpenPanel() {
  SetInteractable(characterPanelButton, false);
  CameraController::stop = true;
  // Closing left the object inactive, so it is switched on before its slide begins.
  gameObject()->SetActive(true);
  ScaleUpCharacter();

  if (Transform* panel = characterPanelTransform.Get())
    DOLocalMoveY(panel, ButtonYPositionWithShowingPanel, kSlideSeconds);
  DOLocalMoveY(transform(), originalPositionY + panelHeight, kSlideSeconds);
  Transform* camera = CameraTransform();
  if (!camera) return;
  // The callback runs when the slide is over and holds a Ref instead of this, so a bar destroyed
  // in the meantime is noticed and left alone.
  Ref<CharacterBarController> me(this);
  // The bar counts as open only once the camera has arrived: until then stop ignores touches and
  // the button cannot start a second slide.
  DOMoveY(camera, cameraInitPositionY - panelHeight, kSlideSeconds).OnComplete([me] {
    CharacterBarController* bar = me.Get();
    if (!bar) return;
    bar->UpdateArrows();
    CameraController::stop = false;
    bar->stop = false;
    SetInteractable(bar->characterPanelButton, true);
    bar->isCharacterPanelOpen = true;
    bar->ShrinkEmojiButtons();
  });
}

void CharacterBarController::ClosePanel() {
  SetInteractable(characterPanelButton, false);
  CameraController::stop = true;
  // Set before the slide, so that scrolling ends at once and not when the bar is gone.
  stop = true;
  ShrinkEmojiButtons();
  ResetThreadAttachmentsIn(*gameObject());
  ScaleDownCharacter();

  if (Transform* panel = characterPanelTransform.Get())
    DOLocalMoveY(panel, ButtonYPositionWithHiddenPanel, kSlideSeconds);
  SetActive(leftButton, false);
  SetActive(rightButton, false);
  DOLocalMoveY(transform(), originalPositionY, kSlideSeconds);
  Transform* camera = CameraTransform();
  Ref<CharacterBarController> me(this);
  // Kept as a named callback because it runs either at the end of the camera's slide or, with no
  // camera to wait for, immediately. Hiding the bar has to come last, or its slide would not be
  // seen.
  auto closed = [me] {
    CharacterBarController* bar = me.Get();
    if (!bar) return;
    CameraController::stop = false;
    bar->gameObject()->SetActive(false);
    SetInteractable(bar->characterPanelButton, true);
    bar->isCharacterPanelOpen = false;
  };
  if (camera) {
    DOMoveY(camera, cameraInitPositionY, kSlideSeconds).OnComplete(closed);
  } else {
    closed();
  }
}

void CharacterBarController::ScaleUpCharacter() {
  for (const Ref<Transform>& point : arrayOfStandingPoints) {
    GameObject* occupant = OccupantOf(point.Get());
    if (!occupant) continue;
    DOScale(occupant->transform(), Vec3{CharacterScalingUpFactor, CharacterScalingUpFactor, CharacterScalingUpFactor},
            kSlideSeconds);
    // In the bar a character takes no objects, so its own area and its hands are switched off.
    // ScaleDownCharacter does not undo this; CharacterManager::ShowRoomLook does, once the
    // character is dropped in the room.
    if (auto* own = occupant->GetComponent<PlacingObjectData>()) own->SetEnabled(false);
    if (auto* character = occupant->GetComponent<CharacterManager>()) {
      for (size_t i = 0; i < 2 && i < character->arrayOfHands.size(); ++i) SetActive(character->arrayOfHands[i], false);
    }
  }
}

void CharacterBarController::ScaleDownCharacter() {
  for (const Ref<Transform>& point : arrayOfStandingPoints) {
    if (GameObject* occupant = OccupantOf(point.Get()))
      DOScale(occupant->transform(),
              Vec3{CharacterScalingDownFactor, CharacterScalingDownFactor, CharacterScalingDownFactor}, kSlideSeconds);
  }
}

void CharacterBarController::ShrinkEmojiButtons() {
  for (const Ref<Transform>& point : arrayOfStandingPoints) {
    GameObject* occupant = OccupantOf(point.Get());
    // Children 2 and 3 are taken for emoji buttons only when there are exactly four children; an
    // occupant built otherwise is skipped.
    if (!occupant || occupant->transform()->childCount() != kCharacterChildren) continue;
    DOScale(occupant->transform()->GetChild(kEmojiButton), 0.0f, kEmojiHideSeconds);
    DOScale(occupant->transform()->GetChild(kEmojiCloseButton), 0.0f, kEmojiHideSeconds);
  }
}

// At the lower limit only the left button shows, at the upper limit only the right one, and in
// between both. With limits of -6 and 6, x -6 shows left, 0 shows both and 6 shows right.
void CharacterBarController::UpdateArrows() {
  const float x = transform()->localPosition.x;
  if (x <= minimum_CameraX) {
    SetActive(leftButton, true);
    SetActive(rightButton, false);
  } else {
    SetActive(leftButton, x < maximum_CameraX);
    SetActive(rightButton, true);
  }
}

// Tests against the sprite's present world bounds, so the area follows the bar as it slides and
// scrolls. Depth is ignored, and without a renderer no point is inside.
bool CharacterBarController::InsideBar(Vec3 world) const {
  const SpriteRenderer* bar = myBarRenderer.Get();
  return bar && bar->bounds().Contains(Vec2{world.x, world.y});
}

void CharacterBarController::OnTouchBegin(Vec3 screenPosition) {
  Camera* camera = myCamera.Get();
  if (!camera) return;
  location = camera->ScreenToWorldPoint(screenPosition);
  location.z = 0;
  if (stop) return;
  if (!InsideBar(location)) return;
  // Holds the camera's flag for as long as the finger scrolls the bar; OnTouchEnded clears it.
  CameraController::stop = true;
  const Vec2 pointer = Input::Current().mousePosition();
  // Kept in screen pixels, because OnTouchMoved converts it to world space again on each move.
  TouchStartingPosition = Vec3{pointer.x, pointer.y, 0};
  PanelStartingPostion = transform()->localPosition;
  onTouchMove = true;
}

void CharacterBarController::OnTouchMoved() {
  Camera* camera = myCamera.Get();
  if (stop || !onTouchMove || !camera) return;
  const Vec2 pointer = Input::Current().mousePosition();
  location = camera->ScreenToWorldPoint(Vec3{pointer.x, pointer.y, 0});
  location.z = 0;

  // A held object takes precedence over scrolling. What counts is the object's own position, not
  // the finger's, and anything but a character over the bar ends the move here, so the row does
  // not scroll under it.
  if (GameObject* dragged = ItemMover::selectedItem.Get()) {
    if (!dragged->CompareTag(tags::Character) || !InsideBar(dragged->transform()->position())) return;
    MakeRoomFor(*dragged);
    return;
  }
  if (!InsideBar(location)) return;
  currentTouchPosition = Vec3{pointer.x, pointer.y, 0};
  // Start and current point are both converted with the camera as it is now, so camera movement
  // since the touch began does not count as finger movement.
  const float startX = camera->ScreenToWorldPoint(TouchStartingPosition).x;
  Vec3 at = transform()->localPosition;
  // The offset is taken from where the bar stood at the touch's start, so errors do not add up
  // from move to move. With limits of -6.11 and 6.11, a bar that began at 5 and a finger 3 units
  // to the right stop at 6.11.
  at.x = std::clamp(PanelStartingPostion.x + (location.x - startX), minimum_CameraX, maximum_CameraX);
  transform()->localPosition = at;
  UpdateArrows();
}

void CharacterBarController::MakeRoomFor(const GameObject& character) {
  const int count = static_cast<int>(arrayOfStandingPoints.size());
  if (count == 0) return;
  int a = FindTheNearestChildPoint(&character);
  // The nearest point already free: the row stays as it is.
  if (!OccupantOf(arrayOfStandingPoints[a].Get())) return;
  // Looks for the first empty point in row order, which need not be the one closest to the
  // character.
  int e = 0;
  for (int i = 0; i < count; ++i) {
    if (!OccupantOf(arrayOfStandingPoints[i].Get())) {
      e = i;
      break;
    }
  }
  // Each step moves the first child of the current point, its earlier occupant, one point on.
  auto step = [&](int from, int to) {
    Transform* source = arrayOfStandingPoints[from].Get();
    Transform* target = arrayOfStandingPoints[to].Get();
    GameObject* occupant = OccupantOf(source);
    if (!occupant || !target) return;
    // Keeps the world position, so the occupant stays where it is seen and the tween then slides
    // it to the middle of its new point.
    occupant->transform()->SetParent(target, true);
    DOLocalMoveX(occupant->transform(), 0, kMakeRoomSeconds);
  };
  // Walks from the wanted point toward the empty one. With points 0 to 2 taken, 3 empty and 0
  // wanted, the occupants move 0 to 1, 1 to 2 and 2 to 3, leaving 0 free. An arrival is added
  // behind the point's earlier occupant, so the next step still picks the earlier one as first
  // child.
  for (; a < e; ++a) step(a, a + 1);
  for (; a > e; --a) step(a, a - 1);
}

// Runs for a lift, for a cancelled touch and from the panel button. The two flags are cleared
// before any early return, so no way of ending a touch leaves the scroll or the camera held.
void CharacterBarController::OnTouchEnded() {
  onTouchMove = false;
  CameraController::stop = false;
  GameObject* dragged = ItemMover::selectedItem.Get();
  if (!dragged) return;

  Interactable* interactable = dragged->GetComponent<Interactable>();
  if (!dragged->CompareTag(tags::Character)) {
    // Objects other than characters cannot stay in the bar, so one let go over it is reset.
    if (interactable && InsideBar(dragged->transform()->position())) interactable->ResetMe();
    return;
  }
  // A character let go elsewhere stays the selected item and is not touched here.
  if (!InsideBar(dragged->transform()->position())) return;

  ItemMover::selectedItem = nullptr;  // the bar takes this drop: the mover resolves nothing
  m_sprites.clear();
  dragged->GetComponentsInChildren<SpriteRenderer>(m_sprites, false);
  for (SpriteRenderer* sprite : m_sprites) sprite->sortingLayerName = sorting_layers::CharacterLayer;

  auto* character = dragged->GetComponent<CharacterManager>();
  if (character) character->ResetToCharacterBar();

  Transform* t = dragged->transform();
  // Leaves its old parent before the search, so that a point it was still standing in counts as
  // empty and can be chosen again.
  t->SetParent(nullptr);
  if (!arrayOfStandingPoints.empty()) {
    if (Transform* point = arrayOfStandingPoints[FindTheNearestChild_WithoutParent(dragged)].Get()) {
      t->SetParent(point, true);
      // Position and scale are set after the parenting, which keeps the world placement and so
      // rewrites both local values, including the scale ResetToCharacterBar has just set.
      t->localPosition = Vec3{};
      t->localScale = Vec3{CharacterScalingUpFactor, CharacterScalingUpFactor, 1};
    }
  }
  PlayFirstClip(*dragged);
  if (interactable) interactable->StopLoopSound();

  if (character) {
    for (size_t i = 0; i < 2 && i < character->arrayOfHands.size(); ++i) {
      GameObject* hand = character->arrayOfHands[i].Get();
      if (!hand) continue;
      // What the hand holds is sent home while the hand is still active; only then is the hand
      // hidden, like those of the others in the row.
      SendHome(HeldIn(PointOf(hand)));
      hand->SetActive(false);
    }
    SendHome(HeldIn(PointOf(character->eye.Get())));
    SendHome(HeldIn(PointOf(character->head.Get())));
  }
  if (auto* own = dragged->GetComponent<PlacingObjectData>()) own->SetEnabled(false);
}

int CharacterBarController::FindTheNearestChildPoint(const GameObject* dragged) const {
  return NearestStandingPoint(dragged, false);
}

int CharacterBarController::FindTheNearestChild_WithoutParent(const GameObject* dragged) const {
  return NearestStandingPoint(dragged, true);
}

// Zero is also the answer for a null object or an empty row, so callers check that there are
// points before using it as an index.
int CharacterBarController::NearestStandingPoint(const GameObject* dragged, bool emptyFirst) const {
  if (!dragged) return 0;
  const Vec3 at = dragged->transform()->position();
  int nearest = 0;
  float best = INFINITY;
  for (int i = 0; i < static_cast<int>(arrayOfStandingPoints.size()); ++i) {
    const Transform* point = arrayOfStandingPoints[i].Get();
    if (!point) continue;
    // With emptyFirst an occupied point counts as 100 units away: given an occupied point at
    // distance 1 and an empty one at 7, the empty one wins. When all are occupied they tie at 100,
    // and the strict comparison below keeps the lowest index.
    const float d = emptyFirst && OccupantOf(point) ? kOccupiedDistance : Distance(point->position(), at);
    if (d < best) {
      best = d;
      nearest = i;
    }
  }
  return nearest;
}

// Whatever is first under a point counts as its occupant, so other objects must not be parented
// there ahead of a character.
GameObject* CharacterBarController::OccupantOf(const Transform* point) {
  if (!point || point->childCount() == 0) return nullptr;
  return point->GetChild(0)->gameObject();
}

void CharacterBarController::CarriedCharacterMoved() {
  // A character carried in from the room never began a touch inside the bar, so the flag is still
  // false and OnTouchMoved would return early. OnTouchEnded clears it again.
  onTouchMove = true;
  OnTouchMoved();
}

Image* CharacterBarController::panelImage() const {
  const Transform* panel = characterPanelTransform.Get();
  return panel ? panel->gameObject()->GetComponent<Image>() : nullptr;
}
