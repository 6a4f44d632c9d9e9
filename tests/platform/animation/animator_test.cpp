/*
 * Runs animators in a small test world and checks what they do to a jar, its lid and the lid's
 * knob over simulated time. The fixture installs the loaders, builds that hierarchy, and adds
 * animators whose first clip is the default state. Tests then step frames of 1/60 s and compare
 * poses, event counts and log lines with values worked out from the clips' lengths. Clip events
 * reach the components below through the method names they register, and those components do the
 * counting. Starting poses must be set before the first frame, because that is when Start runs and
 * the default pose is captured.
 */
#include "platform/animation/animator.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animation_clip_loader.h"
#include "platform/animation/animation_registry.h"
#include "platform/animation/animation_system.h"
#include "platform/assets/asset_store.h"
#include "platform/object/game_object.h"
#include "platform/object/instantiate.h"
#include "platform/object/lifecycle.h"
#include "platform/object/scene.h"
#include "platform/object/transform.h"
#include "platform/render/sprite_loader.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/test_world.h"
#include "platform/time/time.h"
#include "platform/tween/tween_color_target.h"
#include "platform/world/world.h"
#include "support/allocation_counter.h"

namespace {

// Counts the animation events it receives, by operation name, with their last argument.
class EventLog : public Component {
  PLAYHOUSE_COMPONENT(EventLog)

 public:
  std::map<std::string, int> calls;
  // Keeps the argument of the latest Hit, and is 0 until one arrives.
  int lastHit = 0;
  // The strings are the names that clip events are matched against. The operations can stay
  // private because their pointers are taken inside the class.
  void Methods(MethodVisitor& v) override {
    v("Began", this, &EventLog::Began);
    v("Hit", this, &EventLog::Hit);
    v("Ended", this, &EventLog::Ended);
  }
  int count(const std::string& name) const {
    // Uses find because operator[] would add an entry for a name that was only asked about, and
    // could not be called in a const method.
    auto it = calls.find(name);
    return it == calls.end() ? 0 : it->second;
  }

 private:
  void Began() { ++calls["Began"]; }
  void Hit(int n) {
    ++calls["Hit"];
    lastHit = n;
  }
  void Ended() { ++calls["Ended"]; }
};

// Hears only "Hit"; the others are skipped for it without a word.
class HitOnly : public Component {
  PLAYHOUSE_COMPONENT(HitOnly)

 public:
  int hits = 0;
  void Methods(MethodVisitor& v) override { v("Hit", this, &HitOnly::Hit); }

 private:
  // Takes an int it ignores, since the Hit events carry an argument.
  void Hit(int) { ++hits; }
};

// Stands in for a UI image: a colour target that is no sprite renderer.
class Tint : public Component, public TweenColorTarget {
  PLAYHOUSE_COMPONENT(Tint)

 public:
  // A default Color has alpha 1; the test that leaves a Tint untouched relies on that.
  Color color;
  Color GetTweenColor() const override { return color; }
  void SetTweenColor(Color c) override { color = c; }
};

// Counters only, so the allocation check counts the animator's work and nothing of its own.
class QuietLog : public Component {
  PLAYHOUSE_COMPONENT(QuietLog)

 public:
  // Plain integers, because the map and strings of EventLog could allocate while allocations are
  // being counted.
  int began = 0, hits = 0;
  void Methods(MethodVisitor& v) override {
    v("Began", this, &QuietLog::Began);
    v("Hit", this, &QuietLog::Hit);
  }

 private:
  void Began() { ++began; }
  void Hit(int) { ++hits; }
};

TestWorldOptions Options() {
  TestWorldOptions o;
  // The same data folder that the clip loader tests read, so both work on one set of clips.
  o.assetsDir = PLAYHOUSE_TEST_DATA "/animation";
  o.registerComponents = RegisterAnimationComponents;
  return o;
}

int Warnings(const LogCapture& log) {
  int n = 0;
  // The comparison adds 1 for a warning and 0 for any other level. Lines are counted over the
  // entire log, so a test that expects one warning has to keep the rest of its setup free of them.
  for (const LogLine& line : log.Lines()) n += line.level == LogLevel::Warning;
  return n;
}

// A jar with a lid (and a knob on the lid) and an animator on the jar, in a fresh scene.
class AnimatorTest : public ::testing::Test {
 protected:
  // Loaders go in before any test asks for a clip. The scene has to be set before the objects are
  // made, as they are created in whichever scene is active. Clip paths such as "Lid" are resolved
  // from the animator's object, so the names and the nesting of jar, lid and knob matter.
  AnimatorTest() : tw(Options()) {
    InstallSpriteLoader(world().assets());
    InstallAnimationLoader(world().assets());
    tw.SetScene(std::make_unique<Scene>("Jar room"));
    jar = world().activeScene().CreateGameObject("Jar");
    lid = world().activeScene().CreateGameObject("Lid", jar->transform());
    knob = world().activeScene().CreateGameObject("Knob", lid->transform());
  }

  World& world() { return tw.world(); }

  // Reports a failed load as a test failure with the loader's own message, yet still returns a
  // reference carrying the path, so the test runs on.
  AssetRef<AnimationClip> Clip(const std::string& path) {
    std::string error;
    AssetRef<AnimationClip> ref;
    auto asset = world().assets().Load(AssetKind::AnimationClip, path, &error);
    EXPECT_TRUE(asset) << error;
    ref.Assign(path, asset);
    return ref;
  }

  // The controller is filled before any frame runs, so Start finds the complete list. The order of
  // the names matters: the first one becomes the default state.
  Animator* AddAnimator(GameObject* on, std::initializer_list<const char*> clips, bool playOnStart = true) {
    auto* a = on->AddComponent<Animator>();
    for (const char* c : clips) a->controller.push_back(Clip(std::string("anims/") + c + ".anim.json"));
    a->playOnStart = playOnStart;
    return a;
  }

  // Frames until the game time reaches `seconds` from now (frames of 1/60 s at time scale 1).
  void Seconds(float seconds) { tw.StepFrames(static_cast<int>(seconds * 60 + 0.5f)); }

  TestWorld tw;
  // These point at objects of the scene and are not owned here. They must not be used after the
  // object is destroyed or another scene is set.
  GameObject* jar = nullptr;
  GameObject* lid = nullptr;
  GameObject* knob = nullptr;
};

TEST_F(AnimatorTest, AClipMovesAChildAndFiresEachEventOnceThenHoldsItsLastFrame) {
  auto* events = jar->AddComponent<EventLog>();
  auto* hitOnly = jar->AddComponent<HitOnly>();
  Animator* animator = AddAnimator(jar, {"slide"});
  // x and y should be overwritten by the clip, while the 7 in z should survive.
  lid->transform()->localPosition = {5, 5, 7};

  tw.StepFrames(1);  // Start plays the default state; the frame advances it by 1/60 s
  EXPECT_TRUE(animator->isPlaying());
  EXPECT_EQ(animator->currentState(), "slide");
  EXPECT_EQ(events->count("Began"), 1) << "an event at time 0 fires on the first advance";
  EXPECT_EQ(events->count("Hit"), 0);

  tw.StepFrames(29);  // 0.5 s
  // 1 + 29 frames make 0.5 s, half of a slide from x 0 to x 1 that takes 1 s.
  EXPECT_NEAR(lid->transform()->localPosition.x, 0.5f, 1e-4);
  EXPECT_EQ(lid->transform()->localPosition.y, 0);
  EXPECT_EQ(lid->transform()->localPosition.z, 7) << "keys of [x, y] keep z";
  EXPECT_EQ(events->count("Hit"), 1);
  EXPECT_EQ(events->lastHit, 3);
  EXPECT_EQ(hitOnly->hits, 1) << "every component with the operation hears the event";
  EXPECT_EQ(events->count("Ended"), 0);

  // Brings the total to 1.1 s, just past the clip's length of 1 s.
  Seconds(0.6f);
  EXPECT_FALSE(animator->isPlaying());
  EXPECT_EQ(animator->currentState(), "slide") << "a finished state keeps its name";
  EXPECT_EQ(lid->transform()->localPosition, Vec3(1, 0, 7)) << "exactly the last key";
  EXPECT_EQ(events->count("Ended"), 1) << "an event at the clip's end fires";

  // Moved by hand to a place the clip would not leave it, so a further write by the animator would
  // show.
  lid->transform()->localPosition = {4, 4, 4};
  Seconds(1);
  EXPECT_EQ(lid->transform()->localPosition, Vec3(4, 4, 4)) << "a stopped animator writes nothing more";
  EXPECT_EQ(events->count("Began"), 1);
  EXPECT_EQ(events->count("Hit"), 1);
  EXPECT_EQ(events->count("Ended"), 1);
  // HitOnly lacks Began and Ended, but EventLog has both. A warning is logged only when no
  // component has the operation.
  EXPECT_EQ(Warnings(tw.log()), 0) << "components without an event's operation are skipped silently";
}

TEST_F(AnimatorTest, ALoopingClipFiresItsEventsOncePerPass) {
  auto* events = jar->AddComponent<EventLog>();
  Animator* animator = AddAnimator(jar, {"bob"});
  tw.StepFrames(170);  // 2.833 s of a 0.5 s loop: five whole passes and two thirds of the sixth
  EXPECT_TRUE(animator->isPlaying());
  // Five whole passes take 2.5 s and leave 0.333 s. Began, at time 0, has fired in the sixth pass
  // too, and so has Hit, while Ended waits for the end of the pass and stands at 5. The position
  // below is 0.333 / 0.5 = 0.667.
  EXPECT_EQ(events->count("Began"), 6);
  EXPECT_EQ(events->count("Hit"), 6);
  EXPECT_EQ(events->count("Ended"), 5);
  EXPECT_NEAR(animator->currentTime(), 0.3333f, 1e-3);
  EXPECT_NEAR(lid->transform()->localPosition.x, 0.6667f, 1e-3) << "the pose follows the wrapped time";
}

TEST_F(AnimatorTest, AFrameLongerThanSeveralPassesFiresEveryPassesEvents) {
  auto* events = jar->AddComponent<EventLog>();
  AddAnimator(jar, {"flicker"});  // a 0.03 s loop
  // Calls Frame directly because StepFrames uses 1/60 s, which is shorter than the loop. Each 0.1
  // s frame covers more than three passes. In the last third of a pass only Began is due, hence 34
  // against 33.
  for (int i = 0; i < 10; ++i) world().Frame(0.1f);  // 1 s: 33 whole passes, then a third of one
  EXPECT_EQ(events->count("Began"), 34);
  EXPECT_EQ(events->count("Hit"), 33);
  EXPECT_EQ(events->count("Ended"), 33);
}

TEST_F(AnimatorTest, PlaySwitchesStatesAndRestartsThem) {
  // Gives the events of slide a receiver; without one they would log a warning and spoil the count
  // of 1 at the end.
  jar->AddComponent<EventLog>();
  Animator* animator = AddAnimator(jar, {"slide", "rise"});
  EXPECT_EQ(animator->clipNames(), (std::vector<std::string>{"slide", "rise"}));
  EXPECT_TRUE(animator->HasState("rise"));
  tw.StepFrames(30);
  EXPECT_NEAR(lid->transform()->localPosition.x, 0.5f, 1e-4);

  animator->Play("rise");
  EXPECT_EQ(animator->currentState(), "rise");
  // Play itself does not advance the new state; time moves on with the next frame.
  EXPECT_EQ(animator->currentTime(), 0);
  tw.StepFrames(15);
  // 15 frames are 0.25 s, so the lid rises 2 units per second in this clip.
  EXPECT_NEAR(lid->transform()->localPosition.y, 0.5f, 1e-4);
  EXPECT_NEAR(lid->transform()->localPosition.x, 0.5f, 1e-4) << "what the new state does not animate stays";

  // After the restart, 3 frames give 0.05 s and a height of 0.1. Had playback simply continued, it
  // would be at 0.3 s and 0.6.
  animator->Play("rise");  // again: from the start
  tw.StepFrames(3);
  EXPECT_NEAR(lid->transform()->localPosition.y, 0.1f, 1e-4);

  // Content plays states by name through the method table.
  MethodArg arg;
  arg.kind = MethodArgKind::String;
  arg.stringValue = "slide";
  EXPECT_TRUE(animator->CallMethod("Play", arg));
  EXPECT_EQ(animator->currentState(), "slide");

  animator->Play("juggle");
  EXPECT_EQ(animator->currentState(), "slide") << "an unknown state changes nothing";
  EXPECT_TRUE(animator->isPlaying());
  EXPECT_EQ(Warnings(tw.log()), 1);
  EXPECT_TRUE(tw.log().Contains("Animator on \"Jar\": no state named \"juggle\" in its controller"));
}

// The state changes while the events of the old one are being fired, so the animator has to drop
// the rest of the old list.
TEST_F(AnimatorTest, AnEventThatPlaysAnotherStateEndsTheOldStatesEvents) {
  auto* events = jar->AddComponent<EventLog>();
  Animator* animator = AddAnimator(jar, {"slide_then_rise", "rise"});
  Seconds(0.55f);
  EXPECT_EQ(animator->currentState(), "rise") << "the event at 0.5 s played it";
  Seconds(0.3f);
  EXPECT_EQ(events->count("Hit"), 0) << "the old state's later event never fires";
  // The switch comes at 0.5 s, so rise has run for 0.05 s of the first stretch and 0.3 s of the
  // second: 0.35 s at 2 units per second is 0.7. The tolerance is less than one frame's rise of
  // about 0.033.
  EXPECT_NEAR(lid->transform()->localPosition.y, 2 * (0.3f + 0.05f), 0.02f);
}

TEST_F(AnimatorTest, ResetToDefaultPoseRestoresWhatEveryClipAnimatedAtFirstStart) {
  // Poses chosen to differ from what the clips leave behind, so that a restored value cannot be
  // mistaken for an animated one.
  lid->transform()->localPosition = {3, 4, 5};
  lid->transform()->localRotation = 10;
  knob->transform()->localScale = {0.5f, 0.5f, 0.5f};
  jar->transform()->localScale = {1.5f, 1, 1};
  Animator* animator = AddAnimator(jar, {"slide", "rise", "blink"}, /*playOnStart*/ false);
  // Start runs in this frame and captures the pose, even though nothing is played.
  tw.StepFrames(1);
  EXPECT_FALSE(animator->isPlaying()) << "playOnStart false: nothing plays by itself";

  // Changed by hand after the start: not part of the captured pose.
  lid->transform()->localPosition.z = 6;
  animator->Play("slide");
  Seconds(0.5f);
  animator->Play("rise");
  Seconds(0.5f);
  animator->Play("blink");
  Seconds(0.6f);
  // Makes sure that the clips really changed the pose, as otherwise the checks after the reset
  // would prove nothing. Blink has the lid hidden at 0.6 s.
  ASSERT_FALSE(lid->activeSelf());
  ASSERT_EQ(jar->transform()->localScale.x, 0.5f);
  ASSERT_NE(knob->transform()->localScale, Vec3(0.5f, 0.5f, 0.5f));

  animator->ResetToDefaultPose();
  // z is back at the captured 5, not at the 6 set after the start.
  EXPECT_EQ(lid->transform()->localPosition, Vec3(3, 4, 5));
  EXPECT_EQ(lid->transform()->localRotation, 10);
  EXPECT_EQ(knob->transform()->localScale, Vec3(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(jar->transform()->localScale, Vec3(1.5f, 1, 1));
  EXPECT_TRUE(lid->activeSelf());
  EXPECT_FALSE(animator->isPlaying());
  EXPECT_EQ(animator->currentState(), "slide") << "back in the default state";

  // Captured once: a second round restores the same pose, not the one before it.
  animator->Play("rise");
  Seconds(0.5f);
  animator->ResetToDefaultPose();
  EXPECT_EQ(lid->transform()->localPosition, Vec3(3, 4, 5));
  EXPECT_EQ(lid->transform()->localRotation, 10);
}

TEST_F(AnimatorTest, ResetWithPlayOnStartPlaysTheDefaultStateAgain) {
  Animator* animator = AddAnimator(jar, {"slide", "rise"});
  Seconds(0.5f);
  animator->Play("rise");
  Seconds(0.5f);
  animator->ResetToDefaultPose();
  // The reset restarts the state but does not advance it, so the lid is still at its captured
  // position.
  EXPECT_EQ(lid->transform()->localPosition, Vec3(0, 0, 0));
  EXPECT_TRUE(animator->isPlaying());
  EXPECT_EQ(animator->currentState(), "slide");
  Seconds(0.25f);
  // 0.25 s counted from the reset; time left over from before it would show as a larger x.
  EXPECT_NEAR(lid->transform()->localPosition.x, 0.25f, 1e-4);
}

TEST_F(AnimatorTest, NothingAdvancesWhileDisabledInactiveOrAtTimeScaleZero) {
  struct Case {
    const char* name;
    // The lambdas capture nothing, so they convert to plain function pointers; the world and the
    // animator are passed in instead.
    void (*stop)(World&, Animator*);
    void (*resume)(World&, Animator*);
  };
  const Case cases[] = {
      {"disabled", [](World&, Animator* a) { a->SetEnabled(false); }, [](World&, Animator* a) { a->SetEnabled(true); }},
      {"object inactive", [](World&, Animator* a) { a->gameObject()->SetActive(false); },
       [](World&, Animator* a) { a->gameObject()->SetActive(true); }},
      {"time scale 0", [](World& w, Animator*) { w.time().timeScale = 0; },
       [](World& w, Animator*) { w.time().timeScale = 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* events = jar->AddComponent<EventLog>();
    Animator* animator = AddAnimator(jar, {"slide"});
    tw.StepFrames(12);  // 0.2 s
    const float x = lid->transform()->localPosition.x;
    c.stop(world(), animator);
    // Steps 60 frames whatever the time scale is, so in the third case the frames run while game
    // time stands still.
    Seconds(1);
    EXPECT_EQ(lid->transform()->localPosition.x, x);
    EXPECT_NEAR(animator->currentTime(), 0.2f, 1e-4);
    EXPECT_EQ(events->count("Hit"), 0);
    EXPECT_TRUE(animator->isPlaying());

    c.resume(world(), animator);
    tw.StepFrames(18);  // on from where it stopped
    // 12 frames before the stop and 18 after it make 0.5 s of playback. The second spent stopped
    // leaves no trace, and Hit is reached only now.
    EXPECT_NEAR(lid->transform()->localPosition.x, 0.5f, 1e-4);
    EXPECT_EQ(events->count("Hit"), 1);
    // All cases share one jar. The old pair is destroyed and a frame passes before the next case
    // adds its own, so that two animators do not drive the same lid.
    Destroy(events);
    Destroy(animator);
    tw.StepFrames(1);
  }
}

TEST_F(AnimatorTest, SpeedScalesPlayback) {
  Animator* animator = AddAnimator(jar, {"slide"});
  animator->speed = 2;
  Seconds(0.25f);
  // 0.25 s at speed 2 is 0.5 s of the clip.
  EXPECT_NEAR(lid->transform()->localPosition.x, 0.5f, 1e-4);
}

TEST_F(AnimatorTest, AnActiveTrackHidesAndShowsAChild) {
  Animator* animator = AddAnimator(jar, {"blink"});
  struct Step {
    float seconds;  // from the previous step
    bool lidActive;
    float jarScaleX;
  };
  // The checks fall at 0.25, 0.55, 0.7, 0.8 and 1.8 s. The lid is hidden at the second and third
  // and shown again by the fourth. The jar's scale goes from 1 to 0.5 without a value in between.
  const Step steps[] = {{0.25f, true, 1}, {0.3f, false, 0.5f}, {0.15f, false, 0.5f}, {0.1f, true, 0.5f}, {1, true, 0.5f}};
  float at = 0;
  for (const Step& s : steps) {
    at += s.seconds;
    SCOPED_TRACE(at);
    Seconds(s.seconds);
    EXPECT_EQ(lid->activeSelf(), s.lidActive);
    EXPECT_EQ(jar->transform()->localScale.x, s.jarScaleX) << "a step track of a number holds each key";
  }
  EXPECT_FALSE(animator->isPlaying());
}

TEST_F(AnimatorTest, SpriteAndAlphaTracksDriveTheFirstSpriteRenderer) {
  auto* renderer = lid->AddComponent<SpriteRenderer>();
  auto* tint = knob->AddComponent<Tint>();
  // Red, green and blue get values of their own so that a track writing the whole colour would be
  // caught.
  renderer->color = {0.2f, 0.3f, 0.4f, 1};
  AddAnimator(jar, {"lid_open"});
  tw.StepFrames(1);
  EXPECT_EQ(renderer->sprite.path(), "art/lid_closed.svg");
  ASSERT_TRUE(renderer->sprite);
  EXPECT_EQ(renderer->sprite->path, "art/lid_closed.svg");
  Seconds(0.5f);
  EXPECT_EQ(renderer->sprite.path(), "art/lid_open.svg");
  // 1 + 30 frames have run, one more than 0.5 s, and alpha falls from 1 to 0 over 1 s: 1 - 31/60 =
  // 0.483.
  EXPECT_NEAR(renderer->color.a, 0.5f - 1.0f / 60, 1e-4);
  EXPECT_EQ(renderer->color.r, 0.2f) << "only the alpha is animated";
  Seconds(1);
  EXPECT_EQ(renderer->color.a, 0);
  // The Tint sits on the knob, which no track of this clip names.
  EXPECT_EQ(tint->color.a, 1) << "a target of no track is untouched";
}

TEST_F(AnimatorTest, AnAlphaTrackFadesAnyColourTargetAndMissingTargetsAreSkipped) {
  // The lid has no sprite renderer: the sprite track has no target; its alpha goes to the Tint.
  auto* tint = lid->AddComponent<Tint>();
  Animator* animator = AddAnimator(jar, {"lid_open"});
  Seconds(0.75f);
  EXPECT_NEAR(tint->color.a, 0.25f, 1e-4);
  EXPECT_TRUE(animator->isPlaying());
  int lines = 0;
  for (const LogLine& line : tw.log().Lines())
    lines += line.text.find("has no target") != std::string::npos;
  // 45 frames have run by now, so a message logged on each frame would give far more than one.
  EXPECT_EQ(lines, 1) << "one line for the sprite track, not one per frame";
  EXPECT_TRUE(tw.log().Contains(
      "Animator on \"Jar\": the track \"Lid\" sprite of \"lid_open\" has no target (an object with a SpriteRenderer)"));
}

TEST_F(AnimatorTest, ATargetReplacedDuringPlayIsFoundAgain) {
  Animator* animator = AddAnimator(jar, {"slide"});
  Seconds(0.25f);
  Destroy(lid);
  // Playback time keeps running while there is no lid to write to.
  tw.StepFrames(1);  // the animator meets the destroyed target: nothing happens
  GameObject* newLid = world().activeScene().CreateGameObject("Lid", jar->transform());
  newLid->transform()->localPosition = {0, 7, 0};
  Seconds(0.25f);
  // 15 + 1 + 15 frames are 31/60 s, which shows that the frame without a lid counted as well. The
  // new lid joins at the current time of the clip, not at its start.
  EXPECT_NEAR(newLid->transform()->localPosition.x, 0.5f + 1.0f / 60, 1e-4);
  EXPECT_EQ(newLid->transform()->localPosition.y, 0);
  // A replaced target gets its own captured pose, taken when the animator first meets it, in place
  // of the pose of the destroyed lid.
  animator->ResetToDefaultPose();
  EXPECT_EQ(newLid->transform()->localPosition, Vec3(0, 7, 0)) << "the new target's pose before it was animated";

  // Moved out of the animator's subtree: no longer its target.
  newLid->transform()->SetParent(nullptr);
  // Read after the change of parent, so only a later write by the animator can make the comparison
  // fail.
  const Vec3 at = newLid->transform()->localPosition;
  Seconds(0.2f);
  EXPECT_EQ(newLid->transform()->localPosition, at);
  // The reset above started the default state again because playOnStart is true, and only 0.2 s of
  // its 1 s has passed.
  EXPECT_TRUE(animator->isPlaying());
}

TEST_F(AnimatorTest, AnEventNoComponentHasLogsOneWarning) {
  AddAnimator(jar, {"slide"});  // no component here has Began, Hit or Ended
  // One frame is enough for Began, at time 0, and stops short of the later events, so exactly one
  // warning is expected.
  tw.StepFrames(1);
  EXPECT_EQ(Warnings(tw.log()), 1);
  EXPECT_TRUE(tw.log().Contains("Animator on \"Jar\": no component has an operation named \"Began\" for the event of \"slide\""));
}

TEST_F(AnimatorTest, PlayBeforeStartWinsOverPlayOnStart) {
  Animator* animator = AddAnimator(jar, {"slide", "rise"});
  // Called before any frame, so before Start, which must not replace the chosen state with the
  // default one. An x still at 0 shows that slide did not play.
  animator->Play("rise");
  Seconds(0.5f);
  EXPECT_EQ(animator->currentState(), "rise");
  EXPECT_NEAR(lid->transform()->localPosition.y, 1, 1e-4);
  EXPECT_EQ(lid->transform()->localPosition.x, 0);
}

TEST_F(AnimatorTest, TheWorldsAnimationSystemComesAndGoesWithItsAnimators) {
  EXPECT_EQ(AnimationSystem::Find(world()), nullptr);
  Animator* a = AddAnimator(jar, {"slide"});
  // The knob has no child named "Lid", so this animator has nothing to move; it is here only to be
  // counted.
  AddAnimator(knob, {"slide"});
  ASSERT_NE(AnimationSystem::Find(world()), nullptr);
  EXPECT_EQ(AnimationSystem::Find(world())->animatorCount(), 2u);
  Destroy(a);
  // The count is read a frame after Destroy, once the animator has left the system.
  tw.StepFrames(1);
  EXPECT_EQ(AnimationSystem::Find(world())->animatorCount(), 1u);
  tw.SetScene(std::make_unique<Scene>("Empty"));
  EXPECT_EQ(AnimationSystem::Find(world()), nullptr) << "the last animator's end frees the system";
}

TEST_F(AnimatorTest, AnimatorsLoadFromSceneFilesAndCopyWithInstantiate) {
  ASSERT_TRUE(tw.LoadScene("scenes/jar.json"));
  // The jar built by the fixture belongs to the earlier scene, so the loaded one is looked up by
  // name.
  GameObject* loaded = tw.Find("Jar");
  ASSERT_NE(loaded, nullptr);
  auto* animator = loaded->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->clipNames(), (std::vector<std::string>{"slide", "rise"}));
  EXPECT_FALSE(animator->playOnStart);
  tw.StepFrames(1);
  EXPECT_FALSE(animator->isPlaying());

  GameObject* copy = Instantiate(loaded);
  auto* copied = copy->GetComponent<Animator>();
  ASSERT_NE(copied, nullptr);
  copied->Play("rise");
  Seconds(0.5f);
  // Found under the copy, so this would fail if the copied animator still pointed at the
  // original's lid.
  EXPECT_NEAR(copy->transform()->Find("Lid")->localPosition.y, 1, 1e-4) << "the copy animates its own lid";
  // The original was never played and has to stay where the scene file put it.
  EXPECT_EQ(loaded->transform()->Find("Lid")->localPosition.y, 0);
}

TEST_F(AnimatorTest, ARunningAnimatorAllocatesNothingPerFrame) {
  std::vector<QuietLog*> logs;
  for (int i = 0; i < 30; ++i) {
    // Each box repeats the Lid and Knob nesting, so that the clip's paths can find targets. The
    // names allocate, but only before counting starts.
    GameObject* box = world().activeScene().CreateGameObject("Box " + std::to_string(i));
    GameObject* boxLid = world().activeScene().CreateGameObject("Lid", box->transform());
    world().activeScene().CreateGameObject("Knob", boxLid->transform());
    boxLid->AddComponent<SpriteRenderer>();
    logs.push_back(box->AddComponent<QuietLog>());
    AddAnimator(box, {"busy"});
  }
  tw.StepFrames(60);  // warm up: every path reaches its working size

  size_t allocations = 0;
  {
    CountAllocations count;
    tw.StepFrames(120);
    // Read while the counter is still in scope and before the assertions, whose own allocations
    // would otherwise be mixed in.
    allocations = count.count();
  }
  EXPECT_EQ(allocations, 0u);
  // Warm-up included, 180 frames are 3 s, or 7.5 passes of 0.4 s. Began fires at the start of the
  // eighth pass, and Hit comes within its first half, so both reach 8.
  EXPECT_EQ(logs[0]->began, 8) << "the frames did the work: 3 s of a 0.4 s loop";
  EXPECT_EQ(logs[0]->hits, 8);
}

}  // namespace
