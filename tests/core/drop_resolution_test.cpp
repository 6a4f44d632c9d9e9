#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/interactable.h"
#include "core/placing_object_data.h"
#include "platform/animation/animator.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/data/component_registry.h"
#include "platform/object/game_object.h"
#include "platform/object/lifecycle.h"
#include "platform/object/transform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween_shortcuts.h"
#include "support/core_room.h"

namespace {

int CountLines(const LogCapture& log, const std::string& text) {
  return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(),
                                        [&](const LogLine& l) { return l.text == text; }));
}

std::string PathOf(const Transform* t) {
  if (!t) return "";
  const std::string up = PathOf(t->parent());
  return up.empty() ? t->gameObject()->name : up + "/" + t->gameObject()->name;
}

// Every placed event of the room's areas, as "Area/Point".
struct PlacedLog {
  void Listen(PlacingObjectData* area) { area->OnObjectPlaced.Add(this, &PlacedLog::Placed); }
  void Placed(Transform* point) { events.push_back(point->parent()->gameObject()->name + "/" + point->gameObject()->name); }
  std::vector<std::string> events;
};

// The room, driven by the finger: the cup is taken from the table and let go somewhere.
class RoomDrop {
 public:
  RoomDrop() {
    loaded = tw.LoadScene(core_room::kRoomScene);
    EXPECT_TRUE(loaded) << tw.loadErrors();
    if (!loaded) return;
    for (const char* name : {"Plate", "Shelf", "Trash", "Kid/Hand"}) placed.Listen(Area(name));
    tw.StepFrames(2);
    cup = Item("Cup");
  }

  Interactable* Item(const std::string& path) { return tw.Find(path)->GetComponentInChildren<Interactable>(true); }
  PlacingObjectData* Area(const std::string& path) { return tw.Find(path)->GetComponent<PlacingObjectData>(); }
  SpriteRenderer* CupSprite() { return cup->GetComponent<SpriteRenderer>(); }
  Vec3 CupAt() { return cup->transform()->position(); }

  // Takes the cup where it stands and lets go at `to`; returns once the drop has been resolved.
  void DropCupAt(Vec2 to) {
    const Vec3 from = CupAt();
    tw.Drag(WorldPoint{from.x, from.y}, WorldPoint{to.x, to.y}, 0.3f);
    tw.StepSeconds(0.1f);  // the mover's 0.05 s before the resolution
  }

  TestWorld tw{core_room::RoomWorldOptions()};
  bool loaded = false;
  PlacedLog placed;
  Interactable* cup = nullptr;
};

constexpr float kNear = 0.03f;  // world units: the finger lands on whole pixels

TEST(DropResolution, EveryOutcomeOfADrop) {
  struct Case {
    const char* what;
    std::function<void(RoomDrop&)> before;  // room changes before the drop, or null
    Vec2 releaseAt;
    const char* parent;                     // "" for top-level
    Vec3 endsAt;
    const char* layer;
    int order;                              // −1: checked apart (renumbered with the room)
    bool onGround;
    std::vector<std::string> placedEvents;
    int placeSounds;                        // one-shots of the areas' placed sound
  };
  auto fillPlate = [](RoomDrop& r) {
    const char* fillers[] = {"Apple", "Bear", "Ball"};
    for (int i = 0; i < 3; ++i) {
      Interactable* filler = r.Item(fillers[i]);
      filler->transform()->SetParent(r.tw.Find("Plate/P" + std::to_string(i))->transform(), false);
      filler->transform()->localPosition = {};
      filler->isOnGround = false;
    }
  };
  const std::vector<Case> cases = {
      // In a point of the plate, drawn on the plate art's layer, one above the art (not behind it).
      {"into the nearest free point", nullptr, {-4.5f, -1.0f}, "Plate/P2", {-4.4f, -1, 0}, "Default_Layer", 8, false,
       {"Plate/P2"}, 1},
      {"into an area without points", nullptr, {5, 0.5f}, "Shelf", {5, 0.5f, 0}, "Default_Layer", 10, false, {}, 0},
      {"stays on the table where released", nullptr, {-3.5f, -1.15f}, "", {-3.5f, -1.15f, 0}, "Default_Layer",
       360 + 11, true, {}, 0},
      {"falls to the floor below", nullptr, {-1, 2}, "", {-1, -4.5f, 0}, "Default_Layer", -1, true, {}, 0},
      {"falls into the shelf below", nullptr, {5, 2.5f}, "Shelf", {5, 0.5f, 0}, "Default", 10, false, {}, 0},
      {"falls into a point of the plate below", nullptr, {-5, 2}, "Plate/P1", {-5, -1, 0}, "Default_Layer", 8, false,
       {"Plate/P1"}, 1},
      {"a full plate is passed over; the table under it keeps it", fillPlate, {-5, -1.13f}, "", {-5, -1.13f, 0},
       "Default_Layer", 360 + 11, true, {}, 0},
      {"nothing below: back to the start", [](RoomDrop& r) { r.tw.Find("Floor")->SetActive(false); }, {0, 2}, "",
       {-3.5f, -0.95f, 0}, "Default_Layer", 360 + 9, true, {}, 0},
      {"swallowed by the trash, then back at the start", nullptr, {5.5f, -3.5f}, "", {-3.5f, -0.95f, 0},
       "Default_Layer", 360 + 9, true, {"Trash/P0"}, 0},
      {"into the character's hand", nullptr, {2.75f, -2.8f}, "Kid/Hand/P0", {2.6f, -2.8f, 0}, "Default", 20, false,
       {"Hand/P0"}, 0},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RoomDrop r;
    ASSERT_TRUE(r.loaded);
    if (c.before) c.before(r);
    r.tw.audio().Clear();
    r.DropCupAt(c.releaseAt);
    r.tw.StepSeconds(0.7f);  // every move and fall is over

    EXPECT_EQ(PathOf(r.cup->transform()->parent()), c.parent);
    const Vec3 at = r.CupAt();
    EXPECT_NEAR(at.x, c.endsAt.x, kNear);
    EXPECT_NEAR(at.y, c.endsAt.y, kNear);
    EXPECT_EQ(r.CupSprite()->sortingLayerName, c.layer);
    if (c.order >= 0) {
      EXPECT_EQ(r.CupSprite()->sortingOrder, c.order);
    }
    EXPECT_EQ(r.cup->isOnGround, c.onGround);
    EXPECT_EQ(r.placed.events, c.placedEvents);
    EXPECT_EQ(r.tw.audio().Count(AudioEvent::OneShot, "sounds/place.wav"), c.placeSounds);
    EXPECT_EQ(r.tw.audio().Count(AudioEvent::OneShot, "sounds/pick.wav"), 1);  // its tapping sound, when taken
    EXPECT_FALSE(r.tw.audio().IsPlaying("sounds/hold_loop.wav"));             // the held loop ended on release
    EXPECT_TRUE(r.cup->isAllowToDrag);
  }
}

TEST(DropResolution, AnObjectThatFellToTheFloorIsDrawnInFrontOfEveryHigherGroundObject) {
  RoomDrop r;
  ASSERT_TRUE(r.loaded);
  r.DropCupAt({-1, 2});
  r.tw.StepSeconds(0.2f);
  EXPECT_GT(r.CupAt().y, -4.4f);  // still falling: 0.5 s
  EXPECT_LT(r.CupAt().y, 1.9f);
  r.tw.StepSeconds(0.5f);
  EXPECT_NEAR(r.CupAt().y, -4.5f, 1e-4f);
  const int cupOrder = r.CupSprite()->sortingOrder;
  for (const char* other : {"Apple", "Bear", "Kid"})
    EXPECT_GT(cupOrder, r.Item(other)->GetHighestSortingOrder()) << other;
}

// The ball starts in mid-air, not on ground. Let go on the table it stands there on ground, so
// the ground sort counts it, whether the first test looks at areas too or only for ground.
TEST(DropResolution, LetGoOnTheTableAnObjectStandsOnGroundHoweverTheGroundIsLookedFor) {
  std::vector<int> orders;
  for (const bool onlyGround : {false, true}) {
    SCOPED_TRACE(onlyGround ? "DetectOnlyGroundWithinSomething" : "areas and ground");
    RoomDrop r;
    ASSERT_TRUE(r.loaded);
    Interactable* ball = r.Item("Ball");
    ball->DetectOnlyGroundWithinSomething = onlyGround;
    ASSERT_FALSE(ball->isOnGround);
    r.tw.Drag(WorldPoint{6, 3}, WorldPoint{-3.5f, -1.15f}, 0.3f);
    r.tw.StepSeconds(0.7f);
    EXPECT_EQ(ball->transform()->parent(), nullptr);
    EXPECT_NEAR(ball->transform()->position().y, -1.15f, kNear);
    EXPECT_TRUE(ball->isOnGround);
    EXPECT_EQ(ball->GetComponent<SpriteRenderer>()->sortingLayerName, "Default_Layer");
    orders.push_back(ball->GetComponent<SpriteRenderer>()->sortingOrder);
  }
  // Renumbered among the ground objects, the same both ways: just in front of the cup, which
  // stands higher on the table.
  EXPECT_EQ(orders[0], orders[1]);
  EXPECT_EQ(orders[0], 370);
}

// The room's mover keeps its default sizes: 0.4 at y 0 and above, 1 at y −2 and below, in
// between by height. Wherever it was let go, a cup that comes to stand on ground has the size of
// the height it stands at, as a drag to that spot would have given it; a fall grows it on the way.
TEST(DropResolution, AnObjectStandingOnGroundHasTheSizeOfTheHeightItStandsAt) {
  struct Case {
    const char* what;
    Vec2 releaseAt;
    float endsAtY;
    float scale;
  };
  const Case cases[] = {
      {"let go high above the floor", {-1, 2}, -4.5f, 1},
      {"let go half way down", {-1, -0.5f}, -4.5f, 1},
      {"let go just above the floor's reach", {-1, -1.5f}, -4.5f, 1},
      {"let go above the table", {-3.5f, 1}, -1.5f, 0.85f},
      {"let go on the table", {-3.5f, -1.15f}, -1.15f, 0.4f + 0.6f * (1.15f / 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RoomDrop r;
    ASSERT_TRUE(r.loaded);
    r.DropCupAt(c.releaseAt);
    const float atRelease = r.cup->transform()->localScale.x;
    r.tw.StepSeconds(0.2f);
    if (c.releaseAt.y != c.endsAtY) {
      // Part of the way down, part of the way grown.
      const float midway = r.cup->transform()->localScale.x;
      EXPECT_GT(midway, atRelease + 0.01f);
      EXPECT_LT(midway, c.scale - 0.01f);
    }
    r.tw.StepSeconds(0.5f);
    ASSERT_TRUE(r.cup->isOnGround);
    EXPECT_NEAR(r.CupAt().y, c.endsAtY, kNear);
    EXPECT_NEAR(r.cup->transform()->localScale.x, c.scale, 0.02f);
    EXPECT_NEAR(r.cup->transform()->localScale.y, c.scale, 0.02f);
    EXPECT_NEAR(r.cup->transform()->localScale.z, c.scale, 0.02f);
  }
}

TEST(DropResolution, ATrashAreaShrinksTheObjectAwayBeforeSendingItBack) {
  RoomDrop r;
  ASSERT_TRUE(r.loaded);
  r.DropCupAt({5.5f, -3.5f});
  EXPECT_EQ(PathOf(r.cup->transform()->parent()), "Trash/P0");
  EXPECT_EQ(r.CupSprite()->sortingLayerName, "Default_Layer");  // a trash area's, not the drag layer
  EXPECT_EQ(r.CupSprite()->sortingOrder, 30);
  r.tw.StepSeconds(0.1f);
  EXPECT_LT(r.cup->transform()->localScale.x, 0.9f);
  EXPECT_GT(r.cup->transform()->localScale.x, 0.0f);
  r.tw.StepSeconds(0.4f);
  EXPECT_EQ(r.cup->transform()->parent(), nullptr);
  EXPECT_EQ(r.cup->transform()->localScale, Vec3(1, 1, 1));
  EXPECT_EQ(r.tw.Find("Trash/P0")->transform()->childCount(), 0);
  EXPECT_EQ(r.cup->lastInteractedWithObject.Get(), nullptr);  // swallowing is no lasting drop
}

// A balloon goes back to where the finger took it, a world position; it must not stay in the
// bin's point, or the bin would swallow nothing more.
TEST(DropResolution, ABalloonSwallowedByTheTrashLeavesItAndTheTrashSwallowsTheNextOne) {
  RoomDrop r;
  ASSERT_TRUE(r.loaded);
  Interactable* ball = r.Item("Ball");
  r.tw.Drag(WorldPoint{6, 3}, WorldPoint{5.5f, -3.5f}, 0.3f);
  r.tw.StepSeconds(0.1f);
  EXPECT_EQ(PathOf(ball->transform()->parent()), "Trash/P0");
  r.tw.StepSeconds(0.5f);
  EXPECT_EQ(ball->transform()->parent(), nullptr);
  EXPECT_NEAR(ball->transform()->position().x, 6, kNear);
  EXPECT_NEAR(ball->transform()->position().y, 3, kNear);
  EXPECT_EQ(r.tw.Find("Trash/P0")->transform()->childCount(), 0);

  r.DropCupAt({5.5f, -3.5f});
  EXPECT_EQ(PathOf(r.cup->transform()->parent()), "Trash/P0");
}

TEST(DropResolution, TheCharacterCannotBeDraggedWhileSomethingMovesIntoItsHand) {
  RoomDrop r;
  ASSERT_TRUE(r.loaded);
  Interactable* kid = r.Item("Kid");
  r.DropCupAt({2.75f, -2.8f});
  EXPECT_FALSE(kid->isAllowToDrag);
  EXPECT_EQ(r.CupSprite()->sortingLayerName, "Drag_Layer");  // while it moves in
  r.tw.StepSeconds(0.3f);
  EXPECT_TRUE(kid->isAllowToDrag);
  EXPECT_EQ(r.placed.events, (std::vector<std::string>{"Hand/P0"}));
  EXPECT_EQ(r.cup->lastInteractedWithObject.Get(), r.tw.Find("Kid/Hand"));
}

TEST(DropResolution, TakingTheObjectBackDuringTheMoveIntoAHandFreesTheCharacter) {
  RoomDrop r;
  ASSERT_TRUE(r.loaded);
  Interactable* kid = r.Item("Kid");
  r.DropCupAt({2.8f, -2.8f});
  ASSERT_FALSE(kid->isAllowToDrag);
  ASSERT_EQ(PathOf(r.cup->transform()->parent()), "Kid/Hand/P0");

  // The finger takes the cup again on its way in (the move was only just under way).
  const Vec3 midway = r.CupAt();
  ASSERT_GT(midway.x, 2.62f);  // not there yet
  r.tw.FingerDown(WorldPoint{midway.x, midway.y});
  r.tw.StepFrames(1);
  ASSERT_EQ(r.cup->transform()->parent(), nullptr) << "the finger did not take the cup";
  EXPECT_TRUE(kid->isAllowToDrag);

  // Let go in mid-air: the cup falls to the floor; the interrupted move never completes.
  r.tw.FingerMoveTo(WorldPoint{-1, 2});
  r.tw.StepFrames(2);
  r.tw.FingerUp();
  r.tw.StepSeconds(1.0f);
  EXPECT_TRUE(r.placed.events.empty());
  EXPECT_TRUE(kid->isAllowToDrag);
  EXPECT_NEAR(r.CupAt().y, -4.5f, kNear);
}

// Objects that start nested under plain room objects (no area anywhere above them), and a bin
// that swallows and gives back.
constexpr const char* kWindowScene = R"({
  "objects": [
    { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
      "components": [{ "type": "Camera", "orthographicSize": 5 }] },
    { "name": "Background", "scale": [24, 10],
      "components": [{ "type": "SpriteRenderer", "sprite": "sprites/tile.svg", "sortingOrder": -100 }] },
    { "name": "Hub", "components": [ { "type": "MainScript", "bgTransform": "Background" }, { "type": "ItemMover" } ] },
    { "name": "Bin", "position": [4, -2],
      "components": [
        { "type": "PlacingObjectData", "isTouchedObjectReset": true, "arrayOfPoints": ["Bin/P0"] },
        { "type": "BoxCollider2D", "size": [1.2, 1.2] } ],
      "children": [ { "name": "P0" } ] },
    { "name": "Window", "position": [-3, 1],
      "children": [ { "name": "Sill", "position": [0.5, -0.5], "rotation": 20,
        "children": [
          { "name": "Pot", "position": [0.4, 0.2], "scale": [1.5, 1.5],
            "components": [
              { "type": "Interactable", "arrayOfAreasToCollideWith": ["Bin"], "initSortingLayer": "Default_Layer" },
              { "type": "SortOrderScript" }, { "type": "BoxCollider2D", "size": [0.5, 0.5] },
              { "type": "SpriteRenderer", "sprite": "sprites/item.svg", "sortingLayerName": "Default_Layer",
                "sortingOrder": 5 } ] },
          { "name": "Vase", "position": [-1.2, 0.1],
            "components": [
              { "type": "Interactable", "arrayOfAreasToCollideWith": ["Bin"], "isOnGround": true,
                "initSortingLayer": "Default_Layer" },
              { "type": "SortOrderScript" }, { "type": "BoxCollider2D", "size": [0.5, 0.5] },
              { "type": "SpriteRenderer", "sprite": "sprites/item.svg", "sortingLayerName": "Default_Layer",
                "sortingOrder": 3 } ] } ] } ] }
  ]
})";

// How an object stands, to compare where a reset leaves it with where it started.
struct Stance {
  std::string parent;
  Vec3 localPosition, localScale;
  float rotation;  // world angle
  std::string layer;
  int order;
  bool onGround;
};

Stance StanceOf(Interactable* item) {
  const Transform* t = item->transform();
  const SpriteRenderer* sprite = item->GetComponent<SpriteRenderer>();
  return {PathOf(t->parent()), t->localPosition, t->localScale, t->rotation(), sprite->sortingLayerName,
          sprite->sortingOrder, item->isOnGround};
}

TEST(DropResolution, SentBackAfterADragAnObjectNestedUnderAPlainObjectReturnsWhereItStarted) {
  struct Case {
    const char* what;
    const char* object;
    Vec2 releaseAt;
  };
  const Case cases[] = {
      {"no place and nothing below", "Window/Sill/Pot", {0, 3}},
      {"swallowed by the bin and given back", "Window/Sill/Pot", {4, -2}},
      {"standing on ground at the start, swallowed and given back", "Window/Sill/Vase", {4, -2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestWorld tw{core_room::RoomWorldOptions()};
    ASSERT_TRUE(tw.LoadSceneJson(kWindowScene, "Window")) << tw.loadErrors();
    tw.StepFrames(2);
    Interactable* item = tw.Find(c.object)->GetComponent<Interactable>();
    const Stance start = StanceOf(item);

    const Vec3 from = item->transform()->position();
    tw.Drag(WorldPoint{from.x, from.y}, WorldPoint{c.releaseAt.x, c.releaseAt.y}, 0.3f);
    tw.StepSeconds(0.8f);  // the release, and the bin's shrink before it gives the object back

    const Stance end = StanceOf(item);
    EXPECT_EQ(end.parent, start.parent);
    EXPECT_NEAR(end.localPosition.x, start.localPosition.x, 1e-4f);
    EXPECT_NEAR(end.localPosition.y, start.localPosition.y, 1e-4f);
    EXPECT_EQ(end.localScale, start.localScale);
    EXPECT_NEAR(end.rotation, start.rotation, 1e-3f);
    EXPECT_EQ(end.layer, start.layer);
    EXPECT_EQ(end.order, start.order);
    EXPECT_EQ(end.onGround, start.onGround);
    EXPECT_TRUE(item->isAllowToDrag);
  }
}

// Smaller rooms of their own for the area animation and the full starting area.
constexpr const char* kBowlScene = R"({
  "objects": [
    { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
      "components": [{ "type": "Camera", "orthographicSize": 5 }] },
    { "name": "Pup", "tag": "Character", "position": [-3, 0],
      "components": [ { "type": "CharacterManager" }, { "type": "SpriteRenderer", "sortingOrder": 0 } ] },
    { "name": "Bowl", "tag": "handObject", "position": [0, 0],
      "components": [
        { "type": "PlacingObjectData", "arrayOfPoints": ["Bowl/P0"], "isManualMode": true,
          "sortingOrderOfPlacingObject": 12, "character": "Pup" },
        { "type": "Interactable" },
        { "type": "Animator", "controller": ["anims/nibble.anim.json"], "playOnStart": false },
        { "type": "BoxCollider2D", "size": [2, 1] } ],
      "children": [
        { "name": "P0", "position": [0.5, 0] },
        { "name": "Lid", "position": [0, 0.5] } ] },
    { "name": "Bone", "position": [-0.5, 0.2],
      "components": [
        { "type": "Interactable", "arrayOfAreasToCollideWith": ["Bowl"],
          "animationToTrigger": "anims/nibble.anim.json" },
        { "type": "SpriteRenderer", "sprite": "sprites/item.svg", "sortingOrder": 0 } ] }
  ]
})";

TEST(DropResolution, AnAreaAnimationThatCutsTheMoveShortEndsThePlacementAtOnce) {
  TestWorld tw{core_room::RoomWorldOptions()};
  ASSERT_TRUE(tw.LoadSceneJson(kBowlScene, "Bowl")) << tw.loadErrors();
  tw.StepFrames(1);
  Interactable* bone = tw.Find("Bone")->GetComponent<Interactable>();
  Interactable* pup = tw.Find("Pup")->GetComponent<Interactable>();
  auto* bowl = tw.Find("Bowl")->GetComponent<PlacingObjectData>();
  PlacedLog placed;
  placed.Listen(bowl);

  bone->InteractedWith();  // released over the bowl
  EXPECT_EQ(PathOf(bone->transform()->parent()), "Bowl/P0");
  EXPECT_EQ(bone->transform()->localPosition, Vec3(0, 0, 0));  // sits exactly on its point
  EXPECT_EQ(tw.Find("Bowl")->GetComponent<Animator>()->currentState(), "nibble");
  EXPECT_FALSE(tw.Find("Bowl")->GetComponent<Interactable>()->isAllowToChangeAnimation);
  // Ended now: the hand's character free again, the "Default" layer; no placed event.
  EXPECT_TRUE(placed.events.empty());
  EXPECT_TRUE(pup->isAllowToDrag);
  EXPECT_EQ(bone->GetComponent<SpriteRenderer>()->sortingLayerName, "Default");
  EXPECT_EQ(bone->GetComponent<SpriteRenderer>()->sortingOrder, 12);

  tw.StepSeconds(0.5f);  // the cut move never completes later
  EXPECT_EQ(placed.events.size(), 0u);
  EXPECT_EQ(bone->transform()->localPosition, Vec3(0, 0, 0));
}

// The same animation reached by the finger, in a hand and in a basket that re-sorts what it holds.
constexpr const char* kNibbleScene = R"({
  "objects": [
    { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
      "components": [{ "type": "Camera", "orthographicSize": 5 }] },
    { "name": "Background", "scale": [24, 10],
      "components": [{ "type": "SpriteRenderer", "sprite": "sprites/tile.svg", "sortingOrder": -100 }] },
    { "name": "Hub", "components": [ { "type": "MainScript", "bgTransform": "Background" }, { "type": "ItemMover" } ] },
    { "name": "Pup", "tag": "Character", "position": [-3, -2],
      "components": [ { "type": "CharacterManager" }, { "type": "SpriteRenderer", "sortingOrder": 0 } ] },
    { "name": "Bowl", "tag": "handObject", "position": [0, 0],
      "components": [
        { "type": "PlacingObjectData", "arrayOfPoints": ["Bowl/P0"], "isManualMode": true,
          "sortingOrderOfPlacingObject": 12, "character": "Pup" },
        { "type": "Animator", "controller": ["anims/nibble.anim.json"], "playOnStart": false },
        { "type": "BoxCollider2D", "size": [2, 1] } ],
      "children": [ { "name": "P0", "position": [0.5, 0] } ] },
    { "name": "Basket", "position": [4, 0],
      "components": [
        { "type": "PlacingObjectData", "arrayOfPoints": ["Basket/P0"], "isManualMode": true,
          "sortingOrderOfPlacingObject": 14, "sortObjectAccordingToPlace": true },
        { "type": "Animator", "controller": ["anims/nibble.anim.json"], "playOnStart": false },
        { "type": "BoxCollider2D", "size": [2, 1] } ],
      "children": [
        { "name": "P0", "position": [0.5, 0] },
        { "name": "Crumb", "position": [-0.5, -0.3],
          "components": [ { "type": "Interactable" }, { "type": "SpriteRenderer", "sortingOrder": 0 } ] } ] },
    { "name": "Bone", "position": [-4, 2.5],
      "components": [
        { "type": "Interactable", "arrayOfAreasToCollideWith": ["Bowl", "Basket"],
          "animationToTrigger": "anims/nibble.anim.json" },
        { "type": "SortOrderScript" }, { "type": "BoxCollider2D", "size": [0.5, 0.5] },
        { "type": "SpriteRenderer", "sprite": "sprites/item.svg", "sortingOrder": 0 } ] }
  ]
})";

// The area's animation takes the object from its point: the placement ends there (the hand's
// character free again, off the drag layer), but the object was never placed by a move, so the
// placed event's listeners hear nothing and the area is not re-sorted.
TEST(DropResolution, AnAreaAnimationThatTakesTheObjectRaisesNoPlacedEventAndSortsNothing) {
  struct Case {
    const char* area;
    int order;
  };
  for (const Case& c : {Case{"Bowl", 12}, Case{"Basket", 14}}) {
    SCOPED_TRACE(c.area);
    TestWorld tw{core_room::RoomWorldOptions()};
    ASSERT_TRUE(tw.LoadSceneJson(kNibbleScene, "Nibble")) << tw.loadErrors();
    tw.StepFrames(1);
    PlacedLog placed;
    placed.Listen(tw.Find("Bowl")->GetComponent<PlacingObjectData>());
    placed.Listen(tw.Find("Basket")->GetComponent<PlacingObjectData>());
    Interactable* bone = tw.Find("Bone")->GetComponent<Interactable>();
    SpriteRenderer* crumb = tw.Find("Basket/Crumb")->GetComponent<SpriteRenderer>();
    const int crumbOrder = crumb->sortingOrder;

    const Vec3 area = tw.Find(c.area)->transform()->position();
    tw.Drag(WorldPoint{-4, 2.5f}, WorldPoint{area.x, area.y}, 0.3f);
    tw.StepSeconds(0.1f);
    EXPECT_EQ(PathOf(bone->transform()->parent()), std::string(c.area) + "/P0");
    EXPECT_EQ(bone->transform()->localPosition, Vec3(0, 0, 0));
    EXPECT_EQ(tw.Find(c.area)->GetComponent<Animator>()->currentState(), "nibble");
    EXPECT_TRUE(tw.Find("Pup")->GetComponent<Interactable>()->isAllowToDrag);
    EXPECT_EQ(bone->GetComponent<SpriteRenderer>()->sortingLayerName, "Default");
    EXPECT_EQ(bone->GetComponent<SpriteRenderer>()->sortingOrder, c.order);

    tw.StepSeconds(0.5f);
    EXPECT_TRUE(placed.events.empty());
    EXPECT_EQ(crumb->sortingOrder, crumbOrder);
  }
}

TEST(DropResolution, AMoveIntoAPointCompletesSafelyWhenTheAreaIsGone) {
  TestWorld tw{core_room::RoomWorldOptions()};
  ASSERT_TRUE(tw.LoadSceneJson(kBowlScene, "Bowl")) << tw.loadErrors();
  tw.StepFrames(1);
  Interactable* bone = tw.Find("Bone")->GetComponent<Interactable>();
  bone->animationToTrigger.Clear();  // an ordinary 0.25 s move
  bone->InteractedWith();
  ASSERT_EQ(PathOf(bone->transform()->parent()), "Bowl/P0");
  bone->transform()->SetParent(nullptr);  // keep the object, lose the area
  Destroy(tw.Find("Bowl"));
  tw.StepSeconds(0.5f);
  EXPECT_EQ(bone->GetComponent<SpriteRenderer>()->sortingLayerName, "Default");
}

// A tray whose two points another two objects have taken since the cake started in the first.
// The cake may be reset through the base resolution, through the fall to ground, through a
// resolution of its own, or through a swallowing area over the tray's last point.
constexpr const char* kFullTrayScene = R"({
  "objects": [
    { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
      "components": [{ "type": "Camera", "orthographicSize": 5 }] },
    { "name": "Floor", "tag": "Ground", "position": [0, -4], "active": false,
      "components": [{ "type": "BoxCollider2D", "size": [20, 1] }] },
    { "name": "Tray", "position": [0, 1],
      "components": [
        { "type": "PlacingObjectData", "arrayOfPoints": ["Tray/P0", "Tray/P1"], "isManualMode": true,
          "sortingOrderOfPlacingObject": 40, "sortingLayerNameOfPlacingObject": "Default_Layer" },
        { "type": "BoxCollider2D", "size": [2, 0.5] } ],
      "children": [
        { "name": "P0", "position": [-0.5, 0], "children": [
            { "name": "Cake", "components": [
                { "type": "CAKE_TYPE", "arrayOfAreasToCollideWith": ["Tray", "Bin"],
                  "initSortingLayer": "Default_Layer" },
                { "type": "SpriteRenderer", "sprite": "sprites/item.svg", "sortingOrder": 0 } ] } ] },
        { "name": "P1", "position": [0.5, 0] } ] },
    { "name": "Bin", "position": [0.5, 1], "active": false,
      "components": [
        { "type": "PlacingObjectData", "isTouchedObjectReset": true, "arrayOfPoints": ["Bin/P0"] },
        { "type": "BoxCollider2D", "size": [0.4, 0.4] } ],
      "children": [ { "name": "P0" } ] },
    { "name": "Pie", "components": [{ "type": "SpriteRenderer", "sortingOrder": 0 }] },
    { "name": "Tart", "components": [{ "type": "SpriteRenderer", "sortingOrder": 0 }] }
  ]
})";

// A cake with a resolution of its own that, finding nothing, sends it back.
class StubbornCake : public Interactable {
  PLAYHOUSE_COMPONENT(StubbornCake)

 public:
  void InteractedWith() override {
    ++resolutions;
    ResetMe();
  }
  int resolutions = 0;
};

void RegisterWithStubbornCake(ComponentRegistry& registry) {
  core_room::RegisterRoomComponents(registry);
  registry.Add<StubbornCake>();
}

class FullTray {
 public:
  explicit FullTray(const char* cakeType) : tw(Options()) {
    std::string json = kFullTrayScene;
    json.replace(json.find("CAKE_TYPE"), 9, cakeType);
    loaded = tw.LoadSceneJson(json, "Full tray");
    EXPECT_TRUE(loaded) << tw.loadErrors();
    if (!loaded) return;
    tw.StepFrames(1);
    cake = tw.Find("Tray/P0/Cake")->GetComponent<Interactable>();
    // Taken away by the player; then the tray's two points are taken by others.
    cake->transform()->SetParent(nullptr);
    cake->transform()->SetPosition({-4, 3, 0});
    cake->transform()->localScale = {0.6f, 0.6f, 0.6f};
    cake->ChangeMySortingOrderAccordingToPlace(300, "Drag_Layer");
    cake->isAllowToDrag = false;
    Fill();
  }

  static TestWorldOptions Options() {
    TestWorldOptions o = core_room::RoomWorldOptions();
    o.registerComponents = &RegisterWithStubbornCake;
    return o;
  }
  void Fill() {
    tw.Find("Pie")->transform()->SetParent(tw.Find("Tray/P0")->transform(), false);
    tw.Find("Tart")->transform()->SetParent(tw.Find("Tray/P1")->transform(), false);
  }
  void ExpectLeftAtTheLastPoint() {
    EXPECT_EQ(cake->transform()->parent(), nullptr);
    EXPECT_NEAR(cake->transform()->position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(cake->transform()->position().y, 1, 1e-4f);
    EXPECT_EQ(cake->transform()->localScale, Vec3(1, 1, 1));
    EXPECT_EQ(cake->GetComponent<SpriteRenderer>()->sortingLayerName, "Default_Layer");
    EXPECT_EQ(cake->GetComponent<SpriteRenderer>()->sortingOrder, 360 - 10);  // the depth rule at y 1
    EXPECT_FALSE(cake->isOnGround);
    EXPECT_TRUE(cake->isAllowToDrag);
  }

  TestWorld tw;
  bool loaded = false;
  Interactable* cake = nullptr;
};

TEST(DropResolution, AFullStartingAreaIsRetriedOnceFromItsLastPointWhateverWayTheRetryComesBack) {
  struct Case {
    const char* what;
    const char* type;
    std::function<void(FullTray&)> before;
    int areaLines;  // "Object is dragged inside an area": the full tray, once per resolution
  };
  const std::vector<Case> cases = {
      {"the base resolution finds nothing below", "Interactable", nullptr, 1},
      {"the fall to ground finds no ground", "Interactable",
       [](FullTray& t) { t.cake->isCheckDownwards = false; }, 1},
      {"a resolution of its own sends it back", "StubbornCake", nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FullTray t(c.type);
    ASSERT_TRUE(t.loaded);
    if (c.before) c.before(t);
    t.cake->ResetMe();
    t.tw.StepSeconds(0.6f);
    t.ExpectLeftAtTheLastPoint();
    EXPECT_EQ(CountLines(t.tw.log(), "Object is dragged inside an area"), c.areaLines);
    if (auto* stubborn = dynamic_cast<StubbornCake*>(t.cake)) {
      EXPECT_EQ(stubborn->resolutions, 1);
    }

    // The round is over: once a point is free again, the next reset goes into it.
    t.tw.Find("Tart")->transform()->SetParent(nullptr);
    t.cake->ResetMe();
    EXPECT_EQ(PathOf(t.cake->transform()->parent()), "Tray/P1");
    EXPECT_EQ(t.cake->GetComponent<SpriteRenderer>()->sortingOrder, 40);
  }
}

TEST(DropResolution, AFullStartingAreaRetriedIntoASwallowingAreaIsNotSwallowedAgainAndAgain) {
  FullTray t("Interactable");
  ASSERT_TRUE(t.loaded);
  t.tw.Find("Bin")->SetActive(true);
  t.cake->ResetMe();  // from the last point the retry finds the bin, which shrinks it and resets it
  EXPECT_EQ(PathOf(t.cake->transform()->parent()), "Bin/P0");
  t.tw.StepSeconds(1.5f);
  t.ExpectLeftAtTheLastPoint();
  EXPECT_EQ(t.tw.Find("Bin/P0")->transform()->childCount(), 0);
  EXPECT_EQ(CountLines(t.tw.log(), "Object is dragged inside an area"), 2);  // tray full, then the bin
}

TEST(DropResolution, AFullStartingAreaWithGroundBelowSendsTheObjectDownFromItsLastPoint) {
  FullTray t("Interactable");
  ASSERT_TRUE(t.loaded);
  t.tw.Find("Floor")->SetActive(true);
  t.cake->ResetMe();
  EXPECT_EQ(t.cake->transform()->parent(), nullptr);
  EXPECT_NEAR(t.cake->transform()->position().x, 0.5f, 1e-4f);
  EXPECT_TRUE(t.cake->isAllowToDrag);  // a reset gives the drag permission back whichever way it goes
  t.tw.StepSeconds(0.6f);
  EXPECT_NEAR(t.cake->transform()->position().y, -4, 1e-4f);
  EXPECT_TRUE(t.cake->isOnGround);
  EXPECT_EQ(t.cake->GetComponent<SpriteRenderer>()->sortingOrder, 360 + 40);
  EXPECT_EQ(t.cake->GetComponent<SpriteRenderer>()->sortingLayerName, "Default_Layer");
}

TEST(DropResolution, StandingOnGroundWhereItIsOrFallingToTheNearestGroundBelow) {
  FullTray t("Interactable");
  ASSERT_TRUE(t.loaded);
  t.tw.Find("Floor")->SetActive(true);
  Interactable* cake = t.cake;

  cake->transform()->SetPosition({2, -3.55f, 0});  // on the floor's top edge
  cake->DetectNearestGround(true);
  EXPECT_TRUE(cake->isOnGround);
  EXPECT_NEAR(cake->transform()->position().y, -3.55f, 1e-4f);  // stays
  EXPECT_EQ(cake->GetComponent<SpriteRenderer>()->sortingOrder, 360 + 35);
  EXPECT_TRUE(t.tw.log().Contains("Floor"));

  cake->isOnGround = false;
  cake->transform()->SetPosition({2, 3, 0});
  cake->DetectNearestGround(true);  // no ground within reach: falls
  EXPECT_FALSE(cake->isOnGround);
  t.tw.StepSeconds(0.6f);
  EXPECT_NEAR(cake->transform()->position().y, -4, 1e-4f);
  EXPECT_TRUE(cake->isOnGround);
}

}  // namespace
