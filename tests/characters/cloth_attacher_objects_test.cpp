/*
 * Plays a finger dragging clothes around a fixture room and checks where each one ends up, what it
 * looks like and what else changes with it. Each test, or each row of a table, builds its own
 * Room, which starts a new run, so no dress, preference or wardrobe position leaks in from an
 * earlier one. DragTo returns with the drop resolved but with a fall or shrink possibly still
 * under way, so the tests step time further before checking final positions. Two tests skip the
 * finger and call methods by name or directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/character_manager.h"
#include "characters/cloth_attacher_objects.h"
#include "characters/clothing_room.h"
#include "core/placing_object_data.h"
#include "core/pref_keys.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/prefs/preferences.h"
#include "platform/render/sprite_renderer.h"

namespace {

using clothing_test::CountLines;
using clothing_test::kNear;
using clothing_test::PathOf;
using clothing_test::Room;

// The dress a character shows now: −1 for its default dress (none chosen).
int DressShown(Room& r, const std::string& character, int dresses) {
  // The default dress is judged by its object being active, the numbered ones by their renderer
  // being enabled, so an active default ends the search before any renderer is looked at.
  if (r.Find(character + "/Default")->activeSelf()) return -1;
  int shown = -1;
  for (int i = 0; i < dresses; ++i) {
    if (r.Find(character + "/Dress" + std::to_string(i))->GetComponent<SpriteRenderer>()->enabled()) {
      // No expected value is −2, so an overlap fails the comparison. With Dress0 and Dress1 both
      // enabled, shown is 0 when i reaches 1, and −2 comes back instead of either number.
      if (shown != -1) return -2;  // two at once: never right
      shown = i;
    }
  }
  return shown;
}

// Keeps the full path of each placed point, because areas here share point names: P0 alone could
// be the Trash's, the Hanger's or the Hook's. The event is given this object's address, so the log
// must stay where it is while the room is stepped.
struct PlacedLog {
  void Listen(PlacingObjectData* area) { area->OnObjectPlaced.Add(this, &PlacedLog::Placed); }
  void Placed(Transform* point) { events.push_back(PathOf(point)); }
  std::vector<std::string> events;
};

TEST(ClothAttacherObjects, WhereALetGoClothEndsUp) {
  struct Case {
    const char* what;
    const char* cloth;
    Vec2 releaseAt;
    const char* parent;  // "" for top-level
    Vec3 endsAt;
    int order;
    const char* logLine;  // written once by the drop, or null
    int boyDress;         // −1: still his default dress
    int girlDress;
    std::vector<int> shirtsShown;  // on the rack afterwards
  };
  // Both are starting places as well as expected ones: a cloth sent home must return exactly here,
  // whatever the release point was.
  const Vec3 rack{-5.5f, 1.5f, 0};
  const Vec3 skirtHome{3, 3.5f, 0};
  // An empty shirtsShown means Shirt0 has left Rack/Row, since only active shirts under that row
  // count; the wardrobe has not moved on. Dressing the boy with Shirt0 gives {1}, while a shirt
  // merely sent home leaves {0}. A fall onto the shelf keeps the release x and changes only y,
  // from (0.5, 3.5) to (0.5, 2), but a point pulls the cloth to itself: released at x 5, it hangs
  // at 5.3.
  const std::vector<Case> cases = {
      {"a male cloth on the boy dresses him, goes home and the wardrobe shows the next", "Rack/Row/Shirt0",
       {1, -2.5f}, "Rack/Row", rack, 5, "Boy Character Character", 0, -1, {1}},
      {"a male cloth on the girl: she is passed over and the hanger at her side takes it", "Rack/Row/Shirt0",
       {5, -2.5f}, "Hanger/P0", {5.3f, -2.5f, 0}, 14, "Girl Character Character", -1, -1, {}},
      {"a female cloth on the girl dresses her; the wardrobe stays", "Skirt", {4.5f, -2.5f}, "", skirtHome, 5,
       "Girl Character Character", -1, 1, {0}},
      {"a female cloth on the boy: not his, and the floor below sends it home", "Skirt", {1, -2.5f}, "", skirtHome,
       5, "Ground Hit There", -1, -1, {0}},
      {"into an area without points", "Rack/Row/Shirt0", {0, 2}, "Shelf", {0, 2, 0}, 10,
       "Object is dragged inside an area", -1, -1, {}},
      {"falls into the area without points below", "Rack/Row/Shirt0", {0.5f, 3.5f}, "Shelf", {0.5f, 2, 0}, 10,
       "We raycasted and get an area with points or nor..", -1, -1, {}},
      {"falls past the rug into the free point below", "Rack/Row/Shirt0", {-2, 1.5f}, "Hook/P0", {-2, -1.2f, 0},
       12, "We raycasted and get an area with points or nor..", -1, -1, {}},
      {"the last thing under it is no wearer, area or ground: home, the hook below never tried",
       "Rack/Row/Shirt0", {-2, 0.5f}, "Rack/Row", rack, 5, "Reset From Area", -1, -1, {0}},
      {"on the floor: home", "Rack/Row/Shirt0", {-3.5f, -4.2f}, "Rack/Row", rack, 5, "Ground Hit Here", -1, -1,
       {0}},
      {"nothing under it or below: home", "Rack/Row/Shirt0", {8, 3.5f}, "Rack/Row", rack, 5, nullptr, -1, -1, {0}},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Room r;
    ASSERT_TRUE(r.loaded);
    ClothAttacherObjects* cloth = r.Cloth(c.cloth);
    // Parent and slot are read before the drag, because a drop can give the cloth another parent.
    // For the skirt, which is top-level, the home path is empty and the slot is its place among
    // the top-level objects.
    const std::string home = PathOf(cloth->transform()->parent());
    const int slot = cloth->transform()->GetSiblingIndex();
    // Dropping the lines written while the room opened lets the count of 1 below speak for this
    // drop alone.
    r.tw.log().Clear();
    r.DragTo(c.cloth, c.releaseAt);
    r.tw.StepSeconds(0.7f);  // every move and fall is over

    Transform* t = cloth->transform();
    EXPECT_EQ(PathOf(t->parent()), c.parent);
    EXPECT_NEAR(t->position().x, c.endsAt.x, kNear);
    EXPECT_NEAR(t->position().y, c.endsAt.y, kNear);
    // The slot is compared only when the cloth is back under its first parent; on a shelf or hook
    // its index says nothing about home.
    if (PathOf(t->parent()) == home) {
      EXPECT_EQ(t->GetSiblingIndex(), slot) << "back in its own slot";
    }
    EXPECT_EQ(t->localScale, Vec3(1, 1, 1));
    const SpriteRenderer* sprite = cloth->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sprite->sortingLayerName, "Default_Layer");
    EXPECT_EQ(sprite->sortingOrder, c.order);
    // A null entry only skips the check; it does not claim that the drop wrote nothing.
    if (c.logLine) {
      EXPECT_EQ(CountLines(r.tw.log(), c.logLine), 1) << c.logLine;
    }
    EXPECT_EQ(DressShown(r, "Boy", 4), c.boyDress);
    EXPECT_EQ(DressShown(r, "Girl", 2), c.girlDress);
    EXPECT_EQ(r.ShownShirts(), c.shirtsShown);
    // Whatever the outcome, the cloth must be free to be picked up again.
    EXPECT_TRUE(cloth->isAllowToDrag);
  }
}

// A line reads collider name, collider tag, wearer's tag. The hanger's line shows that the search
// went on past the girl, who did not take the male cloth.
TEST(ClothAttacherObjects, EveryColliderUnderTheClothIsLoggedWithItsTagAndTheWearersTag) {
  Room r;
  ASSERT_TRUE(r.loaded);
  r.tw.log().Clear();
  r.DragTo("Rack/Row/Shirt0", {5, -2.5f});  // the girl, then the hanger
  EXPECT_EQ(CountLines(r.tw.log(), "Girl Character Character"), 1);
  EXPECT_EQ(CountLines(r.tw.log(), "Hanger Untagged Character"), 1);
  EXPECT_EQ(CountLines(r.tw.log(), "Shirt0 maleDress Character"), 0) << "the cloth does not lie under itself";
}

TEST(ClothAttacherObjects, DressingAMaleWithClothTwoShowsDressTwoRemembersItAndMovesTheWardrobeOn) {
  Room r;
  ASSERT_TRUE(r.loaded);
  // Shirt 0 shows at the start of a run, so two taps bring up shirt 2.
  r.TapWardrobe();
  r.TapWardrobe();
  ASSERT_EQ(r.ShownShirts(), std::vector<int>{2});

  r.DragTo("Rack/Row/Shirt2", {1, -2.5f});
  // Back in its slot in the same frame as the drop, not on the boy.
  Transform* shirt = r.Find("Rack/Row/Shirt2")->transform();
  EXPECT_EQ(shirt->GetSiblingIndex(), 2);
  EXPECT_EQ(shirt->localScale, Vec3(1, 1, 1));
  EXPECT_NEAR(shirt->position().x, -5.5f, 1e-4f);
  EXPECT_NEAR(shirt->position().y, 1.5f, 1e-4f);
  EXPECT_EQ(DressShown(r, "Boy", 4), 2);
  EXPECT_EQ(r.Character("Boy")->currentDressNumber, 2);
  // Two preferences keyed by the character's name change together: a flag that reads 1 once a
  // dress is chosen, and the index of that dress.
  EXPECT_EQ(r.tw.prefs().GetInt(pref_keys::DressChanged("Boy")), 1);
  EXPECT_EQ(r.tw.prefs().GetInt(pref_keys::DressIndex("Boy")), 2);
  // The log is never cleared in this test, so a count of 1 also means that neither opening the
  // room nor the two taps wrote this line.
  EXPECT_EQ(CountLines(r.tw.log(), "Wardrobe"), 1);  // the wardrobe told to move on
  EXPECT_EQ(r.ShownShirts(), std::vector<int>{3});

  // From the last shirt the wardrobe wraps round to the first.
  r.DragTo("Rack/Row/Shirt3", {1, -2.5f});
  EXPECT_EQ(DressShown(r, "Boy", 4), 3);
  EXPECT_EQ(r.tw.prefs().GetInt(pref_keys::DressIndex("Boy")), 3);
  EXPECT_EQ(r.ShownShirts(), std::vector<int>{0});
  // The position is read through the class, not an instance, so it outlives a single wardrobe;
  // this is why a Room has to begin with a new run.
  EXPECT_EQ(MaleClothesChangingScript::startingPointOfEachList.front(), 0);
}

TEST(ClothAttacherObjects, AClothInAnAreaThatSwallowsShrinksAwayAndReappearsInItsSlot) {
  Room r;
  ASSERT_TRUE(r.loaded);
  PlacedLog placed;
  // Listening starts before the drag, so the event cannot be missed; the recorded list is compared
  // at the end to show it came exactly once.
  placed.Listen(r.Find("Trash")->GetComponent<PlacingObjectData>());
  r.tw.audio().Clear();
  ClothAttacherObjects* shirt = r.Cloth("Rack/Row/Shirt0");
  r.DragTo("Rack/Row/Shirt0", {6, 1});
  EXPECT_EQ(PathOf(shirt->transform()->parent()), "Trash/P0");
  EXPECT_EQ(r.tw.audio().Count(AudioEvent::OneShot, "sounds/place.wav"), 1);

  r.tw.StepSeconds(0.1f);
  // Strictly between the two bounds means the shrink is gradual: the cloth neither vanishes at
  // once nor waits at full size.
  const float midway = shirt->transform()->localScale.x;
  EXPECT_GT(midway, 0.0f);
  EXPECT_LT(midway, 0.9f);

  r.tw.StepSeconds(0.3f);
  EXPECT_EQ(PathOf(shirt->transform()->parent()), "Rack/Row");
  EXPECT_EQ(shirt->transform()->GetSiblingIndex(), 0);
  EXPECT_EQ(shirt->transform()->localScale, Vec3(1, 1, 1));
  // The tolerance is far tighter than kNear because the cloth returns to its stored place, not to
  // a pixel the finger touched.
  EXPECT_NEAR(shirt->transform()->position().x, -5.5f, 1e-4f);
  EXPECT_NEAR(shirt->transform()->position().y, 1.5f, 1e-4f);
  EXPECT_EQ(shirt->GetComponent<SpriteRenderer>()->sortingLayerName, "Default_Layer");
  EXPECT_EQ(shirt->GetComponent<SpriteRenderer>()->sortingOrder, 5);
  EXPECT_EQ(r.Find("Trash/P0")->transform()->childCount(), 0) << "the trash can swallow the next one";
  EXPECT_EQ(placed.events, std::vector<std::string>{"Trash/P0"});
  EXPECT_EQ(r.ShownShirts(), std::vector<int>{0});
}

TEST(ClothAttacherObjects, AClothTakenOutOfAnAreaAndLetGoOnNothingGoesBackToItsSlot) {
  Room r;
  ASSERT_TRUE(r.loaded);
  r.DragTo("Rack/Row/Shirt0", {0, 2});
  ASSERT_NE(r.Find("Shelf/Shirt0"), nullptr);
  r.tw.StepFrames(2);
  // The same spot as in the table's "nothing under it or below" row, but this time the drag starts
  // from the shelf. Home must still be the rack slot, not the last place the cloth lay.
  r.DragTo("Shelf/Shirt0", {8, 3.5f});
  GameObject* shirt = r.Find("Rack/Row/Shirt0");
  ASSERT_NE(shirt, nullptr);
  EXPECT_EQ(shirt->transform()->GetSiblingIndex(), 0);
  EXPECT_EQ(shirt->GetComponent<SpriteRenderer>()->sortingOrder, 5) << "its own order again, not the shelf's";
  EXPECT_EQ(r.ShownShirts(), std::vector<int>{0});
}

TEST(ClothAttacherObjects, GoToGroundFallsOntoTheNearestGroundOrWithNoneGoesHome) {
  struct Case {
    const char* what;
    bool floorThere;
    Vec3 endsAt;
    const char* parent;
  };
  const Case cases[] = {
      {"the floor is the nearest ground", true, {3, -4.5f, 0}, ""},
      {"no ground in the room: home", false, {3, 3.5f, 0}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Room r;
    ASSERT_TRUE(r.loaded);
    // With the floor switched off the room has no ground left, which forces the way home.
    r.Find("Floor")->SetActive(c.floorThere);
    ClothAttacherObjects* skirt = r.Cloth("Skirt");
    // x is already the skirt's home x, so y alone tells the outcomes apart: −4.5 on the floor, 3.5
    // at home.
    skirt->transform()->SetPosition({3, 0, 0});
    // Half size makes the reset visible: going home must bring the scale back to 1.
    skirt->transform()->localScale = {0.5f, 0.5f, 1};
    EXPECT_TRUE(skirt->CallMethod("GoToGround"));
    r.tw.StepSeconds(0.2f);
    if (c.floorThere) {
      EXPECT_LT(skirt->transform()->position().y, -0.1f);  // under way, 0.5 s
      EXPECT_GT(skirt->transform()->position().y, -4.4f);
    }
    r.tw.StepSeconds(0.5f);
    EXPECT_NEAR(skirt->transform()->position().x, c.endsAt.x, 1e-4f);
    EXPECT_NEAR(skirt->transform()->position().y, c.endsAt.y, 1e-4f);
    EXPECT_EQ(PathOf(skirt->transform()->parent()), c.parent);
    // On the floor it takes the depth of its height on the screen (360 − 10 × y on a 720 px screen).
    if (c.floorThere) {
      EXPECT_EQ(skirt->GetComponent<SpriteRenderer>()->sortingOrder, 360 + 45);
    } else {
      EXPECT_EQ(skirt->transform()->localScale, Vec3(1, 1, 1));
    }
  }
}

TEST(ClothAttacherObjects, ItsLooksChangeAndTheColliderFollowsThem) {
  Room r;
  ASSERT_TRUE(r.loaded);
  ClothAttacherObjects* skirt = r.Cloth("Skirt");
  SpriteRenderer* sprite = skirt->GetComponent<SpriteRenderer>();
  BoxCollider2D* box = skirt->GetComponent<BoxCollider2D>();

  // Folded, dress number 1: the skirt's folded look, 0.6 × 0.3.
  EXPECT_TRUE(skirt->CallMethod("DressSprite"));
  EXPECT_EQ(sprite->sprite.path(), "sprites/skirt_folded.svg");
  EXPECT_NEAR(box->size.x, 0.6f, 1e-4f);
  EXPECT_NEAR(box->size.y, 0.3f, 1e-4f);

  // Unfolded again by the start dress's look: the folded look it shows names the unfolded one.
  GameObject* startDress = r.Find("Girl/Dress1");
  // The start dress is given the folded look at index 1. The reset searches the folded looks for
  // it and takes the unfolded look at the same index, so the two arrays must stay in the same
  // order.
  startDress->GetComponent<SpriteRenderer>()->sprite = skirt->arrayOfFoldedTextures[1];
  r.tw.log().Clear();
  // Called by name, the method gets the start dress as a path string; the direct call further down
  // passes the object itself.
  EXPECT_TRUE(skirt->CallMethod("resetDressSprite", MethodArg{MethodArgKind::String, 0, 0, "Girl/Dress1"}));
  EXPECT_EQ(sprite->sprite.path(), "sprites/skirt_unfolded.svg");
  EXPECT_NEAR(box->size.x, 0.9f, 1e-4f);
  EXPECT_NEAR(box->size.y, 1.1f, 1e-4f);
  // Index 0 does not match and index 1 does, so each number is logged once and the search stops
  // there.
  EXPECT_EQ(CountLines(r.tw.log(), "0"), 1);  // each look compared is logged, up to the match
  EXPECT_EQ(CountLines(r.tw.log(), "1"), 1);

  // A look of its own wins over the start dress's.
  skirt->currentDressSprite = skirt->arrayOfUnfoldedTextures[0];
  skirt->resetDressSprite(startDress);
  EXPECT_EQ(sprite->sprite.path(), "sprites/shirt_unfolded.svg");
  EXPECT_NEAR(box->size.x, 1.2f, 1e-4f);

  // Pants: only a look of its own changes anything.
  skirt->resetPantSprite();
  EXPECT_EQ(sprite->sprite.path(), "sprites/shirt_unfolded.svg");
  skirt->currentPantSprite = skirt->arrayOfFoldedTextures[0];
  skirt->resetPantSprite();
  EXPECT_EQ(sprite->sprite.path(), "sprites/shirt_folded.svg");
  EXPECT_NEAR(box->size.x, 0.8f, 1e-4f);
  EXPECT_NEAR(box->size.y, 0.4f, 1e-4f);
}

}  // namespace
