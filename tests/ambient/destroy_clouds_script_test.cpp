#include "ambient/destroy_clouds_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ambient/car_spawner_script.h"
#include "ambient/cloud_animation.h"
#include "ambient_room.h"
#include "core/tag_names.h"

namespace {

class RoadEnd : public ambient_test::Room {
 public:
  CarSpawnerScript* Road() { return Get<CarSpawnerScript>("Main Camera"); }
  CloudAnimation* Sky() { return Get<CloudAnimation>("Main Camera"); }

  // What must hold between any two frames: every entry of a list is a live object, and every car
  // or cloud in the scene is in its list (so it is still moved). Notes each entry seen.
  void CheckLists() {
    CheckList(Road()->car, tags::Car, cars);
    CheckList(Sky()->clouds, tags::Cloud, clouds);
  }

  std::vector<Ref<GameObject>> cars;    // every car seen on the road
  std::vector<Ref<GameObject>> clouds;  // every cloud seen in the sky

 private:
  void CheckList(const std::vector<Ref<GameObject>>& list, const char* tag, std::vector<Ref<GameObject>>& seen) {
    for (const Ref<GameObject>& entry : list) {
      ASSERT_NE(entry.Get(), nullptr) << "a destroyed " << tag << " left in the list at " << Now();
      if (std::find(seen.begin(), seen.end(), entry) == seen.end()) seen.push_back(entry);
    }
    std::vector<GameObject*> live;
    GameObject::FindGameObjectsWithTag(tag, live);  // active ones: the templates stand inactive
    for (GameObject* one : live)
      ASSERT_NE(std::find(list.begin(), list.end(), Ref<GameObject>(one)), list.end())
          << one->name << " has dropped out of the list at " << Now();
  }
};

size_t Destroyed(const std::vector<Ref<GameObject>>& seen) {
  return static_cast<size_t>(
      std::count_if(seen.begin(), seen.end(), [](const Ref<GameObject>& r) { return !r.Get(); }));
}

// Cars and clouds reach the trigger at x 4 and vanish: out of their lists, destroyed, each car
// written to the log. The tyres reach it too, and an untagged paper plane glides through; both
// are left alone.
TEST_F(RoadEnd, CarsAndCloudsThatReachTheEndLeaveTheirListsAndAreDestroyed) {
  Open("road_end.json");
  float furthestCar = -100;
  while (Now() < 30) {
    tw->StepFrames(1);
    CheckLists();
    if (HasFatalFailure()) return;
    for (const Ref<GameObject>& car : Road()->car)
      furthestCar = std::max(furthestCar, car.Get()->transform()->position().x);
  }
  // The car's front (x + 1) touches the trigger's side (x 3.5) at x 2.5.
  EXPECT_LT(furthestCar, 2.5f + 3.0f / 60 * 2);
  EXPECT_GE(Destroyed(cars), 5u);
  EXPECT_GE(Destroyed(clouds), 1u);
  size_t logged = 0;
  for (const LogLine& line : tw->log().Lines()) logged += line.text == "Red Car" ? 1 : 0;
  EXPECT_EQ(logged, Destroyed(cars)) << "each car is written to the log as it goes";

  GameObject* plane = Find("Paper Plane");
  ASSERT_NE(plane, nullptr);
  EXPECT_GT(plane->transform()->position().x, 10) << "not a car nor a cloud: it flies on";
}

// A cloud made at x 2 overtakes one made earlier at x −10 and reaches the end first. The one that
// arrived leaves the list; the older one stays in it and drifts on, to be taken when it arrives.
TEST_F(RoadEnd, ACloudThatOvertakesAnotherLeavesTheListAndTheOtherDriftsOn) {
  Open("road_end.json");
  tw->StepFrames(1);
  ASSERT_EQ(Sky()->clouds.size(), 1u);
  const Ref<GameObject> far = Sky()->clouds.front();
  Sky()->cloudsToInstantiate = {Ref<GameObject>(Find("Near Cloud"))};

  double overtakenAt = -1;
  float lastX = far.Get()->transform()->position().x;
  while (far.Get() && Now() < 20) {
    tw->StepFrames(1);
    CheckLists();
    if (HasFatalFailure()) return;
    if (overtakenAt < 0 && Destroyed(clouds) > 0) overtakenAt = Now();
    if (GameObject* cloud = far.Get()) {
      const float x = cloud->transform()->position().x;
      ASSERT_GT(x, lastX) << "the older cloud stopped at " << Now();
      lastX = x;
    }
  }
  ASSERT_GT(overtakenAt, 0) << "a newer cloud reached the end first";
  EXPECT_LT(overtakenAt, 8);
  EXPECT_EQ(far.Get(), nullptr) << "the older cloud reached the end in its turn";
  EXPECT_GT(Now(), 12) << "after drifting on from x -10";
  EXPECT_GE(Destroyed(clouds), 2u);
}

}  // namespace
