// Juice boxes filling the glass in the glass place, tapped with the finger.

#include <gtest/gtest.h>

#include <string>

#include "activities/juice_handler.h"
#include "animated_props_fixture.h"
#include "characters/is_glass_check.h"
#include "core/camera_controller.h"
#include "core/interactable.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "support/allocation_counter.h"

namespace {

using animated_props_test::Room;

constexpr const char* kGlass = "Glass Place/Point/glass";
constexpr const char* kPour = "sounds/pour_loop.wav";

class Juice : public Room {
 public:
  void SetUp() override {
    Room::SetUp();
    Open("juice_room");
  }
  float Height(const std::string& path) { return Find(path)->GetComponent<SpriteRenderer>()->size.y; }
  bool Tappable(const char* box) { return Find(box)->GetComponent<Collider2D>()->enabled(); }
  bool Streaming(const char* box) {
    return Find(std::string(box) + "/Stream")->GetComponent<ParticleSystem>()->isPlaying();
  }
  IsGlassCheck* Glass() { return Find(kGlass)->GetComponent<IsGlassCheck>(); }
  bool GlassDraggable() { return Find(kGlass)->GetComponent<Interactable>()->isAllowToDrag; }
};

TEST_F(Juice, ATapFillsTheGlassWithThatBoxsJuiceWhileNothingElseCanBeTouched) {
  struct Case {
    const char* box;
    const char* other;
    const char* fill;   // the child the box fills (its `index`)
    const char* stays;  // the other fill, untouched
  };
  const Case cases[] = {{"Apple Juice", "Orange Juice", "Apple", "Orange"},
                        {"Orange Juice", "Apple Juice", "Orange", "Apple"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    Restart();
    Open("juice_room");
    const std::string fill = std::string(kGlass) + "/" + c.fill;

    PressOn(c.box);
    EXPECT_TRUE(CameraController::stop);  // held for the touch
    EXPECT_TRUE(tw->log().Contains("Inside the Juice Boxes"));
    Release();
    EXPECT_FALSE(CameraController::stop);  // let go with the finger, not only by the mover 0.05 s later

    // Pouring: the stream runs, the pour is heard, no box takes a tap and the glass stays put.
    EXPECT_TRUE(Streaming(c.box));
    EXPECT_FALSE(Streaming(c.other));
    EXPECT_TRUE(tw->audio().IsPlaying(kPour));
    EXPECT_FALSE(Tappable(c.box));
    EXPECT_FALSE(Tappable(c.other));
    EXPECT_FALSE(GlassDraggable());
    tw->StepSeconds(0.45f);
    EXPECT_FLOAT_EQ(Height(fill), 0);  // the first step comes 0.5 + 0.1 s after the tap
    tw->StepSeconds(0.2f);
    EXPECT_GT(Height(fill), 0);
    EXPECT_LE(Height(fill), 0.02f + 1e-5f);

    // A tap on the other box, or on the glass, meanwhile changes nothing.
    TapOn(c.other);
    Carry(kGlass, {2, 2});
    EXPECT_FALSE(Streaming(c.other));
    EXPECT_EQ(Find(kGlass)->transform()->parent(), Find("Glass Place/Point")->transform());
    {
      CountAllocations count;
      tw->StepSeconds(2);
      EXPECT_EQ(count.count(), 0u);  // the pour's steps allocate nothing
    }
    const float midway = Height(fill);
    EXPECT_GT(midway, 0.15f);
    EXPECT_LT(midway, 0.35f);
    EXPECT_FLOAT_EQ(Height("Level Bar"), midway);  // the bar follows the liquid while it pours
    EXPECT_FALSE(Tappable(c.box));

    // Full after about 40 steps: exactly 0.4 high, the bar at 1.15, the glass marked full and free.
    tw->StepSeconds(2);
    EXPECT_EQ(Height(fill), 0.4f);
    EXPECT_EQ(Height("Level Bar"), 1.15f);
    EXPECT_FLOAT_EQ(Height(std::string(kGlass) + "/" + c.stays), 0);
    EXPECT_TRUE(Glass()->isCheckGlass);
    EXPECT_TRUE(GlassDraggable());
    EXPECT_TRUE(Tappable(c.box));
    EXPECT_TRUE(Tappable(c.other));
    EXPECT_FALSE(Streaming(c.box));
    EXPECT_FALSE(tw->audio().IsPlaying(kPour));
  }
}

TEST_F(Juice, AFullGlassIsNotPouredAgainUntilItIsDrunk) {
  TapOn("Apple Juice");
  tw->StepSeconds(5);
  ASSERT_TRUE(Glass()->isCheckGlass);
  tw->audio().Clear();

  // Full: both boxes only hold the camera.
  for (const char* box : {"Apple Juice", "Orange Juice"}) {
    SCOPED_TRACE(box);
    PressOn(box);
    EXPECT_TRUE(CameraController::stop);
    Release();
    tw->StepSeconds(1);
    EXPECT_FALSE(Streaming(box));
    EXPECT_TRUE(Tappable(box));
    EXPECT_TRUE(GlassDraggable());
    EXPECT_EQ(tw->audio().Count(AudioEvent::Play, kPour), 0);
    EXPECT_FLOAT_EQ(Height(std::string(kGlass) + "/Orange"), 0);
  }

  // The kid drinks it; it goes back to its place, empty, and pours again.
  Carry(kGlass, At("Kid/Mouth"));
  tw->StepSeconds(1.5f);
  ASSERT_EQ(Find("glass")->transform()->parent(), Find("Glass Place/Point")->transform());
  ASSERT_FALSE(Find("glass")->GetComponent<IsGlassCheck>()->isCheckGlass);
  EXPECT_FLOAT_EQ(Height(std::string(kGlass) + "/Apple"), 0);
  TapOn("Orange Juice");
  tw->StepSeconds(1);
  EXPECT_TRUE(Streaming("Orange Juice"));
  EXPECT_GT(Height(std::string(kGlass) + "/Orange"), 0);
}

TEST_F(Juice, WithoutAnEmptyGlassInItsPlaceATapOnlyHoldsTheCamera) {
  Carry(kGlass, {2, -3.8f});  // onto the floor: the place is empty
  ASSERT_EQ(Find("glass")->transform()->parent(), nullptr);
  PressOn("Apple Juice");
  EXPECT_TRUE(CameraController::stop);
  Release();
  tw->StepSeconds(1);
  EXPECT_FALSE(Streaming("Apple Juice"));
  EXPECT_TRUE(Tappable("Apple Juice"));
  EXPECT_TRUE(Tappable("Orange Juice"));
  EXPECT_FLOAT_EQ(Height("glass/Apple"), 0);
}

// A box its set leaves out stays tappable while it pours: tapped again, it does not pour a second
// time beside the first (which would fill the glass twice as fast).
TEST_F(Juice, ABoxTappedAgainWhileItPoursPoursOnce) {
  JuiceHandler* apple = Find("Apple Juice")->GetComponent<JuiceHandler>();
  apple->juices = {Find("Orange Juice")};
  TapOn("Apple Juice");
  tw->StepSeconds(0.3f);
  ASSERT_TRUE(Tappable("Apple Juice"));
  TapOn("Apple Juice");
  tw->StepSeconds(2.5f);  // 23 steps of one pour; two pours would have filled it
  EXPECT_GT(Height(std::string(kGlass) + "/Apple"), 0.15f);
  EXPECT_LT(Height(std::string(kGlass) + "/Apple"), 0.3f);
  tw->StepSeconds(2);
  EXPECT_EQ(Height(std::string(kGlass) + "/Apple"), 0.4f);
}

}  // namespace
