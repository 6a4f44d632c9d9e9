#include "characters/character_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "characters/character_room.h"
#include "core/item_mover.h"
#include "core/pref_keys.h"
#include "core/sort_order_manager.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/prefs/preferences.h"

namespace {

using character_room::CountLines;
using character_room::kNear;
using character_room::ParentName;
using character_room::PlacedLog;
using character_room::Room;

constexpr int kResorted = -1;  // the room's ground sort numbered it directly after the cup

int Lowest(Room& r, const std::string& name) { return r.Character(name)->GetLowesetSortingOrder(); }

void SeatAnn(Room& r) {
  r.DropAt("Ann", {-5, -1});
  r.tw.StepSeconds(0.3f);
  ASSERT_EQ(ParentName(r.Object("Ann")->transform()), "S0");
}

TEST(Character, EveryWayADropFromTheOpenBarEnds) {
  struct Case {
    const char* what;
    std::function<void(Room&)> before;  // or null
    Vec2 releaseAt;
    const char* parent;  // name of the parent, "" for none
    Vec2 endsAt;
    const char* layer;
    int order;  // lowest order in layer, or kResorted
    bool onGround;
    std::vector<std::string> placedEvents;
    int placeSounds;
    const char* pose;
    bool inBar;
  };
  auto seatFullNothingBelow = [](Room& r) {
    SeatAnn(r);
    r.tw.Find("Table")->SetActive(false);
    r.tw.Find("Floor")->SetActive(false);
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"into the seat's free point", nullptr, {-5, -1}, "S0", {-5, -1}, "Default_Layer", 40, false, {"S0"}, 1, "sit",
       false},
      {"falls into the seat below", nullptr, {-5, 2}, "S0", {-5, -1}, "Default_Layer", 40, false, {"S0"}, 1, "sit",
       false},
      {"stays on the floor where released", nullptr, {1, -3.9f}, "", {1, -3.9f}, "Default_Layer", kResorted, true, {},
       0, "stand", false},
      {"falls to the table below", nullptr, {-6.2f, 0.5f}, "", {-6.2f, -2}, "Default_Layer", kResorted, true, {}, 0,
       "stand", false},
      {"into the bed where released", nullptr, {5, 1}, "Bed", {5, 1}, "Default_Layer", 15, false, {}, 0, "stand", false},
      {"falls into the bed below", nullptr, {5, 2.5f}, "Bed", {5, 1}, "Default_Layer", 15, false, {}, 0, "stand", false},
      {"over a full seat, nothing else there: falls to the table below", SeatAnn, {-5, -1}, "", {-5, -2},
       "Default_Layer", kResorted, true, {}, 0, "stand", false},
      // Highest of the ground objects, it keeps its own depth: |360 − (−17)|.
      {"the table and a full seat where released: stands there, counted on ground", SeatAnn, {-5, -1.78f}, "",
       {-5, -1.78f}, "Default_Layer", 377, true, {}, 0, "stand", false},
      {"nothing below: back into the bar, at the free point nearest to it", nullptr, {7.5f, 2}, "P2", {2, -6},
       "Character_Layer", 3, false, {}, 0, "stand", true},
      {"over a full seat with nothing below: back into the bar", seatFullNothingBelow, {-5, -1}, "P0", {-2, -6},
       "Character_Layer", 3, false, {}, 0, "stand", true},
  };
  // clang-format on

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Room r;
    ASSERT_TRUE(r.loaded);
    r.OpenBar();
    if (c.before) c.before(r);
    PlacedLog placed;
    placed.Listen(r.tw.Find("Seat")->GetComponent<PlacingObjectData>());
    r.tw.audio().Clear();

    r.DropAt("Kid", c.releaseAt);
    r.tw.StepSeconds(1.1f);  // every move, fall and scaling is over

    CharacterManager* kid = r.Character("Kid");
    EXPECT_EQ(ParentName(kid->transform()), c.parent);
    EXPECT_NEAR(r.At("Kid").x, c.endsAt.x, kNear);
    EXPECT_NEAR(r.At("Kid").y, c.endsAt.y, kNear);
    EXPECT_EQ(r.RootSprite("Kid")->sortingLayerName, c.layer);
    if (c.order == kResorted) {
      EXPECT_EQ(Lowest(r, "Kid"), r.cup->GetComponent<Interactable>()->GetHighestSortingOrder() + 1);
    } else {
      EXPECT_EQ(Lowest(r, "Kid"), c.order);
    }
    EXPECT_EQ(kid->isOnGround, c.onGround);
    EXPECT_EQ(placed.events, c.placedEvents);
    EXPECT_EQ(r.tw.audio().Count(AudioEvent::OneShot, "sounds/place.wav"), c.placeSounds);
    EXPECT_EQ(r.AnimatorOf("Kid")->currentState(), c.pose);
    EXPECT_EQ(kid->isInCharacterBar, c.inBar);
    // In the room its hands and its own area take objects and its emoji buttons show; in the bar not.
    EXPECT_EQ(kid->arrayOfHands[0]->activeSelf(), !c.inBar);
    EXPECT_EQ(kid->arrayOfHands[1]->activeSelf(), !c.inBar);
    EXPECT_EQ(kid->GetComponent<PlacingObjectData>()->enabled(), !c.inBar);
    EXPECT_FLOAT_EQ(r.Child("Kid", 2)->localScale.x, c.inBar ? 0 : 1);
    EXPECT_FLOAT_EQ(r.Child("Kid", 3)->localScale.x, c.inBar ? 0 : 1);
    if (c.inBar || c.order == 40) {
      EXPECT_EQ(kid->transform()->localScale, Vec3(0.7f, 0.7f, 1));  // its own scale
    }
  }
}

TEST(Character, ASeatedCharacterSitsAtOnceButTakesTheSeatsOrderOnlyWhenItArrives) {
  Room r;
  ASSERT_TRUE(r.loaded);
  r.OpenBar();
  PlacedLog placed;
  placed.Listen(r.tw.Find("Seat")->GetComponent<PlacingObjectData>());
  r.DropAt("Kid", {-4.8f, -0.9f});
  EXPECT_EQ(r.AnimatorOf("Kid")->currentState(), "sit");
  EXPECT_EQ(r.RootSprite("Kid")->sortingLayerName, "Drag_Layer");
  EXPECT_TRUE(placed.events.empty());
  EXPECT_EQ(CountLines(r.tw.log(), "Object is dragged inside an area"), 1);
  r.tw.StepSeconds(0.25f);
  EXPECT_NEAR(r.At("Kid").x, -5, 1e-4f);
  EXPECT_NEAR(r.At("Kid").y, -1, 1e-4f);
  EXPECT_EQ(placed.events, std::vector<std::string>{"S0"});
  EXPECT_EQ(r.RootSprite("Kid")->sortingLayerName, "Default_Layer");
  EXPECT_EQ(Lowest(r, "Kid"), 40);
  EXPECT_EQ(r.Character("Kid")->lastInteractedWithObject.Get(), r.tw.Find("Seat"));
}

// On a 960 px high screen a character standing at y −2.05 gets |480 − (−20)| = 500; it is the
// highest object on ground (the cup is held by Bob), so the room's renumbering keeps that and
// numbers the lower ones after it.
TEST(Character, TheDepthRuleOnA960PixelScreen) {
  Room r(960);
  ASSERT_TRUE(r.loaded);
  r.DropAt("Cup", {3.6f, -3.8f});  // into Bob's right hand
  r.tw.StepSeconds(0.3f);
  ASSERT_EQ(ParentName(r.cup->transform()), "P0");
  r.OpenBar();
  r.DropAt("Kid", {-5.5f, -2.05f});
  EXPECT_TRUE(r.Character("Kid")->isOnGround);
  EXPECT_NEAR(r.At("Kid").y, -2.05f, 0.02f);
  EXPECT_EQ(Lowest(r, "Kid"), 500);
  // The lower characters are numbered after it (Dan first: at equal heights the room's list order).
  EXPECT_EQ(std::min(Lowest(r, "Bob"), Lowest(r, "Dan")), r.Character("Kid")->GetHighestSortingOrder() + 1);
}

// The room's renumbering by height would decide between two characters at one spot by their
// heights to the pixel; without it, the depth rule draws the one put there last above the other.
TEST(Character, OfTwoCharactersAtOneSpotTheOneDroppedLastIsDrawnAbove) {
  Room r;
  ASSERT_TRUE(r.loaded);
  r.tw.Find("Main Camera")->GetComponent<SortOrderManager>()->arrayOfInteractableObjects.clear();
  r.OpenBar();
  r.DropAt("Kid", {0.5f, -3.9f});
  EXPECT_EQ(Lowest(r, "Kid"), 399);
  const Vec3 spot = r.At("Kid");
  r.DropAt("Ann", {spot.x, spot.y});
  ASSERT_NEAR(r.At("Ann").x, spot.x, 0.05f);
  EXPECT_EQ(Lowest(r, "Ann"), 399 + r.Character("Kid")->GetHighestSortingOrder());
  EXPECT_GT(Lowest(r, "Ann"), r.Character("Kid")->GetHighestSortingOrder());

  r.DropAt("Dan", {spot.x + 0.5f, spot.y});  // beside them, not on their spot: only its height counts
  EXPECT_EQ(Lowest(r, "Dan"), 399);
}

TEST(Character, FromTheRoomWithNoPlaceItIsResolvedOnceMoreFromWhereItWasTakenNeverMore) {
  struct Case {
    const char* what;
    bool floor;
    int heres;  // "Here" lines: one per way back
    bool onGround;
  };
  const Case cases[] = {
      {"the floor where it was taken keeps it", true, 1, true},
      {"with no floor the retry fails too: it stays where it was taken", false, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Room r;
    ASSERT_TRUE(r.loaded);
    const Vec3 from = r.At("Bob");
    r.tw.Find("Floor")->SetActive(c.floor);
    r.DropAt("Bob", {7.5f, 2});
    r.tw.StepSeconds(0.7f);
    CharacterManager* bob = r.Character("Bob");
    EXPECT_EQ(CountLines(r.tw.log(), "Here"), c.heres);
    EXPECT_EQ(bob->transform()->parent(), nullptr);
    EXPECT_NEAR(r.At("Bob").x, from.x, kNear);
    EXPECT_NEAR(r.At("Bob").y, from.y, kNear);
    EXPECT_EQ(bob->isOnGround, c.onGround);
    EXPECT_FALSE(bob->stopRecursion);
    EXPECT_FALSE(bob->isInCharacterBar);
    // Left standing in the room, drawn by its height, never over everything on the drag layer.
    EXPECT_EQ(r.RootSprite("Bob")->sortingLayerName, "Default_Layer");
  }
}

TEST(Character, ThatMayNotChangeItsAnimationEveryDropLooksOnlyForGround) {
  struct Case {
    const char* what;
    Vec2 releaseAt;
    Vec2 endsAt;
    int heres;
  };
  const Case cases[] = {
      {"over the seat it falls to the table below", {-5, -1}, {-5, -2}, 0},
      {"with no ground below at all it goes back where it was taken", {7.5f, 2}, {3, -4}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Room r;
    ASSERT_TRUE(r.loaded);
    r.Character("Bob")->isAllowToChangeAnimation = false;
    r.DropAt("Bob", c.releaseAt);
    r.tw.StepSeconds(0.7f);
    EXPECT_EQ(r.Object("Bob")->transform()->parent(), nullptr);
    EXPECT_NEAR(r.At("Bob").x, c.endsAt.x, kNear);
    EXPECT_NEAR(r.At("Bob").y, c.endsAt.y, kNear);
    EXPECT_TRUE(r.Character("Bob")->isOnGround);
    EXPECT_EQ(CountLines(r.tw.log(), "Here"), c.heres);
    EXPECT_EQ(CountLines(r.tw.log(), "Object is dragged inside an area"), 0);
  }
}

TEST(Character, SentToTheBarItsHeldThingsGoHome) {
  Room r;
  ASSERT_TRUE(r.loaded);
  CharacterManager* bob = r.Character("Bob");
  r.DropAt("Cup", {3.6f, -3.8f});    // into Bob's right hand
  EXPECT_FALSE(bob->isAllowToDrag);  // while the cup moves into the hand
  r.tw.StepSeconds(0.3f);
  EXPECT_TRUE(bob->isAllowToDrag);
  ASSERT_EQ(ParentName(r.cup->transform()), "P0");

  bob->CallMethod("GotoCharacterBar");
  EXPECT_EQ(ParentName(bob->transform()), "P2");  // the free point nearest to it
  EXPECT_EQ(bob->transform()->localPosition, Vec3{});
  EXPECT_EQ(bob->transform()->localScale, Vec3(0.7f, 0.7f, 1));
  EXPECT_TRUE(bob->isInCharacterBar);
  EXPECT_FALSE(bob->isOnGround);
  EXPECT_EQ(r.RootSprite("Bob")->sortingLayerName, "Character_Layer");
  EXPECT_EQ(Lowest(r, "Bob"), 3);
  EXPECT_EQ(r.cup->transform()->parent(), nullptr);
  EXPECT_NEAR(r.cup->transform()->position().x, -4, 1e-4f);
  EXPECT_NEAR(r.cup->transform()->position().y, -1.85f, 1e-4f);
}

TEST(Character, DressesSwitchByTheirPicturesAndAreRememberedPantsByThemselves) {
  Room r;
  ASSERT_TRUE(r.loaded);
  CharacterManager* kid = r.Character("Kid");
  EXPECT_EQ(kid->currentDressNumber, 1);  // both dresses are shown: the last counts
  EXPECT_EQ(kid->currentPantNumber, 0);
  auto dress = [&](int i) { return kid->arrayOfDress[i]->GetComponent<SpriteRenderer>(); };

  MethodArg one;
  one.kind = MethodArgKind::Int;
  one.intValue = 0;
  kid->CallMethod("ChangeMyDressTo", one);
  EXPECT_FALSE(kid->defaultDress->activeSelf());
  EXPECT_TRUE(dress(0)->enabled());
  EXPECT_FALSE(dress(1)->enabled());
  EXPECT_TRUE(kid->arrayOfDress[1]->activeSelf());  // switched by its picture, still active
  EXPECT_EQ(r.tw.prefs().GetInt(pref_keys::DressChanged("Kid")), 1);
  EXPECT_EQ(r.tw.prefs().GetInt(pref_keys::DressIndex("Kid")), 0);

  kid->ChangeMyDressTo(5);  // no such dress: it keeps what it wears
  EXPECT_TRUE(dress(0)->enabled());
  EXPECT_EQ(r.tw.prefs().GetInt(pref_keys::DressIndex("Kid")), 0);

  kid->ChangeMyPantTo(1);
  EXPECT_FALSE(kid->arrayOfPants[0]->activeSelf());
  EXPECT_TRUE(kid->arrayOfPants[1]->activeSelf());
  kid->GetActivePantNumber();
  EXPECT_EQ(kid->currentPantNumber, 1);
}

}  // namespace
