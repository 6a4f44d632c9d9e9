// The four characters and their props as the rooms will have them: their real templates
// (scenes/templates/characters/, scenes/templates/props/) in a lounge on the shipped assets
// (tests/data/content/characters_room.json), played with the finger. What is checked is what the
// content decides: that the parts are where the code looks for them, that the places and sizes fit
// (seats, hands, mouths, eyes, the bar), and that the pictures stay whole where they end up.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/game_registry.h"
#include "characters/character_bar_controller.h"
#include "characters/character_manager.h"
#include "characters/is_glass_check.h"
#include "core/interactable.h"
#include "core/placing_object_data.h"
#include "core/pref_keys.h"
#include "platform/animation/animator.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/prefs/preferences.h"
#include "platform/render/bounds_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/test_world.h"
#include "platform/ui/rect_transform.h"
#include "support/game_run.h"

namespace {

constexpr const char* kRoomFile = PLAYHOUSE_TEST_DATA "/content/characters_room.json";
constexpr const char* kNames[] = {"Girl", "Boy", "Grandmother", "Toddler"};
constexpr float kNear = 0.03f;        // world units: the finger lands on whole pixels
constexpr float kFloorY = -3.6f;      // where things stand that fall to the floor
constexpr float kBarPickUpY = -4.6f;  // carried straight up out of the open bar to here first

std::string ParentName(const GameObject* o) {
  const Transform* parent = o->transform()->parent();
  return parent ? parent->gameObject()->name : "";
}

Vec2 At(const GameObject* o) {
  const Vec3 p = o->transform()->position();
  return {p.x, p.y};
}

// What is drawn of an object now: its active, enabled sprites.
Bounds2D DrawnBounds(GameObject* o) {
  std::vector<SpriteRenderer*> sprites;
  o->GetComponentsInChildren(sprites, false);
  bool any = false;
  Bounds2D all;
  for (SpriteRenderer* s : sprites) {
    if (!s->enabled() || !s->sprite) continue;
    const Bounds2D b = s->bounds();
    if (!any) {
      all = b;
      any = true;
    } else {
      all.Encapsulate(b.min);
      all.Encapsulate(b.max);
    }
  }
  return all;
}

bool Inside(const Bounds2D& inner, const Bounds2D& outer) {
  return outer.Contains(inner.min) && outer.Contains(inner.max);
}

// The lowest and highest order among what is drawn of an object (hidden parts keep whatever order
// they had when they were last shown).
int DrawnOrder(GameObject* o, bool highest) {
  std::vector<SpriteRenderer*> sprites;
  o->GetComponentsInChildren(sprites, false);
  int best = highest ? INT_MIN : INT_MAX;
  for (SpriteRenderer* s : sprites)
    if (s->enabled()) best = highest ? std::max(best, s->sortingOrder) : std::min(best, s->sortingOrder);
  return best;
}
int Lowest(GameObject* o) { return DrawnOrder(o, false); }
int Highest(GameObject* o) { return DrawnOrder(o, true); }

class Lounge {
 public:
  Lounge() {
    StartNewRun();
    TestWorldOptions o;
    o.registerComponents = &RegisterGameComponents;
    tw = std::make_unique<TestWorld>(o);
    loaded = tw->LoadScene(kRoomFile);
    EXPECT_TRUE(loaded) << tw->loadErrors();
    if (!loaded) return;
    for (int i = 0; i < 4; ++i)
      characters[kNames[i]] = tw->Find("Main Camera/Character Bar/P" + std::to_string(i) + "/" + kNames[i]);
    tw->StepFrames(2);
    tw->StepSeconds(1);  // the bar closes, as every room starts
  }
  ~Lounge() {
    tw.reset();
    StartNewRun();
  }

  GameObject* Character(const std::string& name) { return characters.at(name); }
  CharacterManager* Manager(const std::string& name) { return Character(name)->GetComponent<CharacterManager>(); }
  // A part of a character wherever it stands ("Body/Head/MouthArea").
  GameObject* Part(const std::string& name, const std::string& path) {
    Transform* t = Character(name)->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  }
  std::string Pose(const std::string& name) { return Character(name)->GetComponent<Animator>()->currentState(); }
  Vec2 PointOf(const std::string& path) { return At(tw->Find(path)); }

  void OpenBar() {
    const Rect r = tw->Find("Canvas/Character Button")->GetComponent<RectTransform>()->screenRect();
    tw->Tap(ScreenPoint{r.x + r.width / 2, r.y + r.height / 2});
    tw->StepSeconds(1);
  }
  // The finger takes `o` where it stands and lets go of it at `to` (out of the bar straight up
  // first, so the others in the bar stay where they are); returns once the drop is resolved.
  void Carry(GameObject* o, Vec2 to) {
    const Vec2 from = At(o);
    tw->FingerDown(WorldPoint{from.x, from.y});
    tw->StepFrames(2);
    if (from.y < kBarPickUpY) {
      tw->FingerMoveTo(WorldPoint{from.x, kBarPickUpY});
      tw->StepFrames(2);
    }
    tw->FingerMoveTo(WorldPoint{to.x, to.y});
    tw->StepFrames(2);
    tw->FingerUp();
    tw->StepSeconds(0.1f);
  }
  // Out of the open bar onto the floor at x, as the first step of most tests.
  void StandOnFloor(const std::string& name, float x) {
    Carry(Character(name), {x, -3.7f});
    tw->StepSeconds(0.3f);
  }

  std::unique_ptr<TestWorld> tw;
  bool loaded = false;
  std::map<std::string, GameObject*> characters;
};

// The life of a drop, end to end, with the girl: out of the open bar onto the sofa, from there onto
// the floor, a cookie into her hand, and back onto the bar.
TEST(CharactersRoom, TheGirlGoesFromTheBarToTheSofaToTheFloorAndBack) {
  Lounge r;
  ASSERT_TRUE(r.loaded);
  r.OpenBar();
  GameObject* girl = r.Character("Girl");
  CharacterManager* manager = r.Manager("Girl");
  r.tw->audio().Clear();

  const Vec2 seat = r.PointOf("Sofa/Seat 1");
  r.Carry(girl, seat);
  // Seated at once, still carried over everything while she moves onto the seat.
  EXPECT_EQ(r.Pose("Girl"), "sitting");
  EXPECT_EQ(girl->transform()->GetChild(0)->gameObject()->GetComponent<SpriteRenderer>()->sortingLayerName,
            "Drag_Layer");
  EXPECT_EQ(r.tw->audio().Count(AudioEvent::OneShot, "sounds/rooms/playground/place_wood.wav"), 1);
  r.tw->StepSeconds(0.25f);
  EXPECT_EQ(ParentName(girl), "Seat 1");
  EXPECT_NEAR(At(girl).x, seat.x, 1e-4f);
  EXPECT_NEAR(At(girl).y, seat.y, 1e-4f);
  EXPECT_EQ(manager->GetLowesetSortingOrder(), 380);  // the sofa's order on "Default_Layer"
  for (SpriteRenderer* s :
       std::vector<SpriteRenderer*>{girl->transform()->GetChild(0)->gameObject()->GetComponent<SpriteRenderer>(),
                                    r.Part("Girl", "Body/Head/Eyes")->GetComponent<SpriteRenderer>()})
    EXPECT_EQ(s->sortingLayerName, "Default_Layer");
  EXPECT_EQ(girl->transform()->localScale, Vec3(1, 1, 1));
  EXPECT_FALSE(manager->isInCharacterBar);
  EXPECT_TRUE(r.Part("Girl", "Body/LeftArm_3/LeftHand")->activeSelf());
  EXPECT_FLOAT_EQ(girl->transform()->GetChild(2)->localScale.x, 1);  // her emoji buttons show
  // The seated pose: her hips just above the seat.
  EXPECT_NEAR(At(r.Part("Girl", "Body")).y, seat.y + 0.12f, 1e-3f);

  // Onto the floor: she stands where she is let go, up again, drawn by her height.
  r.Carry(girl, {-3, -3.7f});
  r.tw->StepSeconds(0.3f);
  EXPECT_EQ(ParentName(girl), "");
  EXPECT_NEAR(At(girl).x, -3, kNear);
  EXPECT_NEAR(At(girl).y, -3.7f, kNear);
  EXPECT_TRUE(manager->isOnGround);
  EXPECT_EQ(r.Pose("Girl"), "standing");
  EXPECT_NEAR(At(r.Part("Girl", "Body")).y, -3.7f + 1.05f, 0.02f);
  // Lower on the screen than everything on the table, she is drawn in front of all of it.
  for (const char* prop : {"Cup", "Cone ", "glass", "Cookie"})
    EXPECT_GT(Lowest(girl), Highest(r.tw->Find(prop))) << prop;
  // The boy let go lower still is drawn in front of her.
  r.Carry(r.Character("Boy"), {-4.5f, -4.2f});
  r.tw->StepSeconds(0.3f);
  EXPECT_GT(Lowest(r.Character("Boy")), Highest(girl));

  // A cookie into her right hand.
  GameObject* cookie = r.tw->Find("Cookie");
  const Vec2 cookieHome = At(cookie);
  r.Carry(cookie, At(r.Part("Girl", "Body/RightArm_3/RightHand")));
  r.tw->StepSeconds(0.3f);
  ASSERT_EQ(cookie->transform()->parent(), r.Part("Girl", "Body/RightArm_3/RightHand/Point")->transform());
  // Held, it is drawn with her, in front of the hand that holds it.
  const SpriteRenderer* hand = r.Part("Girl", "Body/RightArm_3/RightHand")->GetComponent<SpriteRenderer>();
  const SpriteRenderer* held = cookie->GetComponent<SpriteRenderer>();
  ASSERT_NE(hand, nullptr);
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->sortingLayerName, hand->sortingLayerName);
  EXPECT_GT(held->sortingOrder, hand->sortingOrder);

  // Back onto the bar, near the point she came from: into it, at the bar's size and layer,
  // standing, and the cookie goes home.
  r.Carry(girl, {-5.4f, -7.2f});
  r.tw->StepSeconds(0.3f);
  EXPECT_EQ(ParentName(girl), "P0");
  EXPECT_EQ(girl->transform()->localPosition, Vec3(0, 0, 0));
  EXPECT_EQ(girl->transform()->localScale, Vec3(0.7f, 0.7f, 1));
  EXPECT_EQ(girl->transform()->GetChild(1)->gameObject()->GetComponent<SpriteRenderer>()->sortingLayerName,
            "Character_Layer");
  EXPECT_EQ(manager->GetLowesetSortingOrder(), 10);  // its first order
  EXPECT_EQ(r.Pose("Girl"), "standing");
  EXPECT_TRUE(manager->isInCharacterBar);
  EXPECT_FALSE(r.Part("Girl", "Body/RightArm_3/RightHand")->activeSelf());
  EXPECT_EQ(cookie->transform()->parent(), nullptr);
  EXPECT_NEAR(At(cookie).x, cookieHome.x, 1e-3f);
  EXPECT_NEAR(At(cookie).y, cookieHome.y, 1e-3f);
}

// Every character: whole inside the open bar; standing on the floor with its shoes on it, its
// parts in their depth order after the room's ground sort; seated on the sofa with its feet above
// the floor line and its hips on the seat; lying on the bed; and its collider covering what is
// drawn wherever it is.
TEST(CharactersRoom, EveryCharacterFitsTheBarTheFloorTheSofaAndTheBed) {
  for (const char* name : kNames) {
    SCOPED_TRACE(name);
    Lounge r;
    ASSERT_TRUE(r.loaded);
    r.OpenBar();
    GameObject* who = r.Character(name);
    const Bounds2D bar = r.tw->Find("Main Camera/Character Bar")->GetComponent<SpriteRenderer>()->bounds();
    EXPECT_TRUE(Inside(DrawnBounds(who), bar));
    auto collider = [&] { return who->GetComponent<Collider2D>()->bounds(); };

    r.StandOnFloor(name, -3);
    EXPECT_EQ(ParentName(who), "");
    // The shoes on the floor: the legs' picture ends at the feet.
    const Bounds2D legs = r.Part(name, "Body/Legs")->GetComponent<SpriteRenderer>()->bounds();
    EXPECT_NEAR(legs.min.y, At(who).y, 0.06f);
    EXPECT_TRUE(Inside(DrawnBounds(who), collider()));
    // The room's ground sort has renumbered its sprites one by one in hierarchy order (no two share
    // an order any more); the parts keep their depth: the shadow under the legs, the clothes over the
    // torso and under the arms, the eyelids on top. Only the torso's hem goes under the legs.
    std::vector<SpriteRenderer*> sprites;
    who->GetComponentsInChildren(sprites, false);
    std::set<int> orders;
    for (SpriteRenderer* s : sprites) orders.insert(s->sortingOrder);
    EXPECT_EQ(orders.size(), sprites.size());
    auto order = [&](const char* part) { return r.Part(name, part)->GetComponent<SpriteRenderer>()->sortingOrder; };
    const char* backToFront[] = {"Shadow",
                                 "Body/Legs",
                                 "Body/Pants/Pants 1",
                                 "Body/Dress/Default",
                                 "Body/LeftArm_3",
                                 "Body/LeftArm_3/LeftHand",
                                 "Body/RightArm_3",
                                 "Body/Head",
                                 "Body/Head/Eyes",
                                 "Body/Head/Eyelids",
                                 "Body/Head/MouthArea/Mouth Closed"};
    for (size_t i = 1; i < std::size(backToFront); ++i)
      EXPECT_GT(order(backToFront[i]), order(backToFront[i - 1])) << backToFront[i];
    EXPECT_GT(order("Body"), order("Shadow"));
    EXPECT_LT(order("Body"), order("Body/Dress/Default"));

    const Vec2 seat = r.PointOf("Sofa/Seat 2");
    r.Carry(who, seat);
    r.tw->StepSeconds(0.5f);
    EXPECT_EQ(ParentName(who), "Seat 2");
    EXPECT_EQ(r.Pose(name), "sitting");
    const Bounds2D seated = DrawnBounds(who);
    EXPECT_GT(seated.min.y, kFloorY);  // the feet hang above the floor line
    EXPECT_TRUE(Inside(seated, collider()));

    const Vec2 pillow = r.PointOf("Bed/Pillow");
    r.Carry(who, pillow);
    r.tw->StepSeconds(0.5f);
    EXPECT_EQ(ParentName(who), "Pillow");
    EXPECT_EQ(r.Pose(name), "lying");
    // Lying on the bed's top (the legs, across, just above it), within the bed's length.
    const Bounds2D lyingLegs = r.Part(name, "Body/Legs")->GetComponent<SpriteRenderer>()->bounds();
    EXPECT_NEAR(lyingLegs.min.y, pillow.y, 0.1f);
    const Bounds2D lying = DrawnBounds(who);
    const Bounds2D bed = r.tw->Find("Bed/Mattress")->GetComponent<SpriteRenderer>()->bounds();
    EXPECT_GT(lying.min.x, bed.min.x - 0.2f);
    EXPECT_LT(lying.max.x, bed.max.x + 0.2f);
  }
}

// Each drink and a solid food given to the girl's mouth: the mouth opens for it and closes after;
// the drinks are emptied (each its own way) and go back where they started, the cookie is eaten.
TEST(CharactersRoom, TheGirlsMouthTakesTheCupTheIceCreamTheGlassAndACookie) {
  struct Case {
    const char* prop;
    bool drink;
  };
  for (const Case& c : {Case{"Cup", true}, Case{"Cone ", true}, Case{"glass", true}, Case{"Cookie", false}}) {
    SCOPED_TRACE(c.prop);
    Lounge r;
    ASSERT_TRUE(r.loaded);
    r.OpenBar();
    r.StandOnFloor("Girl", -3);
    GameObject* food = r.tw->Find(c.prop);
    const Vec2 home = At(food);
    GameObject* open = r.Part("Girl", "Body/Head/MouthArea/Mouth Open");
    GameObject* closed = r.Part("Girl", "Body/Head/MouthArea/Mouth Closed");

    r.tw->audio().Clear();
    r.Carry(food, At(r.Part("Girl", "Body/Head/MouthArea")));
    r.tw->StepSeconds(0.25f);  // into the mouth's point
    EXPECT_EQ(ParentName(food), "Point");
    EXPECT_TRUE(open->activeSelf());
    EXPECT_FALSE(closed->activeSelf());
    r.tw->StepSeconds(1.1f);  // eaten or drunk
    EXPECT_FALSE(open->activeSelf());
    EXPECT_TRUE(closed->activeSelf());
    // Heard: a drink gulped down, food munched.
    const char* heard = c.drink ? "sounds/characters/shared/gulp.wav" : "sounds/characters/shared/munch.wav";
    const char* silent = c.drink ? "sounds/characters/shared/munch.wav" : "sounds/characters/shared/gulp.wav";
    EXPECT_EQ(r.tw->audio().Count(AudioEvent::OneShot, heard) + r.tw->audio().Count(AudioEvent::Play, heard), 1);
    EXPECT_EQ(r.tw->audio().Count(AudioEvent::OneShot, silent) + r.tw->audio().Count(AudioEvent::Play, silent), 0);
    if (!c.drink) {
      EXPECT_FALSE(food->activeSelf());
      EXPECT_EQ(food->transform()->parent(), nullptr);
      continue;
    }
    EXPECT_FALSE(food->GetComponent<IsGlassCheck>()->isCheckGlass);  // empty now
    EXPECT_TRUE(food->activeSelf());
    EXPECT_EQ(food->transform()->parent(), nullptr);
    EXPECT_NEAR(At(food).x, home.x, 1e-3f);
    EXPECT_NEAR(At(food).y, home.y, 1e-3f);
    auto drawnSize = [&](const char* child) {
      return food->transform()->Find(child)->gameObject()->GetComponent<SpriteRenderer>()->size;
    };
    if (std::string(c.prop) == "Cup") {
      EXPECT_FLOAT_EQ(food->transform()->Find("Drink")->localScale.y, 0);
    } else if (std::string(c.prop) == "Cone ") {
      for (const char* scoop : {"Scoop 1", "Scoop 2"}) EXPECT_EQ(drawnSize(scoop), Vec2(0.8f, 0)) << scoop;
      EXPECT_TRUE(food->transform()->Find("ice cream (1)")->gameObject()->GetComponent<SpriteRenderer>()->enabled());
    } else {
      EXPECT_FLOAT_EQ(food->transform()->Find("Content")->localScale.x, 0);
      EXPECT_FLOAT_EQ(drawnSize("Fill Full").y, 0);
      EXPECT_EQ(food->transform()->Find("Front")->gameObject()->GetComponent<SpriteRenderer>()->sprite.path(),
                "sprites/props/glass/front.svg");
    }
  }
}

// The dress fits the girl, the grandmother and the toddler, the t-shirt the boy and the toddler:
// let go on one of them, it puts on that character's dress 2 and is back on the shelf at once; on
// anyone else it changes nothing and goes back all the same.
TEST(CharactersRoom, AClothDressesOnlyTheCharactersOfItsKind) {
  struct Case {
    const char* cloth;
    const char* character;
    bool dressed;
  };
  const Case cases[] = {
      {"Dress", "Girl", true},    {"Dress", "Grandmother", true},    {"Dress", "Toddler", true},
      {"Dress", "Boy", false},    {"T-shirt", "Boy", true},          {"T-shirt", "Toddler", true},
      {"T-shirt", "Girl", false}, {"T-shirt", "Grandmother", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cloth) + " on the " + c.character);
    Lounge r;
    ASSERT_TRUE(r.loaded);
    r.OpenBar();
    r.StandOnFloor(c.character, -3);
    GameObject* cloth = r.tw->Find(std::string("Clothes Shelf/") + c.cloth);
    const Vec2 home = At(cloth);

    r.Carry(cloth, At(r.Character(c.character)) + Vec2{0, 1.5f});  // over the chest
    EXPECT_EQ(ParentName(cloth), "Clothes Shelf");
    EXPECT_NEAR(At(cloth).x, home.x, 1e-4f);
    EXPECT_NEAR(At(cloth).y, home.y, 1e-4f);
    EXPECT_EQ(cloth->transform()->localScale, Vec3(1, 1, 1));
    EXPECT_EQ(r.Part(c.character, "Body/Dress/Dress 2")->GetComponent<SpriteRenderer>()->enabled(), c.dressed);
    EXPECT_EQ(r.Part(c.character, "Body/Dress/Default")->activeSelf(), !c.dressed);
    EXPECT_EQ(r.tw->prefs().GetInt(pref_keys::DressChanged(c.character)), c.dressed ? 1 : 0);
    EXPECT_EQ(r.tw->prefs().GetInt(pref_keys::DressIndex(c.character)), c.dressed ? 1 : 0);
  }
}

// Glasses onto the eyes, the hat onto the head; with the girl back in the bar both go back to the
// shelf they came from.
TEST(CharactersRoom, GlassesAndAHatSitOnTheFaceAndGoBackToTheShelfWithTheBar) {
  Lounge r;
  ASSERT_TRUE(r.loaded);
  r.OpenBar();
  r.StandOnFloor("Girl", -3);
  GameObject* glasses = r.tw->Find("Hat Shelf/Point 1/Glasses");
  GameObject* hat = r.tw->Find("Hat Shelf/Point 2/Hat");
  const Vec2 glassesHome = At(glasses);
  const Vec2 hatHome = At(hat);

  r.Carry(glasses, At(r.Part("Girl", "Body/Head/EyeArea")));
  r.Carry(hat, At(r.Part("Girl", "Body/Head/HeadArea")));
  r.tw->StepSeconds(1.5f);  // longer than loose glasses would take to drift away
  EXPECT_EQ(glasses->transform()->parent(), r.Part("Girl", "Body/Head/EyeArea/Point")->transform());
  EXPECT_EQ(hat->transform()->parent(), r.Part("Girl", "Body/Head/HeadArea/Point")->transform());
  // Where the art puts them: the glasses' middle between her eyes, the hat's brim on her head.
  const Vec2 eyes = At(r.Part("Girl", "Body/Head/Eyes"));
  EXPECT_NEAR(At(glasses).x, eyes.x, 0.02f);
  EXPECT_NEAR(At(glasses).y, eyes.y, 0.02f);
  EXPECT_NEAR(At(hat).x, At(r.Part("Girl", "Body/Head")).x, 0.02f);
  // Worn, they are drawn with her, over her eyes and her hair.
  const SpriteRenderer* eyelids = r.Part("Girl", "Body/Head/Eyelids")->GetComponent<SpriteRenderer>();
  const SpriteRenderer* head = r.Part("Girl", "Body/Head")->GetComponent<SpriteRenderer>();
  for (const GameObject* worn : {glasses, hat}) {
    const SpriteRenderer* sprite = worn->GetComponent<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr) << worn->name;
    EXPECT_EQ(sprite->sortingLayerName, head->sortingLayerName) << worn->name;
    EXPECT_GT(sprite->sortingOrder, eyelids->sortingOrder) << worn->name;
  }

  r.Carry(r.Character("Girl"), {-5.4f, -7.2f});
  r.tw->StepSeconds(1.5f);
  EXPECT_EQ(ParentName(r.Character("Girl")), "P0");
  EXPECT_EQ(ParentName(glasses), "Point 1");
  EXPECT_EQ(ParentName(hat), "Point 2");
  EXPECT_NEAR(At(glasses).x, glassesHome.x, 1e-3f);
  EXPECT_NEAR(At(glasses).y, glassesHome.y, 1e-3f);
  EXPECT_NEAR(At(hat).x, hatHome.x, 1e-3f);
  EXPECT_NEAR(At(hat).y, hatHome.y, 1e-3f);
}

}  // namespace
