// A prop may carry two tap activities; which one a touch starts and which one its end stops are
// decided by two different orders, so the two may differ. A clock that is also a generator is
// started as a clock and stopped as a generator.

#include <gtest/gtest.h>

#include "activities/clock_script.h"
#include "core/camera_controller.h"
#include "core/pref_keys.h"
#include "generators_fixture.h"
#include "platform/prefs/preferences.h"
#include "platform/world/world.h"

namespace {

using generators_test::Room;

// On the generators' fixtures: the clock generator hands out the Pantry's pear.
constexpr const char* kClockGenerator = R"({ "objects": [
  { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
    "components": [ { "type": "Camera", "orthographicSize": 5 }, { "type": "SortOrderManager" },
                    { "type": "CameraController" } ] },
  { "name": "Background", "scale": [18, 10],
    "components": [{ "type": "SpriteRenderer", "sprite": "sprites/tile.svg", "sortingOrder": -100 }] },
  { "name": "Hub", "components": [ { "type": "MainScript", "bgTransform": "Background" }, { "type": "ItemMover" } ] },
  { "name": "ClockGenerator", "position": [0, 0],
    "components": [
      { "type": "ClockScript", "hourHand": "ClockGenerator/Hour", "minuteHand": "ClockGenerator/Minute",
        "minuteHandSpeed": 30, "increaseSpeed": 360 },
      { "type": "ObjectGenerator", "arrayOfObjectsHolding": ["Pantry/Pear"], "isObjectToHideAutoAtStart": true,
        "instantiationPoint": "Out" },
      { "type": "SortOrderScript" },
      { "type": "BoxCollider2D", "size": [2, 2] },
      { "type": "SpriteRenderer", "sprite": "sprites/tile.svg", "sortingLayerName": "Default_Layer", "sortingOrder": 5 } ],
    "children": [ { "name": "Minute" }, { "name": "Hour" } ] },
  { "name": "Out", "position": [4, 0] },
  { "name": "Pantry", "position": [0, 20],
    "children": [ { "name": "Pear", "include": "templates/food.json" } ] }
] })";

TEST_F(Room, AClockThatIsAlsoAGeneratorIsStartedAsAClockAndStoppedAsAGenerator) {
  // With "CharacterMode" 1 a generator's stop leaves the camera held (the mover's release does too);
  // a clock's stop always lets it go.
  tw->world().prefs().SetInt(pref_keys::CharacterMode, 1);
  ASSERT_TRUE(tw->LoadSceneJson(kClockGenerator, "clock generator")) << tw->loadErrors();
  tw->StepFrames(2);
  const ClockScript* clock = Find("ClockGenerator")->GetComponent<ClockScript>();
  GameObject* pear = Find("Pantry/Pear");
  ASSERT_FALSE(pear->activeSelf()) << "hidden in the pantry until handed out";

  tw->FingerDown(WorldPoint{0, 0});
  tw->StepFrames(1);
  EXPECT_TRUE(clock->touchCount) << "started as a clock: the hands go fast";
  EXPECT_FALSE(pear->activeSelf()) << "not started as a generator";
  EXPECT_TRUE(CameraController::stop);

  tw->FingerUp();
  tw->StepSeconds(0.2f);
  EXPECT_TRUE(CameraController::stop) << "stopped as a generator, which keeps the camera held in this mode";
  EXPECT_TRUE(clock->touchCount);
}

}  // namespace
