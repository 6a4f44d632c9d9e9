#include <gtest/gtest.h>

#include <vector>

#include "characters/clothing_room.h"
#include "characters/male_clothes_changing_script.h"
#include "core/camera_controller.h"
#include "platform/audio/recording_audio_backend.h"
#include "support/game_run.h"

namespace {

using clothing_test::kRoom;
using clothing_test::Room;

TEST(MaleClothesChangingScript, ATapShowsTheNextOrThePreviousClothOfTheRow) {
  struct Case {
    const char* what;
    int direction;
    int taps;
    std::vector<int> shown;
  };
  const Case cases[] = {
      {"direction 1: the next", 1, 1, {1}},
      {"direction 1: after the last, the first again", 1, 4, {0}},
      {"direction 0 from the first: the last", 0, 1, {3}},
      {"direction 0: back one at a time", 0, 2, {2}},
      {"any other direction: only the sound", 2, 2, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Room r;
    ASSERT_TRUE(r.loaded);
    ASSERT_EQ(r.ShownShirts(), std::vector<int>{0});
    r.Wardrobe()->direction = c.direction;
    r.tw.audio().Clear();
    for (int i = 0; i < c.taps; ++i) r.TapWardrobe();
    EXPECT_EQ(r.ShownShirts(), c.shown);
    EXPECT_EQ(r.tw.audio().Count(AudioEvent::OneShot, "sounds/tap.wav"), c.taps);
  }
}

TEST(MaleClothesChangingScript, TheCameraStaysStillWhileTheFingerIsOnTheWardrobe) {
  Room r;
  ASSERT_TRUE(r.loaded);
  const Vec3 at = r.At("Wardrobe");
  r.tw.FingerDown(WorldPoint{at.x, at.y});
  r.tw.StepFrames(1);
  EXPECT_TRUE(CameraController::stop);
  r.tw.StepFrames(10);
  EXPECT_TRUE(CameraController::stop);
  r.tw.FingerUp();
  r.tw.StepFrames(1);
  EXPECT_FALSE(CameraController::stop);
  EXPECT_EQ(r.ShownShirts(), std::vector<int>{1});  // one touch, one step
}

TEST(MaleClothesChangingScript, AClothOutOfTheRowKeepsItsPlaceAndIsNeverHiddenWhereItLies) {
  Room r;
  ASSERT_TRUE(r.loaded);
  r.DragTo("Rack/Row/Shirt0", {0, 2});  // onto the shelf
  GameObject* onShelf = r.Find("Shelf/Shirt0");
  ASSERT_NE(onShelf, nullptr);
  r.tw.StepFrames(2);

  const std::vector<std::vector<int>> afterEachTap = {{1}, {2}, {3}, {}, {1}};
  for (const std::vector<int>& shown : afterEachTap) {
    r.TapWardrobe();
    EXPECT_EQ(r.ShownShirts(), shown);
    EXPECT_TRUE(onShelf->activeSelf()) << "the shirt on the shelf stays there, shown";
  }
}

TEST(MaleClothesChangingScript, TheShownClothBelongsToTheRunNotToTheScene) {
  Room r;
  ASSERT_TRUE(r.loaded);
  EXPECT_EQ(MaleClothesChangingScript::startingPointOfEachList, std::vector<int>{0});
  EXPECT_EQ(MaleClothesChangingScript::maxCountOfEachList, std::vector<int>{4});
  r.TapWardrobe();

  // The room again: its wardrobe adds its row, and the first wardrobe's entry is the one that counts.
  ASSERT_TRUE(r.tw.LoadScene(kRoom));
  r.tw.StepFrames(2);
  EXPECT_EQ(MaleClothesChangingScript::startingPointOfEachList, (std::vector<int>{1, 0}));
  EXPECT_EQ(MaleClothesChangingScript::maxCountOfEachList, (std::vector<int>{4, 4}));

  // A new run of the program starts with nothing shown yet: a tap then only plays its sound.
  StartNewRun();
  EXPECT_TRUE(MaleClothesChangingScript::startingPointOfEachList.empty());
  EXPECT_TRUE(MaleClothesChangingScript::maxCountOfEachList.empty());
  r.tw.audio().Clear();
  r.TapWardrobe();
  EXPECT_EQ(r.ShownShirts(), std::vector<int>{0});
  EXPECT_EQ(r.tw.audio().Count(AudioEvent::OneShot, "sounds/tap.wav"), 1);
}

// The index that counts belongs to the run, but the room opened again shows its own first cloth:
// a tap shows one cloth of the row, never that one and another.
TEST(MaleClothesChangingScript, AfterTheRoomOpensAgainATapStillShowsOneCloth) {
  Room r;
  ASSERT_TRUE(r.loaded);
  r.TapWardrobe();
  r.TapWardrobe();
  ASSERT_EQ(r.ShownShirts(), std::vector<int>{2});
  ASSERT_TRUE(r.tw.LoadScene(kRoom));
  r.tw.StepFrames(2);
  ASSERT_EQ(r.ShownShirts(), std::vector<int>{0});  // as the room is built
  r.TapWardrobe();
  EXPECT_EQ(r.ShownShirts(), std::vector<int>{3});  // the run's index moved on from 2
}

}  // namespace
