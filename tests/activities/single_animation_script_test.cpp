// Props that play one animation when tapped, and the events their clips call.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "activities/single_animation_script.h"
#include "animated_props_fixture.h"
#include "app/game_registry.h"
#include "characters/character_manager.h"
#include "core/camera_controller.h"
#include "core/interactable.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "support/allocation_counter.h"

namespace {

using animated_props_test::Room;

constexpr Vec2 kRockerEnd{-1.2f, 0};  // a point of the rocker away from its rider
constexpr const char* kEngine = "sounds/engine.wav";
constexpr const char* kHammer = "sounds/hammer.wav";
constexpr const char* kNumber = "sounds/number.wav";

class OneShot : public Room {
 public:
  void SetUp() override {
    Room::SetUp();
    Open("one_shot_room");
  }
  Animator* AnimatorOf(const char* path) { return Find(path)->GetComponent<Animator>(); }
  bool Tappable(const char* path) { return Find(path)->GetComponent<Collider2D>()->enabled(); }
  bool Playing(const char* path) { return Find(path)->GetComponent<ParticleSystem>()->isPlaying(); }
  Interactable* Item(const char* path) { return Find(path)->GetComponent<Interactable>(); }
  SingleAnimationScript* Helicopter() { return Find("HelliCopter")->GetComponent<SingleAnimationScript>(); }
  Rigidbody2D* Rotor() { return Find("HelliCopter/Rotor")->GetComponent<Rigidbody2D>(); }
  // Degrees the rotor turns in `frames` frames from now.
  float RotorTurns(int frames) {
    const float before = Find("HelliCopter/Rotor")->transform()->rotation();
    tw->StepFrames(frames);
    return Find("HelliCopter/Rotor")->transform()->rotation() - before;
  }
};

TEST_F(OneShot, ATapPlaysTheClipOnceAndThePropTakesNoTapUntilItsEnd) {
  PressOn("Rocker", kRockerEnd);
  Animator* animator = AnimatorOf("Rocker");
  EXPECT_EQ(animator->currentState(), "rock");
  EXPECT_TRUE(animator->isPlaying());
  EXPECT_EQ(OneShots(animated_props_test::kClick), 1);
  EXPECT_FALSE(Tappable("Rocker"));
  EXPECT_EQ(tw->audio().Count(AudioEvent::Play, kEngine), 1);  // its own sound
  EXPECT_TRUE(Playing("Rocker/Sparkles"));
  EXPECT_TRUE(CameraController::stop);
  Release();
  tw->StepSeconds(0.1f);
  EXPECT_FALSE(CameraController::stop);  // the item mover's release lets it go

  // Tapped again half way, it goes on from where it was.
  tw->StepSeconds(0.9f);
  TapOn("Rocker", kRockerEnd);
  EXPECT_GT(animator->currentTime(), 0.9f);
  EXPECT_EQ(OneShots(animated_props_test::kClick), 1);
  EXPECT_NE(Find("Rocker/Head")->transform()->localRotation, 0);

  // At its end: tappable, at rest in its default pose, silent, the sparkles stopped.
  tw->StepSeconds(1.1f);
  EXPECT_TRUE(Tappable("Rocker"));
  EXPECT_EQ(animator->currentState(), "rest");
  EXPECT_EQ(Find("Rocker/Head")->transform()->localRotation, 0);
  EXPECT_FALSE(Find("Rocker")->GetComponent<AudioSource>()->isPlaying());
  EXPECT_FALSE(Playing("Rocker/Sparkles"));

  TapOn("Rocker", kRockerEnd);
  EXPECT_EQ(animator->currentState(), "rock");
  EXPECT_EQ(OneShots(animated_props_test::kClick), 2);
}

TEST_F(OneShot, TheClipHoldsTheOneRiderOnTheSeatForItsLength) {
  struct Case {
    const char* what;
    std::function<void(OneShot&)> seat;  // what sits on the seat besides the rider, or null
    bool riderHeld;
  };
  const std::vector<Case> cases = {
      {"the rider alone", nullptr, true},
      {"the rider and a ball: no one rider",
       [](OneShot& s) { s.Find("Ball")->transform()->SetParent(s.Find("Rocker/Head/Seat")->transform(), false); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    Open("one_shot_room");
    if (c.seat) c.seat(*this);
    Interactable* rider = Item("Rocker/Head/Seat/Rider");
    Interactable* ball = Find("Ball")->GetComponent<Interactable>();

    TapOn("Rocker", kRockerEnd);
    tw->StepSeconds(0.2f);
    EXPECT_EQ(!rider->isAllowToDrag, c.riderHeld);
    EXPECT_TRUE(ball->isAllowToDrag);
    if (c.riderHeld) {
      // The finger cannot take it off mid-ride.
      Carry("Rocker/Head/Seat/Rider", {3, -3.8f});
      EXPECT_EQ(rider->transform()->parent(), Find("Rocker/Head/Seat")->transform());
    }
    tw->StepSeconds(2);
    EXPECT_TRUE(rider->isAllowToDrag);
    Carry("Rocker/Head/Seat/Rider", {3, -3.8f});
    EXPECT_EQ(rider->transform()->parent(), nullptr);
  }
}

TEST_F(OneShot, TheHammerIsHeardThenItsNumber1Point4SecondsLater) {
  TapOn("Rocker", kRockerEnd);
  tw->StepSeconds(0.4f);
  EXPECT_EQ(OneShots(kHammer), 0);
  EXPECT_FALSE(Playing("Rocker/Bell"));
  tw->StepSeconds(0.2f);  // the clip's HammerParticle at 0.5 s
  EXPECT_EQ(OneShots(kHammer), 1);
  EXPECT_TRUE(Playing("Rocker/Bell"));
  tw->StepSeconds(1.2f);
  EXPECT_EQ(OneShots(kNumber), 0);
  tw->StepSeconds(0.4f);
  ASSERT_EQ(OneShots(kNumber), 1);
  EXPECT_NEAR(FirstOneShotTime(kNumber) - FirstOneShotTime(kHammer), 1.4, 1.0 / 60 + 1e-6);
  // The clip's PlaySound at 1.2 s played the rocker's own sound again.
  EXPECT_EQ(tw->audio().Count(AudioEvent::Play, kEngine), 2);
}

TEST_F(OneShot, TheHelicoptersRotorTurnsFromTheFirstFrameUntilItsFirstFlightEnds) {
  EXPECT_TRUE(Helicopter()->isHallicopterPressed);
  EXPECT_FLOAT_EQ(Rotor()->angularVelocity, 540);
  EXPECT_NEAR(RotorTurns(6), 540.0f / 10, 1);
  EXPECT_TRUE(tw->log().Contains("Inside mini fan True"));

  TapOn("HelliCopter");
  EXPECT_TRUE(tw->log().Contains("Inside Start Activity True"));
  EXPECT_TRUE(AnimatorOf("HelliCopter/Blades")->enabled());
  EXPECT_FALSE(Tappable("HelliCopter"));
  EXPECT_EQ(AnimatorOf("HelliCopter")->currentState(), "fly");

  tw->StepSeconds(1.6f);  // the flight's EndAnimation
  EXPECT_TRUE(tw->log().Contains("Inside Stop Activity False"));
  EXPECT_FALSE(Helicopter()->isHallicopterPressed);
  EXPECT_FALSE(AnimatorOf("HelliCopter/Blades")->enabled());
  EXPECT_TRUE(Tappable("HelliCopter"));
  EXPECT_FLOAT_EQ(Rotor()->angularVelocity, 0);
  EXPECT_NEAR(RotorTurns(6), 0, 1e-3f);

  // The next flight turns it again, and its frames allocate nothing.
  TapOn("HelliCopter");
  tw->StepFrames(2);
  EXPECT_FLOAT_EQ(Rotor()->angularVelocity, 540);
  const Transform* rotor = Find("HelliCopter/Rotor")->transform();
  const float before = rotor->rotation();
  CountAllocations count;
  tw->StepFrames(30);
  EXPECT_EQ(count.count(), 0u);
  EXPECT_NEAR(rotor->rotation() - before, 540.0f / 2, 1);
}

// The skateboard template as the rooms include it, ridden by the girl's template, on the shipped
// assets: the finger puts her on the board, taps the board, and tries to take her off mid-ride.
class SkateboardTemplate : public ::testing::Test {
 public:
  void SetUp() override {
    StartNewRun();
    TestWorldOptions o;
    o.registerComponents = &RegisterGameComponents;
    tw = std::make_unique<TestWorld>(o);
    ASSERT_TRUE(tw->LoadScene(PLAYHOUSE_TEST_DATA "/activities/animated_props/skateboard_room.json"))
        << tw->loadErrors();
    tw->StepFrames(2);
  }
  void TearDown() override {
    tw.reset();
    StartNewRun();
  }
  Vec2 At(GameObject* o) { return {o->transform()->position().x, o->transform()->position().y}; }
  // The finger takes `o` at `grip` above its origin and lets go with its origin at `to`.
  void Carry(GameObject* o, Vec2 to, float grip) {
    const Vec2 from = At(o);
    tw->Drag(WorldPoint{from.x, from.y + grip}, WorldPoint{to.x, to.y + grip}, 0.3f);
    tw->StepSeconds(0.4f);
  }

  std::unique_ptr<TestWorld> tw;
};

TEST_F(SkateboardTemplate, ATapSendsTheBoardOnItsRideWithItsRiderHeldOnTheSeat) {
  GameObject* girl = tw->Find("Girl");
  GameObject* board = tw->Find("Skateboard");
  ASSERT_NE(girl, nullptr);
  ASSERT_NE(board, nullptr);
  constexpr float kGrip = 1.3f;  // her middle: the finger takes her there
  const Vec2 seat = At(tw->Find("Skateboard/Board/Seat"));
  Carry(girl, seat, kGrip);
  ASSERT_EQ(girl->transform()->parent(), tw->Find("Skateboard/Board/Seat")->transform());

  // Tapped at its end, beside her: the ride plays, the dust flies, the board takes no tap meanwhile.
  const Vec2 end = At(board) + Vec2{1.25f, 0.3f};
  tw->Tap(WorldPoint{end.x, end.y});
  EXPECT_EQ(board->GetComponent<Animator>()->currentState(), "ride");
  EXPECT_FALSE(board->GetComponent<Collider2D>()->enabled());
  EXPECT_TRUE(tw->Find("Skateboard/Dust")->GetComponent<ParticleSystem>()->isPlaying());
  EXPECT_EQ(tw->audio().Count(AudioEvent::OneShot, "sounds/shell/click.wav"), 1);
  EXPECT_EQ(At(board).x, 2);  // tapped, not carried

  // Mid-ride she rolls with the board, and the finger cannot take her off.
  tw->StepSeconds(0.8f);
  EXPECT_GT(At(girl).x, seat.x + 1);
  EXPECT_FALSE(girl->GetComponent<CharacterManager>()->isAllowToDrag);
  Carry(girl, {-4, -3.7f}, kGrip);
  EXPECT_EQ(girl->transform()->parent(), tw->Find("Skateboard/Board/Seat")->transform());

  // The ride over, the board is back at rest with its tap, and she can be taken off.
  tw->StepSeconds(1.2f);
  EXPECT_TRUE(girl->GetComponent<CharacterManager>()->isAllowToDrag);
  EXPECT_TRUE(board->GetComponent<Collider2D>()->enabled());
  EXPECT_FALSE(tw->Find("Skateboard/Dust")->GetComponent<ParticleSystem>()->isPlaying());
  EXPECT_NEAR(At(girl).x, seat.x, 1e-4f);
  Carry(girl, {-4, -3.7f}, kGrip);
  EXPECT_EQ(girl->transform()->parent(), nullptr);
  EXPECT_NEAR(At(girl).x, -4, 0.03f);
}

}  // namespace
