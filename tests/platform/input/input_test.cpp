/*
 * Drives the input state with hand-fed finger, mouse, focus and back-key events and checks what a
 * frame sees of them. Feeding only queues: the queries change when BeginFrame is called, so each
 * test feeds, calls BeginFrame, then reads. The rule most cases rest on is that a touch or the
 * mouse button shows one phase per frame, with later events held for following frames. The last
 * test uses the replaced global allocation operators below to show that BeginFrame stays off the
 * heap.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

// Counts heap allocations, so the steady-state frame can be shown not to allocate.
namespace {
long g_allocations = 0;
}
// Replacement operators must stand at global scope, and they take effect for the whole program, so
// a second definition linked into the same program would clash.
void* operator new(std::size_t size) {
  ++g_allocations;
  // malloc(0) may return null, which would look like a failure here, so an empty request asks for
  // one byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Both forms must release with free because the memory came from malloc.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using P = TouchPhase;

// The phase of each touch this frame, in touch order.
std::vector<P> Phases(const Input& in) {
  // This vector allocates, so the helper must stay out of any stretch where allocations are
  // counted.
  std::vector<P> phases;
  for (int i = 0; i < in.touchCount(); ++i) phases.push_back(in.GetTouch(i).phase);
  return phases;
}

TEST(InputTest, AFingerGoesThroughBeganMovedStationaryEndedOneFrameEach) {
  Input in;
  in.FingerDown(3, {100, 200});
  in.BeginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).fingerId, 3);
  EXPECT_EQ(in.GetTouch(0).phase, P::Began);
  EXPECT_EQ(in.GetTouch(0).position, Vec2(100, 200));

  in.BeginFrame();
  EXPECT_EQ(Phases(in), std::vector<P>{P::Stationary});
  EXPECT_EQ(in.GetTouch(0).deltaPosition, Vec2(0, 0));

  // The delta is measured from the previous frame's position: (110, 190) less (100, 200) gives
  // (10, -10).
  in.FingerMove(3, {110, 190});
  in.BeginFrame();
  EXPECT_EQ(in.GetTouch(0).phase, P::Moved);
  EXPECT_EQ(in.GetTouch(0).deltaPosition, Vec2(10, -10));

  // The lift carries its own position, so the Ended frame can still show movement, here 120 - 110
  // = 10 in x. The touch stays listed for that one frame and is gone in the next.
  in.FingerUp(3, {120, 190});
  in.BeginFrame();
  EXPECT_EQ(in.GetTouch(0).phase, P::Ended);
  EXPECT_EQ(in.GetTouch(0).position, Vec2(120, 190));
  EXPECT_EQ(in.GetTouch(0).deltaPosition, Vec2(10, 0));

  in.BeginFrame();
  EXPECT_EQ(in.touchCount(), 0);
}

TEST(InputTest, EventsFedTogetherAreSpreadOverFramesOnePhaseAtATime) {
  struct Case {
    const char* name;
    std::vector<InputEvent> events;
    std::vector<std::vector<P>> frames;  // phases of each frame
    Vec2 lastPosition;
  };
  using K = InputEventKind;
  // Each case feeds its whole list before the first frame. In the second, the down is shown alone
  // at (0, 0), the moves to 5 and 9 merge into one Moved frame at 9, and the up gives Ended in the
  // third frame, leaving the fourth empty.
  const Case cases[] = {
      {"down and up", {{K::FingerDown, 0, {1, 1}}, {K::FingerUp, 0, {1, 1}}}, {{P::Began}, {P::Ended}, {}}, {1, 1}},
      {"moves coalesce into one Moved frame; the up waits for the next",
       {{K::FingerDown, 0, {0, 0}}, {K::FingerMove, 0, {5, 0}}, {K::FingerMove, 0, {9, 0}}, {K::FingerUp, 0, {9, 0}}},
       {{P::Began}, {P::Moved}, {P::Ended}, {}},
       {9, 0}},
      {"down, up, down again of the same finger",
       {{K::FingerDown, 0, {0, 0}}, {K::FingerUp, 0, {0, 0}}, {K::FingerDown, 0, {4, 4}}},
       {{P::Began}, {P::Ended}, {P::Began}, {P::Stationary}},
       {4, 4}},
      {"cancelled", {{K::FingerDown, 0, {2, 2}}, {K::FingerCancel, 0, {}}}, {{P::Began}, {P::Canceled}, {}}, {2, 2}},
      {"moves and ups of a finger that is not down are dropped",
       {{K::FingerMove, 7, {1, 1}}, {K::FingerUp, 7, {1, 1}}, {K::FingerDown, 0, {3, 3}}},
       {{P::Began}, {P::Stationary}},
       {3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh input for each case, so no finger or queued event carries over.
    Input in;
    for (const InputEvent& e : c.events) {
      switch (e.kind) {
        case K::FingerDown: in.FingerDown(e.fingerId, e.pixels); break;
        case K::FingerMove: in.FingerMove(e.fingerId, e.pixels); break;
        case K::FingerUp: in.FingerUp(e.fingerId, e.pixels); break;
        case K::FingerCancel: in.FingerCancel(e.fingerId); break;
        default: FAIL() << "not a finger event";
      }
    }
    // Keeps the position from the latest frame that had a touch, because several cases finish on
    // an empty frame. A cancel brings no position, so there the touch must still be where it came
    // down.
    Vec2 last;
    for (size_t f = 0; f < c.frames.size(); ++f) {
      in.BeginFrame();
      EXPECT_EQ(Phases(in), c.frames[f]) << "frame " << f + 1;
      if (in.touchCount() > 0) last = in.GetTouch(0).position;
    }
    EXPECT_EQ(last, c.lastPosition);
    EXPECT_FALSE(in.HasPendingEvents());
  }
}

TEST(InputTest, WithMultiTouchOffASecondFingerIsIgnoredForItsWholeLife) {
  Input in;
  in.multiTouchEnabled = false;
  in.FingerDown(0, {10, 10});
  in.BeginFrame();
  in.FingerDown(1, {50, 50});
  in.BeginFrame();
  EXPECT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).fingerId, 0);

  // Finger 1 is still on the screen when finger 0 lifts. Its move must neither start a touch nor
  // add to the Ended frame.
  in.FingerUp(0, {10, 10});
  in.FingerMove(1, {60, 60});  // still the ignored finger
  in.BeginFrame();
  EXPECT_EQ(Phases(in), std::vector<P>{P::Ended});
  in.BeginFrame();
  EXPECT_EQ(in.touchCount(), 0) << "the ignored finger does not take over when the first lifts";

  in.FingerUp(1, {60, 60});
  in.FingerDown(2, {70, 70});  // a new finger after the first lifted is reported
  in.BeginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).fingerId, 2);
  EXPECT_EQ(in.GetTouch(0).phase, P::Began);
}

// Only one touch may be listed here, and the Ended touch of finger 0 fills this frame. The down of
// finger 1 is therefore held back, not dropped as it would be while finger 0 was still held.
TEST(InputTest, WithMultiTouchOffAFingerDownInTheFrameTheFirstLiftsBeginsNextFrame) {
  Input in;
  in.multiTouchEnabled = false;
  in.FingerDown(0, {10, 10});
  in.BeginFrame();
  in.FingerUp(0, {10, 10});
  in.FingerDown(1, {20, 20});
  in.BeginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).phase, P::Ended);
  in.BeginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).fingerId, 1);
  EXPECT_EQ(in.GetTouch(0).phase, P::Began);
}

TEST(InputTest, WithMultiTouchOnTouchesAreListedInTheOrderTheirFingersCameDown) {
  Input in;
  in.FingerDown(5, {1, 1});
  in.FingerDown(2, {2, 2});
  in.BeginFrame();
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.GetTouch(0).fingerId, 5);
  EXPECT_EQ(in.GetTouch(1).fingerId, 2);
  // An ended touch keeps its place for its last frame, so finger 2 is still at index 1. It moves
  // to index 0 only in the frame after, which is why code following a finger should go by fingerId
  // and not by index.
  in.FingerUp(5, {1, 1});
  in.FingerMove(2, {3, 2});
  in.BeginFrame();
  EXPECT_EQ(Phases(in), (std::vector<P>{P::Ended, P::Moved}));
  in.BeginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).fingerId, 2);
}

// Expected answers for button 0 in one frame. A press frame is both down and held, while a release
// frame is up and no longer held.
struct MouseFrame {
  bool down, held, up;
};

void ExpectMouse(const Input& in, MouseFrame want, const char* when) {
  // Names the step in a failure message, since the failing line is always one in this helper.
  SCOPED_TRACE(when);
  EXPECT_EQ(in.GetMouseButtonDown(0), want.down);
  EXPECT_EQ(in.GetMouseButton(0), want.held);
  EXPECT_EQ(in.GetMouseButtonUp(0), want.up);
}

TEST(InputTest, AHeldMouseButtonIsDownOnceHeldEveryFrameAndUpOnce) {
  Input in;
  in.MouseButton(true, {30, 40});
  in.BeginFrame();
  ExpectMouse(in, {true, true, false}, "pressed");
  EXPECT_EQ(in.mousePosition(), Vec2(30, 40));
  in.MouseMove({35, 40});
  in.BeginFrame();
  ExpectMouse(in, {false, true, false}, "held and moved");
  EXPECT_EQ(in.mousePosition(), Vec2(35, 40));
  in.BeginFrame();
  ExpectMouse(in, {false, true, false}, "held still");
  in.MouseButton(false, {36, 41});
  in.BeginFrame();
  ExpectMouse(in, {false, false, true}, "released");
  EXPECT_EQ(in.mousePosition(), Vec2(36, 41));
  in.BeginFrame();
  ExpectMouse(in, {false, false, false}, "after");
  EXPECT_FALSE(in.GetMouseButton(1)) << "only button 0 is real";
}

// The release cannot share a frame with the press, or the click would be lost to code that polls
// once a frame. The move to (20, 20) waits as well, so the first frame reports the press at (10,
// 10).
TEST(InputTest, AClickWithinOneFrameGivesADownFrameThenAnUpFrameAndAMoveKeepsThePressPoint) {
  Input in;
  in.MouseButton(true, {10, 10});
  in.MouseMove({20, 20});
  in.MouseButton(false, {20, 20});
  in.BeginFrame();
  ExpectMouse(in, {true, true, false}, "first frame");
  EXPECT_EQ(in.mousePosition(), Vec2(10, 10)) << "the press is seen where it happened";
  in.BeginFrame();
  ExpectMouse(in, {false, false, true}, "second frame");
  EXPECT_EQ(in.mousePosition(), Vec2(20, 20));
}

TEST(InputTest, TheFirstFingerActsAsTheMouseButtonUnlessSwitchedOff) {
  Input in;
  // The id is 4 on purpose: being the first finger down is what counts, not having id 0.
  in.FingerDown(4, {12, 34});
  in.BeginFrame();
  ExpectMouse(in, {true, true, false}, "finger down");
  EXPECT_EQ(in.mousePosition(), Vec2(12, 34));
  in.FingerMove(4, {15, 34});
  in.BeginFrame();
  EXPECT_EQ(in.mousePosition(), Vec2(15, 34));
  // The mouse has no cancelled state, so a cancelled finger reads as an ordinary button release.
  in.FingerCancel(4);
  in.BeginFrame();
  ExpectMouse(in, {false, false, true}, "cancelled");

  Input off;
  off.simulateMouseWithTouches = false;
  off.FingerDown(0, {1, 1});
  off.BeginFrame();
  ExpectMouse(off, {false, false, false}, "simulation off");
}

TEST(InputTest, LosingFocusMidTouchEndsItAsAReleaseAndReleasesTheMouse) {
  Input in;
  in.FingerDown(0, {10, 10});
  in.MouseButton(true, {5, 5});
  in.BeginFrame();
  in.FingerMove(0, {20, 10});
  in.BeginFrame();

  // Ends the finger and the mouse button together, at the last known finger position. The lift at
  // (99, 99) then belongs to a finger that is already up, so it neither moves the touch nor stays
  // queued.
  in.FocusLost();
  in.FingerUp(0, {99, 99});  // the system's late lift of the same finger changes nothing
  in.BeginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).phase, P::Ended) << "a release, not a cancel";
  EXPECT_EQ(in.GetTouch(0).position, Vec2(20, 10));
  ExpectMouse(in, {false, false, true}, "focus lost");
  in.BeginFrame();
  EXPECT_EQ(in.touchCount(), 0);
  EXPECT_FALSE(in.HasPendingEvents());
}

// The loss of focus waits its turn behind the down, so the touch still gets its Began frame before
// it ends.
TEST(InputTest, FocusLostInTheFrameAFingerCameDownEndsItOnTheNextFrame) {
  Input in;
  in.FingerDown(0, {10, 10});
  in.FocusLost();
  in.BeginFrame();
  EXPECT_EQ(Phases(in), std::vector<P>{P::Began});
  in.BeginFrame();
  EXPECT_EQ(Phases(in), std::vector<P>{P::Ended});
}

// Two presses give two true frames in a row with no false frame between them, so a reader must
// treat each true frame as one press.
TEST(InputTest, TheBackKeyIsDownForOneFramePerPress) {
  Input in;
  in.BackKey();
  in.BackKey();
  in.BeginFrame();
  EXPECT_TRUE(in.backKeyDown());
  in.BeginFrame();
  EXPECT_TRUE(in.backKeyDown()) << "the second press shows on its own frame";
  in.BeginFrame();
  EXPECT_FALSE(in.backKeyDown());
}

TEST(InputTest, BeginFrameDoesNotAllocateInSteadyState) {
  Input in;
  // Warm up with a larger burst than the steady state feeds.
  for (int i = 0; i < 8; ++i) in.FingerMove(0, {1, 1});
  // The moves above came before this down, so they leave no touch behind.
  in.FingerDown(0, {0, 0});
  in.BeginFrame();
  in.BeginFrame();
  // Proves the counter is live first. If the replaced operators were not in use, the count would
  // stay at zero and the final check would pass without testing anything.
  const long probe = g_allocations;
  std::vector<int> sample(16);
  ASSERT_GT(g_allocations, probe) << "the counter sees allocations";
  long allocations = 0;
  for (int frame = 0; frame < 200; ++frame) {
    const float x = float(frame % 50);
    // Each run of 50 frames is one full touch: down at frame 0, moves from 1 to 48, up at 49. The
    // 200 frames repeat it four times, so starting and ending touches are covered as well as
    // holding them.
    if (frame % 50 == 0) in.FingerDown(0, {x, 0});
    else if (frame % 50 == 49) in.FingerUp(0, {x, 0});
    else in.FingerMove(0, {x, 0});
    in.MouseMove({x, 1});
    if (frame % 7 == 0) in.BackKey();
    // Only BeginFrame is inside the measured stretch; allocations made while feeding events are
    // not counted.
    const long before = g_allocations;
    in.BeginFrame();
    allocations += g_allocations - before;
  }
  EXPECT_EQ(allocations, 0);
}

}  // namespace
