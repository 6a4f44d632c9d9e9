// Coins going into a coin box or a vending machine, the box's lid place, and the jar that follows
// its lid, played with a finger in a small room (tests/data/props/jars) with real contacts.

#include <gtest/gtest.h>

#include <string>

#include "core/layer_names.h"
#include "jars_fixture.h"
#include "platform/object/scene.h"
#include "platform/prefs/preferences.h"
#include "platform/render/sprite_renderer.h"
#include "platform/world/world.h"
#include "props/jar_lid_handler.h"
#include "shell/game_manager.h"
#include "support/allocation_counter.h"

namespace {

using jars_test::kCoinSound;
using jars_test::kLidOnSound;
using jars_test::kLidSlideSeconds;
using jars_test::kNear;
using jars_test::PathOf;

constexpr Vec3 kOverOpening{2, -0.85f, 0};  // the opening at (2, −1.1), and 0.25 above it
constexpr float kGameSpeed = 0.5f;          // GameManager::gameSpeed, the length of each coin tween

class Coins : public jars_test::Room {
 public:
  // The opening is open, as after a tap on the lid.
  void OpenBox() {
    Begin();
    TakeLidOff();
    ASSERT_TRUE(ColliderOn("Box/Opening"));
  }
  // Dropped onto the opening and left to jump in (or go home).
  void IntoBox(const std::string& coin) {
    DropOntoOpening(coin);
    tw->StepSeconds(2 * kGameSpeed + 0.1f);
  }
  int SlotsHolding() {
    int held = 0;
    for (Transform* slot : Find("Box/Coins")->transform()->children()) held += slot->childCount();
    return held;
  }
};

TEST_F(Coins, FromAboveACoinLeavesTheFingerStopsOverTheOpeningAndJumpsIntoTheFirstFreeSlot) {
  OpenBox();
  GameObject* coin = Find("Coin B");
  Press("Coin B");
  SlideTo({2, 0.5f}, 20);
  const int frames = SlideTo({2, -0.85f}, 30, true);
  ASSERT_LT(frames, 30) << "the box never took the coin";
  EXPECT_FALSE(coin->GetComponent<Interactable>()->isAllowToDrag);
  EXPECT_GT(coin->transform()->position().y, -1.1f + 0.2f) << "met the opening from above";
  // The finger goes on down; the coin no longer follows it.
  SlideTo({2, -2}, 10);
  Lift();
  EXPECT_GT(coin->transform()->position().y, -1);

  tw->StepSeconds(kGameSpeed - 0.25f);
  EXPECT_EQ(coin->transform()->parent(), nullptr) << "still on its way over the opening";
  tw->StepSeconds(0.25f);
  EXPECT_EQ(coin->GetComponent<SpriteRenderer>()->sortingLayerName, sorting_layers::DefaultLayer);
  EXPECT_EQ(coin->GetComponent<SpriteRenderer>()->sortingOrder, 6) << "just in front of the box's back (5)";

  tw->StepSeconds(kGameSpeed);
  EXPECT_EQ(PathOf(coin->transform()->parent()), "Box/Coins/Slot1") << "Slot0 holds Coin A";
  EXPECT_EQ(coin->transform()->localPosition, Vec3(0, 0, 0));
  EXPECT_TRUE(coin->GetComponent<Interactable>()->isAllowToDrag);
  EXPECT_EQ(SlotsHolding(), 2);

  // In the box it is drawn by the box, not by its height with what stands on the ground.
  tw->Drag(WorldPoint{-5, -0.95f}, WorldPoint{-3, -3.5f}, 0.3f);  // Coin C down to the floor
  tw->StepSeconds(0.1f + 0.5f + 0.1f);                            // the fall, then the ground sort
  ASSERT_TRUE(Item("Coin C").isOnGround);
  EXPECT_FALSE(coin->GetComponent<Interactable>()->isOnGround);
  EXPECT_EQ(coin->GetComponent<SpriteRenderer>()->sortingOrder, 6);

  // Draggable again: the finger takes it back out of its slot.
  Press("Box/Coins/Slot1/Coin B");
  SlideTo({-3, 0}, 10);
  EXPECT_TRUE(ItemMover::selectedItem.Get() == coin);
  Lift();
}

TEST_F(Coins, ACoinPushedUpAgainstTheOpeningFromBelowStaysInTheFinger) {
  OpenBox();
  GameObject* coin = Find("Coin B");
  Press("Coin B");
  SlideTo({3.5f, -3}, 20);  // round the box, beneath it
  SlideTo({2, -3}, 10);
  SlideTo({2, -1.3f}, 20);  // up against the opening (2, −1.1) from below
  EXPECT_TRUE(ItemMover::selectedItem.Get() == coin);
  EXPECT_NEAR(coin->transform()->position().x, 2, kNear);
  EXPECT_NEAR(coin->transform()->position().y, -1.3f, kNear);
  SlideTo({2, -1.15f}, 5);  // still touching, higher
  EXPECT_TRUE(ItemMover::selectedItem.Get() == coin);
  Lift();
  tw->StepSeconds(1);
  EXPECT_EQ(coin->transform()->parent(), nullptr);
  EXPECT_EQ(SlotsHolding(), 1);
}

// Only the coin the finger carries goes in: one falling past the opening while the finger carries
// something else leaves that in the finger and falls on.
TEST_F(Coins, ACoinFallingOntoTheOpeningWhileAnotherIsCarriedIsNotTaken) {
  OpenBox();
  GameObject* falling = Find("Coin B");
  Press("Coin B");
  SlideTo({2, 4}, 20);  // high above the opening, touching nothing
  Lift();
  tw->StepFrames(3);  // the mover's release: the coin begins its fall to the floor
  ASSERT_EQ(ItemMover::selectedItem.Get(), nullptr);
  ASSERT_GT(falling->transform()->position().y, 3);

  GameObject* carried = Find("Coin C");
  Press("Coin C");
  SlideTo({-5, 0}, 30);  // while the other falls through the opening
  EXPECT_TRUE(ItemMover::selectedItem.Get() == carried);
  EXPECT_NEAR(carried->transform()->position().y, 0, kNear);
  Lift();
  tw->StepSeconds(1);
  EXPECT_EQ(falling->transform()->parent(), nullptr);
  EXPECT_NEAR(falling->transform()->position().y, -4.5f, 1e-4f) << "on the floor";
  EXPECT_EQ(SlotsHolding(), 1);
}

// Every slot taken: the coin goes home, draggable, instead of hanging over the opening for good.
TEST_F(Coins, WithEverySlotTakenTheCoinGoesHomeAndCanBeDraggedAgain) {
  OpenBox();
  IntoBox("Coin B");
  IntoBox("Coin C");
  ASSERT_EQ(SlotsHolding(), 3);
  GameObject* coin = Find("Coin D");
  const Vec3 home = coin->transform()->position();

  DropOntoOpening("Coin D");
  tw->StepSeconds(kGameSpeed - 0.1f);
  EXPECT_FALSE(coin->GetComponent<Interactable>()->isAllowToDrag);
  EXPECT_LT(Vec3::Distance(coin->transform()->position(), kOverOpening), 0.1f);
  tw->StepSeconds(0.2f);
  EXPECT_EQ(coin->transform()->parent(), nullptr);
  EXPECT_EQ(coin->transform()->position(), home);
  EXPECT_TRUE(coin->GetComponent<Interactable>()->isAllowToDrag);
  EXPECT_EQ(SlotsHolding(), 3);

  Press("Coin D");
  SlideTo({-3, 0}, 10);
  EXPECT_TRUE(ItemMover::selectedItem.Get() == coin);
  Lift();
}

TEST_F(Coins, AVendingMachineTakesTheCoinBehindItsMaskAndItsItemsMayBeTapped) {
  Begin();
  GameObject* coin = Find("Coin B");
  Press("Coin B");
  SlideTo({4, 1}, 20);
  const int frames = SlideTo({6.45f, -1.2f}, 30, true);  // the coin slot at (6.6, −1.2), 0.3 wide
  ASSERT_LT(frames, 30) << "the machine never took the coin";
  Lift();
  EXPECT_FALSE(ColliderOn("Machine/Coin Slot"));
  EXPECT_FALSE(Find("Arrow")->activeSelf());
  EXPECT_FALSE(coin->GetComponent<Interactable>()->isAllowToDrag);
  EXPECT_FALSE(ColliderOn("Machine/Items/Juice Button"));

  tw->StepSeconds(kGameSpeed);
  EXPECT_EQ(PathOf(coin->transform()->parent()), "Machine/Inside");
  EXPECT_EQ(coin->GetComponent<SpriteRenderer>()->maskInteraction, SpriteMaskInteraction::VisibleOutsideMask);
  EXPECT_TRUE(coin->activeSelf());
  EXPECT_EQ(Sounds(kCoinSound), 0);

  tw->StepSeconds(kGameSpeed);
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_LT(Vec3::Distance(coin->transform()->position(), Vec3(6.2f, -1.5f, 0)), 1e-4f);
  EXPECT_EQ(Sounds(kCoinSound), 1);
  EXPECT_TRUE(ColliderOn("Machine/Items/Juice Button"));
  EXPECT_TRUE(ColliderOn("Machine/Items/Snack Button"));
  // The machine listed first only shares its slot's name: it took nothing and stays as it was.
  EXPECT_FALSE(ColliderOn("Machine 2/Items/Juice Button"));
  EXPECT_TRUE(ColliderOn("Machine 2/Coin Slot"));

  // The slot stays shut: the next coin touches nothing there and stays in the finger.
  GameObject* next = Find("Coin C");
  Press("Coin C");
  SlideTo({4, 1}, 20);
  SlideTo({6.6f, -1.2f}, 30, true);
  EXPECT_TRUE(ItemMover::selectedItem.Get() == next);
  Lift();
  tw->StepSeconds(1);
  EXPECT_TRUE(next->activeSelf());
  EXPECT_FALSE(ColliderOn("Machine/Coin Slot"));
  EXPECT_EQ(Sounds(kCoinSound), 1);
}

// The coin box from closed to open and closed again: the lid tapped off, a coin put in, a lid put
// back on the lid place. The lid a tap takes off is never carried (the item mover taps it), so the
// room's second lid closes the box.
TEST_F(Coins, TheBoxOpensByATapOnItsLidAndClosesWhenALidIsPutOnItsLidPlace) {
  Begin();
  // Closed: its coin held, its opening shut.
  EXPECT_FALSE(GameManager::lidOff);
  EXPECT_FALSE(Draggable("Box/Coins/Slot0/Coin A"));
  EXPECT_FALSE(ColliderOn("Box/Opening"));
  Press("Coin C");
  SlideTo({2, 0.5f}, 20);
  EXPECT_EQ(SlideTo(Vec2(kOverOpening.x, kOverOpening.y), 30, true), 30) << "taken by a closed box";
  EXPECT_TRUE(Carried("Coin C"));
  Lift();
  tw->StepSeconds(1);
  EXPECT_EQ(SlotsHolding(), 1);

  TapOn(jars_test::kLid);
  tw->StepSeconds(kLidSlideSeconds);
  // Open.
  EXPECT_TRUE(GameManager::lidOff);
  EXPECT_TRUE(Draggable("Box/Coins/Slot0/Coin A"));
  EXPECT_TRUE(ColliderOn("Box/Opening"));

  IntoBox("Coin B");
  EXPECT_TRUE(Draggable("Box/Coins/Slot1/Coin B"));

  const Vec3 lid = At("Spare Lid");
  tw->Drag(WorldPoint{lid.x, lid.y}, WorldPoint{2, -0.9f}, 0.3f);
  tw->StepSeconds(0.05f + 0.25f + 0.1f);  // the mover's release, then the move into the lid place
  // Closed again.
  EXPECT_EQ(PathOf(Find("Box/LidPlace/P0/Spare Lid")->transform()->parent()), "Box/LidPlace/P0");
  EXPECT_FALSE(GameManager::lidOff);
  EXPECT_FALSE(Draggable("Box/LidPlace/P0/Spare Lid"));
  EXPECT_EQ(Sounds(kLidOnSound), 1);
  EXPECT_FALSE(Draggable("Box/Coins/Slot0/Coin A"));
  EXPECT_FALSE(Draggable("Box/Coins/Slot1/Coin B"));
  EXPECT_FALSE(ColliderOn("Box/Opening"));

  // The lid the tap took off lies loose: a tap on it now neither moves it nor opens the box.
  GameObject* loose = Find("Lid");
  const Vec3 lies = loose->transform()->position();
  TapOn("Lid");
  tw->StepSeconds(kLidSlideSeconds);
  EXPECT_EQ(loose->transform()->position(), lies);
  EXPECT_FALSE(GameManager::lidOff);
  EXPECT_FALSE(Draggable("Box/Coins/Slot0/Coin A"));
  EXPECT_FALSE(ColliderOn("Box/Opening"));

  // And the box takes no coin.
  Press("Coin D");
  SlideTo({2, 0.5f}, 20);
  EXPECT_EQ(SlideTo(Vec2(kOverOpening.x, kOverOpening.y), 30, true), 30) << "taken by a closed box";
  Lift();
  tw->StepSeconds(1);
  EXPECT_EQ(SlotsHolding(), 2);
}

class Jar : public jars_test::Room {
 public:
  bool ColliderOnInside() { return ColliderOn("Jar/Inside"); }
  bool CandyFree() { return Draggable("Jar/Inside/Candy"); }
  int Saved() { return tw->prefs().GetInt("Jar"); }
  bool SeenOff() { return Find("Jar")->GetComponent<JarLidHandler>()->stop; }
};

TEST_F(Jar, OnItsFirstFrameItReadsWhatWasSavedUnlessItsLidSaysOtherwise) {
  ASSERT_EQ(tw->world().activeScene().name(), jars_test::kRoom);
  struct Case {
    const char* name;
    int room, jar;   // saved under the room's name and under the jar's
    bool paused;     // the game paused from the start: only the first frame's reading shows
    bool lidInSlot;  // the lid as the room was built; false: taken out before the first frame
    bool wantFree;   // its inside and what is in it
    int wantSaved;
    bool wantSeenOff;
  };
  const Case cases[] = {
      {"a room never left open: closed, whatever the jar says", 0, 1, true, true, false, 1, false},
      {"the room left open, this jar closed", 1, 0, true, true, false, 0, false},
      {"the room left open, this jar open", 1, 1, true, true, true, 1, false},
      {"another value under the room's name: as the room was built", 2, 0, true, true, true, 0, false},
      {"saved open, but the lid lies on it: closed in the first frame", 1, 1, false, true, false, 0, false},
      {"saved closed, but the lid slot is empty: open in the first frame", 1, 0, false, false, true, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    tw->prefs().SetInt(jars_test::kRoom, c.room);
    tw->prefs().SetInt("Jar", c.jar);
    GameManager::gamePaused = c.paused;
    if (!c.lidInSlot) Find(jars_test::kJarLid)->transform()->SetParent(nullptr, true);
    Begin();
    EXPECT_EQ(ColliderOnInside(), c.wantFree);
    EXPECT_EQ(CandyFree(), c.wantFree);
    EXPECT_EQ(Saved(), c.wantSaved);
    EXPECT_EQ(SeenOff(), c.wantSeenOff);
  }
}

TEST_F(Jar, ItFollowsItsLidOnlyWhileTheGameIsNotPaused) {
  Begin();
  EXPECT_FALSE(CandyFree());
  EXPECT_FALSE(ColliderOnInside());
  EXPECT_EQ(Saved(), 0);

  GameManager::gamePaused = true;
  GameObject* lid = Find(jars_test::kJarLid);
  TapOn(jars_test::kJarLid);
  tw->StepSeconds(kLidSlideSeconds);
  ASSERT_EQ(lid->transform()->parent(), nullptr) << "the lid came off";
  EXPECT_FALSE(CandyFree());
  EXPECT_EQ(Saved(), 0);
  EXPECT_FALSE(SeenOff());

  GameManager::gamePaused = false;
  tw->StepFrames(1);
  EXPECT_TRUE(CandyFree());
  EXPECT_TRUE(ColliderOnInside());
  EXPECT_EQ(Saved(), 1);
  EXPECT_TRUE(SeenOff());

  GameObject* candy = Find("Jar/Inside/Candy");
  Press("Jar/Inside/Candy");
  SlideTo({0, 0}, 10);
  EXPECT_TRUE(ItemMover::selectedItem.Get() == candy);
  Lift();
}

// The jar looks at its lid every frame: once warm, following it allocates nothing, lid on or off.
TEST_F(Jar, FollowingItsLidAllocatesNothingOnceWarm) {
  Begin();
  tw->StepFrames(10);
  {
    CountAllocations count;
    tw->StepFrames(30);
    EXPECT_EQ(count.count(), 0u) << "lid on";
  }
  TapOn(jars_test::kJarLid);
  tw->StepSeconds(kLidSlideSeconds);
  ASSERT_TRUE(SeenOff());
  {
    CountAllocations count;
    tw->StepFrames(30);
    EXPECT_EQ(count.count(), 0u) << "lid off";
  }
}

}  // namespace
