// The yard ("6-yard") on the shipped content: the play-through of tests/scripts/yard.txt, the
// blocker's lists against what the finger can reach in the room, the touch targets, random play
// after which nothing a child let go of is lost, the road's end striking off what it takes away,
// and the bucket never left touching the soil bed, where it could not arrive again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "activities/locker_object.h"
#include "ambient/car_spawner_script.h"
#include "ambient/cloud_animation.h"
#include "app/game_registry.h"
#include "core/activity.h"
#include "core/enable_disable_items.h"
#include "core/interactable.h"
#include "core/item_mover.h"
#include "core/main_script.h"
#include "core/placing_object_data.h"
#include "core/sort_order_script.h"
#include "platform/object/find.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/bounds_2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/testing/test_world.h"
#include "platform/ui/rect_transform.h"
#include "platform/world/world.h"
#include "props/soil_handler.h"
#include "room_checks.h"
#include "support/game_run.h"

namespace {

constexpr const char* kYard = "6-yard";

TestWorldOptions GameOptions() {
  TestWorldOptions o;
  o.registerComponents = &RegisterGameComponents;
  return o;
}

TEST(YardTest, APlayThroughAsAChildPlaysEndsAsTheScriptExpects) { room_checks::ExpectThePlayThroughPasses("yard.txt"); }

TEST(YardTest, TheBlockerListsEveryThingTheFingerCanReach) {
  StartNewRun();
  TestWorld tw(GameOptions());
  ASSERT_TRUE(tw.LoadScene(kYard)) << tw.loadErrors();
  tw.StepFrames(2);
  // Thirty things of its own to drag or tap, and the four characters.
  room_checks::ExpectTheBlockerListsEveryThingTheFingerCanReach(tw, 30 + 4);
  StartNewRun();
}

TEST(YardTest, EveryTouchableIsAsBigAsItIsDrawnAndInsideThePicture) {
  StartNewRun();
  TestWorld tw(GameOptions());
  ASSERT_TRUE(tw.LoadScene(kYard)) << tw.loadErrors();
  tw.StepFrames(1);
  room_checks::ExpectEveryTouchableIsAsBigAsItIsDrawnAndInsideThePicture(tw);
  StartNewRun();
}

TEST(YardTest, AfterRandomPlayNothingIsLost) {
  StartNewRun();
  TestWorld tw(GameOptions());
  ASSERT_TRUE(tw.LoadScene(kYard)) << tw.loadErrors();
  tw.StepSeconds(1.5f);
  room_checks::RandomPlay play;
  play.fewestItems = 8;
  play.settleSeconds = 1.5f;
  // A pour of the soil bed or the dog's bowl takes the bag or the bucket for several seconds more;
  // it is settled once the pour has put it down.
  play.afterGesture = [](TestWorld& tw, std::mt19937&) {
    std::vector<Interactable*> items;
    FindObjectsOfType(items, true);
    const auto pouring = [&] {
      for (const Interactable* item : items) {
        const GameObject& object = *item->gameObject();
        if (!object.CompareTag("seedBag") && !object.CompareTag("waterBucket") && !object.CompareTag("cat_food")) continue;
        if (object.GetComponent<SpriteRenderer>()->sortingLayerName == "Drag_Layer") return true;
      }
      return false;
    };
    for (int second = 0; second < 12 && pouring(); ++second) tw.StepSeconds(1);
  };
  room_checks::PlayRandomlyAndExpectNothingLost(tw, play);
  StartNewRun();
}

// The road's end takes away every car and cloud that reaches it; each spawner must lose its entry
// for it, or its list grows by one dead entry a car and a cloud for as long as the yard is open.
TEST(YardTest, TheRoadsEndStrikesOffTheSpawnersListsWhatItTakesAway) {
  StartNewRun();
  TestWorld tw(GameOptions());
  ASSERT_TRUE(tw.LoadScene(kYard)) << tw.loadErrors();
  tw.StepSeconds(2);
  Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  auto* road = camera->gameObject()->GetComponent<CarSpawnerScript>();
  auto* sky = camera->gameObject()->GetComponent<CloudAnimation>();
  ASSERT_NE(road, nullptr) << "the car spawner is not on the main camera, where the road's end looks for it";
  ASSERT_NE(sky, nullptr) << "the cloud spawner is not on the main camera, where the road's end looks for it";
  ASSERT_FALSE(road->car.empty());
  const Ref<GameObject> firstCar = road->car.front();
  tw.StepSeconds(18);
  ASSERT_FALSE(sky->clouds.empty());
  const Ref<GameObject> firstCloud = sky->clouds.front();
  // A car crosses the 30-unit road in under 20 s, a cloud in under 75 s.
  tw.StepSeconds(80);
  EXPECT_EQ(firstCar.Get(), nullptr) << "the first car never reached the road's end";
  EXPECT_EQ(firstCloud.Get(), nullptr) << "the first cloud never reached the road's end";
  const auto dead = [](const std::vector<Ref<GameObject>>& list) {
    return std::count_if(list.begin(), list.end(), [](const Ref<GameObject>& ref) { return ref.Get() == nullptr; });
  };
  EXPECT_EQ(dead(road->car), 0) << "of " << road->car.size() << " cars listed";
  EXPECT_EQ(dead(sky->clouds), 0) << "of " << sky->clouds.size() << " clouds listed";
  StartNewRun();
}

// A contact is only reported as it begins: a bucket left touching the bed before the seed is in
// would never be seen arriving afterwards. Let go anywhere in front of, on or beside the empty bed,
// it must come to rest clear of the bed; carried from there onto the seeded bed, it pours.
TEST(YardTest, TheBucketIsNeverLeftTouchingTheSoilBed) {
  StartNewRun();
  TestWorld tw(GameOptions());
  ASSERT_TRUE(tw.LoadScene(kYard)) << tw.loadErrors();
  tw.SetCameraPosition(Vec2{4.1f, 0});
  tw.StepSeconds(1);
  GameObject* bucket = tw.Find("Bucket");
  GameObject* bed = tw.Find("Soil Bed");
  ASSERT_NE(bucket, nullptr);
  ASSERT_NE(bed, nullptr);
  const Bounds2D bedArea = bed->GetComponent<Collider2D>()->bounds();
  const struct { float x, y; } letGo[] = {
      {6.2f, -3.4f}, {6.7f, -3.4f}, {6.9f, -4.2f}, {7.5f, -3.6f}, {8.1f, -2.4f}, {8.1f, -4.3f},
      {9.3f, -3.3f}, {9.8f, -3.5f}, {10.3f, -3.4f}, {7.0f, -1.0f}, {9.6f, -1.0f},
  };
  for (const auto& at : letGo) {
    SCOPED_TRACE(testing::Message() << "let go at " << at.x << " " << at.y);
    const Bounds2D touch = bucket->GetComponent<Collider2D>()->bounds();
    tw.FingerDown(WorldPoint{touch.center().x, touch.center().y});
    tw.StepFrames(2);
    tw.FingerMoveTo(WorldPoint{at.x, at.y});
    tw.StepSeconds(0.3f);
    ASSERT_EQ(ItemMover::selectedItem.Get(), bucket) << "the finger did not take the bucket";
    tw.FingerUp();
    tw.StepSeconds(1.5f);
    EXPECT_FALSE(bucket->GetComponent<Collider2D>()->bounds().Intersects(bedArea))
        << "the bucket rests at " << bucket->transform()->position().x << " " << bucket->transform()->position().y;
    EXPECT_EQ(room_checks::Lost(*bucket->GetComponent<Interactable>()), "");
  }
  // The seed in, then the bucket from wherever it came to rest onto the bed: it pours.
  GameObject* bag = tw.Find("Seed Bag");
  ASSERT_NE(bag, nullptr);
  const Bounds2D bagTouch = bag->GetComponent<Collider2D>()->bounds();
  tw.Drag(WorldPoint{bagTouch.center().x, bagTouch.center().y}, WorldPoint{8.1f, -2.4f}, 0.6f);
  tw.StepSeconds(5);
  // By its handle: the bag, put down beside the bed, may cover the bucket's foot.
  const Bounds2D touch = bucket->GetComponent<Collider2D>()->bounds();
  tw.Drag(WorldPoint{touch.center().x, touch.max.y - 0.3f}, WorldPoint{8.1f, -2.4f}, 0.6f);
  tw.StepSeconds(8);
  EXPECT_TRUE(bed->GetComponent<SoilHandler>()->soilOccupied);
  EXPECT_TRUE(bed->GetComponent<SoilHandler>()->cultivatingSoil);
  StartNewRun();
}

}  // namespace
