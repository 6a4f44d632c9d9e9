#pragma once
// What every room's tests hold its content to, on the room opened in a TestWorld: the blocker lists
// whatever a finger can reach, every touchable is as big as it is drawn and inside the picture, and
// after play nothing a child let go of is lost.

#include <cstddef>
#include <functional>
#include <random>
#include <string>

#include "stress/play_invariants.h"

class Interactable;
class TestWorld;

namespace room_checks {

// Runs tests/scripts/`script` on a new run of the program with preferences in a file of its own
// (so a script may leave the room and come back), and expects it to pass with no error line in the
// log. `atEnd` checks more while the world still stands.
void ExpectThePlayThroughPasses(const std::string& script, const std::function<void()>& atEnd = {});

// Whatever a pop-up or an emoji menu must switch off is in the blocker's lists (a prop left out
// would answer a finger through the menu's opening), and the room has at least `minimumTouchables`
// things to drag or tap, its characters among them. The characters' own parts switch themselves.
void ExpectTheBlockerListsEveryThingTheFingerCanReach(TestWorld& tw, int minimumTouchables);

// Every touchable outside the characters is at least as big as it is drawn (an outline may stick
// out a little), big enough for a small finger (1.2 across its larger side, 0.8 its smaller), and
// inside the room's picture.
void ExpectEveryTouchableIsAsBigAsItIsDrawnAndInsideThePicture(TestWorld& tw);

// Why a settled draggable is lost, or "" when it is nowhere a drop may leave it (the stress
// player judges by the same rules).
using play_invariants::Lost;

// Random play of a room already open in `tw`: 150 gestures of a child (a thing in view taken where
// it is drawn and let go anywhere, a drag anywhere, a tap anywhere but the top corners), each left
// to settle for `settleSeconds` and then `afterGesture` (a room's own settling: closing its pop-ups,
// waiting out a pour). After every gesture no draggable is lost (Lost); at the end at least
// `fewestMoved` gestures took something somewhere, and the log has no error line.
struct RandomPlay {
  size_t fewestItems = 1;  // draggables the room has at least
  float settleSeconds = 1.5f;
  int fewestMoved = 15;
  std::function<void(TestWorld&, std::mt19937&)> afterGesture;
};
void PlayRandomlyAndExpectNothingLost(TestWorld& tw, const RandomPlay& play);

}  // namespace room_checks
