// The lid a tap takes off a coin box, played on the box it opens (tests/data/props/jars).

#include <gtest/gtest.h>

#include <vector>

#include "core/camera_controller.h"
#include "jars_fixture.h"
#include "shell/game_manager.h"

namespace {

using jars_test::kClick;
using jars_test::kJarLid;
using jars_test::kLid;
using jars_test::kLidSlideSeconds;
using jars_test::kLidSound;
using jars_test::PathOf;

class Lid : public jars_test::Room {};

TEST_F(Lid, ATapSlidesItUpAsideAndDownThenTheBoxAndItsCoinsAreFree) {
  Begin();
  GameObject* lid = Find(kLid);  // a top-level object once off: its path changes
  const Vec3 start = lid->transform()->position();
  ASSERT_EQ(start, Vec3(2, -0.9f, 0));
  ASSERT_FALSE(Draggable("Box/Coins/Slot0/Coin A"));  // the closed box holds it
  ASSERT_FALSE(ColliderOn("Box/Opening"));

  TapOn(kLid);
  EXPECT_FALSE(ColliderOn(kLid)) << "not tapped again while it slides";
  EXPECT_EQ(Sounds(kClick), 1);
  EXPECT_TRUE(CameraController::stop);

  // Frame by frame: where it is, and when the slide's sound is heard.
  struct Sample {
    Vec3 at;
    int slideSounds;
    bool lidOff;
  };
  std::vector<Sample> frames;
  for (int i = 0; i < 100; ++i) {
    tw->StepFrames(1);
    frames.push_back({lid->transform()->position(), Sounds(kLidSound), GameManager::lidOff});
  }
  // The first frame each corner of the path is reached exactly (a tween ends on its end value).
  auto reached = [&](Vec3 corner) {
    for (size_t i = 0; i < frames.size(); ++i)
      if (Vec3::Distance(frames[i].at, corner) < 1e-4f) return static_cast<int>(i);
    return -1;
  };
  const Vec3 up = start + Vec3(0, 0.1f, 0);
  const Vec3 aside = up + Vec3(-0.8f, 0, 0);
  const Vec3 down = aside + Vec3(0, -2, 0);
  const int atUp = reached(up), atAside = reached(aside), atDown = reached(down);
  // 0.5 s (30 frames) a leg; the tap's own two frames came before the first sample.
  EXPECT_NEAR(atUp, 28, 2);
  EXPECT_NEAR(atAside, 58, 2);
  EXPECT_NEAR(atDown, 88, 2);
  ASSERT_GE(atUp, 0);
  EXPECT_EQ(frames[atUp].slideSounds, 1) << "heard as it starts aside";
  EXPECT_EQ(frames[atUp - 1].slideSounds, 0);
  ASSERT_GE(atDown, 1);
  EXPECT_FALSE(frames[atDown - 1].lidOff);
  EXPECT_TRUE(frames[atDown].lidOff);

  EXPECT_EQ(lid->transform()->parent(), nullptr);
  EXPECT_TRUE(lid->GetComponent<Collider2D>()->enabled());
  EXPECT_TRUE(lid->GetComponent<Interactable>()->isAllowToDrag);
  EXPECT_TRUE(Draggable("Box/Coins/Slot0/Coin A"));
  EXPECT_TRUE(ColliderOn("Box/Opening"));
  EXPECT_EQ(Sounds(kClick), 1);
  EXPECT_EQ(Sounds(kLidSound), 1);
}

TEST_F(Lid, WhileALidIsOffATapOnAnyLidOnlyHoldsTheCamera) {
  Begin();
  TakeLidOff();
  ASSERT_TRUE(GameManager::lidOff);
  GameObject* boxLid = Find("Lid");  // top-level now
  GameObject* jarLid = Find(kJarLid);
  const Vec3 box = boxLid->transform()->position();
  const Vec3 jar = jarLid->transform()->position();

  for (const char* lid : {"Lid", kJarLid}) {
    SCOPED_TRACE(lid);
    Press(lid);
    EXPECT_TRUE(CameraController::stop);
    EXPECT_EQ(ItemMover::selectedItem.Get(), nullptr) << "a lid is tapped, never carried";
    Lift();
    tw->StepSeconds(kLidSlideSeconds);
  }
  EXPECT_EQ(boxLid->transform()->position(), box);
  EXPECT_EQ(jarLid->transform()->position(), jar);
  EXPECT_EQ(PathOf(jarLid->transform()->parent()), "Jar/LidSlot");
  EXPECT_EQ(Sounds(kClick), 1);
  EXPECT_EQ(Sounds(kLidSound), 1);
}

// The item mover does not remember a lid, so the lift of the finger stops nothing: the camera is
// held until the mover's own release 0.05 s later, where the lid's StopActivity would free it at once.
TEST_F(Lid, TheFingerLiftingStopsNothingAndTheSlideGoesOn) {
  Begin();
  Press(kLid);
  EXPECT_TRUE(CameraController::stop);
  EXPECT_EQ(ItemMover::instance->tappedItem.Get(), nullptr);
  Lift();
  EXPECT_TRUE(CameraController::stop) << "stopped when the finger lifted";
  tw->StepSeconds(0.1f);
  EXPECT_FALSE(CameraController::stop);

  tw->StepSeconds(kLidSlideSeconds);
  EXPECT_TRUE(GameManager::lidOff);
  EXPECT_EQ(Find("Lid")->transform()->parent(), nullptr);
}

// lidOff is the run's; the next visit's lids all start on their jars, and tap off again.
TEST_F(Lid, ALidLeftOffInOneVisitDoesNotKeepTheNextVisitsLidsOn) {
  Begin();
  TakeLidOff();
  ASSERT_TRUE(GameManager::lidOff);

  Open();  // the same room again, in the same run
  EXPECT_FALSE(GameManager::lidOff);
  Begin();
  ASSERT_EQ(PathOf(Find(kLid)->transform()->parent()), "Box/LidPlace/P0");
  TakeLidOff();
  EXPECT_EQ(Find("Lid")->transform()->parent(), nullptr);
  EXPECT_TRUE(GameManager::lidOff);
  EXPECT_EQ(Sounds(kLidSound), 2);
}

// Once per visit: a lid that wakes later does not forget the one that is off now.
TEST_F(Lid, ALidThatWakesLaterInTheVisitKeepsTheOneOffKnown) {
  Begin();
  TakeLidOff();
  Find("Late Lid")->SetActive(true);
  tw->StepFrames(1);
  EXPECT_TRUE(GameManager::lidOff);
  GameObject* jarLid = Find(kJarLid);
  const Vec3 jar = jarLid->transform()->position();
  TapOn(kJarLid);
  tw->StepSeconds(kLidSlideSeconds);
  EXPECT_EQ(jarLid->transform()->position(), jar);
}

}  // namespace
