// Contacts in Box2D's "begin contact" style: two bodies apart, step, nothing; bring them
// together, step, the begin is reported once on both objects; and the simulation writes back.

#include <cmath>

#include "platform/object/lifecycle.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

using ContactsTest = PhysicsTest;
using Lines = std::vector<std::string>;

TEST_F(ContactsTest, APropMovedByCodeReportsTouchingAReceiverOnceOnBothAndIsNeverPushed) {
  // Movers whose transform code sets, against a resting receiver with no rigid body. Box2D itself
  // makes no contact for any of these pairs: none has a dynamic body.
  struct Case {
    const char* name;
    bool moverHasBody;  // false: a plain static collider moved by its transform
    RigidbodyType2D moverType;
    bool receiverIsTrigger;
    bool receiverIsKinematic;
    Lines want;
  };
  const Lines collision = {"collision Soil<-Seed bag", "collision Seed bag<-Soil"};
  const Lines trigger = {"trigger Soil<-Seed bag", "trigger Seed bag<-Soil"};
  const Case cases[] = {
      {"kinematic into a static solid", true, RigidbodyType2D::Kinematic, false, false, collision},
      {"kinematic into a static trigger", true, RigidbodyType2D::Kinematic, true, false, trigger},
      {"kinematic into a kinematic solid", true, RigidbodyType2D::Kinematic, false, true, collision},
      {"static rigid body into a static trigger", true, RigidbodyType2D::Static, true, false, trigger},
      {"plain collider into a static trigger", false, RigidbodyType2D::Static, true, false, trigger},
      {"plain collider into a static solid: nothing moves, nothing is told", false, RigidbodyType2D::Static, false,
       false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.activeScene().Unload();
    world.activeScene().Awaken();
    Journal().clear();
    BoxCollider2D* soil = Box("Soil", {0, 0}, {2, 1});
    soil->isTrigger = c.receiverIsTrigger;
    if (c.receiverIsKinematic) Body(soil, RigidbodyType2D::Kinematic);
    Probe(soil);
    BoxCollider2D* bag = Box("Seed bag", {5, 0});
    if (c.moverHasBody) Body(bag, c.moverType);
    Probe(bag);

    Step();
    EXPECT_EQ(Journal(), Lines{}) << "apart";
    bag->transform()->SetPosition({1.2f, 0.3f, 0});  // overlaps the soil's right end by 0.3
    Step();
    EXPECT_EQ(Journal(), c.want) << "brought together";
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(Journal(), c.want) << "still touching: no second begin";
    EXPECT_EQ(bag->transform()->position(), Vec3(1.2f, 0.3f, 0)) << "not pushed";
    EXPECT_EQ(soil->transform()->position(), Vec3(0, 0, 0)) << "not pushed";

    bag->transform()->SetPosition({1.3f, 0.3f, 0});  // moved but still touching
    Step();
    EXPECT_EQ(Journal(), c.want);
    bag->transform()->SetPosition({5, 0, 0});
    Step();
    bag->transform()->SetPosition({0.5f, 0, 0});
    Step();
    Lines twice = c.want;
    twice.insert(twice.end(), c.want.begin(), c.want.end());
    EXPECT_EQ(Journal(), twice) << "parted, then touching again";
  }
}

TEST_F(ContactsTest, AReceiverMovedOntoARestingPropReportsToo) {
  BoxCollider2D* bag = Box("Seed bag", {0, 0});
  Body(bag, RigidbodyType2D::Kinematic);
  Probe(bag);
  BoxCollider2D* soil = Box("Soil", {0, 5}, {2, 1});
  Probe(soil);
  Step();
  soil->transform()->SetPosition({0, 0.5f, 0});
  Step();
  EXPECT_EQ(Journal(), (Lines{"collision Seed bag<-Soil", "collision Soil<-Seed bag"}));
}

TEST_F(ContactsTest, TheCollisionTellsEachSideAboutTheOther) {
  BoxCollider2D* soil = Box("Soil", {0, 0}, {2, 1});
  ContactProbe* soilProbe = Probe(soil);
  BoxCollider2D* bag = Box("Seed bag", {0.5f, 0.5f});
  Rigidbody2D* bagBody = Body(bag, RigidbodyType2D::Kinematic);
  ContactProbe* bagProbe = Probe(bag);
  Step();
  ASSERT_EQ(soilProbe->collisions, 1);
  ASSERT_EQ(bagProbe->collisions, 1);
  EXPECT_EQ(soilProbe->last.collider.Get(), bag);
  EXPECT_EQ(soilProbe->last.otherCollider.Get(), soil);
  EXPECT_EQ(soilProbe->last.rigidbody.Get(), bagBody);
  EXPECT_EQ(soilProbe->last.gameObject(), bag->gameObject());
  EXPECT_EQ(soilProbe->last.transform(), bag->transform());
  EXPECT_EQ(bagProbe->last.collider.Get(), soil);
  EXPECT_EQ(bagProbe->last.otherCollider.Get(), bag);
  EXPECT_FALSE(bagProbe->last.rigidbody) << "the soil has no rigid body";
  // The point lies where the two overlap: x 0 to 1, y 0 to 0.5.
  const Vec2 p = soilProbe->last.point;
  EXPECT_TRUE(p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 0.5f) << p.x << ", " << p.y;
}

TEST_F(ContactsTest, ADynamicBodyFallsUnderGravityAndLandsOnTheGround) {
  BoxCollider2D* crate = Box("Crate", {0, 0});
  Rigidbody2D* body = Body(crate, RigidbodyType2D::Dynamic);
  Probe(crate);
  Frames(60);  // one second
  const Vec3 p = crate->transform()->position();
  EXPECT_NEAR(p.y, -4.905f, 0.15f) << "g t² / 2";
  EXPECT_EQ(p.x, 0);
  EXPECT_NEAR(body->velocity.y, -9.81f, 0.3f) << "read back after each step";

  BoxCollider2D* floor = Box("Floor", {0, -8}, {20, 1});  // top at −7.5
  Probe(floor);
  Frames(120);
  EXPECT_EQ(Journal(), (Lines{"collision Crate<-Floor", "collision Floor<-Crate"}));
  EXPECT_NEAR(crate->transform()->position().y, -7, 0.03f) << "resting on the floor";
  EXPECT_NEAR(body->velocity.y, 0, 0.05f);
  EXPECT_EQ(floor->transform()->position(), Vec3(0, -8, 0));
}

TEST_F(ContactsTest, AFallingBodyPassesThroughATriggerAndBothHearOfIt) {
  BoxCollider2D* cloud = Box("Cloud", {0, -2}, {4, 1});
  cloud->isTrigger = true;
  Probe(cloud);
  BoxCollider2D* drop = Box("Drop", {0, 0}, {0.2f, 0.2f});
  Body(drop, RigidbodyType2D::Dynamic);
  Probe(drop);
  Frames(60);
  EXPECT_EQ(Journal(), (Lines{"trigger Cloud<-Drop", "trigger Drop<-Cloud"}));
  EXPECT_LT(drop->transform()->position().y, -4) << "a trigger never stops anything";

  // Set back above the cloud by code: the body goes on from there and enters it again.
  drop->transform()->SetPosition({0, 0, 0});
  drop->GetComponent<Rigidbody2D>()->velocity = {0, 0};
  Frames(60);
  EXPECT_EQ(Journal().size(), 4u);
}

TEST_F(ContactsTest, GravityScaleAndVelocitiesWrittenByCodeAreApplied) {
  BoxCollider2D* balloon = Box("Balloon", {0, 0});
  Rigidbody2D* body = Body(balloon, RigidbodyType2D::Dynamic);
  body->gravityScale = 0;
  body->velocity = {2, 0};
  Frames(30);  // half a second
  EXPECT_NEAR(balloon->transform()->position().x, 1, 0.05f);
  EXPECT_NEAR(balloon->transform()->position().y, 0, 1e-4);
  body->velocity = {0, 0};
  body->gravityScale = -1;  // rises
  Frames(60);
  EXPECT_NEAR(balloon->transform()->position().y, 4.9f, 0.15f);
}

TEST_F(ContactsTest, AngularVelocityTurnsTheTransform) {
  // A kinematic rotor (as a helicopter's blades) with a collider, and one without any.
  BoxCollider2D* blades = Box("Blades", {0, 0}, {3, 0.2f});
  Rigidbody2D* bladesBody = Body(blades, RigidbodyType2D::Kinematic);
  bladesBody->angularVelocity = 90;
  GameObject* wheel = Object("Wheel", {4, 0});
  Rigidbody2D* wheelBody = wheel->AddComponent<Rigidbody2D>();
  wheelBody->bodyType = RigidbodyType2D::Kinematic;
  wheelBody->angularVelocity = -45;
  Frames(60);
  EXPECT_NEAR(blades->transform()->rotation(), 90, 0.5f);
  EXPECT_NEAR(wheel->transform()->rotation(), -45, 0.5f);
  EXPECT_EQ(blades->transform()->position(), Vec3(0, 0, 0));
  bladesBody->angularVelocity = 0;  // as the game stops the blades
  Frames(30);
  EXPECT_NEAR(blades->transform()->rotation(), 90, 0.5f);

  // Turning moves the collider with it: the blades now stand upright.
  std::vector<Collider2D*> hits;
  PhysicsWorld::Current()->OverlapPointAll({0, 1.4f}, hits);
  EXPECT_EQ(hits, std::vector<Collider2D*>{blades});
}

TEST_F(ContactsTest, AKinematicBodyMovesByItsVelocityWithNothingDynamicAround) {
  // A toy car driving along a road of static scenery, the only body that is not static: it moves,
  // and it still reports driving into a trigger, though Box2D itself makes no contact for it.
  BoxCollider2D* car = Box("Car", {0, 0});
  Rigidbody2D* carBody = Body(car, RigidbodyType2D::Kinematic);
  Box("Road", {0, -1}, {20, 1});
  BoxCollider2D* sign = Box("Sign", {2, 0.2f});  // clear of the road
  sign->isTrigger = true;
  Probe(sign);
  carBody->velocity = {2, 0};
  Frames(60);
  EXPECT_NEAR(car->transform()->position().x, 2, 0.05f);
  EXPECT_EQ(Journal(), (Lines{"trigger Sign<-Car"}));
  carBody->velocity = {0, 0};
  Frames(30);
  EXPECT_NEAR(car->transform()->position().x, 2, 0.05f) << "stopped";
}

TEST_F(ContactsTest, AKinematicBodyIsNotPushedByADynamicOneThatHitsIt) {
  BoxCollider2D* wall = Box("Wall", {0, 0}, {1, 4});
  Body(wall, RigidbodyType2D::Kinematic);
  Probe(wall);
  BoxCollider2D* ball = Box("Ball", {-3, 0});
  Rigidbody2D* ballBody = Body(ball, RigidbodyType2D::Dynamic);
  ballBody->gravityScale = 0;
  ballBody->velocity = {10, 0};
  Probe(ball);
  Frames(60);
  EXPECT_EQ(wall->transform()->position(), Vec3(0, 0, 0));
  EXPECT_LT(ball->transform()->position().x, -0.9f) << "stopped by the wall";
  EXPECT_EQ(Journal(), (Lines{"collision Wall<-Ball", "collision Ball<-Wall"}));
}

TEST_F(ContactsTest, ChildCollidersBelongToTheirAncestorsBody) {
  // A cart (dynamic) with a wheel on a child object. The wheel is part of the cart's body: it never
  // touches the cart, it lands on the floor for the cart, and the cart hears the wheel's contact.
  BoxCollider2D* cart = Box("Cart", {0, 0}, {2, 1});
  Rigidbody2D* cartBody = Body(cart, RigidbodyType2D::Dynamic);
  Probe(cart);
  BoxCollider2D* wheel = Box("Wheel", {0, -0.7f}, {0.6f, 0.6f}, cart->transform());  // reaches y −1
  Probe(wheel);
  BoxCollider2D* floor = Box("Floor", {0, -3}, {20, 1});  // top at −2.5
  Probe(floor);
  EXPECT_EQ(wheel->attachedRigidbody(), cartBody);
  EXPECT_EQ(floor->attachedRigidbody(), nullptr);
  Step();
  EXPECT_EQ(physics.bodyCount(), 2u) << "the wheel is a fixture of the cart's body";
  Frames(120);
  EXPECT_NEAR(cart->transform()->position().y, -1.5f, 0.03f) << "standing on its wheel";
  EXPECT_NEAR(wheel->transform()->position().y, -2.2f, 0.03f);
  EXPECT_EQ(wheel->transform()->localPosition, Vec3(0, -0.7f, 0)) << "carried, not moved apart";
  EXPECT_EQ(Journal(), (Lines{"collision Wheel<-Floor", "collision Cart<-Floor", "collision Floor<-Wheel"}));
  const ContactProbe* floorProbe = floor->GetComponent<ContactProbe>();
  EXPECT_EQ(floorProbe->last.rigidbody.Get(), cartBody);

  // Without the cart's body the wheel has its own static body again, and stays where it is.
  cartBody->SetEnabled(false);
  Frames(30);
  EXPECT_NEAR(cart->transform()->position().y, -1.5f, 0.03f);
  EXPECT_EQ(wheel->attachedRigidbody(), nullptr);
  EXPECT_EQ(physics.bodyCount(), 3u) << "floor, cart and wheel each on a static body of its own";
  std::vector<Collider2D*> hits;
  PhysicsWorld::Current()->OverlapPointAll({0, -2.2f}, hits);
  EXPECT_EQ(hits, std::vector<Collider2D*>{wheel});
}

TEST_F(ContactsTest, AColliderReparentedUnderABodyMovesWithItAndStaysPutWhenTakenOut) {
  // Which body holds a collider is worked out again only when the hierarchy or the set of enabled
  // bodies changes: a reparenting alone must be noticed, both ways.
  BoxCollider2D* cart = Box("Cart", {0, 0}, {2, 1});
  Rigidbody2D* cartBody = Body(cart, RigidbodyType2D::Kinematic);
  BoxCollider2D* flag = Box("Flag", {5, 0}, {0.5f, 0.5f});
  Frames(5);
  EXPECT_EQ(physics.bodyCount(), 2u);

  flag->transform()->SetParent(cart->transform());
  cartBody->velocity = {1, 0};
  Frames(60);
  EXPECT_EQ(physics.bodyCount(), 1u) << "the flag became a fixture of the cart's body";
  const float flagX = flag->transform()->position().x;
  EXPECT_NEAR(flagX, 6.0f, 0.05f) << "carried one unit along with the cart";
  std::vector<Collider2D*> hits;
  PhysicsWorld::Current()->OverlapPointAll({flagX, 0}, hits);
  EXPECT_EQ(hits, std::vector<Collider2D*>{flag}) << "its fixture went along";

  flag->transform()->SetParent(nullptr);
  Frames(60);
  EXPECT_EQ(physics.bodyCount(), 2u) << "back on a static body of its own";
  EXPECT_NEAR(flag->transform()->position().x, flagX, 0.001f) << "no longer carried";
  hits.clear();
  PhysicsWorld::Current()->OverlapPointAll({flagX, 0}, hits);
  EXPECT_EQ(hits, std::vector<Collider2D*>{flag});
}

TEST_F(ContactsTest, DestroyingAnObjectInOnCollisionEnterIsSafe) {
  // Two crates fall onto a shredder in the same step; the shredder destroys whatever touches it,
  // and the second crate destroys itself as well.
  BoxCollider2D* shredder = Box("Shredder", {0, -2}, {10, 1});
  ContactProbe* shredderProbe = Probe(shredder);
  shredderProbe->react = [](ContactProbe& self) {
    if (GameObject* other = self.last.gameObject()) Destroy(other);
  };
  for (float x : {-2.0f, 2.0f}) {
    BoxCollider2D* crate = Box(x < 0 ? "Crate L" : "Crate R", {x, 0});
    Body(crate, RigidbodyType2D::Dynamic);
    ContactProbe* probe = Probe(crate);
    if (x > 0) probe->react = [](ContactProbe& self) { Destroy(self.gameObject()); };
  }
  Frames(90);
  EXPECT_EQ(Journal(), (Lines{"collision Shredder<-Crate L", "collision Crate L<-Shredder", "collision Shredder<-Crate R",
                              "collision Crate R<-Shredder"}));
  EXPECT_EQ(world.activeScene().objectCount(), 1u);
  Frames(10);
  std::vector<Collider2D*> hits;
  PhysicsWorld::Current()->OverlapCircleAll({0, -1.5f}, 3, hits);
  EXPECT_EQ(hits, std::vector<Collider2D*>{shredder});
  EXPECT_EQ(physics.bodyCount(), 1u) << "the crates' bodies went with them";
}

TEST_F(ContactsTest, AContactWithAColliderSwitchedOffBeforeDeliveryIsDropped) {
  // Two bags reach the aquarium in the same step. Feeding switches the aquarium's collider off, so
  // the second bag's contact is dropped; the first bag still hears its own.
  BoxCollider2D* aquarium = Box("Aquarium", {0, 0}, {4, 2});
  ContactProbe* probe = Probe(aquarium);
  probe->react = [aquarium](ContactProbe&) { aquarium->SetEnabled(false); };
  BoxCollider2D* first = Box("Bag 1", {-6, 0});
  BoxCollider2D* second = Box("Bag 2", {6, 0});
  for (BoxCollider2D* bag : {first, second}) {
    Body(bag, RigidbodyType2D::Kinematic);
    Probe(bag);
  }
  Step();
  first->transform()->SetPosition({-1, 0, 0});
  second->transform()->SetPosition({1, 0, 0});
  Step();
  EXPECT_EQ(Journal(), (Lines{"collision Aquarium<-Bag 1", "collision Bag 1<-Aquarium"}));
  EXPECT_EQ(physics.untrackedPairCount(), 0u) << "the aquarium's pairs went with its fixtures";

  aquarium->SetEnabled(true);  // on again while both bags lie inside: both are told again
  probe->react = nullptr;
  Step();
  EXPECT_EQ(Journal(), (Lines{"collision Aquarium<-Bag 1", "collision Bag 1<-Aquarium", "collision Aquarium<-Bag 1",
                              "collision Bag 1<-Aquarium", "collision Aquarium<-Bag 2", "collision Bag 2<-Aquarium"}));
}

TEST_F(ContactsTest, InactiveObjectsAndDisabledCollidersAreNeverTouched) {
  BoxCollider2D* soil = Box("Soil", {0, 0}, {2, 1});
  Probe(soil);
  BoxCollider2D* bag = Box("Seed bag", {5, 0});
  Body(bag, RigidbodyType2D::Kinematic);
  Probe(bag);
  soil->SetEnabled(false);
  bag->transform()->SetPosition({0, 0, 0});
  Step();
  soil->SetEnabled(true);
  soil->gameObject()->SetActive(false);
  Step();
  EXPECT_EQ(Journal(), Lines{});
  soil->gameObject()->SetActive(true);
  Step();
  EXPECT_EQ(Journal(), (Lines{"collision Soil<-Seed bag", "collision Seed bag<-Soil"}));
}

TEST_F(ContactsTest, AConcaveColliderTouchingThroughTwoPiecesBeginsOnce) {
  // A U-shaped bowl (several convex pieces) and a dynamic ball wedged between its arms.
  auto* bowl = Object("Bowl", {0, 0})->AddComponent<PolygonCollider2D>();
  bowl->points = {{-2, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {-1, 1}, {-1, 2}, {-2, 2}};
  Probe(bowl);
  BoxCollider2D* ball = Box("Ball", {0, 1.5f}, {2.05f, 0.5f});  // wider than the gap: touches both arms
  Body(ball, RigidbodyType2D::Dynamic);
  Probe(ball);
  Frames(30);
  EXPECT_EQ(Journal(), (Lines{"collision Bowl<-Ball", "collision Ball<-Bowl"}));
}

}  // namespace
}  // namespace physics_test
