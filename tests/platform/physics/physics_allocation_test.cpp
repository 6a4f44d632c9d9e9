// Once a room with physics is running, its frames do not touch the heap: syncing, stepping,
// contact delivery, untracked touching pairs, queries and presses all reuse their storage.

#include <cmath>

#include "platform/input/input.h"
#include "platform/input/screen_mapping.h"
#include "platform/physics/physics_2d.h"
#include "platform/time/time.h"
#include "physics_fixture.h"
#include "support/allocation_counter.h"

namespace physics_test {
namespace {

// Moves its object in and out of the receiver every second, as a dragged prop would, and asks
// the queries the drop resolution asks.
class Shuttle : public Component {
  PLAYHOUSE_COMPONENT(Shuttle)

 public:
  int overlaps = 0, rays = 0;
  void Update() override {
    const float x = 3 * std::sin(Time::time() * 3.14159f);
    transform()->SetPosition({x, 0, 0});
    Physics2D::OverlapCircleAll({x, 0}, 0.25f, m_hits);
    overlaps += static_cast<int>(m_hits.size());
    Physics2D::RaycastAll({x, 0}, {0, -1}, m_rays);
    rays += static_cast<int>(m_rays.size());
    if (Physics2D::OverlapPoint({x, 0})) ++overlaps;
  }

 private:
  std::vector<Collider2D*> m_hits;
  std::vector<RaycastHit2D> m_rays;
};

TEST_F(PhysicsTest, ARunningRoomWithPhysicsAllocatesNothingPerFrame) {
  Box("Ground", {0, -4}, {30, 1})->gameObject()->tag = "Ground";
  ContactProbe* receiver = Probe(Box("Receiver", {0, 0}, {1, 1}));
  BoxCollider2D* area = Box("Area", {2, 0}, {1, 2});
  area->isTrigger = true;
  ContactProbe* areaProbe = Probe(area);
  BoxCollider2D* prop = Box("Prop", {3, 0}, {0.5f, 0.5f});
  Body(prop, RigidbodyType2D::Kinematic);
  prop->gameObject()->AddComponent<Shuttle>();
  // A dynamic ball that lands and rests, a spinning rotor, a cart with a child wheel, a pulsing
  // button whose fixture is rebuilt every step, and a concave polygon.
  Body(Circle("Ball", {-5, 0}), RigidbodyType2D::Dynamic);
  Body(Box("Rotor", {6, 2}, {2, 0.2f}), RigidbodyType2D::Kinematic)->angularVelocity = 180;
  BoxCollider2D* cart = Box("Cart", {8, 0}, {1, 0.5f});
  Body(cart, RigidbodyType2D::Dynamic);
  Box("Wheel", {8, -0.5f}, {0.4f, 0.4f}, cart->transform());
  BoxCollider2D* button = Box("Button", {-8, 2});
  ContactProbe* buttonProbe = Probe(button);
  auto* bowl = Object("Bowl", {-2, -3})->AddComponent<PolygonCollider2D>();
  bowl->points = {{-1, 0}, {1, 0}, {1, 1}, {0.5f, 1}, {0.5f, 0.3f}, {-0.5f, 0.3f}, {-0.5f, 1}, {-1, 1}};
  for (ContactProbe* p : {receiver, areaProbe, buttonProbe}) p->writeJournal = false;

  Input& input = world.input();
  const Vec2 buttonPixels = ScreenMapping::ForWorld(world).WorldToScreen({-8, 2});
  auto frame = [&](int f) {
    button->transform()->localScale = Vec3(1, 1, 1) * (1 + 0.1f * std::sin(f * 0.2f));
    if (f % 20 == 0) input.FingerDown(0, buttonPixels);
    if (f % 20 == 10) input.FingerUp(0, buttonPixels);
    world.Frame(1.0f / 60);
  };
  int f = 0;
  for (; f < 300; ++f) frame(f);  // warm-up: every buffer reaches its working size
  const int receiverBefore = receiver->collisions, areaBefore = areaProbe->triggers;
  const int pressesBefore = buttonProbe->presses;

  size_t allocations = 0;
  {
    CountAllocations count;
    for (; f < 900; ++f) frame(f);
    allocations = count.count();
  }
  EXPECT_EQ(allocations, 0u);

  // The counted frames did the work: the prop touched the receiver and entered the area again
  // and again, the button was pressed, the queries found things.
  EXPECT_GE(receiver->collisions - receiverBefore, 9);
  EXPECT_GE(areaProbe->triggers - areaBefore, 9);
  EXPECT_EQ(buttonProbe->presses - pressesBefore, 30);
  const auto* shuttle = prop->GetComponent<Shuttle>();
  EXPECT_GT(shuttle->overlaps, 600);
  EXPECT_GT(shuttle->rays, 600);
}

}  // namespace
}  // namespace physics_test
