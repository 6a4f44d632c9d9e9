#include "ambient/car_spawner_script.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ambient_room.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/physics/rigidbody_2d.h"
#include "shell/game_manager.h"

namespace {

class CarSpawner : public ambient_test::Room {
 public:
  CarSpawnerScript* Spawner() { return Get<CarSpawnerScript>("Main Camera"); }
  // Steps until the spawner has created its `count`-th car; returns it.
  GameObject* WaitForCar(size_t count) {
    for (int frames = 0; Spawner()->car.size() < count && frames < 600; ++frames) tw->StepFrames(1);
    EXPECT_EQ(Spawner()->car.size(), count);
    return Spawner()->car.size() >= count ? Spawner()->car[count - 1].Get() : nullptr;
  }
};

// Each car's engine starts as it is created, at full volume with sound on and silent with sound
// off; the choice is made once, so switching sound off or on later leaves the cars already on the
// road as they were. (The state record's soundState is written here as the settings' sound button
// writes it: that button belongs to the rooms' settings panel, not to this fixture.)
TEST_F(CarSpawner, NewCarsAreSilentWithSoundOffAndCarsAlreadyDrivingKeepTheirVolume) {
  Open("road.json");
  GameObject* first = WaitForCar(1);
  ASSERT_NE(first, nullptr);
  GameManager::soundState = false;
  GameObject* second = WaitForCar(2);
  ASSERT_NE(second, nullptr);
  GameManager::soundState = true;
  GameObject* third = WaitForCar(3);
  ASSERT_NE(third, nullptr);
  tw->StepFrames(1);

  struct Case {
    const char* what;
    GameObject* car;
    float volume;
  };
  for (const Case& c : {Case{"made with sound on", first, 1}, Case{"made with sound off", second, 0},
                        Case{"made after sound came back", third, 1}}) {
    SCOPED_TRACE(c.what);
    auto* engine = c.car->GetComponent<AudioSource>();
    ASSERT_NE(engine, nullptr);
    EXPECT_TRUE(engine->isPlaying()) << "the engine runs, heard or not";
    EXPECT_FLOAT_EQ(engine->effectiveVolume(), c.volume);
  }
  // Never at the template's own volume (0.5), not even for the frame it starts in.
  int plays = 0;
  for (const AudioRecord& r : tw->audio().records()) {
    if (r.event != AudioEvent::Play && r.event != AudioEvent::Volume) continue;
    if (r.event == AudioEvent::Play) ++plays;
    EXPECT_TRUE(r.volume == 0 || r.volume == 1) << AudioEventName(r.event) << " at " << r.volume;
  }
  EXPECT_EQ(plays, 3);
}

// Every frame each direct child tagged "tyre" is given the spinning speed; other children with a
// body, and a tyre further down (on the trailer), are left alone. The tyres ride with their car.
TEST_F(CarSpawner, TheTyresOfEveryCarSpinAtTyreSpeedAndOtherBodiesAreLeftAlone) {
  Open("road.json");
  Spawner()->carsToInstantiate.resize(1);  // Red Car alone, the one with an aerial and a trailer
  GameObject* car = WaitForCar(1);
  ASSERT_NE(car, nullptr);
  GameObject* second = WaitForCar(2);
  ASSERT_NE(second, nullptr);
  auto body = [](GameObject* car, const char* path) {
    Transform* t = car->transform()->Find(path);
    EXPECT_NE(t, nullptr) << path;
    return t ? t->gameObject()->GetComponent<Rigidbody2D>() : nullptr;
  };
  const float turnedFrom = car->transform()->Find("Front Tyre")->rotation();
  tw->StepSeconds(0.25f);

  for (GameObject* one : {car, second}) {
    SCOPED_TRACE(one == car ? "the older car" : "the newer car");
    EXPECT_FLOAT_EQ(body(one, "Front Tyre")->angularVelocity, -360);
    EXPECT_FLOAT_EQ(body(one, "Back Tyre")->angularVelocity, -360);
    EXPECT_FLOAT_EQ(body(one, "Aerial")->angularVelocity, 0) << "an untagged child";
    EXPECT_FLOAT_EQ(body(one, "Trailer/Trailer Tyre")->angularVelocity, 0) << "a tyre that is no direct child";
    const Vec3 at = one->transform()->position();
    EXPECT_NEAR(one->transform()->Find("Front Tyre")->position().x, at.x + 0.6f, 1e-3f) << "the tyre rides along";
  }
  // A quarter of a turn clockwise in a quarter second, give or take a frame.
  float turned = car->transform()->Find("Front Tyre")->rotation() - turnedFrom;
  turned = std::remainder(turned, 360.0f);
  EXPECT_NEAR(turned, -90, 360.0f / 60 + 0.5f);
}

}  // namespace
