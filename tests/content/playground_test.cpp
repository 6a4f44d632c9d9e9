// The shipped playground room, played headless through the finger: it opens cleanly, and a cup, a
// banana, a ball and the pop-up button do what a child expects of them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_registry.h"
#include "core/camera_controller.h"
#include "core/enable_disable_items.h"
#include "core/interactable.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/test_world.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace {

TestWorldOptions GameOptions() {
  TestWorldOptions o;
  o.registerComponents = &RegisterGameComponents;
  return o;
}

// Opens the room and lets its first frames run (Start, the first depth sort).
void OpenPlayground(TestWorld& tw) {
  ASSERT_TRUE(tw.LoadScene("playground")) << tw.loadErrors();
  tw.StepFrames(3);
}

Vec2 CentreOf(GameObject* uiObject) {
  const Rect r = uiObject->GetComponent<RectTransform>()->screenRect();
  return {r.x + r.width / 2, r.y + r.height / 2};
}

std::string ParentName(GameObject* go) {
  Transform* parent = go->transform()->parent();
  return parent ? parent->gameObject()->name : std::string("(none)");
}

// Fingers go on the middle of a standing thing, above its pivot at its feet.
WorldPoint Above(GameObject* go, float up) {
  const Vec3 p = go->transform()->position();
  return {p.x, p.y + up};
}

TEST(PlaygroundTest, OpensWithoutErrorsOrWarnings) {
  TestWorld tw(GameOptions());
  OpenPlayground(tw);
  tw.StepSeconds(0.5f);
  for (const LogLine& line : tw.log().Lines()) EXPECT_EQ(line.level, LogLevel::Info) << line.text;
  // Every draggable the blocker knows is really a draggable, and starts draggable.
  auto* blocker = tw.Find("Hub")->GetComponent<EnableDisableItems>();
  ASSERT_NE(blocker, nullptr);
  ASSERT_FALSE(blocker->dragObject.empty());
  for (const Ref<GameObject>& item : blocker->dragObject) {
    ASSERT_NE(item.Get(), nullptr);
    auto* interactable = item.Get()->GetComponent<Interactable>();
    ASSERT_NE(interactable, nullptr) << item.Get()->name;
    EXPECT_TRUE(interactable->isAllowToDrag) << item.Get()->name;
  }
}

TEST(PlaygroundTest, ACupLetGoOverAPlateSettlesInItsPointOnDefault) {
  TestWorld tw(GameOptions());
  OpenPlayground(tw);
  GameObject* cup = tw.Find("Cup Coral");
  GameObject* plate = tw.Find("Plate Coral");
  ASSERT_NE(cup, nullptr);
  ASSERT_NE(plate, nullptr);

  tw.Drag(Above(cup, 0.6f), Above(plate, 0.6f), 0.5f);
  tw.StepSeconds(0.6f);  // the 0.05 s release, then the 0.25 s move into the point

  EXPECT_EQ(cup->transform()->parent(), tw.Find("Plate Coral/Point")->transform()) << ParentName(cup);
  const Vec3 point = tw.Find("Plate Coral/Point")->transform()->position();
  EXPECT_NEAR(cup->transform()->position().x, point.x, 0.01f);
  EXPECT_NEAR(cup->transform()->position().y, point.y, 0.01f);
  auto* sprite = cup->GetComponent<SpriteRenderer>();
  EXPECT_EQ(sprite->sortingLayerName, "Default");
  // One above the plate's own art, so the cup is drawn standing on it.
  EXPECT_EQ(sprite->sortingOrder, tw.Find("Plate Coral/Art")->GetComponent<SpriteRenderer>()->sortingOrder + 1);
  EXPECT_FALSE(cup->GetComponent<Interactable>()->isOnGround);
  EXPECT_EQ(tw.audio().Count(AudioEvent::OneShot, "sounds/rooms/playground/pick.wav"), 1);
  EXPECT_EQ(tw.audio().Count(AudioEvent::OneShot, "sounds/rooms/playground/place_plate.wav"), 1);
}

TEST(PlaygroundTest, ABananaLetGoInMidAirFallsOntoTheFloor) {
  TestWorld tw(GameOptions());
  OpenPlayground(tw);
  GameObject* banana = tw.Find("Banana");
  ASSERT_NE(banana, nullptr);
  const float floorY = tw.Find("Floor")->transform()->position().y;

  // Up into the empty air between the helper's hand and the balloon.
  tw.Drag(Above(banana, 0.5f), WorldPoint{3.0f, 1.5f}, 0.5f);
  tw.StepSeconds(0.2f);
  const float midFall = banana->transform()->position().y;
  EXPECT_GT(midFall, floorY + 0.5f) << "it falls over half a second, not at once";
  tw.StepSeconds(0.6f);

  EXPECT_NEAR(banana->transform()->position().y, floorY, 0.01f);
  EXPECT_NEAR(banana->transform()->position().x, 3.0f, 0.01f);
  EXPECT_EQ(banana->transform()->parent(), nullptr) << ParentName(banana);
  EXPECT_TRUE(banana->GetComponent<Interactable>()->isOnGround);
  EXPECT_EQ(banana->GetComponent<SpriteRenderer>()->sortingLayerName, "Default_Layer");
}

// The table's ground is its top and nothing else: a thing let go on it stands there, one let go
// above it falls onto it, and one let go in front of it, or in the air beside its end at its
// height, falls to the floor instead of hanging there. The ball takes no plate or tray, so it can
// stand on the table among them; the cup would go into them.
TEST(PlaygroundTest, OnlyTheTablesTopHoldsWhatIsLetGoThere) {
  struct Case {
    const char* what;
    const char* thing;
    Vec2 releaseAt;  // where its feet are let go
    bool endsOnTable;
  };
  const Case cases[] = {
      {"the cup in front of the table", "Cup Coral", {-3.2f, -1.7f}, false},
      {"the cup in front of the table's top board", "Cup Coral", {-6.0f, -1.45f}, false},
      {"the cup in the air beside the table's end", "Cup Coral", {-1.3f, -1.0f}, false},
      {"the ball on the table's top", "Ball", {-5.2f, -1.0f}, true},
      {"the ball above the table", "Ball", {-5.2f, 1.0f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestWorld tw(GameOptions());
    OpenPlayground(tw);
    GameObject* thing = tw.Find(c.thing);
    ASSERT_NE(thing, nullptr);
    const float tableY = tw.Find("Table")->transform()->position().y;
    const float floorY = tw.Find("Floor")->transform()->position().y;

    tw.Drag(Above(thing, 0.6f), WorldPoint{c.releaseAt.x, c.releaseAt.y + 0.6f}, 0.5f);
    tw.StepSeconds(0.8f);  // the 0.05 s release, then a fall of 0.5 s

    EXPECT_EQ(thing->transform()->parent(), nullptr) << ParentName(thing);
    EXPECT_TRUE(thing->GetComponent<Interactable>()->isOnGround);
    EXPECT_NEAR(thing->transform()->position().x, c.releaseAt.x, 0.02f);
    const float y = thing->transform()->position().y;
    if (c.endsOnTable) {
      EXPECT_NEAR(y, c.releaseAt.y < tableY ? c.releaseAt.y : tableY, 0.02f) << "on the table";
    } else {
      EXPECT_NEAR(y, floorY, 0.02f) << "on the floor";
    }
  }
}

TEST(PlaygroundTest, TheBinSwallowsABallAndGivesItBackWhereItStarted) {
  TestWorld tw(GameOptions());
  OpenPlayground(tw);
  GameObject* ball = tw.Find("Ball");
  GameObject* bin = tw.Find("Trash");
  ASSERT_NE(ball, nullptr);
  ASSERT_NE(bin, nullptr);
  const Vec3 start = ball->transform()->position();
  tw.SetCameraPosition(Vec2{4.1f, 0});  // the bin stands at the room's right end
  tw.StepFrames(1);

  tw.Drag(Above(ball, 0.6f), Above(bin, 1.0f), 0.5f);
  tw.StepSeconds(0.15f);  // into the swallow
  EXPECT_EQ(ball->transform()->parent(), tw.Find("Trash/Mouth")->transform()) << ParentName(ball);
  EXPECT_LT(ball->transform()->localScale.x, 0.9f) << "it shrinks into the bin";
  EXPECT_EQ(tw.audio().Count(AudioEvent::OneShot, "sounds/rooms/playground/swallow.wav"), 1);

  tw.StepSeconds(0.5f);
  EXPECT_EQ(ball->transform()->parent(), nullptr) << ParentName(ball);
  EXPECT_NEAR(ball->transform()->position().x, start.x, 0.01f);
  EXPECT_NEAR(ball->transform()->position().y, start.y, 0.01f);
  EXPECT_NEAR(ball->transform()->localScale.x, 1.0f, 0.001f);
  EXPECT_TRUE(ball->GetComponent<Interactable>()->isOnGround);
  EXPECT_TRUE(ball->GetComponent<Interactable>()->isAllowToDrag);
}

TEST(PlaygroundTest, ThePopUpButtonBlocksTheRoomUntilItsCloseButton) {
  TestWorld tw(GameOptions());
  OpenPlayground(tw);
  GameObject* cup = tw.Find("Cup Coral");
  GameObject* panel = tw.Find("Canvas/Popup/Panel");
  auto* blocker = tw.Find("Hub")->GetComponent<EnableDisableItems>();
  ASSERT_NE(panel, nullptr);
  ASSERT_FALSE(panel->activeSelf());
  const Vec3 cupStart = cup->transform()->position();

  const Vec2 open = CentreOf(tw.Find("Canvas/Pause Button"));
  tw.Tap(ScreenPoint{open.x, open.y});
  EXPECT_TRUE(panel->activeInHierarchy());
  for (const Ref<GameObject>& item : blocker->dragObject)
    EXPECT_FALSE(item.Get()->GetComponent<Interactable>()->isAllowToDrag) << item.Get()->name;
  EXPECT_FALSE(tw.Find("Canvas/Pause Button")->GetComponent<Button>()->interactable);
  EXPECT_FALSE(tw.Find("Main Camera")->GetComponent<CameraController>()->enabled());
  EXPECT_EQ(tw.audio().Count(AudioEvent::Play, "Click"), 1);

  // A drag on the cup now moves nothing.
  tw.Drag(Above(cup, 0.6f), WorldPoint{1.5f, 1.0f}, 0.4f);
  tw.StepSeconds(0.7f);
  EXPECT_NEAR(cup->transform()->position().x, cupStart.x, 0.001f);
  EXPECT_NEAR(cup->transform()->position().y, cupStart.y, 0.001f);

  const Vec2 close = CentreOf(tw.Find("Canvas/Popup/Panel/Close Button"));
  tw.Tap(ScreenPoint{close.x, close.y});
  EXPECT_FALSE(panel->activeSelf());
  for (const Ref<GameObject>& item : blocker->dragObject)
    EXPECT_TRUE(item.Get()->GetComponent<Interactable>()->isAllowToDrag) << item.Get()->name;
  EXPECT_TRUE(tw.Find("Canvas/Pause Button")->GetComponent<Button>()->interactable);
  EXPECT_EQ(tw.audio().Count(AudioEvent::Play, "Click"), 2);

  // And the same drag now carries the cup into the helper's hand.
  tw.Drag(Above(cup, 0.6f), Above(tw.Find("Helper Hand/Palm"), 0.6f), 0.4f);
  tw.StepSeconds(0.6f);
  EXPECT_EQ(cup->transform()->parent(), tw.Find("Helper Hand/Palm")->transform()) << ParentName(cup);
}

}  // namespace

namespace {

// The lamp on the table is a real switch: a tap on its shade lights it with a click, the next puts
// it out, and while the pop-up card is open it does not answer.
TEST(PlaygroundTest, TheLampSwitchesOnAndOffAndTheCardBlocksIt) {
  TestWorld tw(GameOptions());
  OpenPlayground(tw);
  GameObject* light = tw.Find("Lamp/Light");
  ASSERT_NE(light, nullptr);
  ASSERT_FALSE(light->activeSelf());
  const WorldPoint shade = Above(tw.Find("Lamp"), 1.3f);
  const char* click = "sounds/rooms/playground/lamp_switch.wav";

  tw.Tap(shade);
  tw.StepFrames(2);
  EXPECT_TRUE(light->activeSelf()) << "a tap lights the lamp";
  EXPECT_EQ(tw.audio().Count(AudioEvent::OneShot, click), 1);
  tw.Tap(shade);
  tw.StepFrames(2);
  EXPECT_FALSE(light->activeSelf()) << "the next puts it out";

  const Vec2 open = CentreOf(tw.Find("Canvas/Pause Button"));
  tw.Tap(ScreenPoint{open.x, open.y});
  ASSERT_TRUE(tw.Find("Canvas/Popup/Panel")->activeInHierarchy());
  tw.Tap(shade);
  tw.StepFrames(2);
  EXPECT_FALSE(light->activeSelf()) << "the card blocks the lamp";
  EXPECT_EQ(tw.audio().Count(AudioEvent::OneShot, click), 1);
}

}  // namespace
