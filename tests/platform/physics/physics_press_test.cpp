// Presses on colliders reach OnMouseDown of the top-most collider's object.

#include "platform/input/input.h"
#include "platform/input/screen_mapping.h"
#include "platform/object/lifecycle.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

// Feeds finger and mouse events into the world's input at the pixels of a world point, then runs a
// frame so that the press is delivered. The tests read the outcome from the journal and the
// probes' counters. Both helpers run one frame while pressed and one after the release, so the
// next press starts from a lifted finger or button.
class PressTest : public PhysicsTest {
 protected:
  Vec2 Pixels(Vec2 worldPoint) { return ScreenMapping::ForWorld(world).WorldToScreen(worldPoint); }
  void Tap(Vec2 at) {
    world.input().FingerDown(0, Pixels(at));
    Frames(1);
    world.input().FingerUp(0, Pixels(at));
    Frames(1);
  }
  void Click(Vec2 at) {
    world.input().MouseButton(true, Pixels(at));
    Frames(1);
    world.input().MouseButton(false, Pixels(at));
    Frames(1);
  }
};

TEST_F(PressTest, APressReachesEveryEnabledComponentOfTheTopMostColliderOnly) {
  Probe(Box("Wall", {0, 0}, {10, 10}));
  BoxCollider2D* radio = Box("Radio", {1, 0});
  Probe(radio);
  ContactProbe* sleeping = Probe(radio);
  sleeping->SetEnabled(false);
  BoxCollider2D* off = Box("Switched off", {-3, 0});
  Probe(off);
  off->SetEnabled(false);

  // This point lies inside both the radio (x 0.5 to 1.5) and the wall, so a second journal line
  // would mean the wall heard it too.
  Tap({1.2f, 0.1f});
  EXPECT_EQ(Journal(), std::vector<std::string>{"press Radio"})
      << "one press for a finger, though it also drives the mouse; the disabled probe hears nothing";
  EXPECT_EQ(sleeping->presses, 0);
  // Within the wall, which reaches 5 units each way, but left of the radio's edge at x 0.5.
  Click({-1, 2});
  Tap({-3, 0});  // the switched-off collider lies over the wall
  Tap({20, 0});  // nothing there
  EXPECT_EQ(Journal(), (std::vector<std::string>{"press Radio", "press Wall", "press Wall"}));
}

TEST_F(PressTest, APressIsSeenBeforeUpdateOnTheFrameTheFingerComesDown) {
  BoxCollider2D* drum = Box("Drum", {0, 0});
  ContactProbe* probe = Probe(drum);
  world.input().FingerDown(0, Pixels({0, 0}));
  Frames(1);
  EXPECT_EQ(probe->presses, 1);
  Frames(5);  // held: no more presses
  EXPECT_EQ(probe->presses, 1);
}

TEST_F(PressTest, DestroyingThePressedObjectInOnMouseDownIsSafe) {
  BoxCollider2D* balloon = Box("Balloon", {0, 0});
  ContactProbe* probe = Probe(balloon);
  // Only this probe destroys the object, yet both probes must still write their line for the same
  // press.
  probe->react = [](ContactProbe& self) { Destroy(self.gameObject()); };
  Probe(balloon);  // a second component on the same object hears it too, before the destroy lands
  Tap({0, 0});
  EXPECT_EQ(Journal(), (std::vector<std::string>{"press Balloon", "press Balloon"}));
  EXPECT_EQ(world.activeScene().objectCount(), 0u);
  Tap({0, 0});
  // Still the two lines of the first tap: the emptied spot adds none.
  EXPECT_EQ(Journal().size(), 2u);
}

}  // namespace
}  // namespace physics_test
