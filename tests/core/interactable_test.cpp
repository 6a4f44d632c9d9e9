/*
 * Tests the rules an Interactable follows on its own: what it records about its start, its drawing
 * order, the choice of a free point in an area, its sounds and touch listeners, and its way back
 * to the start. InteractableTest loads loose objects and calls the methods directly, with no
 * finger input. ResetTest loads objects that start under different kinds of parent; most tests
 * there use Carry to put an item into the state after a drag, which ResetMe must then undo. Both
 * run one frame after loading, before start values are read or items moved.
 */
#include "core/interactable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/item_mover.h"
#include "core/placing_object_data.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/data/component_registry.h"
#include "platform/device/headless_device_services.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "support/core_room.h"

namespace {

// A wrong path is reported by name before null comes back; an object that exists but has no sprite
// also gives null, without a message.
SpriteRenderer* Sprite(TestWorld& tw, const std::string& path) {
  GameObject* object = tw.Find(path);
  EXPECT_NE(object, nullptr) << path;
  return object ? object->GetComponent<SpriteRenderer>() : nullptr;
}

Interactable* Item(TestWorld& tw, const std::string& path) {
  GameObject* object = tw.Find(path);
  EXPECT_NE(object, nullptr) << path;
  return object ? object->GetComponent<Interactable>() : nullptr;
}

// Loose objects for the per-object rules: a three-sprite toy with a canvas, objects for the depth
// rule, two characters standing together, and an area with three points.
constexpr const char* kObjectsScene = R"({
  "objects": [
    { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
      "components": [{ "type": "Camera", "orthographicSize": 5 }] },
    { "name": "SoundManager", "components": [
        { "type": "SoundManager", "effectSource": "SoundManager/Effects", "loopSource": "SoundManager/Loop" } ],
      "children": [
        { "name": "Effects", "components": [{ "type": "AudioSource", "playOnAwake": false }] },
        { "name": "Loop", "components": [{ "type": "AudioSource", "loop": true, "playOnAwake": false }] } ] },
    { "name": "Toy", "position": [-6, 3],
      "components": [
        { "type": "Interactable", "isAllowToDrag": false },
        { "type": "SpriteRenderer", "sprite": "sprites/item.svg", "sortingOrder": 7 } ],
      "children": [
        { "name": "Low", "components": [{ "type": "SpriteRenderer", "sortingOrder": 5 }] },
        { "name": "Hidden", "active": false, "components": [{ "type": "SpriteRenderer", "sortingOrder": 9 }] },
        { "name": "Label", "components": [{ "type": "RectTransform" }, { "type": "Canvas", "sortingOrder": 6 }] } ] },
    { "name": "Down", "position": [-3, -2.35],
      "components": [ { "type": "Interactable" }, { "type": "SpriteRenderer", "sortingOrder": 1 } ] },
    { "name": "Up", "position": [-1, 1.0],
      "components": [ { "type": "Interactable" }, { "type": "SpriteRenderer", "sortingOrder": 1 } ] },
    { "name": "Kid", "tag": "Character", "position": [3, -1],
      "components": [
        { "type": "CharacterManager" },
        { "type": "BoxCollider2D", "size": [1, 1] },
        { "type": "SpriteRenderer", "sortingOrder": 0 } ],
      "children": [ { "name": "Head", "components": [{ "type": "SpriteRenderer", "sortingOrder": 61 }] } ] },
    { "name": "Friend", "tag": "Character", "position": [3.3, -1],
      "components": [
        { "type": "CharacterManager" },
        { "type": "BoxCollider2D", "size": [1, 1] },
        { "type": "SpriteRenderer", "sortingOrder": 0 } ] },
    { "name": "Tray", "position": [0, -3],
      "components": [
        { "type": "PlacingObjectData", "arrayOfPoints": ["Tray/P0", "Tray/P1", "Tray/P2"],
          "arrayOfObjectPlacedSounds": ["sounds/place.wav"] },
        { "type": "BoxCollider2D", "size": [3, 0.6] } ],
      "children": [
        { "name": "P0", "position": [-1, 0] },
        { "name": "P1", "position": [0, 0] },
        { "name": "P2", "position": [1, 0] } ] },
    { "name": "Spoon", "position": [0, -2],
      "components": [
        { "type": "Interactable", "arrayOfAreasToCollideWith": ["Tray"],
          "arrayOfObjectPlacedSounds": ["sounds/pick.wav"] },
        { "type": "SpriteRenderer", "sortingOrder": 0 } ] },
    { "name": "Bell", "position": [2, 3],
      "components": [
        { "type": "Interactable", "isLoopType": true, "ClipVolume": 0.3,
          "arrayOfObjectPlacedSounds": ["sounds/hold_loop.wav"] },
        { "type": "SpriteRenderer", "sortingOrder": 0 } ] }
  ]
})";

class InteractableTest : public ::testing::Test {
 protected:
  void Load(int screenHeight = 720) {
    // Set before the scene loads because an item records half the screen height when it starts,
    // and the depth rule builds on it: 360 for 720 pixels, 400 for 800.
    tw.device().SetScreenSize(1280, screenHeight);
    ASSERT_TRUE(tw.LoadSceneJson(kObjectsScene, "Objects"));
    tw.StepFrames(1);
  }

  TestWorld tw{core_room::RoomWorldOptions()};
};

TEST_F(InteractableTest, SetUpRecordsHowTheObjectStarted) {
  Load();
  Interactable* toy = Item(tw, "Toy");
  EXPECT_EQ(tw.Find("Toy")->layer, 1);  // "InteractableObject" in the room's project settings
  EXPECT_EQ(toy->initSortingOrder, 5);  // the lowest of its sprites
  EXPECT_FALSE(toy->initAllowToDrag);
  EXPECT_EQ(toy->originalPosition, Vec3(-6, 3, 0));
  EXPECT_EQ(toy->initParent.Get(), nullptr);
  EXPECT_FLOAT_EQ(toy->screenHeightFromCenter, 360);
  EXPECT_FLOAT_EQ(toy->boundsArea, 0.5f);  // the 50 px item sprite at 100 px per unit

  Interactable* bell = Item(tw, "Bell");
  // The scene gives Bell no AudioSource; because isLoopType is set, one is added at the start and
  // takes its volume from ClipVolume.
  AudioSource* source = bell->myAudioSource.Get();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->gameObject(), tw.Find("Bell"));
  EXPECT_TRUE(source->loop);
  EXPECT_FALSE(source->playOnAwake);
  EXPECT_FLOAT_EQ(source->volume, 0.3f);
  // Spoon has a sound too but is not of the loop type, so it gets no source of its own.
  EXPECT_EQ(Item(tw, "Spoon")->myAudioSource.Get(), nullptr);
}

TEST_F(InteractableTest, MovingToAPlaceShiftsEveryOrderAndKeepsTheGaps) {
  Load();
  Interactable* toy = Item(tw, "Toy");
  EXPECT_EQ(toy->GetLowesetSortingOrder(), 5);
  EXPECT_EQ(toy->GetHighestSortingOrder(), 9);  // the inactive sprite counts

  // The lowest order, 5, moves to 20, and the same shift of 15 is applied to the rest: 7 becomes
  // 22, 9 becomes 24 and the label's canvas goes from 6 to 21. What was in front within the toy
  // stays in front.
  toy->ChangeMySortingOrderAccordingToPlace(20, "Drag_Layer");
  EXPECT_EQ(Sprite(tw, "Toy/Low")->sortingOrder, 20);
  EXPECT_EQ(Sprite(tw, "Toy")->sortingOrder, 22);
  EXPECT_EQ(Sprite(tw, "Toy/Hidden")->sortingOrder, 24);
  for (const char* path : {"Toy", "Toy/Low", "Toy/Hidden"}) EXPECT_EQ(Sprite(tw, path)->sortingLayerName, "Drag_Layer");
  Canvas* label = tw.Find("Toy/Label")->GetComponent<Canvas>();
  EXPECT_EQ(label->sortingOrder, 21);
  EXPECT_EQ(label->sortingLayerName, "Drag_Layer");

  // Without sprites the lowest order counts as 0.
  Interactable* kidless = tw.Find("Tray")->AddComponent<Interactable>();
  EXPECT_EQ(kidless->GetLowesetSortingOrder(), 0);
  EXPECT_EQ(kidless->GetHighestSortingOrder(), 0);
}

// The order is half the screen height minus ten times y, with the fraction dropped. At 800 pixels
// Down gives 400 + 23.5, so 423, and Up gives 400 - 10 = 390; the lower object gets the higher
// number and is drawn in front.
TEST_F(InteractableTest, TheDepthRuleDrawsLowerObjectsInFront) {
  Load(800);
  struct Case {
    const char* name;
    int order;
  };
  for (const Case& c : {Case{"Down", 423}, Case{"Up", 390}}) {
    Item(tw, c.name)->ChangeMySortingOrderAccordingToWorld();
    EXPECT_EQ(Sprite(tw, c.name)->sortingOrder, c.order) << c.name;
    EXPECT_EQ(Sprite(tw, c.name)->sortingLayerName, "Default_Layer") << c.name;
  }
}

TEST_F(InteractableTest, ACharacterStandingOnAnotherIsDrawnAboveIt) {
  Load();
  // Friend stands 0.3 from Kid, whose highest order is 61: Friend's order gets that boost.
  Item(tw, "Friend")->ChangeMySortingOrderAccordingToWorld();
  // Half of 720 is 360, y -1 adds 10, and 61 is the order of Kid's Head child, as Kid's own sprite
  // has 0.
  EXPECT_EQ(Sprite(tw, "Friend")->sortingOrder, 360 + 10 + 61);
  // An ordinary object at the same spot gets no boost.
  tw.Find("Up")->transform()->SetPosition({3.3f, -1, 0});
  Item(tw, "Up")->ChangeMySortingOrderAccordingToWorld();
  EXPECT_EQ(Sprite(tw, "Up")->sortingOrder, 370);
  // Farther than 0.5 apart: none either.
  tw.Find("Friend")->transform()->SetPosition({3.8f, -1, 0});
  // The 1 by 1 colliders still overlap at a distance of 0.8, so touching is not enough for the
  // boost. The result drops from 431 to 370, which shows that the order is worked out afresh and
  // earlier boosts do not pile up.
  Item(tw, "Friend")->ChangeMySortingOrderAccordingToWorld();
  EXPECT_EQ(Sprite(tw, "Friend")->sortingOrder, 370);
}

// The points stand at x -1, 0 and 1 on y -3. A point is taken when another object is its child;
// the spoon's own point does not count as taken and wins even if another is nearer. With none free
// the answer is -1.
TEST_F(InteractableTest, TheNearestFreePointIsChosenTheObjectsOwnFirst) {
  Load();
  Interactable* spoon = Item(tw, "Spoon");
  Transform* spoonT = spoon->transform();
  auto point = [&](int i) { return tw.Find("Tray/P" + std::to_string(i))->transform(); };
  auto fill = [&](int i, const char* name) { tw.Find(name)->transform()->SetParent(point(i), false); };

  struct Case {
    const char* what;
    Vec3 spoonAt;
    std::vector<int> taken;  // by other objects
    int ownPoint;            // −1: the spoon is top-level
    int expected;
  };
  // For example, at x 0.9 the spoon is 0.1 from P2 sideways, so 2 is chosen; with P2 taken, P1 at
  // 0.9 beats P0 at 1.9. At x -0.5 P0 and P1 are equally far, and the lower index is kept.
  const std::vector<Case> cases = {
      {"nearest free", {0.9f, -2.5f, 0}, {}, -1, 2},
      {"tie between two goes to the first", {-0.5f, -3, 0}, {2}, -1, 0},
      {"nearest taken, next free", {0.9f, -2.5f, 0}, {2}, -1, 1},
      {"own point preferred over a nearer free one", {0.9f, -2.5f, 0}, {}, 0, 0},
      {"first taken, the rest free", {-1, -3, 0}, {0}, -1, 1},
      {"all taken", {0, -2, 0}, {0, 1, 2}, -1, -1},
  };
  // Three are enough, one per point of the tray; taken[k] names the point that the k-th filler
  // goes to.
  const char* fillers[] = {"Down", "Up", "Toy"};
  for (const Case& c : cases) {
    // Undoes the parenting of the previous case so that the cases do not affect one another.
    for (const char* name : fillers) tw.Find(name)->transform()->SetParent(nullptr);
    spoonT->SetParent(nullptr);
    for (size_t k = 0; k < c.taken.size(); ++k) fill(c.taken[k], fillers[k]);
    if (c.ownPoint >= 0) spoonT->SetParent(point(c.ownPoint), false);
    // Comes after the parenting, since a new parent could move the spoon away from the place the
    // case asks for.
    spoonT->SetPosition(c.spoonAt);
    // The 0 is the index in the spoon's arrayOfAreasToCollideWith, where Tray is the one entry.
    EXPECT_EQ(spoon->FindNearestAvailableChildPointInArea(0), c.expected) << c.what;
  }
}

// With one sound in a list the random choice is fixed, which lets the test name the expected clip.
TEST_F(InteractableTest, PlacedSoundsComeFromTheAreaElseFromTheObject) {
  Load();
  Interactable* spoon = Item(tw, "Spoon");
  Interactable* bell = Item(tw, "Bell");
  Interactable* toy = Item(tw, "Toy");
  auto* tray = tw.Find("Tray")->GetComponent<PlacingObjectData>();
  AudioSource* trayLoop = tw.Find("Tray")->AddComponent<AudioSource>();
  trayLoop->playOnAwake = false;
  trayLoop->loop = true;
  RecordingAudioBackend& audio = tw.audio();

  audio.Clear();
  spoon->PlayARandomPlaceOrItemSound(tray->arrayOfObjectPlacedSounds, false, nullptr);
  EXPECT_EQ(audio.Count(AudioEvent::OneShot, "sounds/place.wav"), 1);  // the area's, on the effects
  // A record can be counted by its clip or by the name of the object that plays it; here both
  // describe the same one-shot.
  EXPECT_EQ(audio.Count(AudioEvent::OneShot, "Effects"), 1);
  EXPECT_EQ(audio.Count(AudioEvent::OneShot, "sounds/pick.wav"), 0);

  audio.Clear();
  // With the loop flag and a source given, the clip is played on that source instead of as a
  // one-shot on the shared effects source.
  spoon->PlayARandomPlaceOrItemSound(tray->arrayOfObjectPlacedSounds, true, trayLoop);
  EXPECT_EQ(audio.Count(AudioEvent::Play, "Tray"), 1);  // looped on the area's source
  EXPECT_TRUE(audio.IsPlaying("Tray"));

  audio.Clear();
  spoon->PlayARandomPlaceOrItemSound({}, false, nullptr);
  EXPECT_EQ(audio.Count(AudioEvent::OneShot, "sounds/pick.wav"), 1);  // the object's own

  audio.Clear();
  // The passed flag is false, yet the bell loops: for an item's own sound isLoopType decides.
  bell->PlayARandomPlaceOrItemSound({}, false, nullptr);
  EXPECT_EQ(audio.Count(AudioEvent::Play, "Bell"), 1);  // the object's own, looped on its source
  EXPECT_TRUE(audio.IsPlaying("Bell"));
  bell->StopLoopSound();
  EXPECT_FALSE(audio.IsPlaying("Bell"));
  EXPECT_TRUE(bell->myAudioSource->clip.IsEmpty());

  audio.Clear();
  toy->PlayARandomPlaceOrItemSound({}, false, nullptr);  // nothing anywhere
  toy->StopLoopSound();                                  // no source: nothing
  EXPECT_TRUE(audio.records().empty());
}

TEST_F(InteractableTest, TouchEventsReachTheirListeners) {
  Load();
  Interactable* toy = Item(tw, "Toy");
  toy->StartAction();  // no listeners: nothing to do, nothing breaks
  // The listeners are plain function pointers, so their lambdas can capture nothing and must count
  // in statics.
  static int downs = 0;
  static int ends = 0;
  downs = ends = 0;
  // Kept in variables because Remove is given the same pointer that Add received.
  void (*down)() = [] { ++downs; };
  void (*end)() = [] { ++ends; };
  toy->OnTouchDown.Add(down);
  toy->OnTouchEnded.Add(end);
  toy->StartAction();
  toy->EndAction();
  // A second end without a new start still reaches the listener: the two events are not paired.
  toy->EndAction();
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ends, 2);
  toy->OnTouchDown.Remove(down);
  toy->StartAction();
  EXPECT_EQ(downs, 1);
}

// ResetMe from each kind of start. Top-level starts and a balloon; a start inside an area without
// points; a start in a point (free or full); a start under a plain room object.
constexpr const char* kResetScene = R"({
  "objects": [
    { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
      "components": [{ "type": "Camera", "orthographicSize": 5 }] },
    { "name": "Floor", "tag": "Ground", "position": [0, -4.5],
      "components": [{ "type": "BoxCollider2D", "size": [20, 1] }] },
    { "name": "Car", "position": [-4, -4], "scale": [1.5, 1.5],
      "components": [
        { "type": "Interactable", "isOnGround": true, "initSortingLayer": "Default_Layer" },
        { "type": "SpriteRenderer", "sortingLayerName": "Default_Layer", "sortingOrder": 4 } ] },
    { "name": "Ball", "tag": "Balloon", "position": [6, 3],
      "components": [
        { "type": "Interactable", "initSortingLayer": "Default_Layer" },
        { "type": "SpriteRenderer", "sortingOrder": 3 } ] },
    { "name": "Basket", "position": [-2, 2],
      "components": [
        { "type": "PlacingObjectData", "isManualMode": true, "sortingOrderOfPlacingObject": 15 },
        { "type": "BoxCollider2D", "size": [2, 1] } ],
      "children": [
        { "name": "Egg", "position": [0.3, 0.1],
          "components": [ { "type": "Interactable" }, { "type": "SpriteRenderer", "sortingOrder": 2 } ] } ] },
    { "name": "Tray", "position": [2, 1],
      "components": [
        { "type": "PlacingObjectData", "isManualMode": true, "sortingOrderOfPlacingObject": 40,
          "arrayOfPoints": ["Tray/P0", "Tray/P1"] },
        { "type": "BoxCollider2D", "size": [2, 0.5] } ],
      "children": [
        { "name": "P0", "position": [-0.5, 0], "children": [
            { "name": "Cake", "components": [
                { "type": "Interactable", "arrayOfAreasToCollideWith": ["Tray"],
                  "initSortingLayer": "Default_Layer" },
                { "type": "SpriteRenderer", "sortingOrder": 0 } ] } ] },
        { "name": "P1", "position": [0.5, 0] } ] },
    { "name": "Shelf", "position": [5, -1],
      "children": [ { "name": "Lamp", "position": [0, 1], "children": [
          { "name": "Bulb", "position": [0.2, 0.3], "components": [
              { "type": "Interactable" }, { "type": "SpriteRenderer", "sortingOrder": 1 } ] } ] } ] },
    { "name": "Nail", "position": [0, 3], "rotation": 30,
      "children": [ { "name": "Hook", "position": [0.5, -0.5], "scale": [2, 2], "rotation": 10,
          "components": [
            { "type": "Interactable", "initSortingLayer": "Default_Layer" },
            { "type": "SpriteRenderer", "sortingOrder": 6 } ] } ] },
    { "name": "Stone", "position": [7, -3],
      "components": [ { "type": "SpriteRenderer", "sortingOrder": 0 } ] },
    { "name": "Cup", "position": [0, 0],
      "components": [ { "type": "SpriteRenderer", "sortingOrder": 0 } ] }
  ]
})";

class ResetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tw.LoadSceneJson(kResetScene, "Reset"));
    // The start state is recorded by the end of this frame, so items may be moved only afterwards.
    tw.StepFrames(1);
  }
  // As the item mover leaves an object after a drag: top-level, grown, on the drag layer.
  Interactable* Carry(const char* path, Vec3 to) {
    Interactable* item = Item(tw, path);
    Transform* t = item->transform();
    // The item leaves its parent here, so a path such as "Basket/Egg" no longer finds it. That is
    // why the pointer is returned and the tests keep using it.
    t->SetParent(nullptr);
    t->SetPosition(to);
    t->localScale = {0.7f, 0.7f, 0.7f};
    t->SetRotation(30);
    item->ChangeMySortingOrderAccordingToPlace(200, "Drag_Layer");
    item->isAllowToDrag = false;
    return item;
  }

  TestWorld tw{core_room::RoomWorldOptions()};
};

TEST_F(ResetTest, ATopLevelObjectGoesBackToItsStartAndGround) {
  Interactable* car = Item(tw, "Car");
  Carry("Car", {3, 2, 0});
  // Stands for play having cleared the ground flag. The reset has to restore it as well, and a
  // grounded item is ordered by depth: 400 at the end, instead of the 4 set in the scene.
  car->isOnGround = false;
  car->ResetMe();
  Transform* t = tw.Find("Car")->transform();
  EXPECT_EQ(t->parent(), nullptr);
  EXPECT_EQ(t->position(), Vec3(-4, -4, 0));
  EXPECT_EQ(t->localScale, Vec3(1.5f, 1.5f, 1));
  EXPECT_FLOAT_EQ(t->rotation(), 0);
  EXPECT_TRUE(car->isOnGround);
  EXPECT_TRUE(car->isAllowToDrag);  // restored even though play had turned it off
  EXPECT_EQ(Sprite(tw, "Car")->sortingLayerName, "Default_Layer");
  EXPECT_EQ(Sprite(tw, "Car")->sortingOrder, 360 + 40);  // on ground: the depth rule at y −4
}

TEST_F(ResetTest, ABalloonGoesBackToWhereTheLastDragBegan) {
  // A balloon's return position is read from this static, so it has to be set before ResetMe; a
  // value left by an earlier test would otherwise be used.
  ItemMover::previousPosition = {1, 4, 0};
  Carry("Ball", {-3, -1, 0});
  Item(tw, "Ball")->ResetMe();
  Transform* t = tw.Find("Ball")->transform();
  EXPECT_EQ(t->position(), Vec3(1, 4, 0));  // not (6, 3), where the room had it
  EXPECT_EQ(t->localScale, Vec3(1, 1, 1));
  // The ball goes back to its own start order; by the depth rule y 4 would have given 320.
  EXPECT_EQ(Sprite(tw, "Ball")->sortingOrder, 3);
  EXPECT_EQ(Sprite(tw, "Ball")->sortingLayerName, "Default_Layer");
  EXPECT_TRUE(Item(tw, "Ball")->isAllowToDrag);
}

// Basket is an area without points, so the egg returns to its recorded local position there. Its
// order becomes the area's sortingOrderOfPlacingObject, 15, and not its own former 2.
TEST_F(ResetTest, AnObjectFromAnAreaGoesBackIntoIt) {
  Interactable* egg = Carry("Basket/Egg", {0, -3, 0});
  egg->ResetMe();
  Transform* t = egg->transform();
  EXPECT_EQ(t->parent(), tw.Find("Basket")->transform());
  EXPECT_EQ(t->localPosition, Vec3(0.3f, 0.1f, 0));
  EXPECT_EQ(egg->GetComponent<SpriteRenderer>()->sortingOrder, 15);
  // Egg sets no initSortingLayer in the scene, unlike the items that come back on "Default_Layer".
  EXPECT_EQ(egg->GetComponent<SpriteRenderer>()->sortingLayerName, "Default");
  EXPECT_TRUE(tw.log().Contains("Resetting Item Basket"));
  EXPECT_TRUE(egg->isAllowToDrag);
}

// Cake hangs under a point of Tray and not under Tray itself, so its area is one level further up.
// P0 would be chosen first had Stone not filled it, so P1 is next. The cake lands exactly on that
// point, at local position 0, and takes the area's order of 40.
TEST_F(ResetTest, AnObjectFromAPointTakesTheFirstFreePointOfItsArea) {
  Interactable* cake = Carry("Tray/P0/Cake", {-5, 3, 0});
  tw.Find("Stone")->transform()->SetParent(tw.Find("Tray/P0")->transform(), false);  // its own is taken now
  cake->ResetMe();
  EXPECT_EQ(cake->transform()->parent(), tw.Find("Tray/P1")->transform());
  EXPECT_EQ(cake->transform()->localPosition, Vec3(0, 0, 0));
  EXPECT_EQ(cake->GetComponent<SpriteRenderer>()->sortingOrder, 40);
  EXPECT_EQ(cake->GetComponent<SpriteRenderer>()->sortingLayerName, "Default_Layer");
  EXPECT_TRUE(tw.log().Contains("40"));
}

TEST_F(ResetTest, UnderANestedPlainObjectItGoesBackUnderItWhereItStarted) {
  // Its start's parent (Lamp) sits under Shelf, which is no area: back where it started under Lamp.
  Interactable* bulb = Item(tw, "Shelf/Lamp/Bulb");
  // Moved in place without Carry, so the bulb keeps its parent; this checks that position and
  // scale are restored even when the parent has not changed.
  bulb->transform()->localPosition = {1, 1, 0};
  bulb->transform()->localScale = {2, 2, 2};
  bulb->isAllowToDrag = false;
  bulb->ResetMe();
  EXPECT_EQ(bulb->transform()->parent(), tw.Find("Shelf/Lamp")->transform());
  EXPECT_EQ(bulb->transform()->localPosition, Vec3(0.2f, 0.3f, 0));
  EXPECT_EQ(bulb->transform()->localScale, Vec3(1, 1, 1));
  EXPECT_TRUE(bulb->isAllowToDrag);
}

TEST_F(ResetTest, UnderATopLevelPlainObjectItGoesBackUnderItWhereItStarted) {
  Interactable* hook = Carry("Nail/Hook", {-6, -2, 0});
  hook->ResetMe();
  EXPECT_EQ(hook->transform()->parent(), tw.Find("Nail")->transform());
  EXPECT_EQ(hook->transform()->localPosition, Vec3(0.5f, -0.5f, 0));
  EXPECT_EQ(hook->transform()->localScale, Vec3(2, 2, 1));
  // The world angle is the nail's 30 plus the hook's own 10.
  EXPECT_NEAR(hook->transform()->rotation(), 40, 1e-3f);  // as it started under the turned nail
  // Its own start order returns, since a plain parent has no area order to give.
  EXPECT_EQ(Sprite(tw, "Nail/Hook")->sortingOrder, 6);
  EXPECT_EQ(Sprite(tw, "Nail/Hook")->sortingLayerName, "Default_Layer");
  EXPECT_TRUE(hook->isAllowToDrag);
}

}  // namespace
