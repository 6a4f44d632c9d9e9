// Values that code (not content, which the loader already refuses) sets too large or not a number:
// the physics layer keeps them from Box2D, whose assertions they would trip, and goes on.

#include <cmath>
#include <limits>

#include "platform/log/debug_log.h"
#include "platform/log/log_capture.h"
#include "platform/object/lifecycle.h"
#include "platform/physics/physics_fixture.h"

using namespace physics_test;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

TEST_F(PhysicsTest, ValuesTooLargeForBox2DNeverReachIt) {
  struct Case {
    const char* name;
    std::function<void(Collider2D*&)> build;
  };
  const Case cases[] = {
      {"position past a float", [this](Collider2D*& c) {
         c = Circle("C", {0, 0});
         Body(c, RigidbodyType2D::Dynamic);
         Frames(1);
         c->transform()->SetPosition(Vec2{1e38f * 10, 0});
       }},
      {"rotation of 1e39", [this](Collider2D*& c) {
         c = Box("B", {0, 0});
         Body(c, RigidbodyType2D::Dynamic);
         Frames(1);
         c->transform()->localRotation = kInf;
       }},
      {"huge finite rotation", [this](Collider2D*& c) {
         c = Box("B", {0, 0});
         Body(c, RigidbodyType2D::Dynamic);
         c->transform()->localRotation = 1e38f;
       }},
      {"circle radius", [this](Collider2D*& c) {
         c = Circle("C", {0, 0}, 1e30f);
         Body(c, RigidbodyType2D::Dynamic);
       }},
      {"circle offset", [this](Collider2D*& c) {
         c = Circle("C", {0, 0});
         c->offset = {0, 1e30f};
         Body(c, RigidbodyType2D::Dynamic);
       }},
      {"scale of 1e20", [this](Collider2D*& c) {
         c = Box("B", {0, 0});
         c->transform()->localScale = {1e20f, 1e20f, 1};
         Body(c, RigidbodyType2D::Dynamic);
       }},
      {"edge radius", [this](Collider2D*& c) {
         auto* box = Box("B", {0, 0});
         box->edgeRadius = 1e30f;
         c = box;
         Body(c, RigidbodyType2D::Dynamic);
       }},
      {"velocity", [this](Collider2D*& c) {
         c = Circle("C", {0, 0});
         Body(c, RigidbodyType2D::Dynamic)->velocity = {kInf, 0};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log{/*quiet*/ true};
    Collider2D* built = nullptr;
    c.build(built);
    // A floor under everything, to be touched by whatever still falls.
    Box("Floor", {0, -3}, {20, 1});
    Frames(5);  // Box2D asserted on the second frame
    std::vector<Collider2D*> found;
    physics.OverlapCircleAll({0, 0}, kInf, found);  // a query with no sane box finds nothing
    EXPECT_TRUE(found.empty());
    physics.OverlapPointAll({kInf, 0}, found);
    EXPECT_TRUE(found.empty());
    std::vector<RaycastHit2D> hits;
    physics.RaycastAll({0, kInf}, {0, -1}, hits);
    EXPECT_TRUE(hits.empty());
    // Every body Box2D keeps is still a valid one.
    const Vec3 at = built->transform()->position();
    EXPECT_FALSE(std::isnan(at.x) || std::isnan(at.y));
    std::vector<GameObject*> roots;
    for (Transform* root : world.activeScene().rootTransforms()) roots.push_back(root->gameObject());
    for (GameObject* root : roots) Destroy(root);
    Frames(1);
  }
}

TEST_F(PhysicsTest, ARefusedShapeIsSaidOnceAndComesBackWhenMended) {
  LogCapture log{/*quiet*/ true};
  CircleCollider2D* circle = Circle("Ball", {0, 0}, 1e30f);
  Frames(3);
  EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr) << "no shape while it is too large";
  int said = 0;
  for (const LogLine& line : log.Lines()) said += line.text.find("too large for physics") != std::string::npos;
  EXPECT_EQ(said, 1);
  circle->radius = 0.5f;
  Frames(1);
  EXPECT_EQ(physics.OverlapPoint({0, 0}), circle);
}

}  // namespace
