#include "core/camera_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>

#include "core/camera_controller1.h"
#include "core/core_registry.h"
#include "core/main_script.h"
#include "platform/animation/animator.h"
#include "platform/device/headless_device_services.h"
#include "platform/input/input.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/script/script_runner.h"
#include "platform/testing/test_world.h"
#include "platform/ui/button.h"
#include "support/allocation_counter.h"

namespace {

// The room camera over a background of `width` × 10 units centred at (`x`, 0), with the input hub
// pointing at it and a button in the bottom-left corner of the screen.
std::string RoomScene(float x, float width) {
  return R"({
  "objects": [
    { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
      "components": [{ "type": "Camera", "orthographicSize": 5 }, { "type": "CameraController" }] },
    { "name": "Background", "position": [)" + std::to_string(x) + R"(, 0], "scale": [)" + std::to_string(width) + R"(, 10],
      "components": [{ "type": "SpriteRenderer", "sprite": "hub_camera_tile.svg" }] },
    { "name": "Hub", "components": [{ "type": "MainScript", "bgTransform": "Background" }] },
    { "name": "EventSystem", "components": [{ "type": "EventSystem" }] },
    { "name": "Canvas", "components": [{ "type": "RectTransform" }, { "type": "Canvas" }],
      "children": [
        { "name": "Button", "components": [
            { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
              "anchoredPosition": [0, 0], "sizeDelta": [200, 100] },
            { "type": "Image" }, { "type": "Button" } ] } ] }
  ]
})";
}

// The touring camera over a 30 × 20 background: a "Tour" button that starts the tour, and a
// "Play" button whose button, collider and animator start disabled.
constexpr const char* kTourScene = R"({
  "objects": [
    { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
      "components": [{ "type": "Camera", "orthographicSize": 5 },
                     { "type": "CameraController1", "bg": "Background", "myButtons": ["Canvas/Play"] }] },
    { "name": "Background", "scale": [30, 20],
      "components": [{ "type": "SpriteRenderer", "sprite": "hub_camera_tile.svg" }] },
    { "name": "EventSystem", "components": [{ "type": "EventSystem" }] },
    { "name": "Canvas", "components": [{ "type": "RectTransform" }, { "type": "Canvas" }],
      "children": [
        { "name": "Tour", "components": [
            { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
              "anchoredPosition": [0, 0], "sizeDelta": [200, 100] },
            { "type": "Image" },
            { "type": "Button", "onClickTargets": ["Main Camera#CameraController1"], "onClickMethods": ["CameraAnimation"] } ] },
        { "name": "Play", "components": [
            { "type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
              "anchoredPosition": [0, 0], "sizeDelta": [200, 100] },
            { "type": "Image" },
            { "type": "Button", "enabled": false },
            { "type": "BoxCollider2D", "enabled": false },
            { "type": "Animator", "enabled": false } ] } ] }
  ]
})";

// The touring camera in a room: the template's CameraController switched off, the input hub and
// the item mover, and a ball to carry in the middle of the view.
constexpr const char* kCarryScene = R"({
  "objects": [
    { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
      "components": [{ "type": "Camera", "orthographicSize": 5 },
                     { "type": "CameraController", "enabled": false },
                     { "type": "CameraController1", "bg": "Background" }] },
    { "name": "Background", "scale": [30, 20],
      "components": [{ "type": "SpriteRenderer", "sprite": "hub_camera_tile.svg", "sortingOrder": -100 }] },
    { "name": "Hub", "components": [{ "type": "MainScript", "bgTransform": "Background" }, { "type": "ItemMover" }] },
    { "name": "EventSystem", "components": [{ "type": "EventSystem" }] },
    { "name": "Ball", "position": [0, 0],
      "components": [{ "type": "Interactable", "initSortingLayer": "Default_Layer" }, { "type": "SortOrderScript" },
                     { "type": "BoxCollider2D", "size": [1.2, 1.2] },
                     { "type": "SpriteRenderer", "sprite": "hub_camera_tile.svg", "sortingLayerName": "Default_Layer" }] }
  ]
})";

// 960 × 540 pixels at orthographic size 5: 54 pixels a world unit, the view 17.78 units wide.
constexpr float kPixelsPerUnit = 54;
constexpr ScreenPoint kCentre{480, 270};
constexpr ScreenPoint kOnButton{40, 30};

TestWorldOptions CameraOptions() {
  TestWorldOptions o;
  o.registerComponents = &RegisterCoreComponents;
  o.assetsDir = PLAYHOUSE_TEST_DATA "/core/hub_camera";
  return o;
}

struct Room {
  explicit Room(const std::string& scene, int width = 960, int height = 540) {
    CameraController::stop = false;
    CameraController1::stop = false;
    tw.device().SetScreenSize(width, height);
    EXPECT_TRUE(tw.LoadSceneJson(scene, "Camera Room"));
    camera = tw.Find("Main Camera")->transform();
    tw.StepFrames(1);
  }
  ~Room() {
    CameraController::stop = false;
    CameraController1::stop = false;
  }
  Vec3 at() const { return camera->position(); }

  TestWorld tw{CameraOptions()};
  Transform* camera = nullptr;
};

TEST(CameraControllerTest, AScriptCheckingTheControllerLeavesTheRoomItsOwn) {
  // A script's expectation holds its expected value in a scratch copy of the component; the room's
  // code (the item mover, the blocker) must still reach the live controller through `instance`.
  Room room(RoomScene(0, 30));
  CameraController* live = CameraController::instance;
  ASSERT_EQ(live, room.tw.Find("Main Camera")->GetComponent<CameraController>());
  ScriptRunner runner(room.tw);
  const ScriptResult r = runner.RunText(
      "expect Main Camera#CameraController enabled true\n"
      "wait-frames 1\n"
      "expect Main Camera#CameraController1 enabled true\n",
      "check.txt");
  EXPECT_EQ(CameraController::instance, live);
  EXPECT_EQ(CameraController1::instance, nullptr) << "a room without one has none, checked or not";
  EXPECT_FALSE(r.passed) << "the room has no CameraController1 to check";
}

TEST(CameraControllerTest, TheLimitsKeepTheViewInsideTheBackground) {
  struct Case {
    const char* name;
    float bgX, bgWidth;
    int screenWidth, screenHeight;
    float min, max;
  };
  const Case cases[] = {
      {"20 wide at 960 x 540", 0, 20, 960, 540, -1.1111f, 1.1111f},
      {"off centre", 5, 20, 960, 540, 3.8889f, 6.1111f},
      {"a 4:3 screen shows less width", 0, 20, 1024, 768, -3.3333f, 3.3333f},
      {"narrower than the view: the limits cross", 0, 10, 960, 540, 3.8889f, -3.8889f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Room room(RoomScene(c.bgX, c.bgWidth), c.screenWidth, c.screenHeight);
    CameraController* cc = CameraController::instance;
    ASSERT_NE(cc, nullptr);
    EXPECT_NEAR(cc->minimum_CameraX, c.min, 1e-3);
    EXPECT_NEAR(cc->maximum_CameraX, c.max, 1e-3);
  }
}

TEST(CameraControllerTest, APanKeepsTheBackgroundUnderTheFingerUntilAnEdge) {
  Room room(RoomScene(0, 20));
  room.tw.FingerDown(kCentre);
  room.tw.StepFrames(1);
  room.tw.FingerMoveTo(ScreenPoint{kCentre.x - kPixelsPerUnit, kCentre.y + 40});
  room.tw.StepFrames(1);
  EXPECT_NEAR(room.at().x, 1, 1e-4);  // one unit left under the finger: the camera one unit right
  EXPECT_FLOAT_EQ(room.at().y, 0);    // only sideways
  EXPECT_FLOAT_EQ(room.at().z, -10);

  room.tw.FingerMoveTo(ScreenPoint{0, kCentre.y});  // half the screen: half the view, past the edge
  room.tw.StepFrames(1);
  EXPECT_NEAR(room.at().x, 1.1111f, 1e-3);
  room.tw.FingerMoveTo(ScreenPoint{960, kCentre.y});
  room.tw.StepFrames(1);
  EXPECT_NEAR(room.at().x, -1.1111f, 1e-3);
  room.tw.FingerUp();
  room.tw.StepFrames(1);
  EXPECT_FALSE(CameraController::instance->onTouchMove);

  // A new pan starts from where the camera is.
  room.tw.Drag(kCentre, ScreenPoint{kCentre.x - kPixelsPerUnit, kCentre.y}, 0.2f);
  EXPECT_NEAR(room.at().x, -0.1111f, 1e-3);
}

TEST(CameraControllerTest, ANewRoomStartsUnlockedWhateverTheLastOneLeft) {
  CameraController::stop = true;  // the last room was left in the middle of a drag
  TestWorld tw{CameraOptions()};
  tw.device().SetScreenSize(960, 540);
  ASSERT_TRUE(tw.LoadSceneJson(RoomScene(0, 20), "Camera Room"));
  tw.StepFrames(1);
  EXPECT_FALSE(CameraController::stop);
  tw.Drag(kCentre, ScreenPoint{kCentre.x - kPixelsPerUnit, kCentre.y}, 0.2f);
  EXPECT_NEAR(tw.Find("Main Camera")->transform()->position().x, 1, 1e-3);
}

TEST(CameraControllerTest, ANarrowBackgroundPinsTheCameraToALimit) {
  Room room(RoomScene(0, 10));
  room.tw.Drag(kCentre, ScreenPoint{kCentre.x + 5, kCentre.y}, 0.1f);
  // The lower limit (3.89) is above the upper one (-3.89): the camera stays on one of them.
  EXPECT_NEAR(room.at().x, 3.8889f, 1e-3);
}

// Whatever the screen, the camera shows nothing past the background's edges: past them the renderer
// draws bars (what a screen wider than the room, beyond about 2.6:1, sees).
TEST(CameraControllerTest, TheCameraShowsNothingPastTheBackgroundsEdges) {
  struct Case { const char* name; float bgX, bgWidth; int screenWidth, screenHeight; };
  const Case cases[] = {{"a room wider than the view", 0, 20, 960, 540},
                        {"off centre", 5, 20, 960, 540},
                        {"a room narrower than the view", 0, 10, 960, 540},
                        {"a 26-wide room on a 32:9 screen", 0, 26, 3200, 900}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Room room(RoomScene(c.bgX, c.bgWidth), c.screenWidth, c.screenHeight);
    const Camera* camera = room.camera->gameObject()->GetComponent<Camera>();
    ASSERT_TRUE(camera->hasShownLimit());
    EXPECT_NEAR(camera->shownLeft(), c.bgX - c.bgWidth / 2, 1e-3);
    EXPECT_NEAR(camera->shownRight(), c.bgX + c.bgWidth / 2, 1e-3);
  }
}

TEST(CameraControllerTest, NoPanStartsOnAButton) {
  Room room(RoomScene(0, 20));
  room.tw.Drag(kOnButton, ScreenPoint{kOnButton.x + 300, kOnButton.y}, 0.2f);
  EXPECT_FLOAT_EQ(room.at().x, 0);
}

TEST(CameraControllerTest, TheLockFreezesThePanAndReleasingItResumesFromThePansStart) {
  {
    SCOPED_TRACE("locked before the finger comes down");
    Room room(RoomScene(0, 20));
    CameraController::stop = true;
    room.tw.Drag(kCentre, ScreenPoint{kCentre.x - kPixelsPerUnit, kCentre.y}, 0.2f);
    EXPECT_FLOAT_EQ(room.at().x, 0);
    CameraController::stop = false;
  }
  {
    SCOPED_TRACE("locked mid-pan, as a drag of an object does");
    Room room(RoomScene(0, 20));
    room.tw.FingerDown(kCentre);
    room.tw.StepFrames(1);
    room.tw.FingerMoveTo(ScreenPoint{kCentre.x - kPixelsPerUnit * 0.5f, kCentre.y});
    room.tw.StepFrames(1);
    EXPECT_NEAR(room.at().x, 0.5f, 1e-4);

    CameraController::stop = true;
    room.tw.FingerMoveTo(ScreenPoint{kCentre.x + kPixelsPerUnit * 0.5f, kCentre.y});
    room.tw.StepFrames(3);
    EXPECT_NEAR(room.at().x, 0.5f, 1e-4);  // frozen where it was

    // Unlocked with the finger still down: the pan's start points still hold, so the camera jumps
    // to where the finger's whole movement (half a unit right) puts it.
    CameraController::stop = false;
    room.tw.StepFrames(1);
    EXPECT_NEAR(room.at().x, -0.5f, 1e-4);
    room.tw.FingerUp();
    room.tw.StepFrames(1);
  }
}

TEST(CameraControllerTest, ADisabledControllerDoesNotPan) {
  Room room(RoomScene(0, 20));
  CameraController::instance->SetEnabled(false);  // as the interaction blocker does under a pop-up
  room.tw.Drag(kCentre, ScreenPoint{kCentre.x - kPixelsPerUnit, kCentre.y}, 0.2f);
  EXPECT_FLOAT_EQ(room.at().x, 0);
}

TEST(CameraControllerTest, PanningFramesWithTheHubListenedToAllocateNothing) {
  Room room(RoomScene(0, 20));
  struct Counter {
    void Down(Vec3) { ++downs; }
    void Moved() { ++moves; }
    int downs = 0, moves = 0;
  } counter;
  MainScript::OnMouseDown.Add(&counter, &Counter::Down);
  MainScript::OnMouseMoved.Add(&counter, &Counter::Moved);
  Input& input = room.tw.input();
  input.FingerDown(0, {kCentre.x, kCentre.y});
  for (int f = 0; f < 60; ++f) {  // warm up
    input.FingerMove(0, {kCentre.x - f * 0.25f, kCentre.y});
    room.tw.StepFrames(1);
  }
  size_t allocations = 0;
  {
    CountAllocations count;
    for (int f = 0; f < 120; ++f) {
      input.FingerMove(0, {kCentre.x - 15 - f * 0.25f, kCentre.y});
      room.tw.StepFrames(1);
    }
    allocations = count.count();
  }
  MainScript::OnMouseDown.Remove(&counter, &Counter::Down);
  MainScript::OnMouseMoved.Remove(&counter, &Counter::Moved);
  EXPECT_EQ(allocations, 0u);
  EXPECT_EQ(counter.downs, 1);
  EXPECT_EQ(counter.moves, 179);
  EXPECT_NEAR(room.at().x, 44.75f / kPixelsPerUnit, 1e-3);  // the frames did pan
}

// ---- the touring variant -------------------------------------------------------------------------

TEST(CameraController1Test, TheRectangleKeepsTheViewInsideTheBackgroundBothWays) {
  Room room(kTourScene);
  CameraController1* cc = CameraController1::instance;
  ASSERT_NE(cc, nullptr);
  EXPECT_NEAR(cc->minimum_CameraX, -6.1111f, 1e-3);
  EXPECT_NEAR(cc->maximum_CameraX, 6.1111f, 1e-3);
  EXPECT_NEAR(cc->minimum_CameraY, -5, 1e-4);
  EXPECT_NEAR(cc->maximum_CameraY, 5, 1e-4);
}

TEST(CameraController1Test, LockedUntilTheSevenSecondTourEndsThenItPansBothWaysAndTheButtonsWork) {
  Room room(kTourScene);
  EXPECT_TRUE(CameraController1::stop);
  room.tw.Drag(kCentre, ScreenPoint{kCentre.x - 200, kCentre.y - 100}, 0.2f);
  EXPECT_FLOAT_EQ(room.at().x, 0);
  EXPECT_FLOAT_EQ(room.at().y, 0);

  GameObject* play = room.tw.Find("Canvas/Play");
  const float x0 = -6.1111f, x1 = 6.1111f, y0 = -5, y1 = 5;
  const Vec2 stops[] = {{x0, 0}, {x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}, {x0, 0}, {0, 0}};

  room.tw.FingerDown(kOnButton);
  room.tw.StepFrames(1);
  room.tw.FingerUp();
  room.tw.StepFrames(1);  // the click lands: the tour begins this frame
  ASSERT_TRUE(CameraController1::instance->isTouring());

  // Follow the camera frame by frame: it must reach every stop in order, staying at z -10, and
  // unlock (enabling the buttons) only after the last one.
  size_t reached = 0;
  int frames = 1;
  while (CameraController1::stop && frames < 600) {
    const Vec3 p = room.at();
    EXPECT_FLOAT_EQ(p.z, -10);
    if (reached < std::size(stops) && std::abs(p.x - stops[reached].x) < 1e-3f &&
        std::abs(p.y - stops[reached].y) < 1e-3f) {
      ++reached;
    }
    EXPECT_FALSE(play->GetComponent<Button>()->enabled());
    room.tw.StepFrames(1);
    ++frames;
  }
  EXPECT_EQ(reached, std::size(stops));
  const float seconds = frames / 60.0f;
  EXPECT_GE(seconds, 6.95f);
  EXPECT_LE(seconds, 7.15f);
  EXPECT_FALSE(CameraController1::instance->isTouring());
  EXPECT_TRUE(play->GetComponent<Button>()->enabled());
  EXPECT_TRUE(play->GetComponent<Collider2D>()->enabled());
  EXPECT_TRUE(play->GetComponent<Animator>()->enabled());

  // Unlocked: a drag pans on both axes within the rectangle.
  room.tw.Drag(kCentre, ScreenPoint{kCentre.x - kPixelsPerUnit * 2, kCentre.y - kPixelsPerUnit}, 0.2f);
  EXPECT_NEAR(room.at().x, 2, 1e-3);
  EXPECT_NEAR(room.at().y, 1, 1e-3);
  room.tw.Drag(kCentre, ScreenPoint{kCentre.x, 540}, 0.2f);
  EXPECT_NEAR(room.at().y, -4, 1e-3);  // the finger up half the screen: the camera five units down
  room.tw.Drag(kCentre, ScreenPoint{kCentre.x, 540}, 0.2f);
  EXPECT_NEAR(room.at().y, -5, 1e-3);  // clamped at the bottom
}

// The tour's first leg goes sideways to the left edge at the height the camera has when it starts;
// only the later legs go to the corners.
TEST(CameraController1Test, TheFirstLegOfTheTourKeepsTheCamerasHeight) {
  Room room(kTourScene);
  room.camera->SetPosition({0, 2, -10});
  room.tw.FingerDown(kOnButton);
  room.tw.StepFrames(1);
  room.tw.FingerUp();
  room.tw.StepFrames(1);
  ASSERT_TRUE(CameraController1::instance->isTouring());
  int frames = 0;
  while (room.at().x > -6.1111f + 1e-3f && frames < 120) {
    EXPECT_NEAR(room.at().y, 2, 1e-4) << "frame " << frames;
    room.tw.StepFrames(1);
    ++frames;
  }
  EXPECT_NEAR(room.at().x, -6.1111f, 1e-3) << "the first leg reached the left edge";
  EXPECT_NEAR(room.at().y, 2, 1e-4);
  EXPECT_GT(frames, 30);
}

// Only the tour uses the variant's own lock; what holds the finger for something else locks the
// room's camera, and this one must obey it too, or the room slides under a thing being carried.
TEST(CameraController1Test, AfterTheTourACarriedThingHoldsTheCameraStill) {
  Room room(kCarryScene);
  CameraController1::instance->CallMethod("CameraAnimation");
  room.tw.StepSeconds(7.5f);
  ASSERT_FALSE(CameraController1::stop);
  ASSERT_NEAR(room.at().x, 0, 1e-4);

  GameObject* ball = room.tw.Find("Ball");
  room.tw.FingerDown(kCentre);
  room.tw.StepFrames(1);
  for (int f = 1; f <= 10; ++f) {
    room.tw.FingerMoveTo(ScreenPoint{kCentre.x - f * 0.2f * kPixelsPerUnit, kCentre.y - f * 0.1f * kPixelsPerUnit});
    room.tw.StepFrames(1);
  }
  EXPECT_NEAR(room.at().x, 0, 1e-4);
  EXPECT_NEAR(room.at().y, 0, 1e-4);
  EXPECT_NEAR(ball->transform()->position().x, -2, 0.05f) << "the ball goes with the finger";
  room.tw.FingerUp();
  room.tw.StepSeconds(0.5f);

  // Let go, the camera pans again.
  room.tw.Drag(ScreenPoint{kCentre.x + 200, kCentre.y}, ScreenPoint{kCentre.x + 200 - kPixelsPerUnit, kCentre.y}, 0.2f);
  EXPECT_NEAR(room.at().x, 1, 1e-3);
}

// A pour landing or a pop-up closing switch the room's CameraController back on; in a room that
// brought the touring camera it must not start a sideways pan of its own (here during the tour's
// lock, when nothing may move the camera).
TEST(CameraController1Test, TheRoomsControllerSwitchedOnAgainLeavesTheCameraToThisOne) {
  Room room(kCarryScene);
  ASSERT_TRUE(CameraController1::stop);
  CameraController::instance->SetEnabled(true);
  room.tw.Drag(ScreenPoint{kCentre.x, kCentre.y + 200}, ScreenPoint{kCentre.x - 3 * kPixelsPerUnit, kCentre.y + 200}, 0.3f);
  room.tw.StepFrames(2);
  EXPECT_FLOAT_EQ(room.at().x, 0);
  EXPECT_FLOAT_EQ(room.at().y, 0);
}

// The character bar opens by lowering the camera under its rectangle (the bar hangs from it); a pan
// that begins there goes sideways only, so the bar stays under the room instead of covering its floor.
TEST(CameraController1Test, APanThatBeginsBelowTheRectangleGoesOnlySideways) {
  Room room(kTourScene);
  CameraController1::instance->CallMethod("CameraAnimation");
  room.tw.StepSeconds(7.5f);
  ASSERT_FALSE(CameraController1::stop);
  room.camera->SetPosition({0, -7, -10});  // 2 below the lowest the rectangle allows
  room.tw.Drag(kCentre, ScreenPoint{kCentre.x - kPixelsPerUnit, kCentre.y - kPixelsPerUnit}, 0.2f);
  EXPECT_NEAR(room.at().x, 1, 1e-3);
  EXPECT_NEAR(room.at().y, -7, 1e-3) << "the camera stays as low as it was";
  room.tw.Drag(kCentre, ScreenPoint{kCentre.x, kCentre.y + kPixelsPerUnit}, 0.2f);
  EXPECT_NEAR(room.at().y, -7, 1e-3);

  // Back in the rectangle (the bar closed), it pans both ways again.
  room.camera->SetPosition({0, 0, -10});
  room.tw.Drag(kCentre, ScreenPoint{kCentre.x, kCentre.y - kPixelsPerUnit}, 0.2f);
  EXPECT_NEAR(room.at().y, 1, 1e-3);
}

TEST(CameraController1Test, ASecondTourRequestDuringATourIsIgnored) {
  Room room(kTourScene);
  CameraController1* cc = CameraController1::instance;
  cc->CallMethod("CameraAnimation");
  room.tw.StepSeconds(3.5f);
  const Vec3 before = room.at();
  cc->CallMethod("CameraAnimation");
  room.tw.StepFrames(1);
  // Still on the fourth leg, down the right edge, not heading back to the first stop.
  EXPECT_NEAR(room.at().x, 6.1111f, 1e-3);
  EXPECT_LT(room.at().y, before.y);
  room.tw.StepSeconds(4);
  EXPECT_FALSE(CameraController1::stop);
  EXPECT_NEAR(room.at().x, 0, 1e-4);
  EXPECT_NEAR(room.at().y, 0, 1e-4);
}

}  // namespace
