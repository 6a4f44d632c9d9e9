/*
 * Checks tweens from start to end: exact end values, easing, delays, pausing, killing, and what
 * happens when targets disappear. Each test builds objects in a fresh World, starts tweens through
 * the DO functions and steps the world, then looks at the target's values and at the returned
 * Tween handle. Durations are often chosen between two frames, such as 0.31 s, so that rounding
 * cannot move the last frame. Where the value halfway matters, the step is a power of two, so the
 * elapsed time is exact.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/game_object.h"
#include "platform/object/lifecycle.h"
#include "platform/object/scene.h"
#include "platform/object/transform.h"
#include "support/allocation_counter.h"
#include "platform/time/time.h"
#include "platform/tween/tween_color_target.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/world/world.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// Stands in for a sprite renderer or a UI image.
class FakeSprite : public Component, public TweenColorTarget {
  PLAYHOUSE_COMPONENT(FakeSprite)

 public:
  Color color{0.2f, 0.4f, 0.6f, 1};
  // The colour tweens reach the component only through this pair of methods, so the test needs no
  // real renderer.
  Color GetTweenColor() const override { return color; }
  void SetTweenColor(Color c) override { color = c; }
};

class TweenTest : public ::testing::Test {
 protected:
  // The position is local to the parent: {1, 2, 0} under a parent at x = 10 is x = 11 in the
  // world.
  GameObject* Make(const char* name, Vec3 position = {}, Transform* parent = nullptr) {
    GameObject* go = world.activeScene().CreateGameObject(name, parent);
    go->transform()->localPosition = position;
    return go;
  }
  void Frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) world.Frame(dt);
  }

  World world;
};

TEST_F(TweenTest, EveryKindReachesItsExactEndValueOnItsLastFrameAndCallsBackOnce) {
  struct Case {
    const char* name;
    std::function<Tween(Transform*, FakeSprite*)> start;
    std::function<void(Transform*, FakeSprite*)> expectEnd;
    // Zero for all cases but the world rotation, where a turned parent makes world and local
    // angles differ.
    float parentRotation = 0;
  };
  const Case cases[] = {
      {"world move", [](Transform* t, FakeSprite*) { return DOMove(t, {3, -2, 1}, 0.31f); },
       [](Transform* t, FakeSprite*) { EXPECT_EQ(t->position(), Vec3(3, -2, 1)); }},
      {"move of y", [](Transform* t, FakeSprite*) { return DOMoveY(t, 4, 0.31f); },
       [](Transform* t, FakeSprite*) { EXPECT_EQ(t->position(), Vec3(11, 4, 0)); }},
      {"local move of x", [](Transform* t, FakeSprite*) { return DOLocalMoveX(t, -2, 0.31f); },
       [](Transform* t, FakeSprite*) {
         // Local x ends at -2 while y keeps its starting 2; the parent at x = 10 puts the world x
         // at 8.
         EXPECT_EQ(t->localPosition, Vec3(-2, 2, 0));
         EXPECT_EQ(t->position().x, 8);
       }},
      {"local move of y", [](Transform* t, FakeSprite*) { return DOLocalMoveY(t, 5, 0.31f); },
       [](Transform* t, FakeSprite*) { EXPECT_EQ(t->localPosition, Vec3(1, 5, 0)); }},
      {"world rotation", [](Transform* t, FakeSprite*) { return DORotate(t, 90, 0.31f); },
       [](Transform* t, FakeSprite*) {
         // The parent is turned by 30 degrees, so a world angle of 90 needs a local one of 60.
         // Compared with a tolerance, since the angle is worked out through the parent.
         EXPECT_FLOAT_EQ(t->rotation(), 90);
         EXPECT_FLOAT_EQ(t->localRotation, 60);
       },
       30},
      {"local rotation", [](Transform* t, FakeSprite*) { return DOLocalRotate(t, -160, 0.31f); },
       [](Transform* t, FakeSprite*) { EXPECT_EQ(t->localRotation, -160); }},
      {"uniform scale", [](Transform* t, FakeSprite*) { return DOScale(t, 0.0f, 0.31f); },
       [](Transform* t, FakeSprite*) { EXPECT_EQ(t->localScale, Vec3(0, 0, 0)); }},
      {"scale by axes", [](Transform* t, FakeSprite*) { return DOScale(t, Vec3(1.5f, 3, 1), 0.31f); },
       [](Transform* t, FakeSprite*) { EXPECT_EQ(t->localScale, Vec3(1.5f, 3, 1)); }},
      {"y scale", [](Transform* t, FakeSprite*) { return DOScaleY(t, 0.5f, 0.31f); },
       [](Transform* t, FakeSprite*) { EXPECT_EQ(t->localScale, Vec3(1, 0.5f, 1)); }},
      {"punch scale", [](Transform* t, FakeSprite*) { return DOPunchScale(t, {0.5f, 0.5f, 0}, 0.31f); },
       [](Transform* t, FakeSprite*) { EXPECT_EQ(t->localScale, Vec3(1, 1, 1)); }},
      {"jump", [](Transform* t, FakeSprite*) { return DOJump(t, {14, -1, 0}, 2, 3, 0.31f); },
       [](Transform* t, FakeSprite*) { EXPECT_EQ(t->position(), Vec3(14, -1, 0)); }},
      {"sprite fade", [](Transform*, FakeSprite* s) { return DOFade(s, 0.25f, 0.31f); },
       [](Transform*, FakeSprite* s) { EXPECT_EQ(s->color, (Color{0.2f, 0.4f, 0.6f, 0.25f})); }},
      {"image colour", [](Transform*, FakeSprite* s) { return DOColor(s, {1, 1, 1, 0.5f}, 0.31f); },
       [](Transform*, FakeSprite* s) { EXPECT_EQ(s->color, (Color{1, 1, 1, 0.5f})); }},
      {"camera move", [](Transform* t, FakeSprite*) {
         // A depth unlike the default, so that the end check shows the camera move changing x and
         // y and leaving z alone.
         t->localPosition.z = -10;
         return DOCameraMove(t, {5, -1}, 0.31f);
       },
       [](Transform* t, FakeSprite*) { EXPECT_EQ(t->position(), Vec3(5, -1, -10)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Under a moved parent, so that world and local values differ; turned for the world rotation.
    GameObject* parent = Make("Parent", {10, 0, 0});
    parent->transform()->localRotation = c.parentRotation;
    GameObject* go = Make(c.name, {1, 2, 0}, parent->transform());
    auto* sprite = go->AddComponent<FakeSprite>();

    int completed = 0;
    Tween tween = c.start(go->transform(), sprite);
    tween.OnComplete([&completed] { ++completed; });
    EXPECT_TRUE(tween.IsPlaying());
    Frames(18);  // 0.31 s is 18.6 frames of 1/60 s
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(tween.IsActive());
    // The 19th frame is the first past 0.31 s. It must write the exact end value and call back,
    // both in this frame.
    Frames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
    c.expectEnd(go->transform(), sprite);
    // More frames must neither call back again nor move the value off its end.
    Frames(10);
    EXPECT_EQ(completed, 1);
    c.expectEnd(go->transform(), sprite);
    // Takes the child and its sprite along, so each case starts without the objects of the one
    // before.
    Destroy(parent);
    Frames(1);
  }
  EXPECT_EQ(world.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuad) {
  struct Case {
    const char* name;
    // When false, the ease below is ignored and the tween keeps its default.
    bool setEase;
    Ease ease;
    float midpoint;
  } cases[] = {
      {"default", false, Ease::Linear, 0.75f},
      {"Linear", true, Ease::Linear, 0.5f},
      {"InQuad", true, Ease::InQuad, 0.25f},
      {"InOutSine", true, Ease::InOutSine, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = Make(c.name);
    // Moving from 0 to 1 makes x equal to the eased progress. At half time OutQuad gives 1 - 0.5 *
    // 0.5 = 0.75, and InQuad gives 0.5 * 0.5 = 0.25.
    Tween t = DOLocalMoveX(go->transform(), 1, 1);
    if (c.setEase) t.SetEase(c.ease);
    Frames(8, 1.0f / 16);  // exactly half a second
    EXPECT_FLOAT_EQ(go->transform()->localPosition.x, c.midpoint);
    Destroy(go);
    Frames(1);
  }
}

TEST_F(TweenTest, EaseCurvesStartAtZeroEndAtOneAndOnlyBackOvershoots) {
  const Ease all[] = {Ease::Linear,    Ease::InQuad,  Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                      Ease::OutCubic,  Ease::InOutCubic, Ease::InSine, Ease::OutSine,  Ease::InOutSine,
                      Ease::InBack,    Ease::OutBack, Ease::InOutBack};
  for (Ease e : all) {
    SCOPED_TRACE(static_cast<int>(e));
    EXPECT_EQ(Evaluate(e, 0), 0);
    EXPECT_EQ(Evaluate(e, 1), 1);
    // Progress outside 0 to 1 is clamped, so a frame that runs past the end cannot overshoot.
    EXPECT_EQ(Evaluate(e, -3), 0);
    EXPECT_EQ(Evaluate(e, 7), 1);
    const bool back = e == Ease::InBack || e == Ease::OutBack || e == Ease::InOutBack;
    float lowest = 0, highest = 0, previous = 0;
    bool monotonic = true;
    // Samples 0.01 to 0.99; the two ends were checked exactly above.
    for (int i = 1; i < 100; ++i) {
      const float v = Evaluate(e, i / 100.0f);
      lowest = std::min(lowest, v);
      highest = std::max(highest, v);
      monotonic = monotonic && v >= previous;
      previous = v;
    }
    EXPECT_EQ(monotonic, !back);
    // InBack dips below 0, OutBack rises above 1 and InOutBack does both, so either one marks a
    // Back curve.
    EXPECT_EQ(lowest < 0 || highest > 1, back);
  }
  EXPECT_NEAR(Evaluate(Ease::OutBack, 0.7f), 1.08f, 0.02f) << "the classic overshoot of about 10 %";
}

TEST_F(TweenTest, PauseAndResumeByTargetOrByItsObject) {
  GameObject* go = Make("Cup");
  auto* sprite = go->AddComponent<FakeSprite>();
  Tween move = DOMove(go->transform(), {6, 0, 0}, 1).SetEase(Ease::Linear);
  Tween fade = DOFade(sprite, 0, 1).SetEase(Ease::Linear);
  Frames(30);
  // Only the move has the transform as its target. The fade's target is the sprite on the same
  // object, so it is neither counted nor paused.
  EXPECT_EQ(DOPause(go->transform()), 1);
  EXPECT_FALSE(move.IsPlaying());
  EXPECT_TRUE(move.IsActive());
  EXPECT_TRUE(fade.IsPlaying());
  const Vec3 held = go->transform()->position();
  Frames(100);
  EXPECT_EQ(go->transform()->position(), held);
  EXPECT_FALSE(fade.IsActive()) << "the fade on the sprite went on";

  EXPECT_EQ(DOPlay(go->transform()), 1);
  // 30 frames ran before the pause, so these make 59 of 60 and the move is still active. The two
  // after them end it, with one frame to spare for rounding.
  Frames(29);
  EXPECT_TRUE(move.IsActive());
  Frames(2);
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(go->transform()->position(), Vec3(6, 0, 0));

  // By object: every tween on any of its components.
  move = DOMove(go->transform(), {0, 0, 0}, 1);
  fade = DOFade(sprite, 1, 1);
  // Given the object instead of a component, the call finds the transform's tween and the
  // sprite's.
  EXPECT_EQ(DOPause(go), 2);
  EXPECT_FALSE(move.IsPlaying());
  EXPECT_FALSE(fade.IsPlaying());
  EXPECT_EQ(DOPlay(go), 2);
  EXPECT_TRUE(move.IsPlaying());
  EXPECT_TRUE(fade.IsPlaying());
}

TEST_F(TweenTest, KillByTargetCallsBackOnlyWhenAskedToComplete) {
  GameObject* go = Make("Seed");
  GameObject* other = Make("Other");
  int calls = 0;
  DOMove(go->transform(), {4, 0, 0}, 1).OnComplete([&] { ++calls; });
  DOScale(go->transform(), 3.0f, 1).OnComplete([&] { ++calls; });
  Tween untouched = DOMove(other->transform(), {4, 0, 0}, 1);
  Frames(10);
  const Vec3 where = go->transform()->position();
  // The result is the number of tweens ended, here the move and the scale.
  EXPECT_EQ(DOKill(go->transform()), 2);
  Frames(100);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(go->transform()->position(), where) << "killed where it was";
  EXPECT_FALSE(untouched.IsActive()) << "the other object's tween ran to its end";

  DOMove(go->transform(), {4, 0, 0}, 1).OnComplete([&] { ++calls; });
  Frames(10);
  // Asked to complete, the kill puts the target on its end value and calls back before it returns,
  // with no frame in between.
  EXPECT_EQ(DOKill(go->transform(), true), 1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(go->transform()->position(), Vec3(4, 0, 0));

  Tween t = DOMove(go->transform(), {0, 0, 0}, 1).OnComplete([&] { ++calls; });
  t.Kill();
  // If the ended tween were still reachable, asking for completion would raise the count to 2.
  t.Kill(true);  // already ended: nothing
  Frames(100);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedEndsSilently) {
  GameObject* go = Make("Plate");
  auto* sprite = go->AddComponent<FakeSprite>();
  GameObject* keep = Make("Table");
  auto* keptSprite = keep->AddComponent<FakeSprite>();
  int calls = 0;
  Tween move = DOMove(go->transform(), {4, 0, 0}, 0.5f).OnComplete([&] { ++calls; });
  Tween fade = DOFade(keptSprite, 0, 0.5f).OnComplete([&] { ++calls; });
  // A paused tween does not advance, so it shows that a missing target is noticed even without
  // progress.
  Tween paused = DOScale(go->transform(), 2.0f, 0.5f).OnComplete([&] { ++calls; });
  paused.Pause();
  // No handle is kept for this one; the active count below covers it.
  DOFade(sprite, 0, 0.5f).OnComplete([&] { ++calls; });
  Frames(5);
  Destroy(go);
  Destroy(keptSprite);  // the component alone
  // The first frame carries out the Destroy at its end, and by the end of the second the tweens
  // must have noticed.
  Frames(2);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(paused.IsActive()) << "paused tweens end with their target too";
  EXPECT_EQ(world.tweens().activeCount(), 0u);
  // Well past the 0.5 s durations, so a callback that was merely late would show up here.
  Frames(60);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, ReplacingTheSceneEndsItsTweensSilently) {
  GameObject* go = Make("Cloud");
  int calls = 0;
  DOMove(go->transform(), {4, 0, 0}, 0.5f).OnComplete([&] { ++calls; });
  // Replaces the scene before any frame has run, so the tween is still at its very start when its
  // target goes.
  world.ReplaceActiveScene(std::make_unique<Scene>("Next"));
  Frames(60);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(world.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, CallbacksMayStartNewTweensAndKillOthersDuringTheUpdate) {
  GameObject* bag = Make("Bag");
  GameObject* soil = Make("Soil");
  GameObject* pot = Make("Pot");
  std::vector<std::string> steps;
  Tween later;    // created after the tilt: later in the update order
  // Created before the tilt, so the update has already passed it when the tilt's callback kills
  // it.
  Tween earlier = DOMove(soil->transform(), {0, 9, 0}, 1).OnComplete([&] { steps.push_back("soil moved"); });
  DORotate(bag->transform(), -130, 0.19f).OnComplete([&] {
    steps.push_back("tilted");
    earlier.Kill();
    // Captured by reference and assigned only after this callback is set up. By the time the
    // callback runs it holds the pot's tween, which the running update has yet to reach.
    later.Kill();
    // Adds a tween while the update is going through them. It must not advance in the same update,
    // which is why the angle is still -130 below.
    DORotate(bag->transform(), 0, 0.19f).OnComplete([&] { steps.push_back("tilted back"); });
  });
  later = DOMove(pot->transform(), {0, 9, 0}, 1).OnComplete([&] { steps.push_back("pot moved"); });
  Frames(12);  // 0.19 s is 11.4 frames
  EXPECT_EQ(steps, (std::vector<std::string>{"tilted"}));
  EXPECT_FALSE(earlier.IsActive());
  EXPECT_FALSE(later.IsActive());
  EXPECT_EQ(bag->transform()->rotation(), -130) << "the tween started in the callback moves from the next frame";
  // The turn back also takes 12 frames, counted from the frame after its start, so after 11 it has
  // not ended.
  Frames(11);
  EXPECT_EQ(steps.size(), 1u);
  Frames(1);
  EXPECT_EQ(steps, (std::vector<std::string>{"tilted", "tilted back"}));
  EXPECT_EQ(bag->transform()->rotation(), 0);
  // Long enough for both one-second moves to have ended, had the kills not worked.
  Frames(60);
  EXPECT_EQ(steps.size(), 2u);
}

TEST_F(TweenTest, ARealTimeTweenRunsAtTimeScaleZero) {
  GameObject* popup = Make("Popup");
  GameObject* room = Make("Room");
  Time::SetTimeScale(0);
  // SetUpdate(true) puts the tween on real time, so the zero time scale does not hold it.
  Tween shown = DOScale(popup->transform(), 2.0f, 0.5f).SetUpdate(true);
  Tween frozen = DOScale(room->transform(), 2.0f, 0.5f);
  // 0.5 s is 30 frames; one more leaves room for rounding.
  Frames(31);
  EXPECT_FALSE(shown.IsActive());
  EXPECT_EQ(popup->transform()->localScale, Vec3(2, 2, 2));
  EXPECT_TRUE(frozen.IsActive());
  EXPECT_EQ(room->transform()->localScale, Vec3(1, 1, 1));
}

TEST_F(TweenTest, PunchSwingsOutAndBackToTheStartScale) {
  GameObject* go = Make("Drum");
  go->transform()->localScale = {2, 2, 1};
  DOPunchScale(go->transform(), {0.4f, 0.4f, 0}, 0.5f, 10, 1).SetEase(Ease::Linear);
  // Both start from the initial scale, so each moves only if the punch really swings to its side.
  float highest = 2, lowest = 2;
  for (int i = 0; i < 30; ++i) {
    world.Frame(kFrame);
    highest = std::max(highest, go->transform()->localScale.x);
    lowest = std::min(lowest, go->transform()->localScale.x);
    EXPECT_EQ(go->transform()->localScale.z, 1) << "a zero punch axis stays";
  }
  // The full punch would reach 2.4; the swing fades with time, so the check asks for somewhat
  // less.
  EXPECT_GT(highest, 2.3f) << "swings towards the punch";
  EXPECT_LT(lowest, 1.8f) << "and past the start the other way at elasticity 1";
  EXPECT_EQ(go->transform()->localScale, Vec3(2, 2, 1));
}

TEST_F(TweenTest, JumpRisesAboveTheStraightPathBetweenLandings) {
  GameObject* go = Make("Frog");
  // Height 1 and two hops in one second, so each hop lasts half a second. Start and end are both
  // at y = 0, which leaves y as the height of the hop alone.
  DOJump(go->transform(), {4, 0, 0}, 1, 2, 1).SetEase(Ease::Linear);
  // Eight steps of 1/32 s make 0.25 s: a quarter of the way to x = 4 and the middle of the first
  // hop.
  Frames(8, 1.0f / 32);  // a quarter: the top of the first hop
  EXPECT_FLOAT_EQ(go->transform()->position().x, 1);
  EXPECT_FLOAT_EQ(go->transform()->position().y, 1);
  Frames(8, 1.0f / 32);  // half: the first landing
  EXPECT_NEAR(go->transform()->position().y, 0, 1e-5f);
}

TEST_F(TweenTest, RotationTakesTheShorterWay) {
  struct Case {
    // From 170 to -170 the short way is 20 degrees up through 180, and from 350 to 10 it is up
    // through 360. The half turn from 0 to -180 has no shorter side and follows the sign of its
    // target, through -90.
    float from, to, midway;
  } cases[] = {{170, -170, 180}, {-170, 170, -180}, {0, 90, 45}, {0, -180, -90}, {350, 10, 360}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    GameObject* go = Make("Lid");
    go->transform()->localRotation = c.from;
    DORotate(go->transform(), c.to, 1).SetEase(Ease::Linear);
    Frames(8, 1.0f / 16);
    EXPECT_FLOAT_EQ(go->transform()->rotation(), c.midway);
    Frames(9, 1.0f / 16);
    // The end is the angle as it was asked for, not its equal on the way there: -170 and not 190.
    EXPECT_EQ(go->transform()->rotation(), c.to);
    Destroy(go);
  }
}

TEST_F(TweenTest, ADelayedTweenReadsItsStartWhenTheDelayEnds) {
  GameObject* go = Make("Car");
  Tween t = DOLocalMoveX(go->transform(), 10, 0.5f).SetDelay(0.25f).SetEase(Ease::Linear);
  Frames(2, 1.0f / 16);
  // Halfway through the 0.25 s delay, which is four steps of 1/16 s.
  go->transform()->localPosition.x = 4;  // moved by something else during the delay
  Frames(2, 1.0f / 16);
  EXPECT_EQ(go->transform()->localPosition.x, 4) << "still waiting";
  // Half of the 0.5 s move: 4 + (10 - 4) / 2 = 7. A start read when the tween was created would
  // give 5.
  Frames(4, 1.0f / 16);
  EXPECT_FLOAT_EQ(go->transform()->localPosition.x, 7) << "half way from where it was at the start";
  Frames(4, 1.0f / 16);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(go->transform()->localPosition.x, 10);
}

TEST_F(TweenTest, AHandleToAnEndedTweenNeverReachesTheTweenReusingItsSlot) {
  GameObject* go = Make("Ball");
  Tween old = DOMove(go->transform(), {1, 0, 0}, 0.1f);
  Frames(10);
  EXPECT_FALSE(old.IsActive());
  // Started after the old tween ended, so it may take over the old one's place in the manager.
  Tween fresh = DOMove(go->transform(), {5, 0, 0}, 1);
  old.Kill();
  old.Pause();
  // Chaining on an ended handle must also do nothing; if it got through, the fresh tween would
  // call FAIL at its end.
  old.SetEase(Ease::InBack).OnComplete([] { FAIL() << "a stale handle reached a new tween"; });
  EXPECT_TRUE(fresh.IsPlaying());
  Frames(70);
  EXPECT_EQ(go->transform()->position(), Vec3(5, 0, 0));
  // A handle that never had a tween answers like an ended one.
  EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TweenTest, ClearEndsEveryTweenWithoutCallingBack) {
  GameObject* go = Make("Star");
  int calls = 0;
  Tween t = DOMove(go->transform(), {1, 0, 0}, 1).OnComplete([&] { ++calls; });
  DOScale(go->transform(), 2.0f, 1).OnComplete([&] { ++calls; });
  world.tweens().Clear();
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(world.tweens().activeCount(), 0u);
  Frames(70);
  EXPECT_EQ(calls, 0);
  // Cleared before the first frame: the target keeps its start and is not moved to the end value.
  EXPECT_EQ(go->transform()->position(), Vec3(0, 0, 0));
}

TEST_F(TweenTest, NullTargetsGiveEmptyTweens) {
  EXPECT_FALSE(DOMove(nullptr, {1, 0, 0}, 1).IsActive());
  // Setters can be chained on an empty handle, so callers need not check the target before they
  // add a callback.
  EXPECT_FALSE(DOFade(nullptr, 0, 1).OnComplete([] {}).IsActive());
  EXPECT_EQ(DOKill(nullptr), 0);
  EXPECT_EQ(world.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, UpdateDoesNotAllocateWhenNoTweenStartsOrEnds) {
  std::vector<int> probe;
  {
    CountAllocations sanity;
    probe.resize(100);
    EXPECT_GT(sanity.count(), 0) << "the counter sees allocations";
  }
  int calls = 0;
  for (int i = 0; i < 40; ++i) {
    GameObject* go = Make("Thing");
    auto* sprite = go->AddComponent<FakeSprite>();
    // 100 s keeps all the tweens from ending while allocations are counted, so the callback never
    // runs.
    DOMove(go->transform(), {5, 5, 0}, 100).OnComplete([&calls, i] { calls += i; });
    DOPunchScale(go->transform(), {1, 1, 0}, 100);
    // On real time, so that the 120 tweens include both clocks.
    DOColor(sprite, {0, 0, 0, 0}, 100).SetUpdate(true);
  }
  // Lets every tween begin before the counting starts.
  Frames(2);
  CountAllocations count;
  // Updates the manager alone first, then as part of a whole frame; neither may allocate.
  world.tweens().Update(kFrame, kFrame);
  world.Frame(kFrame);
  EXPECT_EQ(count.count(), 0);
}

}  // namespace
