// Physics components as scene files name them: every field by its name, and references to colliders.

#include "platform/log/log_capture.h"
#include "platform/scene/scene_manager.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

// Holds references to colliders, as placement areas do.
class AreaList : public Component {
  // A component known only to this test; its fields hold references through the base type
  // Collider2D, so one list can mix circles and polygons.
  PLAYHOUSE_COMPONENT(AreaList)

 public:
  Ref<Collider2D> main;
  std::vector<Ref<Collider2D>> areas;
  void Fields(FieldVisitor& v) override {
    // The base class names its own fields first; leaving the call out would drop them for this
    // type.
    Component::Fields(v);
    v("main", main);
    v("areas", areas);
  }
};

TEST_F(PhysicsTest, SceneFilesNameEveryPhysicsField) {
  LogCapture log(/*quiet*/ true);
  // The scene below uses "AreaList" as a component type, so the type has to be registered before
  // the scene is loaded.
  world.registry().Add<AreaList>();
  ASSERT_TRUE(world.scenes().LoadSceneFromString(R"({
    "objects": [
      { "name": "Floor", "position": [0, -3], "tag": "Ground",
        "components": [{ "type": "BoxCollider2D", "size": [20, 1], "offset": [0, 0.5], "edgeRadius": 0.1 }] },
      { "name": "Ball", "layer": "InteractableObject",
        "components": [
          { "type": "CircleCollider2D", "radius": 0.25, "isTrigger": true, "offset": [0.5, 0] },
          { "type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0.5, "useAutoMass": true, "mass": 2,
            "freezeRotation": true, "velocity": [1, 0], "angularVelocity": 30 }] },
      { "name": "Roof", "components": [{ "type": "PolygonCollider2D", "enabled": false,
                                         "points": [[0, 0], [1, 0], [0, 1]] }] },
      { "name": "Areas", "components": [{ "type": "AreaList", "main": "Floor", "areas": ["Ball", "Roof#PolygonCollider2D"] }] }
    ]
  })", "physics fields")) << ::testing::PrintToString(world.scenes().lastErrors());

  Scene& scene = world.activeScene();
  GameObject* floor = GameObject::Find("Floor");
  GameObject* ball = GameObject::Find("Ball");
  // Roots keep the order of the file, so index 2 is its third object.
  GameObject* roof = scene.rootTransforms()[2]->gameObject();
  ASSERT_TRUE(floor && ball && roof);

  const auto* box = floor->GetComponent<BoxCollider2D>();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->size, Vec2(20, 1));
  EXPECT_EQ(box->offset, Vec2(0, 0.5f));
  EXPECT_FLOAT_EQ(box->edgeRadius, 0.1f);
  EXPECT_FALSE(box->isTrigger);

  const auto* circle = ball->GetComponent<CircleCollider2D>();
  ASSERT_TRUE(circle);
  EXPECT_FLOAT_EQ(circle->radius, 0.25f);
  EXPECT_TRUE(circle->isTrigger);
  // The file gives the layer by name, and loading turns the name into its number.
  EXPECT_EQ(ball->layer, 1);
  const auto* body = ball->GetComponent<Rigidbody2D>();
  ASSERT_TRUE(body);
  EXPECT_EQ(body->bodyType, RigidbodyType2D::Kinematic);
  EXPECT_FLOAT_EQ(body->gravityScale, 0.5f);
  EXPECT_TRUE(body->useAutoMass);
  EXPECT_FLOAT_EQ(body->mass, 2);
  EXPECT_TRUE(body->freezeRotation);
  EXPECT_EQ(body->velocity, Vec2(1, 0));
  EXPECT_FLOAT_EQ(body->angularVelocity, 30);

  const auto* polygon = roof->GetComponent<PolygonCollider2D>();
  ASSERT_TRUE(polygon);
  EXPECT_FALSE(polygon->enabled());
  EXPECT_EQ(polygon->points, (std::vector<Vec2>{{0, 0}, {1, 0}, {0, 1}}));

  const auto* list = GameObject::Find("Areas")->GetComponent<AreaList>();
  // A plain object name finds the collider on that object, while "Roof#PolygonCollider2D" also
  // names the component type. The reference to Roof resolves although its collider is disabled.
  EXPECT_EQ(list->main.Get(), box);
  ASSERT_EQ(list->areas.size(), 2u);
  EXPECT_EQ(list->areas[0].Get(), circle);
  EXPECT_EQ(list->areas[1].Get(), polygon);

  // The loaded scene is in the physics world at once: the floor's top, offset up by 0.5, is at −2.
  std::vector<RaycastHit2D> hits;
  // The ray starts on a corner of Roof's triangle, which is not hit because it is disabled. It
  // also passes the ball, whose offset of 0.5 and radius of 0.25 keep it right of x = 0.25. That
  // leaves the floor as the first hit.
  physics.RaycastAll({0, 0}, {0, -1}, hits);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits[0].collider, box);
  EXPECT_NEAR(hits[0].distance, 2 - 0.1f, 1e-3) << "the edge radius grows the box";
  // The kinematic ball moves by its velocity; with its rotation frozen it does not turn.
  Frames(60);
  EXPECT_NEAR(ball->transform()->position().x, 1, 0.05f);
  // An angular velocity of 30 was loaded as well, so the rotation stays at exactly 0 only because
  // freezeRotation overrides it.
  EXPECT_EQ(ball->transform()->rotation(), 0);
}

}  // namespace
}  // namespace physics_test
