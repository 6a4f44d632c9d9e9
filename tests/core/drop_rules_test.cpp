// Rules of the drop resolution and the sorting that the broader drop tests pass by: each case here
// fails when its rule breaks. On the core fixture room (tests/data/core/room/room.json), played by
// the finger: the cup is taken from the table and let go somewhere.
//
// The depth rule gives an object at world y the order |360 − trunc(10 y)| on the 720-pixel test
// screen; the plate's order to place is 8 (its art's 7, plus one), the shelf's 10.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/interactable.h"
#include "core/placing_object_data.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/assets/asset_store.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/object/scene.h"
#include "platform/render/sprite_renderer.h"
#include "platform/world/world.h"
#include "support/core_room.h"

namespace {

std::string PathOf(const Transform* t) {
  if (!t) return "";
  const std::string up = PathOf(t->parent());
  return up.empty() ? t->gameObject()->name : up + "/" + t->gameObject()->name;
}

class DropRules : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tw.LoadScene(core_room::kRoomScene)) << tw.loadErrors();
    cup = Item("Cup");
  }
  // The first frames: Awake, Start and the first depth sort.
  void Begin() { tw.StepFrames(2); }

  Interactable* Item(const std::string& path) { return tw.Find(path)->GetComponent<Interactable>(); }
  PlacingObjectData* Area(const std::string& path) { return tw.Find(path)->GetComponent<PlacingObjectData>(); }
  SpriteRenderer* Sprite(const std::string& path) { return tw.Find(path)->GetComponent<SpriteRenderer>(); }
  Vec3 At(const Interactable* i) { return i->transform()->position(); }

  // Takes `item` where it stands and lets go at `to`; returns when the drop has been resolved.
  void Drop(Interactable* item, Vec2 to) {
    const Vec3 from = At(item);
    tw.Drag(WorldPoint{from.x, from.y}, WorldPoint{to.x, to.y}, 0.3f);
    tw.StepSeconds(0.1f);  // the mover's 0.05 s before the resolution
  }

  TestWorld tw{core_room::RoomWorldOptions()};
  Interactable* cup = nullptr;
};

constexpr float kNear = 0.03f;  // world units: the finger lands on whole pixels

// Objects configured as standing on ground are drawn by the depth rule from the first frame; an
// object that is not keeps the order it was given.
TEST_F(DropRules, AtStartObjectsOnGroundAreDrawnByHeightOthersKeepTheirOrder) {
  Begin();
  const int cup = Sprite("Cup")->sortingOrder, apple = Sprite("Apple")->sortingOrder;
  EXPECT_GE(cup, 360) << "the cup on the table is numbered by its height";
  EXPECT_GT(apple, cup) << "the apple on the floor, lower, is drawn in front";
  EXPECT_EQ(Sprite("Cup")->sortingLayerName, "Default_Layer");
  EXPECT_EQ(Sprite("Ball")->sortingOrder, 0) << "the ball in the air is not on ground";
}

// An area that draws what it holds by the world's depth rule instead of by its own order: both when
// the object goes into one of its points and when it goes into the area itself.
TEST_F(DropRules, AnAreaInWorldSpaceDrawsWhatItTakesByItsHeight) {
  struct Case { const char* area; Vec2 releaseAt; const char* parent; int areaOrder; int depthOrder; };
  const Case cases[] = {{"Plate", {-4.5f, -1.0f}, "Plate/P2", 8, 370},  // y −1.0: |360 + 10|
                        {"Shelf", {5, 0.55f}, "Shelf", 10, 355}};         // y 0.55: |360 − 5|
  for (const bool worldSpace : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.area) + (worldSpace ? " in world space" : " by its own order"));
      TestWorld fresh{core_room::RoomWorldOptions()};
      ASSERT_TRUE(fresh.LoadScene(core_room::kRoomScene));
      fresh.Find(c.area)->GetComponent<PlacingObjectData>()->isToUseWorldSpace = worldSpace;
      fresh.StepFrames(2);
      Interactable* item = fresh.Find("Cup")->GetComponent<Interactable>();
      const Vec3 from = item->transform()->position();
      fresh.Drag(WorldPoint{from.x, from.y}, WorldPoint{c.releaseAt.x, c.releaseAt.y}, 0.3f);
      fresh.StepSeconds(0.5f);
      EXPECT_EQ(PathOf(item->transform()->parent()), c.parent);
      EXPECT_EQ(item->GetComponent<SpriteRenderer>()->sortingOrder, worldSpace ? c.depthOrder : c.areaOrder);
    }
  }
}

// An object that looks only for ground where it is let go passes over an area it is let go on;
// one that looks only for ground below falls past an area to the nearest ground, or goes home.
TEST_F(DropRules, AnObjectThatLooksOnlyForGroundPassesOverAreas) {
  const Vec3 home = At(cup);
  {
    SCOPED_TRACE("only ground within reach: let go on the plate, which lies on the table");
    cup->DetectOnlyGroundWithinSomething = true;
    Begin();
    Drop(cup, {-4.5f, -1.1f});
    tw.StepSeconds(0.5f);
    EXPECT_EQ(cup->transform()->parent(), nullptr);
    EXPECT_NEAR(At(cup).x, -4.5f, kNear);
    EXPECT_NEAR(At(cup).y, -1.1f, kNear);
    EXPECT_TRUE(cup->isOnGround);
  }
  cup->DetectOnlyGroundWithinSomething = false;
  {
    SCOPED_TRACE("only ground below: let go over the plate, it falls onto the table under it");
    cup->DetectOnlyGroundWithinNothing = true;
    Drop(cup, {-5, 2});
    tw.StepSeconds(0.6f);
    EXPECT_EQ(cup->transform()->parent(), nullptr);
    EXPECT_NEAR(At(cup).y, -1.5f, kNear) << "the table's object, nearer than the floor's";
    EXPECT_TRUE(cup->isOnGround);
  }
  {
    SCOPED_TRACE("only ground below and none there: back where it started");
    tw.Find("Floor")->SetActive(false);
    Drop(cup, {0, 2});
    tw.StepSeconds(0.6f);
    EXPECT_NEAR(At(cup).x, home.x, kNear);
    EXPECT_NEAR(At(cup).y, home.y, kNear);
  }
}

// A fall that ends in a point of a swallowing area shrinks the object away and sends it home, as a
// drop into it does.
TEST_F(DropRules, FallingIntoASwallowingAreaShrinksTheObjectAndSendsItHome) {
  Begin();
  const Vec3 home = At(cup);
  Drop(cup, {5.5f, -2});  // above the trash, not on it
  EXPECT_EQ(PathOf(cup->transform()->parent()), "Trash/P0");
  tw.StepSeconds(0.12f);
  EXPECT_LT(cup->transform()->localScale.x, 0.9f) << "it shrinks on the way";
  tw.StepSeconds(0.5f);
  EXPECT_EQ(cup->transform()->parent(), nullptr);
  EXPECT_NEAR(At(cup).x, home.x, kNear);
  EXPECT_NEAR(At(cup).y, home.y, kNear);
  EXPECT_EQ(cup->transform()->localScale, Vec3(1, 1, 1));
}

// While an object falls into an area it is drawn over everything ("Drag_Layer"), and only once it
// has arrived on the area's layer: "Default" in an area without points, the layer of what holds it
// in a point (the plate's art is on "Default_Layer").
TEST_F(DropRules, FallingIntoAnAreaTheObjectStaysOnTheDragLayerUntilItArrives) {
  struct Case { const char* what; Vec2 releaseAt; const char* parent; const char* arrivedLayer; };
  const Case cases[] = {{"into the shelf, which has no points", {5, 2.5f}, "Shelf", "Default"},
                        {"into a point of the plate", {-5, 2}, "Plate/P1", "Default_Layer"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestWorld fresh{core_room::RoomWorldOptions()};
    ASSERT_TRUE(fresh.LoadScene(core_room::kRoomScene));
    fresh.StepFrames(2);
    Interactable* item = fresh.Find("Cup")->GetComponent<Interactable>();
    const Vec3 from = item->transform()->position();
    fresh.Drag(WorldPoint{from.x, from.y}, WorldPoint{c.releaseAt.x, c.releaseAt.y}, 0.3f);
    fresh.StepSeconds(0.1f);
    EXPECT_EQ(PathOf(item->transform()->parent()), c.parent);
    EXPECT_EQ(item->GetComponent<SpriteRenderer>()->sortingLayerName, "Drag_Layer") << "on the way";
    fresh.StepSeconds(0.6f);
    EXPECT_EQ(item->GetComponent<SpriteRenderer>()->sortingLayerName, c.arrivedLayer) << "arrived";
  }
}

// An area that keeps what it holds sorted by height renumbers it after an object goes in, whether
// let go inside it or fallen into it: the highest keeps the area's order, lower ones are drawn in
// front.
TEST_F(DropRules, AnAreaSortedByHeightRenumbersWhatItHoldsWhenAnObjectArrives) {
  struct Case { const char* what; Vec2 releaseAt; };
  const Case cases[] = {{"let go inside, below the ball", {5.5f, 0.35f}}, {"fallen into it", {5.5f, 2.5f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestWorld fresh{core_room::RoomWorldOptions()};
    ASSERT_TRUE(fresh.LoadScene(core_room::kRoomScene));
    fresh.StepFrames(2);
    Interactable* ball = fresh.Find("Ball")->GetComponent<Interactable>();
    Interactable* item = fresh.Find("Cup")->GetComponent<Interactable>();
    Vec3 from = ball->transform()->position();
    fresh.Drag(WorldPoint{from.x, from.y}, WorldPoint{4.2f, 0.65f}, 0.3f);  // high on the shelf
    fresh.StepSeconds(0.2f);
    ASSERT_EQ(PathOf(ball->transform()->parent()), "Shelf");
    from = item->transform()->position();
    fresh.Drag(WorldPoint{from.x, from.y}, WorldPoint{c.releaseAt.x, c.releaseAt.y}, 0.3f);
    fresh.StepSeconds(0.7f);
    ASSERT_EQ(PathOf(item->transform()->parent()), "Shelf");
    ASSERT_LT(item->transform()->position().y, ball->transform()->position().y);
    EXPECT_EQ(ball->GetComponent<SpriteRenderer>()->sortingOrder, 10);
    EXPECT_EQ(item->GetComponent<SpriteRenderer>()->sortingOrder, 11);
  }
}

// An object arriving in a character's hand renumbers the room's ground objects, as the character
// may stand among them.
TEST_F(DropRules, AnObjectArrivingInAHandRenumbersTheGroundObjects) {
  Begin();
  const int apple = Sprite("Apple")->sortingOrder;
  Sprite("Apple")->sortingOrder = 999;  // out of step with the room
  Drop(cup, {2.75f, -2.8f});
  tw.StepSeconds(0.4f);
  ASSERT_EQ(PathOf(cup->transform()->parent()), "Kid/Hand/P0");
  EXPECT_EQ(Sprite("Apple")->sortingOrder, apple);
}

// The particles of a carried object go on the drag layer with it, and when it stands again they
// take its layer and move by its orders.
TEST_F(DropRules, AnObjectsParticlesFollowItsLayerAndOrder) {
  GameObject* steam = tw.world().activeScene().CreateGameObject("Steam", cup->transform());
  auto* particles = steam->AddComponent<ParticleSystem>();
  particles->sortingLayerName = "Default_Layer";
  particles->sortingOrder = 2;
  Begin();
  const int cupOrder = Sprite("Cup")->sortingOrder;
  EXPECT_EQ(particles->sortingOrder, cupOrder + 2) << "the start-up depth rule moves them too";

  const Vec3 from = At(cup);
  tw.FingerDown(WorldPoint{from.x, from.y});
  tw.StepFrames(2);
  EXPECT_EQ(particles->sortingLayerName, "Drag_Layer");
  tw.FingerMoveTo(WorldPoint{-3.6f, -1.15f});
  tw.StepFrames(2);
  tw.FingerUp();
  tw.StepSeconds(0.2f);  // let go on the table: drawn by its height again
  EXPECT_EQ(particles->sortingLayerName, "Default_Layer");
  EXPECT_EQ(particles->sortingOrder, Sprite("Cup")->sortingOrder + 2);
}

// An area's collider takes drops without pushing anything (a trigger), and an area told to take its
// children as its points does so when it becomes active.
TEST_F(DropRules, AreasAreTriggersAndAnAutoGetAreaTakesItsChildrenAsPoints) {
  GameObject* tray = tw.world().activeScene().CreateGameObject("Tray");
  tray->SetActive(false);
  auto* area = tray->AddComponent<PlacingObjectData>();
  area->isAutoGet = true;
  for (const char* name : {"A", "B", "C"}) tw.world().activeScene().CreateGameObject(name, tray->transform());
  Begin();
  for (const char* name : {"Plate", "Shelf", "Trash", "Kid/Hand"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(tw.Find(name)->GetComponent<Collider2D>()->isTrigger);
  }
  EXPECT_TRUE(area->arrayOfPoints.empty()) << "not before it is active";
  tray->SetActive(true);
  tw.StepFrames(1);
  ASSERT_EQ(area->arrayOfPoints.size(), 3u);
  EXPECT_EQ(area->arrayOfPoints[0].Get(), tw.Find("Tray/A")->transform());
  EXPECT_EQ(area->arrayOfPoints[2].Get(), tw.Find("Tray/C")->transform());
}

// An area with a clip to play sets the object it takes playing that state (a cup tipping as it
// lands), whether it is let go on the area or falls into it.
TEST_F(DropRules, AnAreasClipPlaysOnTheObjectItTakes) {
  struct Case { const char* what; Vec2 releaseAt; const char* parent; };
  const Case cases[] = {{"let go on the plate", {-4.5f, -1.0f}, "Plate/P2"},
                        {"fallen onto the plate", {-5, 2}, "Plate/P1"}};
  for (const bool withClip : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (withClip ? ", the plate with a clip" : ", the plate without"));
      TestWorld fresh{core_room::RoomWorldOptions()};
      ASSERT_TRUE(fresh.LoadScene(core_room::kRoomScene));
      std::string error;
      std::shared_ptr<AssetBase> asset =
          fresh.world().assets().Load(AssetKind::AnimationClip, "anims/nibble.anim.json", &error);
      auto clip = std::dynamic_pointer_cast<const AnimationClip>(asset);
      ASSERT_TRUE(clip) << error;
      Interactable* item = fresh.Find("Cup")->GetComponent<Interactable>();
      item->isAllowToChangeAnimation = false;  // the pick-up plays nothing of its own
      auto* animator = item->gameObject()->AddComponent<Animator>();
      animator->playOnStart = false;
      // The default state is another clip: the release resets the animator to it.
      auto idle = std::make_shared<AnimationClip>(*clip);
      idle->name = "idle";
      animator->controller.resize(2);
      animator->controller[0].Assign("anims/idle.anim.json", idle);
      animator->controller[1].Assign("anims/nibble.anim.json", asset);
      if (withClip)
        fresh.Find("Plate")->GetComponent<PlacingObjectData>()->clipToPlay.Assign("anims/nibble.anim.json", asset);
      fresh.StepFrames(2);
      const Vec3 from = item->transform()->position();
      fresh.Drag(WorldPoint{from.x, from.y}, WorldPoint{c.releaseAt.x, c.releaseAt.y}, 0.3f);
      fresh.StepSeconds(0.1f);
      ASSERT_EQ(PathOf(item->transform()->parent()), c.parent);
      EXPECT_EQ(animator->currentState() == clip->name, withClip) << "state: " << animator->currentState();
    }
  }
}

// Of several grounds below, a falling object lands on the nearest: over the table it stops on the
// table, not on the floor under it.
TEST_F(DropRules, AFallEndsOnTheNearestOfTheGroundsBelow) {
  Begin();
  Drop(cup, {-6.5f, 2});  // over the table's left end, past the plate
  tw.StepSeconds(0.6f);
  EXPECT_EQ(cup->transform()->parent(), nullptr);
  EXPECT_NEAR(At(cup).y, -1.5f, kNear) << "the table's object";
  EXPECT_TRUE(cup->isOnGround);
}

// An area sorted by height re-sorts what it holds when a move into one of its points completes,
// and when an object that started in it comes back there: the highest keeps its order, the others
// come after it.
TEST_F(DropRules, AnAreaSortedByHeightReSortsAtPointCompletionAndWhenAnObjectComesBack) {
  {
    SCOPED_TRACE("a move into a point completes");
    TestWorld fresh{core_room::RoomWorldOptions()};
    ASSERT_TRUE(fresh.LoadScene(core_room::kRoomScene));
    fresh.Find("Plate")->GetComponent<PlacingObjectData>()->sortObjectAccordingToPlace = true;
    Transform* apple = fresh.Find("Apple")->transform();
    apple->SetParent(fresh.Find("Plate/P0")->transform(), false);
    apple->localPosition = {};
    apple->gameObject()->GetComponent<Interactable>()->isOnGround = false;
    fresh.StepFrames(2);
    Interactable* item = fresh.Find("Cup")->GetComponent<Interactable>();
    const Vec3 from = item->transform()->position();
    fresh.Drag(WorldPoint{from.x, from.y}, WorldPoint{-4.5f, -1.0f}, 0.3f);
    fresh.StepSeconds(0.5f);
    ASSERT_EQ(PathOf(item->transform()->parent()), "Plate/P2");
    // At one height the points keep their order: the apple in P0 first, the cup after it.
    EXPECT_EQ(item->GetComponent<SpriteRenderer>()->sortingOrder, 9);
  }
  {
    SCOPED_TRACE("an object that started in the area comes back to it");
    TestWorld fresh{core_room::RoomWorldOptions()};
    ASSERT_TRUE(fresh.LoadScene(core_room::kRoomScene));
    Transform* bear = fresh.Find("Bear")->transform();
    Transform* apple = fresh.Find("Apple")->transform();
    bear->SetParent(fresh.Find("Shelf")->transform(), false);
    bear->localPosition = {-0.5f, 0.15f, 0};
    apple->SetParent(fresh.Find("Shelf")->transform(), false);
    apple->localPosition = {0.5f, -0.15f, 0};  // lower than the bear
    for (Transform* t : {bear, apple}) {
      Interactable* i = t->gameObject()->GetComponent<Interactable>();
      i->isOnGround = i->initIsOnGround = false;  // they start on the shelf, not on ground
    }
    fresh.StepFrames(2);
    fresh.Find("Floor")->SetActive(false);
    Interactable* item = apple->gameObject()->GetComponent<Interactable>();
    const Vec3 from = item->transform()->position();
    fresh.Drag(WorldPoint{from.x, from.y}, WorldPoint{0, 2}, 0.3f);  // nowhere to go: back to the shelf
    fresh.StepSeconds(0.5f);
    ASSERT_EQ(PathOf(item->transform()->parent()), "Shelf");
    EXPECT_EQ(item->GetComponent<SpriteRenderer>()->sortingOrder, 11) << "after the bear, which keeps its place";
  }
}

}  // namespace
