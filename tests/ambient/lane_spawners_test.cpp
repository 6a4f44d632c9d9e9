// The car spawner and the cloud spawner share their timing, their draws and their drive: one table
// of the two over the road and the sky fixtures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ambient/car_spawner_script.h"
#include "ambient/cloud_animation.h"
#include "ambient_room.h"
#include "platform/random/random.h"

namespace {

using ambient_test::kFrame;

using List = std::vector<Ref<GameObject>>;

// A spawner's field on the main camera's object.
template <class Spawner, List Spawner::*field>
List& ListOn(GameObject& camera) {
  return camera.GetComponent<Spawner>()->*field;
}
template <class Spawner, bool Spawner::*field>
bool FlagOn(GameObject& camera) {
  return camera.GetComponent<Spawner>()->*field;
}

// Where a spawner keeps what is on its way, its templates and its "due" flag.
struct SpawnerFields {
  List& (*moving)(GameObject& camera);
  List& (*templateList)(GameObject& camera);
  bool (*due)(GameObject& camera);
};
constexpr SpawnerFields kCarFields{&ListOn<CarSpawnerScript, &CarSpawnerScript::car>,
                                   &ListOn<CarSpawnerScript, &CarSpawnerScript::carsToInstantiate>,
                                   &FlagOn<CarSpawnerScript, &CarSpawnerScript::instantiateCar>};
constexpr SpawnerFields kCloudFields{&ListOn<CloudAnimation, &CloudAnimation::clouds>,
                                     &ListOn<CloudAnimation, &CloudAnimation::cloudsToInstantiate>,
                                     &FlagOn<CloudAnimation, &CloudAnimation::instantiateCloud>};

struct Range {
  float min, max;
};

struct Lane {
  const char* what;
  const char* fixture;
  std::vector<std::string> templates;  // as the fixture lists them
  bool keepsTemplateName;              // a car is named as its template; a cloud is "<template>(Clone)"
  Range y;                             // world y of a new copy
  Range delay;                         // seconds between copies
  float speed;                         // world units per second
  SpawnerFields fields;
  List& moving(GameObject& camera) const { return fields.moving(camera); }
  List& templateList(GameObject& camera) const { return fields.templateList(camera); }
  bool due(GameObject& camera) const { return fields.due(camera); }
};

const std::vector<Lane>& Lanes() {
  static const std::vector<Lane> lanes = {
      {"cars", "road.json", {"Red Car", "Blue Car"}, true, {-3, -1}, {2, 5}, 3, kCarFields},
      {"clouds", "sky.json", {"Big Cloud", "Small Cloud"}, false, {2, 4}, {2, 5}, 1, kCloudFields},
  };
  return lanes;
}

class LaneSpawners : public ambient_test::Room {};

// The first one appears on the first frame; each next one a random 2 to 5 s later; each from a
// random template at a random height: the draws of the world's one generator, in the order index,
// height, delay, seeded as the world was. The frame after a wait ends creates the next one, so an
// interval is its drawn delay plus one or two frames.
TEST_F(LaneSpawners, CopiesComeOneARandomDelayApartFromRandomTemplatesAtRandomHeights) {
  for (const Lane& lane : Lanes()) {
    SCOPED_TRACE(lane.what);
    Restart();
    Open(lane.fixture);
    GameObject* camera = Find("Main Camera");
    List& moving = lane.moving(*camera);

    struct Seen {
      double at;
      uint64_t frame;
      GameObject* object;
      Vec3 position;
      float rotation;
    };
    std::vector<Seen> seen;
    while (Now() < 40) {
      tw->StepFrames(1);
      ASSERT_LE(moving.size(), seen.size() + 1) << "at most one new copy a frame";
      if (moving.size() == seen.size() + 1) {
        GameObject* copy = moving.back().Get();
        ASSERT_NE(copy, nullptr);
        seen.push_back(
            {Now(), tw->world().time().frameCount, copy, copy->transform()->position(), copy->transform()->rotation()});
      }
    }
    ASSERT_GE(seen.size(), 8u);
    EXPECT_EQ(seen.front().frame, 1u) << "the first copy comes on the first frame";

    Random::InitState(ambient_test::Options().seed);
    std::vector<float> intervals;
    for (size_t k = 0; k < seen.size(); ++k) {
      SCOPED_TRACE("copy " + std::to_string(k));
      const int index = Random::Range(0, static_cast<int>(lane.templates.size()));
      const float y = Random::Range(lane.y.min, lane.y.max);
      const float delay = Random::Range(lane.delay.min, lane.delay.max);
      const Seen& s = seen[k];
      const GameObject* original = Find(lane.templates[static_cast<size_t>(index)]);
      ASSERT_NE(original, nullptr);
      EXPECT_EQ(s.object->name, lane.keepsTemplateName ? original->name : original->name + "(Clone)");
      EXPECT_TRUE(s.object->activeInHierarchy());
      EXPECT_EQ(s.object->transform()->parent(), nullptr);
      // Created at the template's x, then moved on by its first frame's step.
      EXPECT_NEAR(s.position.x, original->transform()->position().x + lane.speed * kFrame, 1e-4f);
      EXPECT_FLOAT_EQ(s.position.y, y);
      EXPECT_FLOAT_EQ(s.position.z, 0);
      EXPECT_FLOAT_EQ(s.rotation, 0) << "no rotation, whatever the template's";
      if (k + 1 < seen.size()) {
        const double interval = seen[k + 1].at - s.at;
        EXPECT_GE(interval, delay + kFrame - 1e-4);
        EXPECT_LE(interval, delay + 2 * kFrame + 1e-4);
        intervals.push_back(static_cast<float>(interval));
      }
    }
    const auto [shortest, longest] = std::minmax_element(intervals.begin(), intervals.end());
    EXPECT_GE(*shortest, lane.delay.min);
    EXPECT_LE(*longest, lane.delay.max + 2 * kFrame + 1e-4f);
    EXPECT_GT(*longest - *shortest, 0.5f) << "random, not one fixed delay";
  }
}

// A copy made at x −12 with the destination at x 12 travels `speed` × frame time each frame,
// reaches 12 after 24 / speed seconds and stands there; the same at every frame time.
TEST_F(LaneSpawners, ACopyDrivesAtConstantSpeedToTheDestinationXAndStaysThere) {
  for (const Lane& lane : Lanes()) {
    for (const float frame : {1.0f / 60, 1.0f / 30, 0.02f}) {
      SCOPED_TRACE(std::string(lane.what) + " at frame " + std::to_string(frame));
      Restart(frame);
      Open(lane.fixture);
      GameObject* camera = Find("Main Camera");
      // Only the template standing at x −12.
      List& templates = lane.templateList(*camera);
      templates.erase(templates.begin() + 1, templates.end());
      ASSERT_FLOAT_EQ(templates[0].Get()->transform()->position().x, -12);

      tw->StepFrames(1);
      const Ref<GameObject> first = lane.moving(*camera).front();
      const float y = first.Get()->transform()->position().y;
      const double arrival = 24.0 / lane.speed;
      double arrivedAt = -1;
      while (Now() < arrival + 5) {
        const float x = first.Get()->transform()->position().x;
        const double now = Now();
        ASSERT_NEAR(x, std::min(12.0, -12 + lane.speed * now), 2e-3) << "at " << now;
        ASSERT_FLOAT_EQ(first.Get()->transform()->position().y, y);
        if (x == 12 && arrivedAt < 0) arrivedAt = now;
        tw->StepFrames(1);
      }
      EXPECT_GE(arrivedAt, arrival - 1e-3);
      EXPECT_LE(arrivedAt, arrival + frame + 1e-3);
      EXPECT_EQ(first.Get()->transform()->position().x, 12) << "it stops exactly at the destination";
      EXPECT_GE(lane.moving(*camera).size(), 3u) << "the others follow";
    }
  }
}

// Without templates the spawner stays due and creates nothing; given one, it creates a copy on the
// next frame and its timing begins.
TEST_F(LaneSpawners, ASpawnerWithoutTemplatesStaysDueAndCreatesNothing) {
  for (const Lane& lane : Lanes()) {
    SCOPED_TRACE(lane.what);
    Restart();
    Open(lane.fixture);
    GameObject* camera = Find("Main Camera");
    const List kept = lane.templateList(*camera);
    lane.templateList(*camera).clear();
    tw->StepSeconds(10);
    EXPECT_TRUE(lane.moving(*camera).empty());
    EXPECT_TRUE(lane.due(*camera));

    lane.templateList(*camera) = kept;
    tw->StepFrames(1);
    EXPECT_EQ(lane.moving(*camera).size(), 1u);
    EXPECT_FALSE(lane.due(*camera));
    tw->StepSeconds(lane.delay.min - 0.1f);
    EXPECT_EQ(lane.moving(*camera).size(), 1u);
    tw->StepSeconds(lane.delay.max - lane.delay.min + 0.2f);
    EXPECT_EQ(lane.moving(*camera).size(), 2u);
  }
}

}  // namespace
