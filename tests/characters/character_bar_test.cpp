#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/character_bar_controller.h"
#include "characters/character_room.h"
#include "core/character_bar_link.h"
#include "core/item_mover.h"
#include "platform/ui/image.h"

namespace {

using character_room::CountLines;
using character_room::kNear;
using character_room::ParentName;
using character_room::Room;

// The bar open: camera at y −2, the bar at y −6, its standing points at x −2, 0 and 2.
constexpr float kBarY = -6;

bool Shown(Room& r, const char* arrow) { return r.tw.Find(std::string("Canvas/") + arrow)->activeSelf(); }

std::vector<std::string> OccupantsOf(Room& r, int point) {
  std::vector<std::string> names;
  for (Transform* child : r.Point(point)->children()) names.push_back(child->gameObject()->name);
  return names;
}

TEST(CharacterBar, ARoomStartsWithTheBarClosingThenHidden) {
  Room r(720, nullptr, /*settle=*/false);
  ASSERT_TRUE(r.loaded);
  CharacterBarController* bar = r.Bar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(static_cast<CharacterBarLink*>(bar), CharacterBarLink::instance.get());  // the core's link
  EXPECT_EQ(bar->panelImage(), r.tw.Find("Canvas/PanelButton")->GetComponent<Image>());
  EXPECT_TRUE(bar->gameObject()->activeSelf());
  EXPECT_TRUE(bar->stop);
  EXPECT_TRUE(CameraController::stop);
  EXPECT_FALSE(r.PanelButton()->interactable);
  // Its top edge touches the bottom of the room's background (half height 5).
  EXPECT_NEAR(bar->transform()->position().y, -6, 1e-4f);
  EXPECT_FLOAT_EQ(bar->panelHeight, 2);

  r.tw.StepSeconds(0.85f);
  EXPECT_FALSE(bar->gameObject()->activeSelf());
  EXPECT_FALSE(bar->isCharacterPanelOpen);
  EXPECT_TRUE(bar->stop);
  EXPECT_FALSE(CameraController::stop);
  EXPECT_TRUE(r.PanelButton()->interactable);
  EXPECT_NEAR(r.Object("Kid")->transform()->localScale.x, 0.1f, 1e-4f);
  // Its characters take the bar's scale as their own.
  EXPECT_EQ(r.Character("Kid")->originalScale, Vec3(0.7f, 0.7f, 1));
  EXPECT_EQ(r.Character("Bob")->originalScale, Vec3(1, 1, 1));
}

// A room panned up and down has a background taller than the view; the bar still belongs under the
// view, so that open it is the bottom of the screen, not a strip hanging below it.
TEST(CharacterBar, OverABackgroundTallerThanTheViewTheOpenBarIsTheBottomOfTheScreen) {
  Room r(720, [](std::string& text) {
    const std::string from = R"("scale": [17.8, 10])";
    ASSERT_NE(text.find(from), std::string::npos);
    text.replace(text.find(from), from.size(), R"("scale": [30, 14])");
  });
  ASSERT_TRUE(r.loaded);
  CharacterBarController* bar = r.Bar();
  EXPECT_NEAR(bar->transform()->position().y, -6, 1e-4f) << "just under the view, as in a room as high as it";
  r.OpenBar();
  ASSERT_TRUE(bar->isCharacterPanelOpen);
  const float viewBottom = r.Camera()->position().y - 5;
  EXPECT_NEAR(bar->GetComponent<SpriteRenderer>()->bounds().min.y, viewBottom, 1e-3f);
}

TEST(CharacterBar, OpeningAndClosingTakeAWhileDuringWhichThePanelButtonDoesNothing) {
  Room r;
  ASSERT_TRUE(r.loaded);
  CharacterBarController* bar = r.Bar();
  Transform* button = r.tw.Find("Canvas/PanelButton")->transform();

  r.PressPanelButton();
  r.tw.StepSeconds(0.4f);
  EXPECT_TRUE(bar->gameObject()->activeSelf());
  EXPECT_LT(r.Camera()->position().y, -0.2f);
  EXPECT_GT(r.Camera()->position().y, -1.8f);
  EXPECT_TRUE(bar->stop);
  r.PressPanelButton();  // ignored: the bar keeps opening
  r.tw.StepSeconds(0.5f);
  EXPECT_TRUE(bar->isCharacterPanelOpen);
  EXPECT_FALSE(bar->stop);
  EXPECT_FALSE(CameraController::stop);
  EXPECT_TRUE(r.PanelButton()->interactable);
  EXPECT_NEAR(r.Camera()->position().y, -2, 1e-4f);
  EXPECT_NEAR(bar->transform()->localPosition.y, bar->originalPositionY + 2, 1e-4f);
  EXPECT_NEAR(button->localPosition.y, -200, 1e-3f);
  for (const char* name : {"Kid", "Ann"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(r.Object(name)->transform()->localScale, Vec3(0.7f, 0.7f, 0.7f));
    EXPECT_FLOAT_EQ(r.Child(name, 2)->localScale.x, 0);  // the emoji buttons stay hidden
    EXPECT_FALSE(r.Character(name)->arrayOfHands[0]->activeSelf());
    EXPECT_FALSE(r.Character(name)->GetComponent<PlacingObjectData>()->enabled());
  }

  r.PressPanelButton();
  r.tw.StepSeconds(0.4f);
  EXPECT_TRUE(bar->stop);
  EXPECT_FALSE(r.PanelButton()->interactable);
  EXPECT_FALSE(Shown(r, "LeftArrow"));
  EXPECT_FALSE(Shown(r, "RightArrow"));
  r.PressPanelButton();  // ignored: the bar keeps closing
  r.tw.StepSeconds(0.5f);
  EXPECT_FALSE(bar->gameObject()->activeSelf());
  EXPECT_FALSE(bar->isCharacterPanelOpen);
  EXPECT_NEAR(r.Camera()->position().y, 0, 1e-4f);
  EXPECT_NEAR(bar->transform()->localPosition.y, bar->originalPositionY, 1e-4f);
  EXPECT_NEAR(button->localPosition.y, -300, 1e-3f);
  EXPECT_NEAR(r.Object("Kid")->transform()->localScale.x, 0.1f, 1e-4f);
  EXPECT_TRUE(r.PanelButton()->interactable);
}

TEST(CharacterBar, AScrollStopsAtItsLimitsAndTheArrowsShowWhatLiesBeyond) {
  // The bar is 30 wide, the view 17.78: it scrolls 6.11 either way.
  struct Case {
    const char* what;
    float fromX, toX;
    float endsAt;
    bool left, right;
  };
  const float limit = 15 - 5 * 1280.0f / 720;
  const Case cases[] = {
      {"a short scroll follows the finger", 2.5f, 5.5f, 3, true, true},
      {"past the right limit it stops there", -8, 8, limit, false, true},
      {"past the left limit it stops there", 8, -8, -limit, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Room r;
    ASSERT_TRUE(r.loaded);
    r.OpenBar();
    CharacterBarController* bar = r.Bar();
    EXPECT_NEAR(bar->minimum_CameraX, -limit, 1e-3f);
    EXPECT_NEAR(bar->maximum_CameraX, limit, 1e-3f);
    r.tw.Drag(WorldPoint{c.fromX, kBarY}, WorldPoint{c.toX, kBarY}, 0.3f);
    EXPECT_NEAR(bar->transform()->localPosition.x, c.endsAt, kNear);
    EXPECT_EQ(Shown(r, "LeftArrow"), c.left);
    EXPECT_EQ(Shown(r, "RightArrow"), c.right);
    // The characters stand in the bar and go with it.
    EXPECT_NEAR(r.At("Kid").x, c.endsAt - 2, kNear);
    EXPECT_FALSE(CameraController::stop);
  }
}

TEST(CharacterBar, WithScrollingOffTheBarIsAsWideAsTheViewAndStaysPut) {
  Room r(720, [](std::string& scene) {
    const std::string off = "\"isScrollingOff\": false";
    scene.replace(scene.find(off), off.size(), "\"isScrollingOff\": true");
  });
  ASSERT_TRUE(r.loaded);
  r.OpenBar();
  CharacterBarController* bar = r.Bar();
  EXPECT_FALSE(bar->isScrollingOff);
  EXPECT_NEAR(bar->minimum_CameraX, 0, 1e-4f);
  EXPECT_NEAR(bar->maximum_CameraX, 0, 1e-4f);
  EXPECT_NEAR(bar->myBarRenderer->bounds().size().x, 2 * 5 * 1280.0f / 720, 1e-3f);
  EXPECT_TRUE(Shown(r, "LeftArrow"));
  EXPECT_FALSE(Shown(r, "RightArrow"));
  r.tw.Drag(WorldPoint{-8, kBarY}, WorldPoint{8, kBarY}, 0.3f);
  EXPECT_NEAR(bar->transform()->localPosition.x, 0, 1e-4f);
}

// Bob is carried from the floor over the bar's first point: the occupants step towards the empty
// point and Bob is let go into the room they made. Then Dan is carried over the full bar.
TEST(CharacterBar, ACharacterCarriedOverTheBarMakesRoomAndIsTakenIn) {
  Room r;
  ASSERT_TRUE(r.loaded);
  r.OpenBar();
  const Vec3 bob = r.At("Bob");
  r.tw.FingerDown(WorldPoint{bob.x, bob.y});
  r.tw.StepFrames(2);
  r.tw.FingerMoveTo(WorldPoint{-2, -3});
  r.tw.StepFrames(2);
  EXPECT_EQ(OccupantsOf(r, 0), std::vector<std::string>{"Kid"});  // not over the bar yet
  r.tw.FingerMoveTo(WorldPoint{-2, kBarY});
  r.tw.StepFrames(2);
  EXPECT_TRUE(OccupantsOf(r, 0).empty());
  EXPECT_EQ(OccupantsOf(r, 1), std::vector<std::string>{"Kid"});
  EXPECT_EQ(OccupantsOf(r, 2), std::vector<std::string>{"Ann"});
  r.tw.StepSeconds(0.3f);
  EXPECT_NEAR(r.Object("Kid")->transform()->localPosition.x, 0, 1e-4f);  // slid onto its new point
  r.tw.FingerUp();
  r.tw.StepSeconds(0.3f);
  EXPECT_EQ(OccupantsOf(r, 0), std::vector<std::string>{"Bob"});

  // Every point is taken now: the one nearest to Dan gives its character to point 0, and Dan is
  // let go into the point that left empty.
  const Vec3 dan = r.At("Dan");
  r.tw.FingerDown(WorldPoint{dan.x, dan.y});
  r.tw.StepFrames(2);
  r.tw.FingerMoveTo(WorldPoint{0, -3});
  r.tw.StepFrames(2);
  r.tw.FingerMoveTo(WorldPoint{0, kBarY});
  r.tw.StepFrames(2);
  EXPECT_EQ(OccupantsOf(r, 0), (std::vector<std::string>{"Bob", "Kid"}));
  EXPECT_TRUE(OccupantsOf(r, 1).empty());
  r.tw.FingerUp();
  r.tw.StepSeconds(0.3f);
  EXPECT_EQ(OccupantsOf(r, 1), std::vector<std::string>{"Dan"});
  EXPECT_EQ(OccupantsOf(r, 2), std::vector<std::string>{"Ann"});
}

// A touch the system cancels over the open bar ends as a lift there: the character is taken in.
TEST(CharacterBar, ACharacterWhoseTouchIsCancelledOverTheBarIsTakenIn) {
  Room r;
  ASSERT_TRUE(r.loaded);
  r.OpenBar();
  r.DropAt("Kid", {0, -3.9f});
  r.tw.StepSeconds(0.3f);
  ASSERT_FALSE(r.Character("Kid")->isInCharacterBar);

  r.tw.FingerDown(WorldPoint{0, -3.9f});
  r.tw.StepFrames(2);
  r.tw.FingerMoveTo(WorldPoint{1.8f, kBarY});
  r.tw.StepFrames(2);
  r.tw.FingerCancel();
  r.tw.StepSeconds(0.5f);
  EXPECT_EQ(OccupantsOf(r, 2), std::vector<std::string>{"Kid"});
  EXPECT_TRUE(r.Character("Kid")->isInCharacterBar);
  EXPECT_EQ(r.RootSprite("Kid")->sortingLayerName, "Character_Layer");
  EXPECT_EQ(ItemMover::selectedItem.Get(), nullptr);
}

// Kid, taken from the first point, is carried over the empty last one: Ann, between two empty
// points, stays where she is.
TEST(CharacterBar, CarriedOverAnEmptyPointNobodyMoves) {
  Room r;
  ASSERT_TRUE(r.loaded);
  r.OpenBar();
  r.tw.FingerDown(WorldPoint{-2, kBarY});
  r.tw.StepFrames(2);
  r.tw.FingerMoveTo(WorldPoint{0, -4});
  r.tw.StepFrames(2);
  r.tw.FingerMoveTo(WorldPoint{2, kBarY});
  r.tw.StepFrames(2);
  EXPECT_TRUE(OccupantsOf(r, 0).empty());
  EXPECT_EQ(OccupantsOf(r, 1), std::vector<std::string>{"Ann"});
  r.tw.FingerUp();
  r.tw.StepSeconds(0.3f);
  EXPECT_EQ(OccupantsOf(r, 2), std::vector<std::string>{"Kid"});
  EXPECT_EQ(OccupantsOf(r, 1), std::vector<std::string>{"Ann"});
}

TEST(CharacterBar, ACharacterSentToAFullBarGoesToItsFirstPoint) {
  Room r;
  ASSERT_TRUE(r.loaded);
  r.OpenBar();
  r.DropAt("Bob", {2, kBarY});
  ASSERT_EQ(OccupantsOf(r, 2), std::vector<std::string>{"Bob"});
  r.Character("Dan")->CallMethod("GotoCharacterBar");
  EXPECT_EQ(OccupantsOf(r, 0), (std::vector<std::string>{"Kid", "Dan"}));
  EXPECT_EQ(r.Bar()->FindTheNearestChild_WithoutParent(r.Object("Ann")), 0);
}

// Kid, holding the cup and wearing the glasses, is put back onto the bar: the bar takes it at once,
// no drop resolution follows, and what it held goes home.
TEST(CharacterBar, ACharacterLetGoOverTheBarIsTakenBackAndLetsGoOfWhatItHeld) {
  Room r;
  ASSERT_TRUE(r.loaded);
  r.OpenBar();
  r.DropAt("Kid", {0, -3.9f});
  r.tw.StepSeconds(0.3f);
  r.DropAt("Cup", {-0.6f, -3.7f});  // its left hand
  r.DropAt("Glasses", {0, -3.3f});  // its eyes
  r.tw.StepSeconds(0.3f);
  CharacterManager* kid = r.Character("Kid");
  ASSERT_EQ(ParentName(r.cup->transform()), "P0");
  ASSERT_EQ(r.cup->transform()->parent()->parent()->gameObject()->name, "LeftHand");
  ASSERT_EQ(ParentName(r.glasses->transform()), "P");
  r.tw.log().Clear();

  r.tw.Drag(WorldPoint{0, -3.9f}, WorldPoint{1.8f, kBarY}, 0.3f);
  EXPECT_EQ(ItemMover::selectedItem.Get(), nullptr);  // taken at once: the mover resolves nothing
  r.tw.StepSeconds(0.5f);
  EXPECT_EQ(OccupantsOf(r, 2), std::vector<std::string>{"Kid"});  // the empty point nearest to it
  EXPECT_EQ(kid->transform()->localPosition, Vec3{});
  EXPECT_EQ(kid->transform()->localScale, Vec3(0.7f, 0.7f, 1));
  EXPECT_EQ(r.RootSprite("Kid")->sortingLayerName, "Character_Layer");
  EXPECT_EQ(kid->GetLowesetSortingOrder(), 3);
  EXPECT_EQ(r.AnimatorOf("Kid")->currentState(), "stand");
  EXPECT_TRUE(kid->isInCharacterBar);
  EXPECT_FALSE(kid->isOnGround);
  EXPECT_FLOAT_EQ(r.Child("Kid", 2)->localScale.x, 0);
  EXPECT_FLOAT_EQ(r.Child("Kid", 3)->localScale.x, 0);
  EXPECT_FALSE(kid->arrayOfHands[0]->activeSelf());
  EXPECT_FALSE(kid->arrayOfHands[1]->activeSelf());
  EXPECT_FALSE(kid->GetComponent<PlacingObjectData>()->enabled());
  EXPECT_EQ(CountLines(r.tw.log(), "Object is dragged inside an area"), 0);
  EXPECT_EQ(CountLines(r.tw.log(), "Here"), 0);

  EXPECT_EQ(r.cup->transform()->parent(), nullptr);
  EXPECT_NEAR(r.cup->transform()->position().x, -4, 1e-4f);
  EXPECT_NEAR(r.cup->transform()->position().y, -1.85f, 1e-4f);
  EXPECT_EQ(r.glasses->transform()->parent(), nullptr);
  EXPECT_NEAR(r.glasses->transform()->position().x, 5, 1e-4f);
}

TEST(CharacterBar, ACupLetGoOverTheOpenBarGoesHome) {
  Room r;
  ASSERT_TRUE(r.loaded);
  r.OpenBar();
  r.DropAt("Cup", {4, kBarY});
  r.tw.StepSeconds(0.6f);
  EXPECT_EQ(r.cup->transform()->parent(), nullptr);
  EXPECT_NEAR(r.cup->transform()->position().x, -4, kNear);
  EXPECT_NEAR(r.cup->transform()->position().y, -1.85f, kNear);
  EXPECT_TRUE(r.cup->GetComponent<Interactable>()->isOnGround);
  EXPECT_EQ(r.cup->GetComponent<SpriteRenderer>()->sortingLayerName, "Default_Layer");
  for (int i = 0; i < 3; ++i) {
    for (Transform* occupant : r.Point(i)->children()) EXPECT_NE(occupant->gameObject(), r.cup);
  }
}

// Pressed while a character is carried over the bar, the panel button first lets the bar take it
// in, then closes the bar.
TEST(CharacterBar, ThePanelButtonPressedWhileACharacterIsCarriedOverTheBarTakesItIn) {
  Room r;
  ASSERT_TRUE(r.loaded);
  r.OpenBar();
  const Vec3 bob = r.At("Bob");
  r.tw.FingerDown(WorldPoint{bob.x, bob.y});
  r.tw.StepFrames(2);
  r.tw.FingerMoveTo(WorldPoint{2, kBarY});
  r.tw.StepFrames(2);
  r.Bar()->PanelButtonFunction();
  EXPECT_EQ(OccupantsOf(r, 2), std::vector<std::string>{"Bob"});
  EXPECT_EQ(ItemMover::selectedItem.Get(), nullptr);
  r.tw.FingerUp();
  r.tw.StepSeconds(1);
  EXPECT_FALSE(r.Bar()->gameObject()->activeSelf());
  EXPECT_EQ(OccupantsOf(r, 2), std::vector<std::string>{"Bob"});
  EXPECT_NEAR(r.Object("Bob")->transform()->localScale.x, 0.1f, 1e-4f);
}

}  // namespace
