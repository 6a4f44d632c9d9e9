// Physics2D queries: what overlaps and rays find, in which order, and what they skip.

#include "platform/physics/physics_2d.h"

#include <cmath>

#include "platform/log/log_capture.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

using QueriesTest = PhysicsTest;

// The hits come back in creation order, not by distance or by Box2D's tree. The same vector serves
// all the queries here, so each call must replace its content rather than add to it.
TEST_F(QueriesTest, OverlapsFindTriggersInCreationOrderAndSkipWhatIsSwitchedOff) {
  // Created in this order, all covering the origin; the query results must follow it whatever
  // Box2D's broad phase does.
  Box("Table", {0.3f, 0}, {2, 2});
  // The circle's centre lies 0.2 above the origin and its radius is 0.5, so it still covers the
  // origin. Being a trigger must not hide it from the queries.
  Circle("Plate", {0, 0.2f}, 0.5f)->isTrigger = true;
  BoxCollider2D* napkin = Box("Napkin", {-0.2f, 0}, {1, 1});
  BoxCollider2D* cup = Box("Cup", {0, 0}, {0.5f, 0.5f});
  BoxCollider2D* spoon = Box("Spoon", {0, -0.1f}, {0.5f, 0.5f});
  Box("Far away", {5, 5});
  // Layer 3 is bit 3 of a mask: 1 << 3 = 8 lets only the cup through, and ~8 lets through
  // everything but the cup.
  cup->gameObject()->layer = 3;

  std::vector<Collider2D*> hits;
  Physics2D::OverlapCircleAll({0, 0}, 0.1f, hits);
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"Table", "Plate", "Napkin", "Cup", "Spoon"}));
  Physics2D::OverlapPointAll({0, 0}, hits);
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"Table", "Plate", "Napkin", "Cup", "Spoon"}));

  // Two different switches: the napkin loses only its collider component, the spoon its whole
  // object. Either one must take the collider out of the results.
  napkin->SetEnabled(false);
  spoon->gameObject()->SetActive(false);
  Physics2D::OverlapCircleAll({0, 0}, 0.1f, hits);
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"Table", "Plate", "Cup"})) << "disabled and inactive are missed";

  Physics2D::OverlapCircleAll({0, 0}, 0.1f, hits, 1 << 3);
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"Cup"})) << "only layer 3";
  // The napkin and the spoon are still off, so of the four that are not on layer 3 only two are
  // left.
  Physics2D::OverlapCircleAll({0, 0}, 0.1f, hits, ~(1 << 3));
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"Table", "Plate"}));

  // Switched on again, the two must return to their old places in the list. An order that followed
  // the moment of enabling would put them after the cup.
  napkin->SetEnabled(true);
  spoon->gameObject()->SetActive(true);
  Physics2D::OverlapCircleAll({0, 0}, 0.1f, hits);
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"Table", "Plate", "Napkin", "Cup", "Spoon"})) << "back on";
  // The single-result form gives the first entry of the creation order that passes the mask, and
  // null when nothing is there, so a caller has to check before using it.
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->gameObject()->name, "Table");
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1 << 3)->gameObject()->name, "Cup");
  EXPECT_EQ(Physics2D::OverlapPoint({9, -9}), nullptr);
}

TEST_F(QueriesTest, ACircleQueryReachesOutlinesWithinItsRadiusAndNoFurther) {
  // The gaps to beat: from (1.2, 0) the box is 0.2 away, and from (0, 2.2) the ball is 0.3 away.
  // The radii lie 0.01 to either side of these. From (0, 1.5) the box's top is 0.5 away and the
  // ball's bottom 1.0, so 1.1 reaches both.
  Box("Box", {0, 0}, {2, 2});            // right edge at x = 1
  Circle("Ball", {0, 3}, 0.5f);          // bottom at y = 2.5
  struct Case { const char* name; Vec2 center; float radius; std::vector<std::string> want; };
  const Case cases[] = {
      {"just short of the box's edge", {1.2f, 0}, 0.19f, {}},
      {"just over the box's edge", {1.2f, 0}, 0.21f, {"Box"}},
      {"just short of the ball", {0, 2.2f}, 0.29f, {}},
      {"just over the ball", {0, 2.2f}, 0.31f, {"Ball"}},
      {"big enough for both", {0, 1.5f}, 1.1f, {"Box", "Ball"}},
      {"a point inside the box, radius 0", {0.5f, 0.5f}, 0, {"Box"}},
  };
  std::vector<Collider2D*> hits;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Physics2D::OverlapCircleAll(c.center, c.radius, hits);
    EXPECT_EQ(Names(hits), c.want);
  }
}

TEST_F(QueriesTest, QueriesSeeTransformsMovedSinceTheLastStep) {
  BoxCollider2D* box = Box("Crate", {0, 0});
  std::vector<Collider2D*> hits;
  Physics2D::OverlapPointAll({0, 0}, hits);
  ASSERT_EQ(hits.size(), 1u);

  // The query itself has to bring the moved transform into the physics world. If that waited for
  // the next step, the crate would still be found at the origin.
  box->transform()->SetPosition({4, 0, 0});  // no frame in between
  Physics2D::OverlapPointAll({0, 0}, hits);
  EXPECT_TRUE(hits.empty());
  Physics2D::OverlapPointAll({4, 0}, hits);
  EXPECT_EQ(hits.size(), 1u);

  box->transform()->localScale = {3, 1, 1};  // now 3 wide: x from 2.5 to 5.5
  Physics2D::OverlapPointAll({2.7f, 0}, hits);
  EXPECT_EQ(hits.size(), 1u) << "scale rebuilds the fixture";
  // The box now covers y from −0.05 to 0.05, so the probe at y = 0.2 misses it. The offset of 0.2
  // set below lifts it to 0.15..0.25, and the same probe hits.
  box->size = {1, 0.1f};
  Physics2D::OverlapPointAll({4, 0.2f}, hits);
  EXPECT_TRUE(hits.empty()) << "a new size rebuilds it too";
  box->offset = {0, 0.2f};
  Physics2D::OverlapPointAll({4, 0.2f}, hits);
  EXPECT_EQ(hits.size(), 1u) << "and a new offset";
}

TEST_F(QueriesTest, QueriesSeeAncestorsChangedSinceTheLastQuery) {
  // A shelf with no collider of its own holds a plate, which holds a cup; a kinematic tray holds a
  // spoon. Each change is written to a public field of an ancestor after a query already synced:
  // every collider below must then be found where its transform now says it is, and nowhere else.
  GameObject* shelf = Object("Shelf", {0, 0});
  BoxCollider2D* plate = Box("Plate", {1, 0}, {0.4f, 0.4f}, shelf->transform());
  BoxCollider2D* cup = Box("Cup", {2, 0}, {0.4f, 0.4f}, plate->transform());
  BoxCollider2D* tray = Box("Tray", {0, 5}, {0.4f, 0.4f}, shelf->transform());
  // The tray carries a body of its own, unlike the plate and the cup, so the cases also cover
  // colliders that hang below a body whose own parent moves.
  Body(tray, RigidbodyType2D::Kinematic);
  BoxCollider2D* spoon = Box("Spoon", {1, 5}, {0.4f, 0.4f}, tray->transform());
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  // The changes add up, since nothing is undone between cases: when the shelf is scaled it is
  // already moved and turned. The order of the entries is therefore part of the test.
  const Case cases[] = {
      {"the shelf moved", [&] { shelf->transform()->localPosition = {3, -2, 0}; }},
      {"the shelf turned", [&] { shelf->transform()->localRotation = 90; }},
      {"the shelf scaled", [&] { shelf->transform()->localScale = {2, 2, 1}; }},
      {"the plate moved along x", [&] { plate->transform()->localPosition.x = -1; }},
      {"the tray turned", [&] { tray->transform()->localRotation = -30; }},
  };
  std::vector<Collider2D*> hits;
  // Syncs the physics world before the first change. Without this query the first case would only
  // show that new colliders are taken in, not that a later change is noticed.
  Physics2D::OverlapPointAll({0, 0}, hits);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Read before the change, because the old places are probed afterwards for fixtures left
    // behind.
    const std::vector<Vec2> before = {plate->transform()->position().xy(), cup->transform()->position().xy(),
                                      spoon->transform()->position().xy()};
    c.change();
    for (BoxCollider2D* box : {plate, cup, tray, spoon}) {
      SCOPED_TRACE(box->gameObject()->name);
      Physics2D::OverlapPointAll(box->transform()->position().xy(), hits);
      // The whole vector is compared, so a second collider at this centre fails the check just as
      // a missing one does.
      EXPECT_EQ(hits, std::vector<Collider2D*>{box});
    }
    // A collider that did not move rightly still covers its old point, as the spoon does when only
    // the plate shifts. So a hit is wrong only if its transform is now half a unit or more away
    // from the point.
    for (Vec2 old : before) {
      Physics2D::OverlapPointAll(old, hits);
      for (Collider2D* hit : hits)
        EXPECT_LT(Vec2::Distance(hit->transform()->position().xy(), old), 0.5f) << hit->gameObject()->name << " left behind";
    }
  }
}

TEST_F(QueriesTest, QueriesSeeOutlineSettingsWrittenSinceTheLastQuery) {
  // Each outline setting written after a query synced grows its collider over a probe point.
  struct Case {
    const char* name;
    std::function<Collider2D*()> make;  // a collider at the origin that misses (1, 0)
    std::function<void(Collider2D*)> grow;
  };
  // The probe is (1, 0). A box of size 1 ends at x = 0.5; a width of 2.4 takes it to 1.2, and so
  // does an edge radius of 0.7. The circle grows from 0.5 to 1.2, and the wedge's right corner
  // moves out to (1.5, 0).
  const Case cases[] = {
      {"a box's size", [&] { return Box("Box", {0, 0}); },
       [](Collider2D* c) { static_cast<BoxCollider2D*>(c)->size = {2.4f, 1}; }},
      {"a box's edge radius", [&] { return Box("Rounded", {0, 0}); },
       [](Collider2D* c) { static_cast<BoxCollider2D*>(c)->edgeRadius = 0.7f; }},
      {"a circle's radius", [&] { return Circle("Ball", {0, 0}, 0.5f); },
       [](Collider2D* c) { static_cast<CircleCollider2D*>(c)->radius = 1.2f; }},
      {"a polygon's point moved", [&] {
         auto* p = Object("Wedge", {0, 0})->AddComponent<PolygonCollider2D>();
         // The right-hand edge crosses y = 0 at x = 0.25, well short of the probe.
         p->points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
         return p;
       },
       [](Collider2D* c) { static_cast<PolygonCollider2D*>(c)->points[1] = {1.5f, 0}; }},
  };
  std::vector<Collider2D*> hits;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Collider2D* collider = c.make();
    // This query does more than show the miss: it makes the physics world build the small outline
    // first. Without it the collider would be built at its grown size, and a missed change would
    // go unnoticed.
    Physics2D::OverlapPointAll({1, 0}, hits);
    EXPECT_TRUE(hits.empty());
    c.grow(collider);
    Physics2D::OverlapPointAll({1, 0}, hits);
    EXPECT_EQ(hits, std::vector<Collider2D*>{collider});
    // All the colliders sit at the origin, so one left active would turn up at the next case's
    // probe.
    collider->gameObject()->SetActive(false);
  }
}

TEST_F(QueriesTest, ARayReportsWhatContainsItsStartFirstThenNearestFirst) {
  // A ray from (0, 0) to the right. "Room" and "Rug" contain the start; the rest lie along x.
  Box("Room", {0, 0}, {40, 10});
  Box("Far", {8, 0});
  Box("Rug", {0, 0}, {3, 1});
  Box("Near", {2, 0});           // entered at x = 1.5 (inside Rug, which the ray starts in)
  Circle("Twin A", {5, 0.3f}, 0.5f);  // twins: both entered at x = 4.6, a tie
  Circle("Twin B", {5, -0.3f}, 0.5f);
  Box("Above", {2, 3});          // not on the ray
  Box("Behind", {-3, 0});        // behind the start

  // Creation order decides only between equals. Room and Rug tie at distance 0 and the twins tie
  // at 4.6, while Far, made second, comes last because it is entered at 7.5.
  std::vector<RaycastHit2D> hits;
  Physics2D::RaycastAll({0, 0}, {1, 0}, hits);
  std::vector<std::string> names;
  for (const RaycastHit2D& h : hits) names.push_back(h.collider->gameObject()->name);
  EXPECT_EQ(names, (std::vector<std::string>{"Room", "Rug", "Near", "Twin A", "Twin B", "Far"}));
  ASSERT_EQ(hits.size(), 6u);
  // A collider that contains the start is hit at once: the distance is 0 and the point is the
  // start itself, not the place where the ray leaves the outline.
  EXPECT_EQ(hits[0].distance, 0);
  EXPECT_EQ(hits[1].distance, 0);
  EXPECT_EQ(hits[1].point, Vec2(0, 0));
  EXPECT_NEAR(hits[2].distance, 1.5f, 1e-3);
  EXPECT_NEAR(hits[2].point.x, 1.5f, 1e-3);
  // The twins' centres lie 0.3 off the ray and their radius is 0.5, so half the chord is sqrt(0.25
  // − 0.09) = 0.4 and the ray enters at 5 − 0.4 = 4.6.
  EXPECT_NEAR(hits[3].distance, 5 - std::sqrt(0.25f - 0.09f), 1e-3);
  EXPECT_NEAR(hits[4].distance, hits[3].distance, 1e-5);
  EXPECT_NEAR(hits[5].distance, 7.5f, 1e-3);
  // The fraction is the distance divided by the length of the ray. With no limit given, that
  // length is a large finite constant, so the fraction stays above 0.
  EXPECT_NEAR(hits[5].fraction, 7.5f / PhysicsWorld::kUnlimitedRayLength, 1e-6) << "unlimited: the clip length";
  EXPECT_EQ(hits[5].transform()->gameObject()->name, "Far");

  // A limited ray, a layer filter, and a direction that is not of unit length.
  Physics2D::RaycastAll({0, 0}, {5, 0}, hits, 3);
  // The limit of 3 is in world units, whatever the length of the direction. If (5, 0) were not
  // normalized, the ray would be 15 long and would also find the twins and Far. Near, at 1.5 of 3,
  // gives the fraction 0.5.
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_NEAR(hits[2].fraction, 0.5f, 1e-4);
  // The first hit is Room. On layer 2 the mask below filters it out, and Rug, the next one to
  // contain the start, moves up to first place.
  hits.front().collider->gameObject()->layer = 2;
  Physics2D::RaycastAll({0, 0}, {1, 0}, hits, INFINITY, ~(1 << 2));
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits[0].collider->gameObject()->name, "Rug");
}

TEST_F(QueriesTest, ADownwardRayFromMidAirFindsTheGroundBelow) {
  // The ground's top is at −4 + 0.5 = −3.5, so a ray that starts at y = 2 falls 5.5 before it
  // hits. As a trigger it must be found like a solid collider.
  BoxCollider2D* ground = Box("Ground", {0, -4}, {20, 1});
  ground->isTrigger = true;
  std::vector<RaycastHit2D> hits;
  Physics2D::RaycastAll({1, 2}, {0, -1}, hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].collider, ground);
  EXPECT_NEAR(hits[0].point.y, -3.5f, 1e-3);
  EXPECT_NEAR(hits[0].distance, 5.5f, 1e-3);
  ground->SetEnabled(false);
  Physics2D::RaycastAll({1, 2}, {0, -1}, hits);
  EXPECT_TRUE(hits.empty());
}

TEST_F(QueriesTest, OutlinesFollowRotationScaleAndOffset) {
  // Each case: a collider placed by its transform, points it must cover and points it must not,
  // checked through the Box2D query, the collider's own test and its bounds.
  struct Case {
    const char* name;
    std::function<Collider2D*()> make;
    std::vector<Vec2> inside, outside;
    Bounds2D bounds;
  };
  const Case cases[] = {
      {"box rotated 90°",
       [&] {
         auto* b = Box("Rotated", {1, 1}, {4, 1});
         // Turned about its centre (1, 1), the 4 × 1 box covers x from 0.5 to 1.5 and y from −1 to
         // 3.
         b->transform()->localRotation = 90;
         return b;
       },
       {{1, 2.9f}, {1, -0.9f}, {1.4f, 1}},
       {{2.9f, 1}, {1.6f, 1}},
       {{0.5f, -1}, {1.5f, 3}}},
      {"box scaled under a scaled parent, with offset",
       [&] {
         GameObject* parent = Object("Shelf", {0, 0});
         parent->transform()->localScale = {2, 2, 1};
         auto* b = Box("Scaled", {0, 0}, {1, 1}, parent->transform());
         // Scales multiply down the tree: 2 × 1 = 2 wide and 2 × 0.5 = 1 high. With its centre
         // moved to x = 2, the box covers x from 1 to 3 and y from −0.5 to 0.5.
         b->transform()->localScale = {1, 0.5f, 1};
         b->offset = {1, 0};  // 2 world units right after the scale
         return b;
       },
       {{1.1f, 0.4f}, {2.9f, -0.4f}},
       {{0.9f, 0}, {2, 0.6f}},
       {{1, -0.5f}, {3, 0.5f}}},
      {"circle grows by the larger scale factor",
       [&] {
         auto* c = Circle("Ball", {0, 0}, 0.5f);
         // A circle stays a circle under uneven scale: the factor 3 applies to both axes and gives
         // a radius of 1.5. The point (1.1, 1.1) is about 1.56 from the centre, so it lies outside
         // although the bounds contain it.
         c->transform()->localScale = {1, 3, 1};
         return c;
       },
       {{1.4f, 0}, {0, -1.4f}},
       {{1.6f, 0}, {1.1f, 1.1f}},
       {{-1.5f, -1.5f}, {1.5f, 1.5f}}},
      {"box with an edge radius",
       [&] {
         auto* b = Box("Rounded", {0, 0}, {2, 2});
         // The sides move out from 1 to 1.5 but the corners are round: (1.2, 1.2) is 0.28 from the
         // corner (1, 1) and inside, (1.4, 1.4) is 0.57 from it and outside.
         b->edgeRadius = 0.5f;
         return b;
       },
       {{1.4f, 0}, {0, -1.4f}, {1.2f, 1.2f}},
       {{1.6f, 0}, {1.4f, 1.4f}},
       {{-1.5f, -1.5f}, {1.5f, 1.5f}}},
      {"concave polygon, mirrored",
       [&] {
         // An L: the notch at the top right is not covered.
         auto* p = Object("L", {0, 0})->AddComponent<PolygonCollider2D>();
         p->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
         // The negative scale moves the notch to the top left and also reverses the winding:
         // points listed counter-clockwise now run clockwise, and the outline must still be built.
         p->transform()->localScale = {-1, 1, 1};
         return p;
       },
       {{-0.5f, 1.5f}, {-1.5f, 0.5f}, {-0.5f, 0.5f}},
       {{-1.5f, 1.5f}, {0.5f, 0.5f}},
       {{-2, 0}, {0, 2}}},
      {"polygon of 12 points",
       [&] {
         auto* p = Object("Dial", {5, 5})->AddComponent<PolygonCollider2D>();
         // The loop below only appends, so any points a new component starts with have to go
         // first.
         p->points.clear();
         // Twelve corners are more than one Box2D polygon holds, so the outline takes several
         // pieces. A probe must still report the collider once, not once for each piece it
         // touches.
         for (int i = 0; i < 12; ++i)
           p->points.push_back({std::cos(i * 30 * kDegToRad), std::sin(i * 30 * kDegToRad)});
         return p;
       },
       {{5.95f, 5}, {5, 4.05f}, {5.6f, 5.6f}, {5, 5}},
       {{6.05f, 5}, {5.75f, 5.75f}},
       {{4, 4}, {6, 6}}},
  };
  std::vector<Collider2D*> hits;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Collider2D* collider = c.make();
    for (Vec2 p : c.inside) {
      SCOPED_TRACE(testing::Message() << "inside " << p.x << ", " << p.y);
      EXPECT_TRUE(collider->OverlapPoint(p));
      Physics2D::OverlapPointAll(p, hits);
      EXPECT_EQ(hits, std::vector<Collider2D*>{collider});
    }
    for (Vec2 p : c.outside) {
      SCOPED_TRACE(testing::Message() << "outside " << p.x << ", " << p.y);
      EXPECT_FALSE(collider->OverlapPoint(p));
      Physics2D::OverlapPointAll(p, hits);
      EXPECT_TRUE(hits.empty());
    }
    const Bounds2D b = collider->bounds();
    EXPECT_NEAR(b.min.x, c.bounds.min.x, 1e-4);
    EXPECT_NEAR(b.min.y, c.bounds.min.y, 1e-4);
    EXPECT_NEAR(b.max.x, c.bounds.max.x, 1e-4);
    EXPECT_NEAR(b.max.y, c.bounds.max.y, 1e-4);
    collider->gameObject()->SetActive(false);  // out of the way of the next case
    // The collider's own test has to respect the inactive object too, not only the queries that go
    // through the physics world.
    EXPECT_FALSE(collider->OverlapPoint(c.inside.front()));
  }
}

// At scale 0 the box has no area to build a fixture from. It has to be skipped without being
// forgotten, since growing the scale again must bring it back with no other call.
TEST_F(QueriesTest, AColliderScaledToNothingIsNeverHitUntilItGrows) {
  BoxCollider2D* box = Box("Popping in", {0, 0});
  box->transform()->localScale = {0, 0, 1};
  std::vector<Collider2D*> hits;
  Physics2D::OverlapCircleAll({0, 0}, 0.5f, hits);
  EXPECT_TRUE(hits.empty());
  box->transform()->localScale = {1, 1, 1};
  Physics2D::OverlapCircleAll({0, 0}, 0.1f, hits);
  EXPECT_EQ(hits.size(), 1u);
}

TEST(QueriesWithoutPhysicsTest, FindNothingAndSaySoOnce) {
  LogCapture log(/*quiet*/ true);
  // Only a World exists here and no PhysicsWorld is made for it, so the static queries have
  // nothing to search.
  World world;
  RegisterPhysicsComponents(world.registry());
  world.activeScene().CreateGameObject("Lonely")->AddComponent<BoxCollider2D>();
  // Starts with a null entry to show that the query empties the vector even when it cannot search;
  // a caller looping over the result would otherwise meet stale pointers.
  std::vector<Collider2D*> hits{nullptr};
  Physics2D::OverlapCircleAll({0, 0}, 1, hits);
  EXPECT_TRUE(hits.empty());
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  std::vector<RaycastHit2D> rays;
  Physics2D::RaycastAll({0, 0}, {1, 0}, rays);
  EXPECT_TRUE(rays.empty());
  size_t warnings = 0;
  // Each comparison adds 0 or 1, so this counts the lines that contain the text.
  for (const LogLine& line : log.Lines()) warnings += line.text.find("no physics world") != std::string::npos;
  // Once per process: an earlier query of this process (a repeated run) may have said it already.
  EXPECT_LE(warnings, 1u);
}

TEST(QueriesWithoutPhysicsTest, CollidersMadeBeforeThePhysicsWorldAreTakenByIt) {
  World world;
  RegisterPhysicsComponents(world.registry());
  auto* box = world.activeScene().CreateGameObject("Early")->AddComponent<BoxCollider2D>();
  {
    // The inner block ends this physics world before the next one is made. The box outlives it and
    // must be free to join another.
    PhysicsWorld physics(world);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box);
  }
  PhysicsWorld again(world);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box) << "a second physics world takes them again";
}

}  // namespace
}  // namespace physics_test
