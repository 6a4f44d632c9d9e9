/*
 * Checks a blocker that switches a room's items off and later on again, remembering which were off
 * beforehand. The scene lists six kinds of item, and Now() turns their real state into short
 * strings to compare with kAsBuilt, kAllOff and kAllOn. The fixture loads that scene, runs one
 * frame and takes the blocker from its static instance; the last test builds its own world because
 * it must edit the scene text before loading. The cameras' stop flags are static and outlive a
 * world, which is why they are reset by hand.
 */
#include "core/enable_disable_items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/activity.h"
#include "core/camera_controller.h"
#include "core/camera_controller1.h"
#include "core/interactable.h"
#include "platform/data/component_registry.h"
#include "platform/input/input.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "support/core_room.h"

namespace blocker_test {

// A drawer's lock as the blocker sees it: a component found by its type name.
class LockerObject : public Activity {
  PLAYHOUSE_COMPONENT(LockerObject)

 public:
  void StartActivity() override {}
  void StopActivity() override {}
};

// The scene names LockerObject by its type, so this must have run before the scene text is read;
// the world gets it through TestWorldOptions::registerComponents.
void Register(ComponentRegistry& registry) {
  core_room::RegisterRoomComponents(registry);
  registry.Add<LockerObject>();
}

// Every list holds items that are on and items that are already off (the second of each, and the
// third button, which is also a drop-down).
constexpr const char* kScene = R"({ "objects": [
    { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
      "components": [{ "type": "Camera", "orthographicSize": 5 }, { "type": "CameraController" }] },
    { "name": "Background", "scale": [24, 10],
      "components": [{ "type": "SpriteRenderer", "sprite": "sprites/tile.svg", "sortingOrder": -100 }] },
    { "name": "Hub", "components": [
        { "type": "MainScript", "bgTransform": "Background" },
        { "type": "EnableDisableItems",
          "tapObject": ["Tap0", "Tap1"],
          "dragObject": ["Drag0", "Drag1", "Drag2"],
          "characterObject": ["Kid0", "Kid1"],
          "lockers": ["Drawer0", "Drawer1"],
          "buttons": ["Canvas/Button0", "Canvas/Button1", "Canvas/DropDown"],
          "uiImages": ["Canvas/Panel0", "Canvas/Panel1"],
          "hasCameraController": true, "disableMutliTouch": true } ] },
    { "name": "Tap0", "components": [{ "type": "BoxCollider2D" }] },
    { "name": "Tap1", "components": [{ "type": "BoxCollider2D", "enabled": false }] },
    { "name": "Drag0", "components": [{ "type": "Interactable" }] },
    { "name": "Drag1", "components": [{ "type": "Interactable", "isAllowToDrag": false }] },
    { "name": "Drag2", "components": [{ "type": "Interactable" }] },
    { "name": "Kid0", "tag": "Character", "components": [{ "type": "CharacterManager" }] },
    { "name": "Kid1", "tag": "Character", "components": [{ "type": "CharacterManager", "isAllowToDrag": false }] },
    { "name": "Drawer0", "components": [{ "type": "LockerObject" }] },
    { "name": "Drawer1", "components": [{ "type": "LockerObject", "enabled": false }] },
    { "name": "EventSystem", "components": [{ "type": "EventSystem" }] },
    { "name": "Canvas", "components": [{ "type": "RectTransform" }, { "type": "Canvas" }],
      "children": [
        { "name": "Button0", "components": [
            { "type": "RectTransform", "sizeDelta": [80, 60] }, { "type": "Image", "color": [0.4, 0.6, 0.9, 1] },
            { "type": "Button" } ] },
        { "name": "Button1", "components": [
            { "type": "RectTransform", "sizeDelta": [80, 60] }, { "type": "Image", "color": [0.4, 0.6, 0.9, 1] },
            { "type": "Button", "interactable": false } ] },
        { "name": "DropDown", "tag": "DropDownButton", "components": [
            { "type": "RectTransform", "sizeDelta": [80, 60] }, { "type": "Image", "color": [0.4, 0.6, 0.9, 1] },
            { "type": "Button", "interactable": false } ] },
        { "name": "Panel0", "components": [{ "type": "RectTransform" }, { "type": "Image" }] },
        { "name": "Panel1", "active": false, "components": [{ "type": "RectTransform" }, { "type": "Image" }] } ] }
  ] })";

// Differs from kWhite in alpha alone. Neither is the buttons' built colour of (0.4, 0.6, 0.9, 1),
// so a match with one of these shows that the blocker wrote the colour itself and did not bring
// the old one back.
constexpr Color kHidden{1, 1, 1, 0};
constexpr Color kWhite{1, 1, 1, 1};

// Which items of the scene are switched on, in list order, one letter per item: 1 on, 0 off.
struct Switches {
  // The position in a string is the index in the scene's list: drag "101" means Drag0 and Drag2
  // can be dragged and Drag1 cannot.
  std::string tap, drag, kids, lockers, buttons, panels;
  bool operator==(const Switches&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Switches; without it a failed comparison would print raw bytes.
void PrintTo(const Switches& s, std::ostream* os) {
  *os << "tap " << s.tap << " drag " << s.drag << " kids " << s.kids << " lockers " << s.lockers << " buttons "
      << s.buttons << " panels " << s.panels;
}

class EnableDisableItemsTest : public ::testing::Test {
 protected:
  EnableDisableItemsTest() : tw(Options()) { CameraController::stop = false; }
  static TestWorldOptions Options() {
    TestWorldOptions o = core_room::RoomWorldOptions();
    o.registerComponents = &Register;
    return o;
  }
  void SetUp() override {
    ASSERT_TRUE(tw.LoadSceneJson(kScene, "blocker"));
    tw.StepFrames(1);
    blocker = EnableDisableItems::instance;
    ASSERT_NE(blocker, nullptr);
  }

  static char Bit(bool on) { return on ? '1' : '0'; }
  // What counts as "on" depends on the kind of item: the enabled flag of a collider or locker,
  // isAllowToDrag, a button's interactable, or a panel's own active state.
  Switches Now() {
    Switches s;
    for (const char* n : {"Tap0", "Tap1"}) s.tap += Bit(tw.Find(n)->GetComponent<Collider2D>()->enabled());
    for (const char* n : {"Drag0", "Drag1", "Drag2"})
      s.drag += Bit(tw.Find(n)->GetComponent<Interactable>()->isAllowToDrag);
    // The kids carry a CharacterManager and no plain Interactable, so this relies on the lookup
    // also matching a base class.
    for (const char* n : {"Kid0", "Kid1"}) s.kids += Bit(tw.Find(n)->GetComponent<Interactable>()->isAllowToDrag);
    for (const char* n : {"Drawer0", "Drawer1"}) s.lockers += Bit(tw.Find(n)->GetComponent<LockerObject>()->enabled());
    for (const char* n : {"Canvas/Button0", "Canvas/Button1", "Canvas/DropDown"})
      s.buttons += Bit(tw.Find(n)->GetComponent<Button>()->interactable);
    for (const char* n : {"Canvas/Panel0", "Canvas/Panel1"}) s.panels += Bit(tw.Find(n)->activeSelf());
    return s;
  }
  Color ColorOf(const char* path) { return tw.Find(path)->GetComponent<Image>()->color; }

  TestWorld tw;
  EnableDisableItems* blocker = nullptr;
};

// Must follow the flags in the scene: Drag1, Button1, DropDown and the second tap object, kid,
// drawer and panel are built switched off.
const Switches kAsBuilt{"10", "101", "10", "10", "100", "10"};
const Switches kAllOff{"00", "000", "00", "00", "000", "00"};
const Switches kAllOn{"11", "111", "11", "11", "111", "11"};

TEST_F(EnableDisableItemsTest, ABlockSwitchesEverythingOffAndLeavesWhatWasOffOff) {
  ASSERT_EQ(Now(), kAsBuilt);
  blocker->DisableInteractiveItems();
  EXPECT_EQ(Now(), kAllOff);
  // Holds indexes into dragObject rather than objects: Drag1 was off before the block, hence 1.
  EXPECT_EQ(blocker->dragObjectWhichAreFalse, std::vector<int>{1});
  for (const char* b : {"Canvas/Button0", "Canvas/Button1", "Canvas/DropDown"}) EXPECT_EQ(ColorOf(b), kHidden) << b;
  blocker->EnableInteractiveItems();
  // The drop-down becomes visible again, yet its interactable flag stays off as built, so buttons
  // read "100".
  EXPECT_EQ(Now(), kAsBuilt);
  EXPECT_EQ(ColorOf("Canvas/Button0"), kWhite);
  EXPECT_EQ(ColorOf("Canvas/Button1"), kHidden);  // was off: stays hidden
  EXPECT_EQ(ColorOf("Canvas/DropDown"), kWhite);  // a drop-down is always shown again
  EXPECT_TRUE(blocker->dragObjectWhichAreFalse.empty());
  EXPECT_TRUE(blocker->lockersObjectWhichAreDisabled.empty());
}

// Nothing has been recorded as off, so there is nothing to hold back and items built switched off
// come on too.
TEST_F(EnableDisableItemsTest, AnUnblockWithoutABlockSwitchesEverythingOn) {
  blocker->EnableInteractiveItems();
  EXPECT_EQ(Now(), kAllOn);
}

// The second block finds the items already off, so they count as items to leave off and the first
// unblock changes none of them. That unblock also uses up the record, so the second one turns on
// even what the scene had built off: drag ends as "111", not the built "101".
TEST_F(EnableDisableItemsTest, ADoubleBlockNeedsTwoUnblocks) {
  blocker->DisableInteractiveItems();
  blocker->DisableInteractiveItems();
  blocker->EnableInteractiveItems();
  EXPECT_EQ(Now(), kAllOff);
  blocker->EnableInteractiveItems();
  EXPECT_EQ(Now(), kAllOn);
}

TEST_F(EnableDisableItemsTest, MultiTouchIsTurnedOffOnStart) { EXPECT_FALSE(Input::Current().multiTouchEnabled); }

// A drag to the left moves a free camera to the right. The same gesture is made blocked and then
// unblocked, so the second half proves that the camera stood still in the first because of the
// block.
TEST_F(EnableDisableItemsTest, TheCameraCannotPanWhileBlocked) {
  Transform* camera = Camera::main()->transform();
  blocker->DisableInteractiveItems();
  tw.Drag(ScreenPoint{800, 360}, ScreenPoint{400, 360}, 0.3f);
  EXPECT_FLOAT_EQ(camera->position().x, 0);
  blocker->EnableInteractiveItems();
  tw.Drag(ScreenPoint{800, 360}, ScreenPoint{400, 360}, 0.3f);
  EXPECT_GT(camera->position().x, 1);
}

// A room over a taller picture pans with the touring camera (the template's one switched off): a
// block holds it still as well, and the unblock lets it pan again.
TEST(EnableDisableItemsTouringCameraTest, TheTouringCameraCannotPanWhileBlockedEither) {
  CameraController::stop = false;
  CameraController1::stop = false;
  std::string scene = kScene;
  const std::string plain = R"({ "type": "CameraController" })";
  // replace() with npos as its start would throw, so a changed scene text is reported here first.
  ASSERT_NE(scene.find(plain), std::string::npos);
  // Both controllers sit on the main camera with the first one disabled, so a pan below can come
  // from the touring one alone.
  scene.replace(scene.find(plain), plain.size(),
                R"({ "type": "CameraController", "enabled": false }, { "type": "CameraController1", "bg": "Background" })");
  TestWorldOptions o = core_room::RoomWorldOptions();
  o.registerComponents = &Register;
  TestWorld tw(o);
  ASSERT_TRUE(tw.LoadSceneJson(scene, "blocker"));
  tw.StepFrames(1);
  CameraController1::instance->CallMethod("CameraAnimation");
  // Lets the tour run out first: with the stop flag still set, the camera could stand still for a
  // reason other than the block.
  tw.StepSeconds(7.5f);
  ASSERT_FALSE(CameraController1::stop);
  Transform* camera = Camera::main()->transform();
  EnableDisableItems::instance->DisableInteractiveItems();
  tw.Drag(ScreenPoint{800, 360}, ScreenPoint{400, 360}, 0.3f);
  EXPECT_FLOAT_EQ(camera->position().x, 0);
  EnableDisableItems::instance->EnableInteractiveItems();
  tw.Drag(ScreenPoint{800, 360}, ScreenPoint{400, 360}, 0.3f);
  EXPECT_GT(camera->position().x, 1);
  CameraController1::stop = false;
}

}  // namespace blocker_test
