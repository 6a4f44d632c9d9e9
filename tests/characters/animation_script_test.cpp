/*
 * Plays the skateboard's ride in a test room and checks when the things on its seat can be
 * dragged. The fixture reopens the scene for each test, and the tests start the ride through the
 * animator, then step simulated time to look during and after it. The last test leaves the ride
 * out and toggles the board itself to see its collider follow.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/interactable.h"
#include "feeding_fixture.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider_2d.h"

namespace {

using feeding_test::PathOf;

constexpr float kNear = 0.03f;  // world units: the finger lands on whole pixels

class Skateboard : public feeding_test::Room {
 public:
  void SetUp() override {
    Room::SetUp();
    Open("skateboard_room");
    tw->StepFrames(1);
  }
  Interactable* Item(const std::string& name) { return Find(name)->GetComponentInChildren<Interactable>(true); }
  void Ride() { Find("Skateboard")->GetComponent<Animator>()->Play("ride"); }
  Transform* Seat() { return Find("Skateboard/Seat")->transform(); }
};

TEST_F(Skateboard, TheRideHoldsOneRiderForItsLengthAndNothingElse) {
  struct Case {
    const char* what;
    std::function<void(Skateboard&)> seat;  // what sits on the seat, or null: the rider alone
    // Held means isAllowToDrag is false, so the checks below negate the flag.
    bool riderHeld;
    bool ballHeld;
  };
  const std::vector<Case> cases = {
      {"the rider alone", nullptr, true, false},
      {"the rider and a ball: no one rider",
       [](Skateboard& s) { s.Find("Ball")->transform()->SetParent(s.Seat(), false); }, false, false},
      {"a ball alone",
       [](Skateboard& s) {
         s.Find("Skateboard/Seat/Rider")->transform()->SetParent(nullptr);
         s.Find("Ball")->transform()->SetParent(s.Seat(), false);
       },
       false, true},
      {"an empty seat", [](Skateboard& s) { s.Find("Skateboard/Seat/Rider")->transform()->SetParent(nullptr); }, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    Interactable* rider = Item("Rider");
    Interactable* ball = Item("Ball");
    if (c.seat) c.seat(*this);

    // The seat is arranged before the ride starts, so the ride meets the occupants of this case.
    Ride();
    tw->StepSeconds(0.1f);
    EXPECT_EQ(!rider->isAllowToDrag, c.riderHeld);
    EXPECT_EQ(!ball->isAllowToDrag, c.ballHeld);
    // The checks fall at about 0.1, 0.95 and 1.05 s, which pins the release to the last tenth of a
    // second; an object that was never held must be draggable then too.
    tw->StepSeconds(0.85f);
    EXPECT_EQ(!rider->isAllowToDrag, c.riderHeld);  // the whole ride
    tw->StepSeconds(0.1f);
    EXPECT_TRUE(rider->isAllowToDrag);
    EXPECT_TRUE(ball->isAllowToDrag);
  }
}

TEST_F(Skateboard, TheFingerCannotTakeTheRiderOffMidRideButCanAfterwards) {
  Ride();
  tw->StepSeconds(0.1f);
  // Read after the ride has begun, so the finger goes down where the rider is now.
  const Vec3 from = At("Skateboard/Seat/Rider");
  tw->Drag(WorldPoint{from.x, from.y}, WorldPoint{4, -2}, 0.3f);
  tw->StepSeconds(0.1f);
  EXPECT_EQ(PathOf(Item("Rider")->transform()->parent()), "Skateboard/Seat");

  // With the 0.1 s start, the 0.3 s drag and the 0.1 s wait, this brings the total to about 1.1 s,
  // past the release the test above brackets.
  tw->StepSeconds(0.6f);  // the ride is over: the seat is back
  Carry("Skateboard/Seat/Rider", {3, -4.0f});
  tw->StepSeconds(0.6f);
  Interactable* rider = Item("Rider");
  EXPECT_EQ(rider->transform()->parent(), nullptr);
  EXPECT_NEAR(rider->transform()->position().x, 3, kNear);
  EXPECT_NEAR(rider->transform()->position().y, -4.0f, kNear);
}

TEST_F(Skateboard, TheBoardTakesTouchesOnlyWhileItsScriptIsActive) {
  GameObject* board = Find("Skateboard");
  Collider2D* collider = board->GetComponent<Collider2D>();
  EXPECT_TRUE(collider->enabled());  // switched off in the scene, on with the script
  board->SetActive(false);
  EXPECT_FALSE(collider->enabled());
  board->SetActive(true);
  EXPECT_TRUE(collider->enabled());
}

}  // namespace
