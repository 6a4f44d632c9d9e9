// The teapot: dragged against an empty glass it pours at its fixed place and goes home, once per
// visit. Driven by a finger and real contacts; timings at the default game speed.

#include "props/tea_pot.h"

#include <gtest/gtest.h>

#include <string>

#include "characters/is_glass_check.h"
#include "core/interactable.h"
#include "core/item_mover.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"
#include "props/pouring_room.h"

namespace {

using pouring::kArrived;
using pouring::kFrameSlack;
using pouring::kNear;

// Where the finger brings a teapot against each glass. The pouring places are elsewhere: for the
// table's glass (0.5, -3.1) against (-0.25, -2.5), so 0.75 to the left and 0.6 up.
constexpr Vec2 kTableGlassTop{0.5f, -3.1f};
constexpr Vec2 kCounterGlassTop{-2.6f, -2.7f};
constexpr Vec2 kShelfGlassTop{4, -1.3f};

// Opens the kitchen afresh for each test. A glass is judged in two ways that do not change
// together: its isCheckGlass flag is already set at the contact, while the x scale of its Tea
// child reaches 1 when the pour has filled it.
class Kitchen : public pouring::Room {
 public:
  void SetUp() override {
    Room::SetUp();
    Open("kitchen");
  }
  bool Full(const std::string& glass) { return Get<IsGlassCheck>(glass)->isCheckGlass; }
  bool Draggable(const std::string& path) { return Get<Interactable>(path)->isAllowToDrag; }
  float TeaScale(const std::string& glass) { return Find(glass + "/Tea")->transform()->localScale.x; }
};

TEST_F(Kitchen, ATeapotPoursAtItsOwnPlaceAndIsHomeFiveAndAHalfSecondsLater) {
  struct Case {
    const char* pot;
    const char* glass;
    Vec2 glassTop;
    Vec2 pourPlace;
    Vec2 home;
  };
  const Case cases[] = {
      {"Tea Pot", "Table/glass", kTableGlassTop, {-0.25f, -2.5f}, {-6, 0}},
      {"Green Pot", "Counter/glass", kCounterGlassTop, {-3.3f, -2.1f}, {6, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pot);
    Restart();
    const std::string pot = c.pot;
    GameObject* teapot = Find(pot);
    ParticleSystem* stream = Get<ParticleSystem>(pot + "/Stream");

    // Time zero for the whole run: in place at 1.0, tilted and pouring at 2.0, glass full at 3.5,
    // tilting back from 4.5, home at 5.5.
    const double taken = SlideAndHold(pot, c.glassTop);
    ASSERT_GE(taken, 0) << "the glass never took the teapot";
    if (pot == "Tea Pot") {
      EXPECT_FALSE(Get<Collider2D>("Tea Pot/Lid Spot")->enabled()) << "shut by the drag";
    }
    // The flag goes up before any tea flows, and both objects are locked against dragging so that
    // neither can be pulled out of the pour.
    EXPECT_TRUE(Full(c.glass)) << "full from the contact on";
    EXPECT_FALSE(Draggable(c.glass));
    EXPECT_FALSE(Draggable(pot));
    Lift();

    const double there = StepUntil([&] { return Near(pot, c.pourPlace, kArrived); }, 2);
    EXPECT_NEAR(there - taken, 1.0, kFrameSlack);
    const double tilted = StepUntil([&] { return std::abs(teapot->transform()->rotation() - 40) < 0.01f; }, 2);
    EXPECT_NEAR(tilted - taken, 2.0, kFrameSlack);
    const double pouring = StepUntil([&] { return stream->isPlaying(); }, 1);
    EXPECT_NEAR(pouring - taken, 2.0, kFrameSlack);
    const double teaFull = StepUntil([&] { return TeaScale(c.glass) == 1; }, 2);
    const double streamOff = StepUntil([&] { return !stream->isPlaying(); }, 2);
    printf("PROBE there %f tilted %f pouring %f teaFull %f streamOff %f\n", there - taken, tilted - taken,
           pouring - taken, teaFull - taken, streamOff - taken);
    EXPECT_NEAR(teaFull - taken, 3.5, kFrameSlack);
    tw->StepFrames(1);
    EXPECT_FALSE(stream->isPlaying());
    EXPECT_TRUE(Draggable(c.glass));
    // The tilt is held at 40 for a second after the glass is full; a hair below 40 marks the start
    // of the way back.
    const double tilting = StepUntil([&] { return teapot->transform()->rotation() < 39.99f; }, 2);
    EXPECT_NEAR(tilting - taken, 4.5, kFrameSlack);

    TeaPot* component = teapot->GetComponent<TeaPot>();
    // The component being switched off marks the end of the run. A pot in that state takes no
    // further glass, as ATeapotPoursOncePerVisit shows.
    const double home = StepUntil([&] { return !component->enabled(); }, 2);
    EXPECT_NEAR(home - taken, 5.5, kFrameSlack);
    EXPECT_TRUE(Near(pot, c.home, kArrived));
    EXPECT_EQ(teapot->transform()->rotation(), 0);
    EXPECT_TRUE(Draggable(pot));
    // The rigid body is looked for a frame later than the rest of the end state, since its removal
    // need not show in the frame of arrival.
    tw->StepFrames(1);
    EXPECT_EQ(teapot->GetComponent<Rigidbody2D>(), nullptr) << "its rigid body is gone";
    EXPECT_TRUE(Full(c.glass));
    EXPECT_EQ(TeaScale(c.glass), 1);
    if (pot == "Tea Pot") {
      EXPECT_TRUE(Get<Collider2D>("Tea Pot/Lid Spot")->enabled()) << "its own area takes drops again";
    }
  }
}

TEST_F(Kitchen, TheStreamsOwnSoundIsHeardForAsLongAsTheTeaFlows) {
  ParticleSystem* stream = Get<ParticleSystem>("Green Pot/Stream");
  auto flowing = [&] { return tw->audio().IsPlaying("sounds/shower.wav"); };
  const double taken = SlideAndHold("Green Pot", kCounterGlassTop);
  ASSERT_GE(taken, 0);
  EXPECT_FALSE(flowing()) << "carried and flying to its place, the teapot is still quiet";
  Lift();

  const double pouring = StepUntil([&] { return stream->isPlaying(); }, 3);
  ASSERT_GE(pouring, 0);
  EXPECT_TRUE(flowing()) << "heard in the frame the stream starts";
  const double streamOff = StepUntil([&] { return !stream->isPlaying(); }, 3);
  ASSERT_GE(streamOff, 0);
  EXPECT_FALSE(flowing()) << "silent in the frame the stream stops";
  tw->StepSeconds(3);
  EXPECT_FALSE(flowing()) << "nothing starts it again on the way home";
  // Counts since the room opened, as the audio record is not cleared in this test: one play in
  // all, so no restart in between.
  EXPECT_EQ(tw->audio().Count(AudioEvent::Play, "sounds/shower.wav"), 1);
}

TEST_F(Kitchen, ATeapotTouchingSomethingNotNamedGlassKeepsBeingDragged) {
  // Negative: the teapot was still in the finger when the hold ended, so the touch did not count
  // as a glass.
  EXPECT_LT(SlideAndHold("Tea Pot", {1, 1.5f}), 0);
  EXPECT_EQ(ItemMover::selectedItem.Get(), Find("Tea Pot"));
  tw->FingerMoveTo(WorldPoint{2, 1});
  tw->StepSeconds(0.5f);
  EXPECT_TRUE(Near("Tea Pot", {2, 1}));
  EXPECT_FALSE(Get<ParticleSystem>("Tea Pot/Stream")->isPlaying());
  Lift();
}

TEST_F(Kitchen, AGlassCarriedAgainstARestingTeapotStaysInTheFingerAndIsNotPouredInto) {
  // The teapot lies loose where a child left it; it is the glass that is carried against it.
  tw->Drag(WorldPoint{-6, 0}, WorldPoint{-6, -4.2f}, 0.3f);
  tw->StepSeconds(1);
  ASSERT_EQ(Find("Tea Pot")->transform()->parent(), nullptr);
  // Read after the second of settling, because the glass is then aimed at wherever the teapot came
  // to rest.
  const Vec3 pot = At("Tea Pot");
  GameObject* glass = Find("Table/glass");
  GameObject* tea = Find("Table/glass/Tea");
  EXPECT_LT(SlideAndHold("Table/glass", {pot.x, pot.y}), 0) << "the teapot took the glass from the finger";
  EXPECT_EQ(ItemMover::selectedItem.Get(), glass);
  Lift();
  tw->StepSeconds(3);
  EXPECT_FALSE(glass->GetComponent<IsGlassCheck>()->isCheckGlass);
  EXPECT_EQ(tea->transform()->localScale.x, 0);
  EXPECT_FALSE(Get<ParticleSystem>("Tea Pot/Stream")->isPlaying());
  EXPECT_TRUE(Get<TeaPot>("Tea Pot")->enabled()) << "it can still pour when it is carried";
}

TEST_F(Kitchen, AFullGlassEndsTheDragAndNothingIsPoured) {
  // A non-negative time here says that the finger lost the teapot, not that it pours: a full glass
  // ends the drag as an empty one does, but no flight or tilt follows.
  const double taken = SlideAndHold("Tea Pot", kShelfGlassTop);
  ASSERT_GE(taken, 0) << "the full glass did not end the drag";
  EXPECT_EQ(ItemMover::selectedItem.Get(), nullptr);
  // Recorded at the contact, to be compared after 3 seconds in which a pour would have moved the
  // pot.
  const Vec3 touched = At("Tea Pot");
  EXPECT_TRUE(Get<Collider2D>("Tea Pot/Lid Spot")->enabled()) << "its own area takes drops again";
  Lift();
  tw->StepSeconds(3);
  // It stays where it touched the glass, and pours nothing.
  EXPECT_TRUE(Near("Tea Pot", {touched.x, touched.y}, kArrived));
  EXPECT_EQ(Find("Tea Pot")->transform()->rotation(), 0);
  EXPECT_FALSE(Get<ParticleSystem>("Tea Pot/Stream")->isPlaying());
  EXPECT_TRUE(Draggable("Shelf/glass"));
  EXPECT_TRUE(Draggable("Tea Pot"));
  EXPECT_TRUE(Get<TeaPot>("Tea Pot")->enabled()) << "it can still pour elsewhere";
  EXPECT_EQ(TeaScale("Table/glass"), 0) << "the table's glass, the Tea it fills, stays empty";
}

TEST_F(Kitchen, ATeapotPoursOncePerVisit) {
  ASSERT_GE(SlideAndHold("Tea Pot", kTableGlassTop), 0);
  Lift();
  // Waits for the component to go off at about 5.5 seconds; the two frames after it let the rigid
  // body's removal finish before the next drag.
  ASSERT_GE(StepUntil([&] { return !Get<TeaPot>("Tea Pot")->enabled(); }, 7), 0);
  tw->StepFrames(2);

  // This glass is empty and took the Green Pot in the first test, so the refusal comes from the
  // teapot having poured already.
  EXPECT_LT(SlideAndHold("Tea Pot", kCounterGlassTop), 0) << "the counter's empty glass does not take it";
  EXPECT_EQ(ItemMover::selectedItem.Get(), Find("Tea Pot"));
  tw->StepSeconds(1);
  EXPECT_TRUE(Near("Tea Pot", kCounterGlassTop));
  EXPECT_FALSE(Full("Counter/glass"));
  EXPECT_FALSE(Get<ParticleSystem>("Tea Pot/Stream")->isPlaying());
  Lift();
}

// The teapot takes over only from its own drag. Lying loose where a full glass stopped it, it must
// not take a glass the finger carries into it: that glass would be left hanging on the drag layer
// with its drop never resolved (random play found it).
TEST_F(Kitchen, AGlassCarriedIntoALooseTeapotStaysInTheFingerAndIsDropped) {
  ASSERT_GE(SlideAndHold("Tea Pot", kShelfGlassTop), 0);
  Lift();
  tw->StepSeconds(1);
  const Vec3 pot = At("Tea Pot");
  // Held by Ref so that the later assert can tell whether the glass still exists without touching
  // a dead pointer.
  const Ref<GameObject> glass(Find("Table/glass"));
  EXPECT_LT(SlideAndHold("Table/glass", {pot.x, pot.y + 0.3f}), 0) << "the loose teapot took the glass";
  EXPECT_EQ(ItemMover::selectedItem.Get(), glass.Get());
  Lift();
  tw->StepSeconds(2);
  ASSERT_TRUE(glass.Get());
  // The drag puts a carried object on this layer and the resolved drop takes it off, so still
  // being there would mean the drop was lost.
  EXPECT_NE(glass->GetComponent<SpriteRenderer>()->sortingLayerName, "Drag_Layer") << "its drop was resolved";
  EXPECT_EQ(Find("Tea Pot")->transform()->rotation(), 0) << "nothing was poured";
  EXPECT_FALSE(Get<ParticleSystem>("Tea Pot/Stream")->isPlaying());
}

}  // namespace
