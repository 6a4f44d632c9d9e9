/*
 * Exercises ItemMover from the outside: a scene is loaded into a TestWorld, a simulated finger
 * presses, moves and lifts, and the results are read from transforms, sorting layers, sounds,
 * flags and a call log. Finger calls take effect when a frame is stepped, so the fixture's helpers
 * pair the two. A lift starts a release that waits 0.05 s before the drop runs, which is why tests
 * step further time before they look at drops. Activities and drops write to one shared log, so
 * their relative order can be compared. The mover's selection and the camera lock are statics that
 * tests read directly.
 */
#include "core/item_mover.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/activity.h"
#include "core/camera_controller.h"
#include "core/character_bar_link.h"
#include "core/interactable.h"
#include "core/placing_object_data.h"
#include "core/thread_attachment.h"
#include "platform/ads/recording_ad_layer.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/data/component_registry.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/prefs/preferences.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween_manager.h"
#include "platform/world/world.h"
#include "support/allocation_counter.h"
#include "support/core_room.h"

namespace mover_test {

// What the test activities and drops heard, in order: "start <type>", "stop <type>", "drop <name>".
std::vector<std::string> g_calls;

// The argument serves as class name, registered component and logged text, so
// MOVER_TEST_ACTIVITY(LidHandler) yields a component that logs "start LidHandler". A scene's
// "type" has to use the same spelling.
#define MOVER_TEST_ACTIVITY(Name)                                                  \
  class Name : public Activity {                                                   \
    PLAYHOUSE_COMPONENT(Name)                                                      \
                                                                                   \
   public:                                                                         \
    void StartActivity() override { g_calls.push_back("start " #Name); }           \
    void StopActivity() override { g_calls.push_back("stop " #Name); }             \
  };

// A type added here also needs a line in RegisterMoverTestComponents before a scene can create it
// by name.
MOVER_TEST_ACTIVITY(StateChangerObject)
MOVER_TEST_ACTIVITY(Emoji_Handler)
MOVER_TEST_ACTIVITY(SingleAnimationScript)
MOVER_TEST_ACTIVITY(LidHandler)
MOVER_TEST_ACTIVITY(PlayDrumSoundScript)
MOVER_TEST_ACTIVITY(ClockScript)
MOVER_TEST_ACTIVITY(ObjectGenerator)
MOVER_TEST_ACTIVITY(MaleClothesChangingScript)

// A draggable whose drop resolution only records that it ran, so the mover is seen on its own.
class DropRecorder : public Interactable {
  PLAYHOUSE_COMPONENT(DropRecorder)

 public:
  // Logs the object's name and not the component type, so a test with several props can tell which
  // one was dropped.
  void InteractedWith() override { g_calls.push_back("drop " + gameObject()->name); }
};

// An object on a thread: held in its rectangle while dragged.
class ThreadedBox : public Interactable, public ThreadAttachment {
  PLAYHOUSE_COMPONENT(ThreadedBox)

 public:
  // Logs like DropRecorder does; what matters in this type is the second base, whose thread and
  // limits the test fills in.
  void InteractedWith() override { g_calls.push_back("drop " + gameObject()->name); }
};

// The character bar's seam: counts the carried character's moves.
class BarSpy : public CharacterBarLink {
 public:
  void CarriedCharacterMoved() override { ++moves; }
  // The spy has no panel to offer; the test reads just the move count.
  Image* panelImage() const override { return nullptr; }
  int moves = 0;
};

// Adds to the room's own components instead of replacing them, so one fixture can load both the
// shared room and the inline scenes, as the cancelled-touch test does.
void RegisterMoverTestComponents(ComponentRegistry& registry) {
  core_room::RegisterRoomComponents(registry);
  registry.Add<StateChangerObject>();
  registry.Add<Emoji_Handler>();
  registry.Add<SingleAnimationScript>();
  registry.Add<LidHandler>();
  registry.Add<PlayDrumSoundScript>();
  registry.Add<ClockScript>();
  registry.Add<ObjectGenerator>();
  registry.Add<MaleClothesChangingScript>();
  registry.Add<DropRecorder>();
  registry.Add<ThreadedBox>();
}

// Keeps the room's world options and swaps in the wider registration, which covers the room's set
// as well.
TestWorldOptions MoverOptions() {
  TestWorldOptions o = core_room::RoomWorldOptions();
  o.registerComponents = &RegisterMoverTestComponents;
  return o;
}

// A camera at the origin (orthographic size 5: 17.8 × 10 on the test screen), a background
// 6 high (the drag band is y −3..3), the hub with the mover, the sound service, and `objects`.
std::string Scene(const std::string& objects) {
  // `objects` is spliced in after the last built-in object, so it must be one or more JSON objects
  // separated by commas, with no comma at either end. An empty string adds nothing, not even the
  // separator, and leaves valid JSON.
  return R"({ "objects": [
    { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
      "components": [{ "type": "Camera", "orthographicSize": 5 }] },
    { "name": "Background", "scale": [24, 6],
      "components": [{ "type": "SpriteRenderer", "sprite": "sprites/tile.svg", "sortingOrder": -100 }] },
    { "name": "Hub", "components": [
        { "type": "MainScript", "bgTransform": "Background" }, { "type": "ItemMover" } ] },
    { "name": "SoundManager", "components": [
        { "type": "SoundManager", "effectSource": "SoundManager/Effects", "loopSource": "SoundManager/Loop" } ],
      "children": [
        { "name": "Effects", "components": [{ "type": "AudioSource", "playOnAwake": false }] },
        { "name": "Loop", "components": [{ "type": "AudioSource", "loop": true, "playOnAwake": false }] } ] })" +
         (objects.empty() ? std::string() : ",\n" + objects) + "\n] }";
}

// A touchable 0.5 × 0.5 prop at (x, y) with the given components before its sort-order script,
// collider and sprite (order `order`).
std::string Prop(const std::string& name, float x, float y, const std::string& components, int order = 0) {
  // `components` follows the same form as a JSON list body: commas between entries, none at the
  // ends, and an empty string drops the separator too. The numbers go through std::to_string,
  // which writes six decimals, so 1.1f becomes 1.100000.
  return R"({ "name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", " + std::to_string(y) +
         R"(], "components": [ )" + components + (components.empty() ? "" : ", ") +
         R"({ "type": "SortOrderScript" }, { "type": "BoxCollider2D", "size": [0.5, 0.5] },
        { "type": "SpriteRenderer", "sprite": "sprites/item.svg", "sortingLayerName": "Default_Layer",
          "sortingOrder": )" + std::to_string(order) + " } ] }";
}

constexpr const char* kRecorder = R"({ "type": "DropRecorder" })";

class ItemMoverTest : public ::testing::Test {
 protected:
  // The world is built before the body runs, so anything logged while building it is wiped as well
  // and each test starts with an empty log.
  ItemMoverTest() : tw(MoverOptions()) {
    g_calls.clear();
    CameraController::stop = false;  // a static: a test that ends mid-drag leaves it set
  }

  // The extra frame lets Start run on the new objects. A test that must set a field before Start
  // therefore loads its scene itself. A failed assertion here leaves this helper, not the test
  // that called it.
  void Load(const std::string& objects) {
    ASSERT_TRUE(tw.LoadSceneJson(Scene(objects), "mover"));
    tw.StepFrames(1);
  }
  void LoadRoom() {
    ASSERT_TRUE(tw.LoadScene(core_room::kRoomScene));
    tw.StepFrames(1);
  }
  // Uses EXPECT because ASSERT cannot be used in a function that returns a value. A missing object
  // is reported with its path and comes back as null. Children are reached with slashes, as in
  // "Plate/P2".
  Transform* T(const std::string& path) {
    GameObject* o = tw.Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->transform() : nullptr;
  }
  // A finger that comes down at `at` and is seen by one frame.
  void Press(WorldPoint at) {
    tw.FingerDown(at);
    tw.StepFrames(1);
  }
  void MoveTo(WorldPoint to) {
    tw.FingerMoveTo(to);
    tw.StepFrames(1);
  }
  // One frame is shorter than the release wait, so on return the drop is still pending and the
  // object still selected. Tests step about 0.1 s more to see the release finished.
  void Lift() {
    tw.FingerUp();
    tw.StepFrames(1);
  }
  // Null when nothing is held; between a lift and its release it still gives the old object.
  GameObject* Selected() { return ItemMover::selectedItem.Get(); }

  TestWorld tw;
};

// The colliders are 0.5 wide, so A covers x 0.75 to 1.25 and B 0.85 to 1.35. The finger at 1.05 is
// inside both, which leaves the sorting order to decide.
TEST_F(ItemMoverTest, PicksTheObjectDrawnHighestAndTiesKeepTheFirstFound) {
  struct Case {
    const char* name;
    int orderA, orderB;  // A is created first
    const char* want;    // "" when nothing is picked
  };
  // The last two rows pin the limit as exclusive: at -100 neither prop is taken, while at -99 B
  // wins although A was created first.
  const Case cases[] = {
      {"B drawn higher", 3, 5, "B"},
      {"A drawn higher", 6, 2, "A"},
      {"equal orders keep the first collider", 4, 4, "A"},
      {"orders at -100 are never picked", -100, -100, ""},
      {"just above -100 is picked", -100, -99, "B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load(Prop("A", 1, 1, kRecorder, c.orderA) + ",\n" + Prop("B", 1.1f, 1, kRecorder, c.orderB));
    Press({1.05f, 1});
    GameObject* picked = Selected();
    EXPECT_EQ(picked ? picked->name : std::string(), c.want);
    Lift();
    // Lets the release finish, since a press made during it would be ignored and spoil the next
    // case.
    tw.StepSeconds(0.1f);
  }
}

// Each prop fails on a single condition. Bare is draggable and drawn at order 5 but has no
// SortOrderScript; Held has the script but its isAllowToDrag is false. The camera must stay
// unlocked in both cases, as nothing was lifted.
TEST_F(ItemMoverTest, ObjectsWithoutSortOrderScriptOrNotDraggableAreNotPicked) {
  Load(R"({ "name": "Bare", "position": [1, 1], "components": [ { "type": "DropRecorder" },
        { "type": "BoxCollider2D", "size": [0.5, 0.5] },
        { "type": "SpriteRenderer", "sprite": "sprites/item.svg", "sortingOrder": 5 } ] },)" +
       Prop("Held", -2, 1, R"({ "type": "DropRecorder", "isAllowToDrag": false })"));
  for (const WorldPoint at : {WorldPoint{1, 1}, WorldPoint{-2, 1}}) {
    Press(at);
    EXPECT_EQ(Selected(), nullptr);
    EXPECT_FALSE(CameraController::stop);
    Lift();
    tw.StepSeconds(0.1f);
  }
  EXPECT_TRUE(g_calls.empty());
}

// The prop also carries a DropRecorder, so it would be draggable without its activity. The log
// must hold the start and stop but no "drop Switch", and the position must not change although the
// finger travels to (-3, -2).
TEST_F(ItemMoverTest, APropWithAnActivityIsTappedNeverDragged) {
  Load(Prop("Switch", 1, 1, R"({ "type": "StateChangerObject" }, { "type": "DropRecorder" })"));
  tw.Drag(WorldPoint{1, 1}, WorldPoint{-3, -2}, 0.3f);
  tw.StepSeconds(0.1f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"start StateChangerObject", "stop StateChangerObject"}));
  EXPECT_FLOAT_EQ(T("Switch")->position().x, 1);
  EXPECT_FLOAT_EQ(T("Switch")->position().y, 1);
  EXPECT_EQ(Selected(), nullptr);
}

TEST_F(ItemMoverTest, StartAndStopFollowTheirOwnOrders) {
  struct Case {
    const char* name;
    const char* components;
    std::vector<std::string> want;
  };
  // In the rows with two components, the one expected to start is sometimes listed second:
  // ObjectGenerator comes before ClockScript, yet the clock starts. The choice thus follows the
  // mover's order of types, not the order of components on the object. The stop uses a different
  // order, so start and stop may reach different components.
  const Case cases[] = {
      {"a drum is stopped when its touch ends", R"({ "type": "PlayDrumSoundScript" })",
       {"start PlayDrumSoundScript", "stop PlayDrumSoundScript"}},
      {"a lid is not remembered", R"({ "type": "LidHandler" })", {"start LidHandler"}},
      {"started through the clock, stopped through the generator",
       R"({ "type": "ObjectGenerator" }, { "type": "ClockScript" })",
       {"start ClockScript", "stop ObjectGenerator"}},
      {"started through the emoji, stopped through the one-shot animation",
       R"({ "type": "SingleAnimationScript" }, { "type": "Emoji_Handler" })",
       {"start Emoji_Handler", "stop SingleAnimationScript"}},
      {"the one-shot animation first in the start order: nothing remembered",
       R"({ "type": "PlayDrumSoundScript" }, { "type": "SingleAnimationScript" })",
       {"start SingleAnimationScript"}},
      {"clothes before the emoji in the stop order",
       R"({ "type": "Emoji_Handler" }, { "type": "MaleClothesChangingScript" })",
       {"start Emoji_Handler", "stop MaleClothesChangingScript"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load(Prop("Prop", 1, 1, c.components));
    // Cleared after the load, so that neither the previous case nor anything logged while loading
    // counts towards this one.
    g_calls.clear();
    tw.Tap(WorldPoint{1, 1});
    tw.StepSeconds(0.1f);
    EXPECT_EQ(g_calls, c.want);
  }
}

TEST_F(ItemMoverTest, ATouchWithinTheReleaseIsIgnored) {
  Load(Prop("A", 1, 1, kRecorder) + ",\n" + Prop("B", -2, 1, kRecorder));
  Press({1, 1});
  ASSERT_EQ(Selected(), tw.Find("A"));
  Lift();  // the release routine waits 0.05 s
  // The second finger comes down two frames after A was let go, inside the 0.05 s wait. B must not
  // be lifted, which its unchanged sorting layer shows, and the end of this ignored touch must not
  // add a second drop.
  Press({-2, 1});
  EXPECT_EQ(Selected(), tw.Find("A"));  // still A's until its release runs
  EXPECT_EQ(tw.Find("B")->GetComponent<SpriteRenderer>()->sortingLayerName, "Default_Layer");
  EXPECT_TRUE(ItemMover::instance->stop);
  Lift();
  tw.StepSeconds(0.1f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"drop A"}));
  EXPECT_FALSE(ItemMover::instance->stop);

  Press({-2, 1});  // once released, a touch lifts again
  EXPECT_EQ(Selected(), tw.Find("B"));
}

// Here nothing is selected when the finger returns, so the press is accepted while the release of
// the empty touch is still waiting. That older release must not drop A or clear the locks of the
// new drag.
TEST_F(ItemMoverTest, AQuickPickUpAfterATouchOnNothingKeepsItsDragAndLocks) {
  Load(Prop("A", 1, 1, kRecorder));
  Press({-4, 2});  // empty space: the end still starts a release
  Lift();
  Press({1, 1});
  ASSERT_EQ(Selected(), tw.Find("A"));
  // Four times the release wait, so the release begun by the empty touch would have run by now if
  // it were still in force.
  tw.StepSeconds(0.2f);
  EXPECT_EQ(Selected(), tw.Find("A"));
  EXPECT_TRUE(CameraController::stop);
  EXPECT_TRUE(ItemMover::instance->stop);
  EXPECT_TRUE(g_calls.empty());
  Lift();
  tw.StepSeconds(0.1f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"drop A"}));
  EXPECT_FALSE(CameraController::stop);
}

TEST_F(ItemMoverTest, LiftingTakesTheObjectOutOfTheRoomOntoTheDragLayer) {
  LoadRoom();
  GameObject* bear = tw.Find("Bear");
  ASSERT_NE(bear, nullptr);
  Interactable* interactable = bear->GetComponent<Interactable>();
  std::vector<SpriteRenderer*> sprites;
  // The bear is drawn by two sprites. Both must change layer while keeping their own order
  // numbers, so that the parts still stack the same way among themselves.
  bear->GetComponentsInChildren(sprites, true);
  ASSERT_EQ(sprites.size(), 2u);
  std::vector<int> orders;
  for (SpriteRenderer* s : sprites) orders.push_back(s->sortingOrder);
  int downs = 0;
  int ends = 0;
  // Holds a pointer to a local count, so the handler object can stay small and be registered by
  // address. Removing a handler needs the same object and method that were added.
  struct Counter {
    int* n;
    void Hit() { ++*n; }
  } downCounter{&downs}, endCounter{&ends};
  interactable->OnTouchDown.Add(&downCounter, &Counter::Hit);
  interactable->OnTouchEnded.Add(&endCounter, &Counter::Hit);

  Press({-0.5f, -4});
  ASSERT_EQ(Selected(), bear);
  EXPECT_EQ(bear->transform()->parent(), nullptr);
  for (size_t i = 0; i < sprites.size(); ++i) {
    EXPECT_EQ(sprites[i]->sortingLayerName, "Drag_Layer");
    EXPECT_EQ(sprites[i]->sortingOrder, orders[i]);
  }
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(CameraController::stop);
  EXPECT_EQ(ItemMover::previousPosition.x, -0.5f);
  EXPECT_EQ(ItemMover::previousPosition.y, -4);

  Lift();
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(CameraController::stop);  // released with the drop, 0.05 s later
  tw.StepSeconds(0.1f);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(CameraController::stop);
  EXPECT_EQ(Selected(), nullptr);
  // The counters are locals, while the bear belongs to the fixture's world and outlives the test
  // body. The handlers are taken off before their targets go out of scope.
  interactable->OnTouchDown.Remove(&downCounter, &Counter::Hit);
  interactable->OnTouchEnded.Remove(&endCounter, &Counter::Hit);
}

// A call, a notification or the window losing the pointer takes the finger away: the input seam
// reports the touch as cancelled, and what it began ends as a lift would end it.
TEST_F(ItemMoverTest, ATouchTheSystemCancelsEndsAsALiftDoes) {
  LoadRoom();
  Press({-3.5f, -0.95f});
  ASSERT_EQ(Selected(), tw.Find("Cup"));
  MoveTo({-1, 2});
  tw.FingerCancel();
  tw.StepFrames(1);
  // The loop is already silent on the frame that sees the cancel, ahead of the delayed release
  // checked next.
  EXPECT_FALSE(tw.audio().IsPlaying("sounds/hold_loop.wav"));
  tw.StepSeconds(0.1f);
  EXPECT_EQ(Selected(), nullptr);
  EXPECT_FALSE(CameraController::stop);
  EXPECT_FALSE(ItemMover::instance->stop);
  tw.StepSeconds(0.6f);  // let go in mid-air: it falls to the floor
  EXPECT_NEAR(T("Cup")->position().y, -4.5f, 0.03f);
  EXPECT_EQ(tw.Find("Cup")->GetComponent<SpriteRenderer>()->sortingLayerName, "Default_Layer");

  // The same cancel for a tapped activity instead of a dragged object: the drum must receive its
  // stop, or it would stay started with no finger on it.
  Load(Prop("Drum", 1, 1, R"({ "type": "PlayDrumSoundScript" })"));
  g_calls.clear();
  Press({1, 1});
  tw.FingerCancel();
  tw.StepSeconds(0.1f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"start PlayDrumSoundScript", "stop PlayDrumSoundScript"}));
}

TEST_F(ItemMoverTest, PickUpSoundsPlayAndTheLoopStopsAtRelease) {
  LoadRoom();
  // Drops the events from loading the room, so the count of one below belongs to this pick-up.
  tw.audio().Clear();
  Press({-3.5f, -0.95f});
  ASSERT_EQ(Selected(), tw.Find("Cup"));
  EXPECT_EQ(tw.audio().Count(AudioEvent::OneShot, "sounds/pick.wav"), 1);
  EXPECT_TRUE(tw.audio().IsPlaying("sounds/hold_loop.wav"));
  Lift();
  // Checked after the single frame of the lift, so the loop ends with the touch and does not wait
  // for the drop.
  EXPECT_FALSE(tw.audio().IsPlaying("sounds/hold_loop.wav"));
}

TEST_F(ItemMoverTest, CharacterModeKeepsTheCameraLockAfterARelease) {
  LoadRoom();
  // Set once the room is already running, so the mode has to be honoured without reloading the
  // scene.
  tw.prefs().SetInt("CharacterMode", 1);
  tw.Drag(WorldPoint{-0.5f, -4}, WorldPoint{0.5f, -4}, 0.2f);
  tw.StepSeconds(0.1f);
  EXPECT_EQ(Selected(), nullptr);
  EXPECT_TRUE(CameraController::stop);
  EXPECT_FALSE(ItemMover::instance->stop);
  // In this mode the release leaves the lock set, and being static it would outlive the test.
  CameraController::stop = false;
}

// The Tray owns two placing areas, one of them on an inactive child, and both must be switched off
// while it is carried. The Kid is tagged as a character, so its hand stays able to take drops, and
// its toy, loaded as not draggable, becomes draggable on pick-up.
TEST_F(ItemMoverTest, OwnAreasTakeNoDropsWhileDraggedButACharactersDo) {
  Load(R"({ "name": "Tray", "position": [1, 1], "components": [ { "type": "DropRecorder" },
        { "type": "SortOrderScript" }, { "type": "BoxCollider2D", "size": [1, 0.5] },
        { "type": "SpriteRenderer", "sprite": "sprites/item.svg", "sortingOrder": 3 } ],
      "children": [
        { "name": "Slot", "position": [0, 0.5], "components": [
            { "type": "PlacingObjectData" }, { "type": "BoxCollider2D", "size": [0.4, 0.4] } ] },
        { "name": "Hidden", "active": false, "components": [
            { "type": "PlacingObjectData" }, { "type": "BoxCollider2D", "size": [0.4, 0.4] } ] } ] },
    { "name": "Kid", "tag": "Character", "position": [-3, -1], "components": [
        { "type": "CharacterManager" }, { "type": "SortOrderScript" }, { "type": "BoxCollider2D", "size": [1, 2] },
        { "type": "SpriteRenderer", "sprite": "sprites/item.svg", "sortingOrder": 3 } ],
      "children": [
        { "name": "Hand", "position": [0.6, 0.2], "components": [
            { "type": "PlacingObjectData" }, { "type": "BoxCollider2D", "size": [0.4, 0.4] } ] },
        { "name": "Toy", "position": [0.6, 0.2], "components": [
            { "type": "DropRecorder", "isAllowToDrag": false } ] } ] })");
  Collider2D* slot = tw.Find("Tray/Slot")->GetComponent<Collider2D>();
  Collider2D* hidden = tw.Find("Tray/Hidden")->GetComponent<Collider2D>();
  Collider2D* hand = tw.Find("Kid/Hand")->GetComponent<Collider2D>();

  Press({1, 0.9f});
  ASSERT_EQ(Selected(), tw.Find("Tray"));
  EXPECT_FALSE(slot->enabled());
  EXPECT_FALSE(hidden->enabled());
  Lift();
  // The lift alone does not bring the area back; it returns once the delayed release has run.
  EXPECT_FALSE(slot->enabled());
  tw.StepSeconds(0.1f);
  EXPECT_TRUE(slot->enabled());
  EXPECT_TRUE(hidden->enabled());

  Press({-3, -1.5f});
  ASSERT_EQ(Selected(), tw.Find("Kid"));
  EXPECT_TRUE(hand->enabled());
  EXPECT_TRUE(tw.Find("Kid/Toy")->GetComponent<Interactable>()->isAllowToDrag);
}

TEST_F(ItemMoverTest, ADraggedObjectGrowsAsItGoesLower) {
  Load(Prop("Box", 0, 0.5f, kRecorder));
  Press({0, 0.5f});
  ASSERT_EQ(Selected(), tw.Find("Box"));
  Transform* box = T("Box");
  struct Step {
    float y;
    float scale;
  };
  // The size goes from 0.4 at y 0 to 1 at y -2 in a straight line and stays constant beyond either
  // end. At y -1.5 three quarters of the way is covered, which gives 0.4 + 0.6 × 0.75 = 0.85.
  const Step steps[] = {{0.5f, 0.4f}, {0, 0.4f}, {-1, 0.7f}, {-1.5f, 0.85f}, {-2, 1}, {-3, 1}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.y);
    // The small x shift makes the first step a real movement, because its y equals the one the
    // finger was pressed at.
    MoveTo({0.01f, s.y});
    EXPECT_NEAR(box->position().y, s.y, 1e-3f);
    EXPECT_NEAR(box->localScale.x, s.scale, 1e-3f);
    EXPECT_NEAR(box->localScale.y, s.scale, 1e-3f);
    EXPECT_NEAR(box->localScale.z, s.scale, 1e-3f);
  }
  Lift();
  tw.StepSeconds(0.1f);
  EXPECT_NEAR(box->localScale.x, 1, 1e-3f);  // the recorder's drop keeps the size
}

TEST_F(ItemMoverTest, ScaleOfTheContentsOwnLimitsAndTheOffsetIsKept) {
  Load(Prop("Box", 0, 0.5f, kRecorder));
  // Fetched after the load, since the mover is part of the scene. The limits are set before the
  // press so that the whole drag uses them.
  ItemMover* mover = ItemMover::instance;
  mover->BottomYLimit = -4;
  mover->minScaling = 0.5f;
  mover->maxScaling = 1.5f;
  Press({0.2f, 0.4f});  // off-centre: the box keeps its offset to the finger
  // The box was 0.2 left of and 0.1 above the finger, so a finger at (1.2, -1.6) puts it at (1,
  // -1.5). The size follows the box and not the finger: 0.5 + 1.5 / 4 = 0.875, where the finger's
  // y would give 0.9.
  MoveTo({1.2f, -1.6f});
  Transform* box = T("Box");
  EXPECT_NEAR(box->position().x, 1, 1e-3f);
  EXPECT_NEAR(box->position().y, -1.5f, 1e-3f);
  EXPECT_NEAR(box->localScale.x, 0.5f + 1.0f * (1.5f / 4), 1e-3f);

  // The hub is merely a transform that nobody is dragging: the scaling can be applied to it
  // directly. At y -3 of -4 the result is 0.5 + 0.75 = 1.25.
  Transform* other = T("Hub");
  other->SetPosition({3, -3, 0});
  mover->ChangeMyScaleAccordingToWorld(other);
  EXPECT_NEAR(other->localScale.x, 0.5f + 1.0f * 0.75f, 1e-3f);
}

TEST_F(ItemMoverTest, ADraggedObjectStaysInTheBackgroundsBand) {
  Load(Prop("Box", 0, 2, kRecorder));
  Press({0, 2});
  // 4.8 is still on the screen, which reaches 5, but beyond the background's edge at 3. The limit
  // applies to the box's centre, with no allowance for its size, and x passes through unchanged.
  MoveTo({2, 4.8f});
  EXPECT_NEAR(T("Box")->position().y, 3, 1e-3f);
  EXPECT_NEAR(T("Box")->position().x, 2, 1e-3f);
  MoveTo({-2, -4.8f});
  EXPECT_NEAR(T("Box")->position().y, -3, 1e-3f);
  EXPECT_NEAR(T("Box")->position().x, -2, 1e-3f);
}

TEST_F(ItemMoverTest, AnAttacherIsHeldInItsRectangleAtZeroDepth) {
  Load(R"({ "name": "Thread", "components": [ { "type": "LineRenderer", "sortingLayerName": "Default_Layer" } ] },
    { "name": "Kite", "position": [0, 0, 0.5], "components": [ { "type": "ThreadedBox" },
        { "type": "SortOrderScript" }, { "type": "BoxCollider2D", "size": [0.5, 0.5] },
        { "type": "SpriteRenderer", "sprite": "sprites/item.svg" } ] })");
  // The component is found through its Interactable base, and the cast then gives access to the
  // thread and limits from the other base.
  auto* kite = dynamic_cast<ThreadedBox*>(tw.Find("Kite")->GetComponent<Interactable>());
  ASSERT_NE(kite, nullptr);
  kite->thread = tw.Find("Thread");
  kite->minX = -1;
  kite->maxX = 1.5f;
  kite->minY = -0.5f;
  kite->maxY = 1;
  Press({0, 0});
  // The thread is a separate object, yet its line must change layer together with the kite that
  // hangs on it.
  EXPECT_EQ(tw.Find("Thread")->GetComponent<LineRenderer>()->sortingLayerName, "Drag_Layer");
  struct Case {
    WorldPoint to;
    float x, y;
  };
  // Each axis is limited on its own: (4, 3) ends at (1.5, 1) and (-4, -2) at (-1, -0.5), while a
  // point inside the rectangle is kept. The kite starts at depth 0.5, so the zero depth checked
  // below comes from the drag.
  const Case cases[] = {{{4, 3}, 1.5f, 1}, {{-4, -2}, -1, -0.5f}, {{0.5f, 0.25f}, 0.5f, 0.25f}};
  for (const Case& c : cases) {
    MoveTo(c.to);
    const Vec3 p = T("Kite")->position();
    EXPECT_NEAR(p.x, c.x, 1e-3f);
    EXPECT_NEAR(p.y, c.y, 1e-3f);
    EXPECT_EQ(p.z, 0);
  }
}

TEST_F(ItemMoverTest, OnlyACarriedCharacterIsReportedToTheBar) {
  LoadRoom();
  // The spy is not handed to anything, so constructing it is all it takes for the mover's reports
  // to reach it.
  BarSpy bar;
  tw.Drag(WorldPoint{-0.5f, -4}, WorldPoint{0.5f, -3.5f}, 0.2f);
  tw.StepSeconds(0.1f);
  EXPECT_EQ(bar.moves, 0);
  tw.Drag(WorldPoint{2, -3}, WorldPoint{0, -2}, 0.2f);
  // The number of reports depends on how many frames fit into 0.2 s, so the test asks for several
  // and not for an exact count.
  EXPECT_GT(bar.moves, 5);
}

TEST_F(ItemMoverTest, PickingUpAnObjectMovingIntoAPointStopsTheMove) {
  LoadRoom();
  PlacingObjectData* plate = tw.Find("Plate")->GetComponent<PlacingObjectData>();
  int placed = 0;
  struct Counter {
    int* n;
    void Hit(Transform*) { ++*n; }
  } counter{&placed};
  plate->OnObjectPlaced.Add(&counter, &Counter::Hit);

  tw.Drag(WorldPoint{-2, -4}, WorldPoint{-5, -0.7f}, 0.3f);
  // About 0.05 s of the 0.25 s move has passed at this point, so the apple is still on its way. It
  // is already parented to the plate's point, which shows that the parent is set when the move
  // starts.
  tw.StepSeconds(0.1f);  // the release (0.05 s) and the start of the 0.25 s move
  Transform* apple = T("Apple");
  ASSERT_NE(apple->parent(), nullptr) << "the apple should be moving into a plate point";
  const Vec3 at = apple->position();
  Press({at.x, at.y});
  ASSERT_EQ(Selected(), tw.Find("Apple"));
  // Longer than what was left of the move. If the move were still running, the apple would have
  // drifted from the finger and the plate would have reported a placement.
  tw.StepSeconds(0.5f);
  EXPECT_EQ(placed, 0);
  EXPECT_NEAR(apple->position().x, at.x, 1e-4f);
  EXPECT_NEAR(apple->position().y, at.y, 1e-4f);
  EXPECT_EQ(apple->parent(), nullptr);
  // The stopped move is gone, not kept paused: taking objects back mid-move leaves nothing behind.
  EXPECT_EQ(tw.world().tweens().activeCount(), 0u);
  plate->OnObjectPlaced.Remove(&counter, &Counter::Hit);
}

TEST_F(ItemMoverTest, PickingUpAnObjectMovingIntoAHandLetsTheCharacterBeDraggedAgain) {
  LoadRoom();
  Interactable* kid = FindCharacterManager(tw.Find("Kid"));
  ASSERT_NE(kid, nullptr);
  // Dropped on the hand's outer edge, so the finger can take it again clear of the character, which
  // is drawn above it and not draggable while the move lasts.
  tw.Drag(WorldPoint{-2, -4}, WorldPoint{2.8f, -2.8f}, 0.3f);
  tw.StepSeconds(0.1f);
  Transform* apple = T("Apple");
  ASSERT_NE(apple->parent(), nullptr) << "the apple should be moving into the hand";
  EXPECT_FALSE(kid->isAllowToDrag);
  const Vec3 at = apple->position();
  // Guards the setup: the press lands 0.15 further right, so at x 2.6 or more, where the character
  // does not cover the apple.
  ASSERT_GT(at.x, 2.45f);
  Press({at.x + 0.15f, at.y});
  ASSERT_EQ(Selected(), tw.Find("Apple"));
  // The interrupted move will not reach its end, so the pick-up itself has to make the character
  // draggable again.
  EXPECT_TRUE(kid->isAllowToDrag);
}

TEST_F(ItemMoverTest, TakingAnObjectBackFromAnAreaStopsTheAreasLoopedSound) {
  // The plate hums while it holds something; it has no animator, and its hum must stop all the same.
  ASSERT_TRUE(tw.LoadScene(core_room::kRoomScene));
  PlacingObjectData* plate = tw.Find("Plate")->GetComponent<PlacingObjectData>();
  plate->isLoopType = true;  // before Start, which gives the plate its own source
  tw.StepFrames(1);
  ASSERT_NE(plate->myAudioSource.Get(), nullptr);

  tw.Drag(WorldPoint{-3.5f, -0.95f}, WorldPoint{-4.5f, -1.0f}, 0.3f);
  // Covers the release and the whole move, so the cup is resting in its point and the hum has
  // begun.
  tw.StepSeconds(0.5f);
  ASSERT_EQ(T("Cup")->parent(), T("Plate/P2"));
  EXPECT_TRUE(plate->myAudioSource->isPlaying());

  Press({-4.4f, -1.0f});
  ASSERT_EQ(Selected(), tw.Find("Cup"));
  EXPECT_FALSE(plate->myAudioSource->isPlaying());
  EXPECT_EQ(tw.Find("Cup")->GetComponent<Interactable>()->lastInteractedWithObject.Get(), nullptr);
  Lift();
}

// The room's bear has its own drop handling in place of the recorder, so this follows a drag
// through release and fall. The 0.6 s leaves time for both.
TEST_F(ItemMoverTest, ADropOnTheFloorGoesThroughTheRealResolution) {
  LoadRoom();
  tw.Drag(WorldPoint{-0.5f, -4}, WorldPoint{0.5f, -3.9f}, 0.3f);
  tw.StepSeconds(0.6f);
  GameObject* bear = tw.Find("Bear");
  EXPECT_EQ(Selected(), nullptr);
  EXPECT_NEAR(bear->transform()->position().x, 0.5f, 0.05f);
  EXPECT_EQ(bear->GetComponent<SpriteRenderer>()->sortingLayerName, "Default_Layer");
  EXPECT_TRUE(bear->GetComponent<Interactable>()->isOnGround);
}

TEST_F(ItemMoverTest, AHeldDragsFramesAllocateNothing) {
  Load(Prop("Box", 0, 0.5f, kRecorder));
  Press({0, 0.5f});
  ASSERT_EQ(Selected(), tw.Find("Box"));
  // A warm-up, so that buffers which grow on first use have done so before counting begins.
  for (int i = 0; i < 10; ++i) MoveTo({0.1f * static_cast<float>(i), -0.1f * static_cast<float>(i)});
  size_t allocations = 0;
  {
    // The counter lives in its own block, which keeps the assertions outside the counted stretch.
    // The counted moves cross y -1 to 0, where the size changes, so scaling is included as well as
    // movement.
    CountAllocations count;
    for (int i = 0; i < 30; ++i) {
      tw.FingerMoveTo(WorldPoint{1 - 0.05f * static_cast<float>(i), -1 + 0.05f * static_cast<float>(i)});
      tw.StepFrames(1);
    }
    allocations = count.count();
  }
  EXPECT_EQ(allocations, 0u);
  // Shows that the counted frames really dragged the box: the last step, i = 29, puts the finger
  // at x -0.45.
  EXPECT_NEAR(T("Box")->position().x, 1 - 0.05f * 29, 1e-3f);
}

TEST_F(ItemMoverTest, TheMoverListensOnlyWhileActive) {
  Load(Prop("A", 1, 1, kRecorder));
  ItemMover* mover = ItemMover::instance;
  mover->SetEnabled(false);
  Press({1, 1});
  EXPECT_EQ(Selected(), nullptr);
  Lift();
  // Waiting after the mover is enabled again makes sure the next press is a fresh touch and not
  // one caught up in the earlier lift.
  mover->SetEnabled(true);
  tw.StepSeconds(0.1f);
  Press({1, 1});
  EXPECT_EQ(Selected(), tw.Find("A"));
}

// A looping clip without tracks: enough for an animator to have a state named `name`.
AssetRef<AnimationClip> Clip(const std::string& name) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  clip->length = 1;
  clip->loop = true;
  AssetRef<AnimationClip> ref;
  ref.Assign("anims/" + name + ".anim.json", clip);
  return ref;
}

Animator* AnimatorWith(GameObject* object, const std::string& clip) {
  Animator* animator = object->GetComponent<Animator>();
  EXPECT_NE(animator, nullptr) << object->name;
  // The wanted clip goes first, because the pick-up is expected to start the first one. The second
  // gives the animator another state it could wrongly show. Call this after the load and before
  // the press, as the scenes name no clips.
  if (animator) animator->controller = {Clip(clip), Clip("other")};
  return animator;
}

TEST_F(ItemMoverTest, PickUpRestartsTheAnimationsAndReleaseStopsTheObjectsOwn) {
  constexpr const char* kAnimated = R"({ "type": "DropRecorder" }, { "type": "Animator", "playOnStart": false, "enabled": false })";
  Load(Prop("Puppy", 1, 1, kAnimated) + ",\n" + Prop("Still", -2, 1, R"({ "type": "DropRecorder", "isAllowToChangeAnimation": false },
        { "type": "Animator", "playOnStart": false, "enabled": false })") +
       R"(, { "name": "Basket", "position": [4, -2], "components": [ { "type": "PlacingObjectData" },
        { "type": "Animator", "playOnStart": false }, { "type": "BoxCollider2D", "size": [1, 1] } ] })");
  Animator* puppy = AnimatorWith(tw.Find("Puppy"), "wiggle");
  Animator* still = AnimatorWith(tw.Find("Still"), "wiggle");
  Animator* basket = AnimatorWith(tw.Find("Basket"), "bounce");
  Interactable* puppyInteractable = tw.Find("Puppy")->GetComponent<Interactable>();
  // Linked by hand, because a DropRecorder's drop records a name and nothing else, so no real drop
  // could set it. The pick-up must restart the basket's animation through this link and then clear
  // it.
  puppyInteractable->lastInteractedWithObject = tw.Find("Basket");

  Press({1, 1});
  ASSERT_EQ(Selected(), tw.Find("Puppy"));
  EXPECT_TRUE(puppy->enabled());
  EXPECT_EQ(puppy->currentState(), "wiggle");
  EXPECT_EQ(basket->currentState(), "bounce");
  EXPECT_EQ(puppyInteractable->lastInteractedWithObject.Get(), nullptr);
  Lift();
  EXPECT_FALSE(puppy->enabled());
  tw.StepSeconds(0.1f);

  Press({-2, 1});
  ASSERT_EQ(Selected(), tw.Find("Still"));
  // With isAllowToChangeAnimation false the animator is left as loaded: disabled and without a
  // current state.
  EXPECT_FALSE(still->enabled());
  EXPECT_EQ(still->currentState(), "");
}

// Differs from the puppy above in its Character tag: the pick-up starts the animation in the same
// way, but the release must leave it running.
TEST_F(ItemMoverTest, ACarriedCharactersAnimatorKeepsRunningAfterRelease) {
  Load(R"({ "name": "Kid", "tag": "Character", "position": [1, 1], "components": [
        { "type": "DropRecorder" }, { "type": "Animator", "playOnStart": false, "enabled": false },
        { "type": "SortOrderScript" }, { "type": "BoxCollider2D", "size": [1, 1] },
        { "type": "SpriteRenderer", "sprite": "sprites/item.svg" } ] })");
  Animator* kid = AnimatorWith(tw.Find("Kid"), "walk");
  Press({1, 1});
  ASSERT_EQ(Selected(), tw.Find("Kid"));
  Lift();
  tw.StepSeconds(0.1f);
  EXPECT_TRUE(kid->enabled());
  EXPECT_EQ(kid->currentState(), "walk");
}

TEST_F(ItemMoverTest, TheMoverHidesTheBannersOnlyWhenAnAdLayerIsPresent) {
  using Calls = std::vector<std::string>;
  // Presence is set before each load because the calls are made as the scene starts. The first
  // load must leave the record empty, so the two calls compared at the end belong to the second.
  tw.ads().SetPresent(false);
  Load("");
  EXPECT_EQ(tw.ads().Calls(), Calls{});
  tw.ads().SetPresent(true);
  Load("");
  EXPECT_EQ(tw.ads().Calls(), (Calls{"HideBanner", "HideCustomBanner"}));
}

}  // namespace mover_test
