/*
 * Checks how overlapping sprites get their drawing orders, on two levels: a scene-wide manager
 * that restacks ground objects by height, and a placing area that derives an order for what is put
 * on it and renumbers its own children. Each test loads a small JSON scene into a TestWorld,
 * changes orders or flags on the live components, calls the sorting or order method directly and
 * reads the result back. The ground tests share a fixture and put the scene's orders back before
 * sorting, because loading has already renumbered them. The shelf tests each build their own
 * world, so nothing carries over between them.
 */
#include "core/sort_order_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/interactable.h"
#include "core/placing_object_data.h"
#include "core/sort_order_script.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/render/sprite_renderer.h"
#include "support/core_room.h"

namespace {

// A path such as "Low/Top" reaches a child. A missing object records a failure and yields −999, an
// order no scene here uses, so the test runs on instead of dereferencing null. An object that is
// found must carry a SpriteRenderer, since that result is used directly.
int OrderOf(TestWorld& tw, const std::string& path) {
  GameObject* object = tw.Find(path);
  EXPECT_NE(object, nullptr) << path;
  return object ? object->GetComponent<SpriteRenderer>()->sortingOrder : -999;
}

// Three ground objects at y 2, 0 and −1, two sprites each (a body and a child "Top"), listed out of
// height order; the one at 2 is drawn at 540/541. "Held" is listed too but not on ground; "Prop"
// carries no interactable. Orders other than High's are arbitrary starting values.
constexpr const char* kGroundScene = R"({
  "objects": [
    { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
      "components": [
        { "type": "Camera", "orthographicSize": 5 },
        { "type": "SortOrderManager", "arrayOfInteractableObjects": ["Low", "Prop", "High", "Held", "Mid"] } ] },
    { "name": "Low", "position": [1, -1],
      "components": [
        { "type": "Interactable", "isOnGround": true },
        { "type": "SpriteRenderer", "sortingLayerName": "Default_Layer", "sortingOrder": 3 } ],
      "children": [ { "name": "Top", "components": [{ "type": "SpriteRenderer", "sortingOrder": 4 }] } ] },
    { "name": "Prop", "position": [0, 5],
      "components": [ { "type": "SpriteRenderer", "sortingOrder": 77 } ] },
    { "name": "High", "position": [-1, 2],
      "components": [
        { "type": "Interactable", "isOnGround": true },
        { "type": "SpriteRenderer", "sortingOrder": 540 } ],
      "children": [ { "name": "Top", "components": [{ "type": "SpriteRenderer", "sortingOrder": 541 }] } ] },
    { "name": "Held", "position": [0, 3],
      "components": [
        { "type": "Interactable" },
        { "type": "SpriteRenderer", "sortingOrder": 60 } ] },
    { "name": "Mid", "position": [0, 0],
      "components": [
        { "type": "Interactable", "isOnGround": true },
        { "type": "SpriteRenderer", "sortingOrder": 900 } ],
      "children": [ { "name": "Top", "components": [{ "type": "SpriteRenderer", "sortingOrder": 901 }] } ] }
  ]
})";

// GoogleTest builds a new fixture for each test, so orders and flags changed by one test never
// reach the next. The manager pointer belongs to the loaded scene and is good only while that
// scene stays loaded.
class SortItemsTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so the tests can use the manager
  // without a null check.
  void SetUp() override {
    ASSERT_TRUE(tw.LoadSceneJson(kGroundScene, "Ground"));
    manager = tw.Find("Main Camera")->GetComponent<SortOrderManager>();
    ASSERT_NE(manager, nullptr);
  }

  // Puts the orders back where the scene had them (Start's depth rule renumbers them already).
  void RestoreOrders() {
    // Held (60) and Prop (77) are left out: the first test expects them to keep their scene values
    // through both loading and sorting.
    const std::vector<std::pair<std::string, int>> orders = {
        {"Low", 3}, {"Low/Top", 4}, {"High", 540}, {"High/Top", 541}, {"Mid", 900}, {"Mid/Top", 901}};
    for (const auto& [path, order] : orders) tw.Find(path)->GetComponent<SpriteRenderer>()->sortingOrder = order;
  }

  TestWorld tw{core_room::RoomWorldOptions()};
  SortOrderManager* manager = nullptr;
};

// Numbers run on from High's top sprite at 541: Mid's two sprites take 542 and 543, Low's 544 and
// 545. Mid starts at 900, which shows that a lower object's own order is replaced even when it is
// already the larger one, and the listing order Low, High, Mid has no effect.
TEST_F(SortItemsTest, TheHighestGroundObjectKeepsItsOrdersAndEachLowerOneStacksAboveIt) {
  EXPECT_EQ(SortOrderManager::instance, manager);
  RestoreOrders();
  manager->SortItems();

  EXPECT_EQ(OrderOf(tw, "High"), 540);
  EXPECT_EQ(OrderOf(tw, "High/Top"), 541);
  EXPECT_EQ(OrderOf(tw, "Mid"), 542);
  EXPECT_EQ(OrderOf(tw, "Mid/Top"), 543);
  EXPECT_EQ(OrderOf(tw, "Low"), 544);
  EXPECT_EQ(OrderOf(tw, "Low/Top"), 545);
  // Ends on the last number handed out, here the order of Low/Top.
  EXPECT_EQ(manager->highestSortOrder, 545);
  EXPECT_TRUE(manager->defaultLayerObjects.empty());
  // Not on ground, or not an interactable: untouched. Layers are never changed here.
  EXPECT_EQ(OrderOf(tw, "Held"), 60);
  EXPECT_EQ(OrderOf(tw, "Prop"), 77);
  // Low names its layer in the scene while Low/Top leaves it out, so both a configured layer and
  // the default one are seen to survive the sort.
  EXPECT_EQ(tw.Find("Low")->GetComponent<SpriteRenderer>()->sortingLayerName, "Default_Layer");
  EXPECT_EQ(tw.Find("Low/Top")->GetComponent<SpriteRenderer>()->sortingLayerName, "Default");
}

TEST_F(SortItemsTest, InactiveSpritesAreSkippedAndAnObjectLeavingTheGroundDropsOut) {
  RestoreOrders();
  tw.Find("Mid/Top")->SetActive(false);
  // The flag is read when the sort runs, so clearing it after loading is enough to take the object
  // out.
  tw.Find("Low")->GetComponent<Interactable>()->isOnGround = false;
  manager->SortItems();

  EXPECT_EQ(OrderOf(tw, "Mid"), 542);
  EXPECT_EQ(OrderOf(tw, "Mid/Top"), 901);  // inactive: not renumbered
  // Still in the sort, Low would have become 543 and its Top 544, as Mid now uses up only 542.
  EXPECT_EQ(OrderOf(tw, "Low"), 3);
  EXPECT_EQ(OrderOf(tw, "Low/Top"), 4);
}

TEST_F(SortItemsTest, WithNoGroundObjectNothingChanges) {
  for (const char* name : {"Low", "High", "Mid"}) tw.Find(name)->GetComponent<Interactable>()->isOnGround = false;
  RestoreOrders();
  // 12 matches no order in the scene, so a sort that reset or recomputed the field with nothing on
  // the ground would be noticed.
  manager->highestSortOrder = 12;
  manager->SortItems();
  EXPECT_EQ(OrderOf(tw, "High"), 540);
  EXPECT_EQ(OrderOf(tw, "Mid"), 900);
  EXPECT_EQ(OrderOf(tw, "Low"), 3);
  EXPECT_EQ(manager->highestSortOrder, 12);
}

TEST_F(SortItemsTest, SortOrderScriptCountsInactiveSprites) {
  GameObject* high = tw.Find("High");
  auto* script = high->AddComponent<SortOrderScript>();
  // The orders are whatever loading left, as RestoreOrders is not called here, so the two
  // components are compared with each other and not with a fixed number.
  EXPECT_EQ(script->GetHighestSortingOrder(), high->GetComponent<Interactable>()->GetHighestSortingOrder());
  // The largest order goes on the sprite that is then switched off, so 9000 can come back only if
  // inactive sprites count, unlike in SortItems.
  tw.Find("High/Top")->GetComponent<SpriteRenderer>()->sortingOrder = 9000;
  tw.Find("High/Top")->SetActive(false);
  EXPECT_EQ(script->GetHighestSortingOrder(), 9000);

  auto* bare = tw.Find("Main Camera")->AddComponent<SortOrderScript>();
  EXPECT_EQ(bare->GetHighestSortingOrder(), 0);  // no sprites at all
}

// An area's order and layer: derived one above its reference sprite unless in manual mode; and the
// area's own renumbering of what it holds.
constexpr const char* kShelfScene = R"({
  "objects": [
    { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
      "components": [{ "type": "Camera", "orthographicSize": 5 }] },
    { "name": "Plate", "components": [
        { "type": "PlacingObjectData", "objectForReference_SP": "Plate/Art", "sortingOrderOfPlacingObject": 50,
          "sortingLayerNameOfPlacingObject": "Drag_Layer" } ],
      "children": [ { "name": "Art", "components": [
          { "type": "SpriteRenderer", "sortingLayerName": "Default_Layer", "sortingOrder": 7 } ] } ] },
    { "name": "Shelf", "position": [0, 0],
      "components": [
        { "type": "PlacingObjectData", "isManualMode": true, "sortingOrderOfPlacingObject": 10,
          "sortingLayerNameOfPlacingObject": "Default_Layer", "objectForReference_SP": "Plate/Art" },
        { "type": "SpriteRenderer", "sortingOrder": 2 } ],
      "children": [
        { "name": "Bottom", "position": [0, -1], "components": [
            { "type": "Interactable" }, { "type": "SpriteRenderer", "sortingOrder": 1 } ] },
        { "name": "Top", "position": [0, 1], "components": [
            { "type": "Interactable" }, { "type": "SpriteRenderer", "sortingOrder": 5 } ] },
        { "name": "Middle", "position": [0, 0], "components": [
            { "type": "Interactable" }, { "type": "SpriteRenderer", "sortingOrder": 3 } ] } ] }
  ]
})";

TEST(PlacingObjectDataOrder, DerivedFromTheReferenceUnlessManual) {
  TestWorld tw{core_room::RoomWorldOptions()};
  ASSERT_TRUE(tw.LoadSceneJson(kShelfScene, "Shelf"));
  auto* plate = tw.Find("Plate")->GetComponent<PlacingObjectData>();
  auto* shelf = tw.Find("Shelf")->GetComponent<PlacingObjectData>();

  // Art is at 7, so the area answers 7 + 1 = 8 instead of its configured 50, and Art's
  // Default_Layer replaces the configured Drag_Layer.
  EXPECT_EQ(plate->getSortingOrderToPlace(), 8);
  // The public field now holds the derived value as well, not the 50 from the scene.
  EXPECT_EQ(plate->sortingOrderOfPlacingObject, 8);
  EXPECT_EQ(plate->getSortingLayerNameToPlace(), "Default_Layer");
  tw.Find("Plate/Art")->GetComponent<SpriteRenderer>()->sortingOrder = 30;  // follows the reference
  EXPECT_EQ(plate->getSortingOrderToPlace(), 31);

  // Shelf names the same reference, by now at 30, but manual mode makes it answer its own 10 and
  // not 31.
  EXPECT_EQ(shelf->getSortingOrderToPlace(), 10);
  EXPECT_EQ(shelf->getSortingLayerNameToPlace(), "Default_Layer");
}

// Height alone decides the sequence: the children are listed Bottom, Top, Middle but handled Top,
// Middle, Bottom. Counting starts from the area's order 10, giving 11 and 12; counting on from
// Top's kept 5 would give 6 and 7.
TEST(PlacingObjectDataOrder, SortingAnAreaKeepsTheHighestAndStacksTheRestAboveTheAreaOrder) {
  TestWorld tw{core_room::RoomWorldOptions()};
  ASSERT_TRUE(tw.LoadSceneJson(kShelfScene, "Shelf"));
  tw.Find("Shelf")->GetComponent<PlacingObjectData>()->SortItemsAccordingToPlacingObject();

  EXPECT_EQ(OrderOf(tw, "Shelf/Top"), 5);  // y 1: kept
  EXPECT_EQ(OrderOf(tw, "Shelf/Middle"), 11);
  EXPECT_EQ(OrderOf(tw, "Shelf/Bottom"), 12);
  EXPECT_EQ(OrderOf(tw, "Shelf"), 2);  // the area's own sprite is not an interactable's
}

}  // namespace
