/*
 * Checks coroutines run by the world's scheduler: when they start, wait and resume, what ends
 * them, and that running them does not allocate. The fixture gives one Walker a shared list of
 * lines and a counter of destroyed coroutine frames. A test starts routines, steps the world, then
 * compares both, so that it sees what a routine did and also whether its frame was freed.
 * StartCoroutine runs a routine up to its first wait straight away, and later steps happen in the
 * routine pass of each world frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/object/lifecycle.h"
#include "platform/object/scene.h"
#include "platform/object/transform.h"
#include "support/allocation_counter.h"
#include "platform/time/routine.h"
#include "platform/time/scheduler.h"
#include "platform/time/time.h"
#include "platform/world/world.h"

namespace {

constexpr float kFrame = 1.0f / 60;
using Lines = std::vector<std::string>;

// Lives in a routine's frame: counts how many frames were destroyed (ended or stopped).
struct FrameProbe {
  // Borrowed, and written to in the destructor, so the counter has to outlive every routine frame
  // that holds a probe.
  int* destroyed;
  ~FrameProbe() { ++*destroyed; }
};

// Routines that write what they do, with the frame number, into a shared list.
class Walker : public Component {
  PLAYHOUSE_COMPONENT(Walker)

 public:
  Lines* out = nullptr;
  int* destroyed = nullptr;
  RoutineId selfId;

  void Note(const std::string& what) { out->push_back(what); }
  void NoteAtFrame(const std::string& what) { Note(what + "@" + std::to_string(Time::frameCount())); }

  // The name is taken by value because the routine goes on using it after the caller's temporary
  // string is gone; a value parameter is kept in the coroutine's own frame.
  Routine WaitThenNote(std::string name, RoutineWait wait) {
    // Built only when the body starts to run, so a routine that was never started adds nothing to
    // the count.
    FrameProbe probe{destroyed};
    NoteAtFrame(name + " begins");
    co_await wait;
    NoteAtFrame(name + " ends");
  }

  // Has no end of its own: its probe counts only when something stops the routine or clears the
  // scheduler.
  Routine Ticker(std::string name) {
    FrameProbe probe{destroyed};
    for (;;) {
      NoteAtFrame(name);
      co_await NextFrame();
    }
  }

  // Writes no text and holds no probe, because building strings would disturb the allocation count
  // that this routine is used for.
  static Routine Count(int* n, RoutineWait wait) {
    for (;;) {
      ++*n;
      co_await wait;
    }
  }

  // With waits false it runs to its end without suspending, which covers awaiting a routine that
  // is finished at once.
  Routine Inner(std::string name, bool waits) {
    FrameProbe probe{destroyed};
    NoteAtFrame(name + " inner begins");
    if (waits) co_await NextFrame();
    NoteAtFrame(name + " inner ends");
  }

  Routine Outer(std::string name, bool innerWaits) {
    FrameProbe probe{destroyed};
    NoteAtFrame(name + " outer begins");
    // The inner routine starts inside this statement and has a frame of its own. While it waits,
    // both count as running.
    co_await Inner(name, innerWaits);
    NoteAtFrame(name + " outer goes on");
    co_await NextFrame();
    NoteAtFrame(name + " outer ends");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    go = world.activeScene().CreateGameObject("Walker");
    walker = go->AddComponent<Walker>();
    walker->out = &out;
    walker->destroyed = &destroyed;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kFrame);
  }

  Lines out;          // before the world: routine frames freed at its shutdown may still write
  // Placed before the world for the same reason as the list: probes in frames freed with the world
  // still add to it.
  int destroyed = 0;
  World world;
  GameObject* go = nullptr;
  Walker* walker = nullptr;
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitThenResumesWhenDue) {
  // Starting in frame 1 instead of 0 shows that the wait counts from the moment of the start: 16
  // frames later is frame 17.
  world.Frame(kFrame);  // frame 1
  walker->StartCoroutine(walker->WaitThenNote("blink", WaitSeconds(0.26f)));
  EXPECT_EQ(out, (Lines{"blink begins@1"}));
  Frames(20);
  // 0.26 s at 1/60 s a frame is 15.6 frames: the 16th frame after the start is the first at or past it.
  EXPECT_EQ(out, (Lines{"blink begins@1", "blink ends@17"}));
  // Running to its end frees the frame just as stopping does, without further calls from the test.
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(world.scheduler().runningCount(), 0u);
}

TEST_F(RoutineTest, DueWaitsResumeInDueTimeOrderTiesInStartOrder) {
  walker->StartCoroutine(walker->WaitThenNote("a", WaitSeconds(0.09f)));
  walker->StartCoroutine(walker->WaitThenNote("b", WaitSeconds(0.02f)));
  walker->StartCoroutine(walker->WaitThenNote("c", WaitSeconds(0.05f)));
  walker->StartCoroutine(walker->WaitThenNote("d", WaitSeconds(0.02f)));
  walker->StartCoroutine(walker->WaitThenNote("next", NextFrame()));
  walker->StartCoroutine(walker->WaitThenNote("real", WaitRealSeconds(0.01f)));
  out.clear();
  world.Frame(0.1f);  // one long frame: all are due in the same pass
  // Due times order only the game-time waits among themselves: 0.02 (b before d, as started),
  // 0.05, 0.09. The real-time wait follows although its 0.01 s is the shortest, and the next-frame
  // wait comes last although it was started before the real-time one.
  EXPECT_EQ(out, (Lines{"b ends@1", "d ends@1", "c ends@1", "a ends@1", "real ends@1", "next ends@1"}));
}

TEST_F(RoutineTest, GameTimeWaitsStandStillAtTimeScaleZeroWhileRealTimeWaitsGoOn) {
  Time::SetTimeScale(0);
  walker->StartCoroutine(walker->WaitThenNote("game", WaitSeconds(0.51f)));
  walker->StartCoroutine(walker->WaitThenNote("real", WaitRealSeconds(0.51f)));
  // 0.51 s is 30.6 frames, so the real-time wait ends in frame 31.
  Frames(31);
  EXPECT_EQ(out, (Lines{"game begins@0", "real begins@0", "real ends@31"}));
  Frames(200);
  EXPECT_EQ(out.size(), 3u) << "no game time passed";

  Time::SetTimeScale(1);
  // 231 frames have gone by without game time. The game wait needs 31 frames from here, so 30 are
  // not enough and the next one, frame 262, ends it.
  Frames(30);
  EXPECT_EQ(out.size(), 3u);
  Frames(1);
  EXPECT_EQ(out.back(), "game ends@262");
}

// Starts a ticker on frame 2, from its Update: before that frame's routine pass.
class StartsInUpdate : public Component {
  PLAYHOUSE_COMPONENT(StartsInUpdate)

 public:
  Walker* walker = nullptr;
  void Update() override {
    // The routine writes its first line here, inside Update. Its wait must then skip the pass that
    // follows in this same frame, or "tick@2" would appear twice.
    if (Time::frameCount() == 2) walker->StartCoroutine(walker->Ticker("tick"));
  }
};

TEST_F(RoutineTest, NextFrameResumesAtTheNextFramesPassEvenWhenStartedDuringUpdate) {
  go->AddComponent<StartsInUpdate>()->walker = walker;
  Frames(5);
  EXPECT_EQ(out, (Lines{"tick@2", "tick@3", "tick@4", "tick@5"}));
}

// A zero wait is due at once by the clock, yet both kinds still suspend the routine for one frame.
TEST_F(RoutineTest, AWaitOfZeroSecondsLastsUntilTheNextFrame) {
  world.Frame(kFrame);
  walker->StartCoroutine(walker->WaitThenNote("zero", WaitSeconds(0)));
  walker->StartCoroutine(walker->WaitThenNote("zero real", WaitRealSeconds(0)));
  Frames(1);
  EXPECT_EQ(out, (Lines{"zero begins@1", "zero real begins@1", "zero ends@2", "zero real ends@2"}));
}

// A routine that ends its own run from inside, in each of the ways game code does it.
class Stopper : public Component {
  PLAYHOUSE_COMPONENT(Stopper)

 public:
  enum class How { StopItself, StopAll, DestroyObject, DeactivateObject, DestroyComponent };
  How how = How::StopItself;
  Lines* out = nullptr;
  int* destroyed = nullptr;
  // Filled in by the test once StartCoroutine has returned. That is early enough, since Run reads
  // it only after its first wait.
  RoutineId id;

  // Stopping a routine from inside cannot cut it off in the middle of a statement: it runs on to
  // its next co_await, where its frame is destroyed, so the last line is never written.
  Routine Run() {
    FrameProbe probe{destroyed};
    co_await NextFrame();
    switch (how) {
      case How::StopItself: StopCoroutine(id); break;
      case How::StopAll: StopAllCoroutines(); break;
      case How::DestroyObject: Destroy(gameObject()); break;
      case How::DeactivateObject: gameObject()->SetActive(false); break;
      case How::DestroyComponent: Destroy(this); break;
    }
    // Still reads a member after the component or its object was destroyed. This works because
    // Destroy takes effect only at the end of the frame.
    out->push_back("runs on to its next wait");
    co_await NextFrame();
    out->push_back("resumed after stopping");
  }
};

TEST_F(RoutineTest, ARoutineThatStopsItselfOrItsOwnerEndsAtItsNextWait) {
  const struct Case {
    const char* name;
    Stopper::How how;
  } cases[] = {
      {"StopCoroutine of its own id", Stopper::How::StopItself},
      {"StopAllCoroutines", Stopper::How::StopAll},
      {"Destroy of its object", Stopper::How::DestroyObject},
      {"deactivating its object", Stopper::How::DeactivateObject},
      {"Destroy of its component", Stopper::How::DestroyComponent},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has its own list and counter, so lines or frames left over from one case cannot
    // hide in the next.
    Lines lines;
    int frames = 0;
    GameObject* owner = world.activeScene().CreateGameObject(c.name);
    auto* stopper = owner->AddComponent<Stopper>();
    stopper->how = c.how;
    stopper->out = &lines;
    stopper->destroyed = &frames;
    // The id is also kept in a local, because the last check needs it when the component may no
    // longer exist.
    const RoutineId id = stopper->id = stopper->StartCoroutine(stopper->Run());
    EXPECT_TRUE(world.scheduler().IsRunning(id));
    Frames(4);  // `stopper` may be gone from here on
    EXPECT_EQ(lines, (Lines{"runs on to its next wait"}));
    EXPECT_EQ(frames, 1) << "the frame is destroyed";
    EXPECT_FALSE(world.scheduler().IsRunning(id));
  }
  EXPECT_EQ(world.scheduler().runningCount(), 0u);
}

TEST_F(RoutineTest, DestroyingTheObjectEndsItsRoutinesAfterTheEndOfFrameDestroy) {
  walker->StartCoroutine(walker->Ticker("tick"));
  walker->StartCoroutine(walker->WaitThenNote("long wait", WaitSeconds(100)));
  world.Frame(kFrame);
  Destroy(go);  // takes effect at the end of the next frame
  world.Frame(kFrame);
  EXPECT_EQ(out, (Lines{"tick@0", "long wait begins@0", "tick@1", "tick@2"}));
  // The object went at the end of frame 2, but the frames of its routines are freed only in the
  // pass of frame 3.
  EXPECT_EQ(destroyed, 0);
  world.Frame(kFrame);
  EXPECT_EQ(out.size(), 4u) << "never resumed once its owner is gone";
  EXPECT_EQ(destroyed, 2) << "both frames destroyed, the long wait's too";
  EXPECT_EQ(world.scheduler().runningCount(), 0u);
}

TEST_F(RoutineTest, ReplacingTheSceneEndsItsRoutinesButNotThoseOfPersistentObjects) {
  GameObject* keeper = world.activeScene().CreateGameObject("Keeper");
  auto* music = keeper->AddComponent<Walker>();
  music->out = &out;
  music->destroyed = &destroyed;
  DontDestroyOnLoad(keeper);
  walker->StartCoroutine(walker->Ticker("room"));
  music->StartCoroutine(music->Ticker("music"));

  // The "room" ticker belongs to the old scene and ends with it. The keeper was taken out of that
  // scene's fate, so its ticker goes on in frames 1 and 2.
  world.ReplaceActiveScene(std::make_unique<Scene>("Next"));
  Frames(2);
  EXPECT_EQ(out, (Lines{"room@0", "music@0", "music@1", "music@2"}));
  // Only the room ticker's frame; the music ticker is still running.
  EXPECT_EQ(destroyed, 1);
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutinesDeactivatingTheObjectStopsThem) {
  walker->StartCoroutine(walker->Ticker("tick"));
  world.Frame(kFrame);
  // Disabling leaves the ticker running, hence "tick@2" in the frame after it.
  walker->SetEnabled(false);
  world.Frame(kFrame);
  EXPECT_EQ(out, (Lines{"tick@0", "tick@1", "tick@2"}));

  go->SetActive(false);
  world.Frame(kFrame);
  go->SetActive(true);
  Frames(2);
  EXPECT_EQ(out.size(), 3u) << "reactivating does not bring a stopped routine back";
  EXPECT_EQ(destroyed, 1);
}

// Deactivates another object when its wait ends.
class Switcher : public Component {
  PLAYHOUSE_COMPONENT(Switcher)

 public:
  Routine SwitchOff(GameObject* other) {
    co_await NextFrame();
    // Runs in the middle of the routine pass, while a routine of the other object is due in that
    // same pass.
    other->SetActive(false);
  }
};

// Both routines wait for the next frame and the switcher was started first, so it resumes first.
// The walker's routine must then be dropped although it was already due.
TEST_F(RoutineTest, ARoutineDueInThePassWhereItsObjectWasDeactivatedDoesNotResume) {
  GameObject* lamp = world.activeScene().CreateGameObject("Lamp");
  auto* switcher = lamp->AddComponent<Switcher>();
  switcher->StartCoroutine(switcher->SwitchOff(go));  // due first in the next pass
  walker->StartCoroutine(walker->WaitThenNote("after", NextFrame()));
  world.Frame(kFrame);
  EXPECT_EQ(out, (Lines{"after begins@0"}));
  // Counts the walker's routine alone, since SwitchOff carries no probe.
  EXPECT_EQ(destroyed, 1);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectLogsAndRunsNothing) {
  go->SetActive(false);
  LogCapture log(true);
  const RoutineId id = walker->StartCoroutine(walker->Ticker("tick"));
  // A refused start returns the default id, which callers can compare with RoutineId{}.
  EXPECT_EQ(id, RoutineId{});
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("inactive object \"Walker\""));
}

TEST_F(RoutineTest, StopCoroutineStopsOnlyThatRoutineOfThatComponent) {
  GameObject* other = world.activeScene().CreateGameObject("Other");
  auto* stranger = other->AddComponent<Walker>();
  stranger->out = &out;
  stranger->destroyed = &destroyed;
  const RoutineId a = walker->StartCoroutine(walker->Ticker("a"));
  const RoutineId b = walker->StartCoroutine(walker->Ticker("b"));
  // Ids are checked against the component that asks, so a component cannot stop a routine owned by
  // another.
  stranger->StopCoroutine(a);  // not its routine: nothing happens
  walker->StopCoroutine(b);
  // Stopping from outside frees the frame at once, without waiting for the next pass.
  EXPECT_EQ(destroyed, 1);
  world.Frame(kFrame);
  EXPECT_EQ(out, (Lines{"a@0", "b@0", "a@1"}));
  walker->StopAllCoroutines();
  world.Frame(kFrame);
  EXPECT_EQ(out.size(), 3u);
  EXPECT_EQ(destroyed, 2);
  EXPECT_FALSE(world.scheduler().IsRunning(a));
}

// In frame 1 the inner routine ends and its outer goes on within the same pass, ahead of the
// "quick" routine queued later. The outer's own NextFrame then belongs to frame 2, which gives
// "waits outer ends@2".
TEST_F(RoutineTest, AnAwaitedRoutineRunsAtOnceAndItsEndResumesTheOuterInTheSamePass) {
  walker->StartCoroutine(walker->Outer("waits", true));
  walker->StartCoroutine(walker->Outer("quick", false));
  EXPECT_EQ(out, (Lines{"waits outer begins@0", "waits inner begins@0", "quick outer begins@0",
                        "quick inner begins@0", "quick inner ends@0", "quick outer goes on@0"}));
  out.clear();
  Frames(2);
  EXPECT_EQ(out, (Lines{"waits inner ends@1", "waits outer goes on@1", "quick outer ends@1", "waits outer ends@2"}));
  // Two outer and two inner frames.
  EXPECT_EQ(destroyed, 4);
  EXPECT_EQ(world.scheduler().runningCount(), 0u);
}

TEST_F(RoutineTest, StoppingTheOuterRoutineEndsTheAwaitedOneToo) {
  const RoutineId id = walker->StartCoroutine(walker->Outer("x", true));
  // The awaited routine is counted separately from the one awaiting it.
  EXPECT_EQ(world.scheduler().runningCount(), 2u);
  walker->StopCoroutine(id);
  // Stopping the outer by its id takes the inner along, though the test never held an id for it.
  EXPECT_EQ(destroyed, 2);
  Frames(2);
  EXPECT_EQ(out, (Lines{"x outer begins@0", "x inner begins@0"}));
}

TEST_F(RoutineTest, AnUnstartedRoutineAndAWorldShutdownFreeEveryFrame) {
  {
    Routine neverStarted = walker->Ticker("never");
    EXPECT_TRUE(out.empty()) << "a routine does not run before it is started";
  }
  EXPECT_EQ(destroyed, 0) << "its body never ran, so neither did the probe's constructor";
  walker->StartCoroutine(walker->Outer("x", true));
  walker->StartCoroutine(walker->WaitThenNote("w", WaitRealSeconds(50)));
  world.scheduler().Clear();
  // Three probes: the outer, the inner it awaits and the 50-second wait.
  EXPECT_EQ(destroyed, 3);
  EXPECT_EQ(world.scheduler().runningCount(), 0u);
}

TEST_F(RoutineTest, TheFrameDoesNotAllocateOnceRoutinesRun) {
  std::vector<int> probe;
  {
    // In a scope of its own, because a CountAllocations switches the counting off when it ends and
    // the next one starts again from zero.
    CountAllocations sanity;
    probe.resize(100);
    EXPECT_GT(sanity.count(), 0) << "the counter sees allocations";
  }
  int resumed = 0;
  for (int i = 0; i < 30; ++i) {
    walker->StartCoroutine(Walker::Count(&resumed, NextFrame()));
    // 0.001 s is shorter than a frame, so these routines resume in every frame like the NextFrame
    // ones.
    walker->StartCoroutine(Walker::Count(&resumed, WaitSeconds(0.001f)));
    walker->StartCoroutine(Walker::Count(&resumed, WaitRealSeconds(0.001f)));
    walker->StartCoroutine(walker->WaitThenNote("long", WaitSeconds(1000)));
  }
  // A few frames first, so that storage the scheduler grows while starting up is not counted.
  Frames(3);
  resumed = 0;
  CountAllocations count;
  world.Frame(kFrame);
  // Three kinds times 30 routines, each resumed once. The 30 long waits stay asleep and show that
  // pending routines cost no allocation either.
  EXPECT_EQ(resumed, 90);
  EXPECT_EQ(count.count(), 0);
}

// A routine started again and again, as the release after every lift of a finger is: once one of
// its kind has run and ended, the next one takes the freed frame, a routine it awaits included.
Routine Nap(int* ended) {
  co_await NextFrame();
  ++*ended;
}
// Each run adds 2 to the counter, one from the awaited Nap and one of its own, and takes two
// frames.
Routine NapTwice(int* ended) {
  co_await Nap(ended);
  co_await NextFrame();
  ++*ended;
}

TEST_F(RoutineTest, StartingARoutineAgainOnceOneHasEndedAllocatesNothing) {
  int ended = 0;
  walker->StartCoroutine(NapTwice(&ended));  // the first frames of each size come from the heap
  Frames(3);
  ASSERT_EQ(ended, 2);
  size_t allocations = 0;
  {
    CountAllocations count;
    for (int i = 0; i < 10; ++i) {
      walker->StartCoroutine(NapTwice(&ended));
      // Lets the run end before the next start, so that both of its frames are free to be taken
      // again.
      Frames(3);
    }
    // Copied out so that the checks below run after counting has been switched off.
    allocations = count.count();
  }
  // 2 from the warm-up run and 2 from each of the ten counted ones.
  EXPECT_EQ(ended, 22) << "every routine ran to its end";
  EXPECT_EQ(allocations, 0u);
}

}  // namespace
