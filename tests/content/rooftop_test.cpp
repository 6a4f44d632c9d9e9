// The rooftop ("5-Rooftop") on the shipped content: the play-through of tests/scripts/rooftop.txt,
// the opening tour and the pan both ways over its taller picture, the blocker's lists against what
// the finger can reach, the size of every touch target, and random play after which nothing a child
// let go of is lost.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "ambient/cloud_animation.h"
#include "ambient/day_and_night_animation.h"
#include "app/game_registry.h"
#include "characters/character_bar_controller.h"
#include "core/activity.h"
#include "core/camera_controller.h"
#include "core/camera_controller1.h"
#include "core/enable_disable_items.h"
#include "core/interactable.h"
#include "core/main_script.h"
#include "core/placing_object_data.h"
#include "core/sort_order_script.h"
#include "platform/object/find.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/bounds_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/render/camera.h"
#include "platform/testing/test_world.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/world/world.h"
#include "room_checks.h"
#include "support/game_run.h"

namespace {

constexpr const char* kRooftop = "5-Rooftop";

TestWorldOptions GameOptions() {
  TestWorldOptions o;
  o.registerComponents = &RegisterGameComponents;
  return o;
}

TEST(RooftopTest, APlayThroughAsAChildPlaysEndsAsTheScriptExpects) {
  // The script's last steps are at day again, after a whole night.
  room_checks::ExpectThePlayThroughPasses("rooftop.txt", [] { EXPECT_TRUE(DayAndNightAnimation::isDayTime); });
}

// The tour ends when the camera's own lock comes off: two seconds of room, then seven of flight.
float SecondsUntilTheTourEnds(TestWorld& tw) {
  float seconds = 0;
  while (CameraController1::stop && seconds < 20) {
    tw.StepFrames(1);
    seconds += 1.0f / 60;
  }
  return seconds;
}

TEST(RooftopTest, TheCameraToursThePictureThenPansBothWaysWithinIt) {
  StartNewRun();
  TestWorld tw(GameOptions());
  ASSERT_TRUE(tw.LoadScene(kRooftop)) << tw.loadErrors();
  tw.StepFrames(1);
  Transform* camera = Camera::main()->transform();
  const Bounds2D picture = tw.Find("Background")->GetComponent<SpriteRenderer>()->bounds();
  EXPECT_NEAR(picture.min.x, -15, 0.01f);
  EXPECT_NEAR(picture.max.x, 15, 0.01f);
  EXPECT_NEAR(picture.min.y, -5, 0.01f);
  EXPECT_NEAR(picture.max.y, 9, 0.01f);
  // The template's sideways camera is off; the clouds' spawner is on the camera, where their
  // trigger looks for it.
  EXPECT_FALSE(camera->gameObject()->GetComponent<CameraController>()->enabled());
  EXPECT_NE(camera->gameObject()->GetComponent<CloudAnimation>(), nullptr);
  Button* barButton = tw.Find("Canvas/Character Button")->GetComponent<Button>();
  EXPECT_FALSE(barButton->enabled()) << "the bar waits for the tour";

  const ScreenMapping screen = tw.screen();
  const float w = static_cast<float>(screen.widthPixels), h = static_cast<float>(screen.heightPixels);
  const float reachX = picture.max.x - screen.orthographicSize * w / h;
  const float reachY = picture.max.y - screen.orthographicSize;  // 4: the sky; 0 is the terrace
  const float seconds = SecondsUntilTheTourEnds(tw);
  EXPECT_GT(seconds, 8.5f);
  EXPECT_LT(seconds, 9.5f);
  EXPECT_NEAR(camera->position().x, 0, 0.001f);
  EXPECT_NEAR(camera->position().y, 0, 0.001f);
  EXPECT_TRUE(barButton->enabled());

  // Swipes over the sky: sideways to either end, then up into the sky and back down to the terrace.
  const auto swipe = [&](float x0, float y0, float x1, float y1) {
    tw.Drag(ScreenPoint{x0 * w, y0 * h}, ScreenPoint{x1 * w, y1 * h}, 0.5f);
    tw.StepFrames(2);
  };
  swipe(0.9f, 0.88f, 0.1f, 0.88f);
  EXPECT_NEAR(camera->position().x, reachX, 0.01f);
  swipe(0.1f, 0.88f, 0.9f, 0.88f);
  swipe(0.1f, 0.88f, 0.9f, 0.88f);
  EXPECT_NEAR(camera->position().x, -reachX, 0.01f);
  EXPECT_NEAR(camera->position().y, 0, 0.01f) << "a sideways swipe keeps the height";
  swipe(0.5f, 0.9f, 0.5f, 0.3f);
  EXPECT_NEAR(camera->position().y, reachY, 0.01f);
  EXPECT_NEAR(camera->position().x, -reachX, 0.01f);
  swipe(0.5f, 0.1f, 0.5f, 0.9f);
  EXPECT_NEAR(camera->position().y, 0, 0.01f);

  // A thing carried across the view holds the camera still.
  const Vec3 at = camera->position();
  tw.Drag(WorldPoint{-13.0f, -2.45f}, WorldPoint{-12.0f, 1.0f}, 0.3f);  // the mint, a tap prop
  GameObject* bag = tw.Find("1");
  const Vec3 from = bag->transform()->position();
  tw.Drag(WorldPoint{from.x, from.y}, WorldPoint{from.x + 6, from.y + 2}, 0.6f);
  EXPECT_NEAR(camera->position().x, at.x, 0.001f);
  EXPECT_NEAR(camera->position().y, at.y, 0.001f);

  // The bar opens under the view and the room's floor stays above it.
  const Vec2 button = tw.Find("Canvas/Character Button")->GetComponent<RectTransform>()->screenRect().center();
  tw.Tap(ScreenPoint{button.x, button.y});
  tw.StepSeconds(1);
  CharacterBarController* bar = CharacterBarController::instance;
  ASSERT_TRUE(bar->isCharacterPanelOpen);
  EXPECT_NEAR(bar->GetComponent<SpriteRenderer>()->bounds().min.y, camera->position().y - 5, 0.01f);
  EXPECT_NEAR(bar->GetComponent<SpriteRenderer>()->bounds().max.y, picture.min.y, 0.01f);
  // With the bar open the camera pans sideways only, so the bar stays under the floor.
  const float lowered = camera->position().y;
  swipe(0.45f, 0.9f, 0.45f, 0.5f);
  EXPECT_NEAR(camera->position().y, lowered, 0.001f);
  StartNewRun();
}

TEST(RooftopTest, TheBlockerListsEveryThingTheFingerCanReach) {
  StartNewRun();
  TestWorld tw(GameOptions());
  ASSERT_TRUE(tw.LoadScene(kRooftop)) << tw.loadErrors();
  tw.StepFrames(2);
  // Thirty things to drag or tap, and the four characters.
  room_checks::ExpectTheBlockerListsEveryThingTheFingerCanReach(tw, 30 + 4);
  StartNewRun();
}

TEST(RooftopTest, EveryTouchableIsAsBigAsItIsDrawnAndInsideThePicture) {
  StartNewRun();
  TestWorld tw(GameOptions());
  ASSERT_TRUE(tw.LoadScene(kRooftop)) << tw.loadErrors();
  tw.StepFrames(1);
  room_checks::ExpectEveryTouchableIsAsBigAsItIsDrawnAndInsideThePicture(tw);
  StartNewRun();
}

TEST(RooftopTest, AfterRandomPlayNothingIsLost) {
  StartNewRun();
  TestWorld tw(GameOptions());
  ASSERT_TRUE(tw.LoadScene(kRooftop)) << tw.loadErrors();
  tw.StepSeconds(1.5f);
  SecondsUntilTheTourEnds(tw);  // play where the finger also pans, up into the sky too
  room_checks::RandomPlay play;
  play.fewestItems = 16;
  play.settleSeconds = 1.5f + 6.5f;
  // Every pour settles too: a watering takes about 6 s. Balloons and the kite float home when let
  // go, so not every gesture leaves a thing elsewhere.
  room_checks::PlayRandomlyAndExpectNothingLost(tw, play);
  StartNewRun();
}

}  // namespace
