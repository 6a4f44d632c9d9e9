/*
 * Checks that operations scheduled by name on a component run in the right frame and order, and
 * that they end when cancelled or when their component is destroyed. The fixture puts one
 * component in a fresh World; a test schedules calls with Invoke, steps the world frame by frame
 * and compares a shared list of "name@frame" lines with the expected one. The frame numbers are
 * counted from the start of the test's own world, so a frame added before a check shifts the text
 * it must expect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/object/lifecycle.h"
#include "platform/object/scene.h"
#include "platform/time/routine.h"
#include "platform/time/scheduler.h"
#include "platform/time/time.h"
#include "platform/world/world.h"

namespace {

constexpr float kFrame = 1.0f / 60;
using Lines = std::vector<std::string>;

// Operations callable by name that note their name and the frame they ran in.
class Eyes : public Component {
  PLAYHOUSE_COMPONENT(Eyes)

 public:
  // Borrowed from the fixture. It must be set before the first call fires, since Note writes
  // through it unchecked.
  Lines* out = nullptr;
  float repeatDelay = 0;

  // Invoke finds its target through the names given here; a name that is absent, such as "Blink",
  // is refused with a warning.
  void Methods(MethodVisitor& v) override {
    v("CloseEyeLid", this, &Eyes::CloseEyeLid);
    v("OpenEyeLid", this, &Eyes::OpenEyeLid);
    v("A", this, &Eyes::A);
    v("B", this, &Eyes::B);
    v("C", this, &Eyes::C);
    v("D", this, &Eyes::D);
    v("Repeat", this, &Eyes::Repeat);
  }
  void CloseEyeLid() { Note("CloseEyeLid"); }
  void OpenEyeLid() { Note("OpenEyeLid"); }
  void A() { Note("A"); }
  void B() { Note("B"); }
  void C() { Note("C"); }
  void D() { Note("D"); }
  // Schedules itself again from inside its own call, so there is a next pending call until someone
  // cancels it.
  void Repeat() {
    Note("Repeat");
    Invoke("Repeat", repeatDelay);
  }

  Routine WaitThenNote(float seconds) {
    co_await WaitSeconds(seconds);
    Note("routine");
  }

 private:
  // Stamps the frame in which the call ran, so that one comparison checks order and timing
  // together: A in frame 3 gives "A@3".
  void Note(const char* what) { out->push_back(std::string(what) + "@" + std::to_string(Time::frameCount())); }
};

class DelayedCallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    go = world.activeScene().CreateGameObject("Face");
    eyes = go->AddComponent<Eyes>();
    eyes->out = &out;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kFrame);
  }

  // Declared before the world and so destroyed after it: the components keep a pointer to this
  // list.
  Lines out;
  World world;
  GameObject* go = nullptr;
  Eyes* eyes = nullptr;
};

// 0.26 s is 15.6 frames of 1/60 s, so nothing has fired after 15 frames (0.25 s) and the 16th is
// the first past the delay.
TEST_F(DelayedCallTest, FiresOnceAtTheFirstFrameAtOrPastItsDelay) {
  eyes->Invoke("CloseEyeLid", 0.26f);
  EXPECT_TRUE(eyes->IsInvoking("CloseEyeLid"));
  Frames(15);
  EXPECT_TRUE(out.empty());
  Frames(1);
  EXPECT_EQ(out, (Lines{"CloseEyeLid@16"}));
  EXPECT_FALSE(eyes->IsInvoking("CloseEyeLid"));
  Frames(30);
  EXPECT_EQ(out.size(), 1u);
}

TEST_F(DelayedCallTest, DueCallsRunInDueTimeOrderTiesInSchedulingOrderTogetherWithRoutines) {
  eyes->Invoke("A", 0.05f);
  eyes->Invoke("B", 0.02f);
  eyes->StartCoroutine(eyes->WaitThenNote(0.03f));
  eyes->Invoke("C", 0.05f);
  eyes->Invoke("D", 0.02f);
  // One long frame makes all five due in the same pass, so only the due times can order them: 0.02
  // (B, D), 0.03 (the routine), 0.05 (A, C).
  world.Frame(0.1f);
  EXPECT_EQ(out, (Lines{"B@1", "D@1", "routine@1", "A@1", "C@1"}));
}

TEST_F(DelayedCallTest, CancelByNameOrAllAndIsInvoking) {
  eyes->Invoke("CloseEyeLid", 0.1f);
  eyes->Invoke("CloseEyeLid", 0.2f);
  eyes->Invoke("OpenEyeLid", 0.1f);
  eyes->CancelInvoke("CloseEyeLid");
  EXPECT_FALSE(eyes->IsInvoking("CloseEyeLid")) << "every pending call of that name goes";
  EXPECT_TRUE(eyes->IsInvoking("OpenEyeLid"));
  Frames(20);
  // 0.1 s is six frames; neither the 0.1 s nor the 0.2 s call of the cancelled name shows up in
  // the 20 frames.
  EXPECT_EQ(out, (Lines{"OpenEyeLid@6"}));

  out.clear();
  eyes->Invoke("CloseEyeLid", 0.1f);
  eyes->Invoke("OpenEyeLid", 0.1f);
  eyes->CancelInvoke();
  EXPECT_FALSE(eyes->IsInvoking("CloseEyeLid"));
  EXPECT_FALSE(eyes->IsInvoking("OpenEyeLid"));
  // Cancelled calls leave the count at once, before any frame has run.
  EXPECT_EQ(world.scheduler().pendingCallCount(), 0u);
  Frames(20);
  EXPECT_TRUE(out.empty());
}

TEST_F(DelayedCallTest, CancellingTouchesOnlyThatComponent) {
  GameObject* other = world.activeScene().CreateGameObject("Other");
  auto* otherEyes = other->AddComponent<Eyes>();
  otherEyes->out = &out;
  eyes->Invoke("A", 0.05f);
  otherEyes->Invoke("A", 0.05f);
  otherEyes->Invoke("B", 0.05f);
  otherEyes->CancelInvoke();
  EXPECT_TRUE(eyes->IsInvoking("A"));
  EXPECT_FALSE(otherEyes->IsInvoking("A"));
  Frames(5);
  EXPECT_EQ(out, (Lines{"A@3"}));
}

TEST_F(DelayedCallTest, AnUnknownNameLogsOneLineAndSchedulesNothing) {
  LogCapture log(true);
  eyes->Invoke("Blink", 0.1f);
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
  EXPECT_TRUE(log.Contains("Eyes has no operation named \"Blink\""));
  EXPECT_FALSE(eyes->IsInvoking("Blink"));
  // The refused call must not leave an entry behind, and the ten frames below must not repeat the
  // warning.
  EXPECT_EQ(world.scheduler().pendingCallCount(), 0u);
  Frames(10);
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(DelayedCallTest, TimeScaleZeroHoldsThem) {
  Time::SetTimeScale(0);
  eyes->Invoke("CloseEyeLid", 0.1f);
  Frames(100);
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(eyes->IsInvoking("CloseEyeLid"));
  Time::SetTimeScale(1);
  // The 100 frames at scale zero add nothing to the wait, so the call still needs its full six
  // frames and comes in frame 106; the seventh is spare.
  Frames(7);
  EXPECT_EQ(out, (Lines{"CloseEyeLid@106"}));
}

TEST_F(DelayedCallTest, ADestroyedComponentsCallsEndSilentlyADisabledOnesStillRun) {
  GameObject* other = world.activeScene().CreateGameObject("Other");
  auto* disabled = other->AddComponent<Eyes>();
  disabled->out = &out;
  disabled->Invoke("OpenEyeLid", 0.05f);
  disabled->SetEnabled(false);

  eyes->Invoke("CloseEyeLid", 0.05f);
  // The call is still pending when its component goes, two frames before it is due. It must be
  // dropped without a log line, while the disabled component's call fires in frame 3.
  Destroy(eyes);
  LogCapture log(true);
  Frames(10);
  EXPECT_EQ(out, (Lines{"OpenEyeLid@3"}));
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(world.scheduler().pendingCallCount(), 0u);
}

// A call scheduled with no delay during the pass has to wait for the next one; if the same pass
// took it up, that pass would never end.
TEST_F(DelayedCallTest, ACallThatInvokesItselfAgainWithNoDelayRunsOncePerFrame) {
  eyes->Invoke("Repeat", 0);
  Frames(3);
  EXPECT_EQ(out, (Lines{"Repeat@1", "Repeat@2", "Repeat@3"}));
  // The run in frame 3 has already scheduled the next call, and this removes it.
  eyes->CancelInvoke("Repeat");
  Frames(3);
  EXPECT_EQ(out.size(), 3u);
}

// Counts its calls by name into a shared list.
class Counter : public Component {
  PLAYHOUSE_COMPONENT(Counter)

 public:
  std::vector<int>* fired = nullptr;
  int number = 0;
  void Methods(MethodVisitor& v) override { v("Fire", this, &Counter::Fire); }
  void Fire() { fired->push_back(number); }
};

TEST_F(DelayedCallTest, ManyCancelledCallsLeaveTheOthersFiringInDueOrder) {
  std::vector<int> fired;
  std::vector<Counter*> counters;
  for (int i = 0; i < 300; ++i) {
    auto* c = go->AddComponent<Counter>();
    c->fired = &fired;
    c->number = i;
    // 7 and 300 share no factor, so every counter gets its own due time in hundredths of a second:
    // counter 1 is due at 0.07 s, counter 43 at 0.01 s (301 % 300).
    c->Invoke("Fire", 0.01f * static_cast<float>((i * 7) % 300));  // due times out of creation order
    counters.push_back(c);
  }
  // Leaves the 100 counters whose number is a multiple of 3 and cancels the other 200, scattered
  // through the queue.
  for (int i = 0; i < 300; ++i)
    if (i % 3 != 0) counters[i]->CancelInvoke();
  Frames(1);  // the pass drops the cancelled ones from the queue
  for (int i = 0; i < 300; i += 3) counters[i]->Invoke("Fire", 0);  // a second, earlier call for each
  Frames(200);
  // 1 call in the first frame, 100 zero-delay calls in the second batch and the 99 remaining
  // delayed ones, the last due at 2.97 s.
  ASSERT_EQ(fired.size(), 200u);
  std::vector<int> expected;
  for (int i = 0; i < 300; i += 3) expected.push_back(i);  // the 0-second calls, in scheduling order
  // Each step is a due time in hundredths of a second. Step 0 is left out because that call
  // belongs at the very front of the list.
  for (int step = 0; step < 300; ++step)
    for (int i = 0; i < 300; i += 3)
      if ((i * 7) % 300 == step && step > 0) expected.push_back(i);
  // The first-frame calls (due 0 s) already fired before the second batch.
  std::vector<int> firstFrame;
  // Only counter 0 matches, so the expected list opens 0, 0, 3, 6 and so on.
  for (int i = 0; i < 300; i += 3)
    if ((i * 7) % 300 == 0) firstFrame.push_back(i);
  expected.insert(expected.begin(), firstFrame.begin(), firstFrame.end());
  EXPECT_EQ(fired, expected);
}

}  // namespace
