// A character's emoji menu, played with the finger in the fixture room: the emoji button opens the
// menu in 0.5 s with the room blocked, the choices put their faces on the character, the close button
// closes it in 1 s with the room blocked; one menu at a time in the room.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/emoji_photo_room.h"
#include "characters/character_manager.h"
#include "core/camera_controller.h"
#include "core/interactable.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/render/sprite_renderer.h"
#include "shell/game_manager.h"

namespace {

using emoji_photo::Room;

constexpr const char* kOpenSound = "sounds/pick.wav";
constexpr const char* kCloseSound = "sounds/place.wav";

std::string Choice(const std::string& who, int i) { return who + "/Emoji_Handler/Choice " + std::to_string(i); }
std::string Face(const std::string& who, int i) { return who + "/Body/Emojis/Face " + std::to_string(i); }

bool RoomBlocked(Room& r) {
  // The blocker lists the cup, both characters and the camera prop.
  return !r.Find("Cup")->GetComponent<Interactable>()->isAllowToDrag &&
         !r.Find("Ann")->GetComponent<Interactable>()->isAllowToDrag &&
         !r.Find("Ben")->GetComponent<Interactable>()->isAllowToDrag && !r.ColliderOn("Camera");
}
bool RoomFree(Room& r) {
  return r.Find("Cup")->GetComponent<Interactable>()->isAllowToDrag &&
         r.Find("Ann")->GetComponent<Interactable>()->isAllowToDrag &&
         r.Find("Ben")->GetComponent<Interactable>()->isAllowToDrag && r.ColliderOn("Camera");
}
bool IsCheck(Room& r, const std::string& who) { return r.Find(who)->GetComponent<CharacterManager>()->is_check; }

void OpenMenu(Room& r, const std::string& who) {
  r.Tap(who + "/Emoji_Handler");
  r.tw.StepSeconds(0.6f);
}

TEST(EmojiMenu, OpensChoiceByChoiceInHalfASecondWithTheRoomBlocked) {
  Room r;
  ASSERT_TRUE(r.loaded);
  r.tw.audio().Clear();
  r.tw.log().Clear();

  const Vec2 button = r.At("Ann/Emoji_Handler");
  r.tw.FingerDown(WorldPoint{button.x, button.y});
  r.tw.StepFrames(1);
  // Held: the camera is locked, the room blocked, the button itself untappable.
  EXPECT_TRUE(CameraController::stop);
  EXPECT_TRUE(RoomBlocked(r));
  EXPECT_FALSE(r.ColliderOn("Ann/Emoji_Handler"));
  EXPECT_EQ(r.tw.audio().Count(AudioEvent::OneShot, kOpenSound), 1);
  r.tw.FingerUp();
  r.tw.StepFrames(1);
  EXPECT_FALSE(CameraController::stop);  // the lift releases the camera

  // A quarter second in: the first two choices have grown, the last two not begun; still opening.
  r.tw.StepFrames(15 - 2);
  EXPECT_FLOAT_EQ(r.Scale(Choice("Ann", 0)), 1);
  EXPECT_FLOAT_EQ(r.Scale(Choice("Ann", 1)), 1);
  EXPECT_FLOAT_EQ(r.Scale(Choice("Ann", 3)), 0);
  EXPECT_FLOAT_EQ(r.Scale(Choice("Ann", 4)), 0);
  EXPECT_FALSE(GameManager::isEmojo);
  EXPECT_FALSE(r.ColliderOn("Ann/emoji_close"));
  EXPECT_TRUE(RoomBlocked(r));
  // The cup cannot be carried meanwhile.
  const Vec2 cup = r.At("Cup");
  r.tw.Drag(WorldPoint{cup.x, cup.y}, WorldPoint{cup.x - 2, cup.y}, 0.1f);
  EXPECT_NEAR(r.At("Cup").x, cup.x, 1e-4f);

  // Open once the fifth has grown, 0.5 s (30 frames) after the tap: 15 frames so far, 8 for the drag.
  r.tw.StepFrames(29 - 15 - 8);
  EXPECT_FALSE(GameManager::isEmojo);
  EXPECT_TRUE(RoomBlocked(r));
  r.tw.StepFrames(1);
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(r.Scale(Choice("Ann", i)), 1) << i;
  EXPECT_TRUE(GameManager::isEmojo);
  EXPECT_EQ(GameManager::touch_count, 1);
  EXPECT_TRUE(IsCheck(r, "Ann"));
  EXPECT_FALSE(IsCheck(r, "Ben"));
  EXPECT_TRUE(r.ColliderOn("Ann/emoji_close"));
  EXPECT_FALSE(r.ColliderOn("Ann/Emoji_Handler"));
  EXPECT_TRUE(RoomFree(r));
  // The count is written before and after.
  std::vector<std::string> lines;
  for (const LogLine& line : r.tw.log().Lines()) lines.push_back(line.text);
  EXPECT_EQ(lines, (std::vector<std::string>{"0", "1"}));
}

// Ben's emoji button does nothing while Ann's menu is opening or open.
TEST(EmojiMenu, ASecondCharactersMenuStaysShutWhileOneIsOpenOrOpening) {
  for (const float afterAnn : {0.2f, 0.6f}) {
    SCOPED_TRACE(afterAnn);
    Room r;
    ASSERT_TRUE(r.loaded);
    r.Tap("Ann/Emoji_Handler");
    r.tw.StepSeconds(afterAnn);
    r.tw.audio().Clear();

    r.Tap("Ben/Emoji_Handler");
    r.tw.StepSeconds(0.7f);
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(r.Scale(Choice("Ben", i)), 0) << i;
    EXPECT_EQ(r.tw.audio().Count(AudioEvent::OneShot, kOpenSound), 0);
    EXPECT_TRUE(r.ColliderOn("Ben/Emoji_Handler"));
    EXPECT_FALSE(r.ColliderOn("Ben/emoji_close"));
    EXPECT_FALSE(IsCheck(r, "Ben"));
    // Ann's menu is open as it would have been, and the room free.
    EXPECT_TRUE(IsCheck(r, "Ann"));
    EXPECT_TRUE(GameManager::isEmojo);
    EXPECT_EQ(GameManager::touch_count, 1);
    EXPECT_TRUE(RoomFree(r));
  }
}

TEST(EmojiMenu, AChoicePutsItsFaceOnTheCharacterAndOnTheEmojiButton) {
  Room r;
  ASSERT_TRUE(r.loaded);
  OpenMenu(r, "Ann");

  const Vec2 two = r.At(Choice("Ann", 2));
  r.tw.FingerDown(WorldPoint{two.x, two.y});
  r.tw.StepFrames(1);
  EXPECT_TRUE(CameraController::stop);
  EXPECT_FALSE(r.ColliderOn(Choice("Ann", 2)));  // off for its punch
  r.tw.FingerUp();
  r.tw.StepFrames(1);
  EXPECT_FALSE(CameraController::stop);
  r.tw.StepSeconds(0.3f);
  // Face 2 at full size, every other face and the normal face hidden; Ben's face as it was.
  EXPECT_FLOAT_EQ(r.Scale(Face("Ann", 2)), 1);
  for (int i : {0, 1, 3, 4}) EXPECT_FLOAT_EQ(r.Scale(Face("Ann", i)), 0) << i;
  EXPECT_FALSE(r.Active("Ann/Body/Face"));
  EXPECT_TRUE(r.Active("Ben/Body/Face"));
  EXPECT_FLOAT_EQ(r.Scale(Face("Ben", 2)), 0);
  EXPECT_EQ(r.Find("Ann/Emoji_Handler")->GetComponent<SpriteRenderer>()->sprite.path(), "sprites/emoji_2.svg");
  // The punch is over: the choice is back at its size and tappable.
  EXPECT_NEAR(r.Scale(Choice("Ann", 2)), 1, 1e-4f);
  EXPECT_TRUE(r.ColliderOn(Choice("Ann", 2)));

  // Another choice replaces it.
  r.Tap(Choice("Ann", 4));
  r.tw.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(r.Scale(Face("Ann", 4)), 1);
  EXPECT_FLOAT_EQ(r.Scale(Face("Ann", 2)), 0);
  EXPECT_EQ(r.Find("Ann/Emoji_Handler")->GetComponent<SpriteRenderer>()->sprite.path(), "sprites/emoji_4.svg");
}

TEST(EmojiMenu, TheCloseButtonClosesInOneSecondWithTheRoomBlockedAndOnlyWhileOpen) {
  Room r;
  ASSERT_TRUE(r.loaded);
  r.tw.audio().Clear();
  // Closed: a tap on the close button meets nothing (its collider is off).
  r.Tap("Ann/emoji_close");
  r.tw.StepSeconds(0.2f);
  EXPECT_EQ(r.tw.audio().Count(AudioEvent::OneShot, kCloseSound), 0);
  EXPECT_TRUE(RoomFree(r));
  EXPECT_TRUE(r.ColliderOn("Ann/Emoji_Handler"));

  OpenMenu(r, "Ann");
  r.Tap(Choice("Ann", 1));
  r.tw.StepSeconds(0.3f);
  r.tw.audio().Clear();

  r.Tap("Ann/emoji_close");
  EXPECT_FALSE(r.ColliderOn("Ann/emoji_close"));
  EXPECT_TRUE(RoomBlocked(r));
  EXPECT_FALSE(CameraController::stop);
  EXPECT_EQ(r.tw.audio().Count(AudioEvent::OneShot, kCloseSound), 1);
  // Half way: the last two choices have gone, in reverse order, the first two not yet.
  r.tw.StepFrames(30 - 2);
  EXPECT_FLOAT_EQ(r.Scale(Choice("Ann", 4)), 0);
  EXPECT_FLOAT_EQ(r.Scale(Choice("Ann", 3)), 0);
  EXPECT_FLOAT_EQ(r.Scale(Choice("Ann", 1)), 1);
  EXPECT_FLOAT_EQ(r.Scale(Choice("Ann", 0)), 1);
  EXPECT_TRUE(GameManager::isEmojo);
  EXPECT_TRUE(RoomBlocked(r));
  // Closed 1 s (60 frames) after the tap: 30 frames so far.
  r.tw.StepFrames(59 - 30);
  EXPECT_TRUE(GameManager::isEmojo);
  EXPECT_TRUE(RoomBlocked(r));
  r.tw.StepFrames(1);
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(r.Scale(Choice("Ann", i)), 0) << i;
  EXPECT_FALSE(GameManager::isEmojo);
  EXPECT_EQ(GameManager::touch_count, 0);
  EXPECT_FALSE(IsCheck(r, "Ann"));
  EXPECT_TRUE(r.ColliderOn("Ann/Emoji_Handler"));
  EXPECT_FALSE(r.ColliderOn("Ann/emoji_close"));
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(r.ColliderOn(Choice("Ann", i))) << i;
  EXPECT_TRUE(RoomFree(r));
  // The chosen face stays.
  EXPECT_FLOAT_EQ(r.Scale(Face("Ann", 1)), 1);
  EXPECT_FALSE(r.Active("Ann/Body/Face"));

  // Closed, the close button is untappable again, and another character's menu opens.
  r.tw.audio().Clear();
  r.Tap("Ann/emoji_close");
  EXPECT_EQ(r.tw.audio().Count(AudioEvent::OneShot, kCloseSound), 0);
  OpenMenu(r, "Ben");
  EXPECT_TRUE(IsCheck(r, "Ben"));
  EXPECT_FLOAT_EQ(r.Scale(Choice("Ben", 4)), 1);
}

// A choice tapped while the menu grows or shrinks takes no tap, so the menu always ends whole: all
// five at full size once open, all gone once closed, and the face as it was.
TEST(EmojiMenu, AChoiceTakesNoTapWhileTheMenuOpensOrCloses) {
  Room r;
  ASSERT_TRUE(r.loaded);
  r.Tap("Ann/Emoji_Handler");
  r.tw.StepFrames(2);  // choice 0 half grown
  ASSERT_GT(r.Scale(Choice("Ann", 0)), 0.2f);
  ASSERT_LT(r.Scale(Choice("Ann", 0)), 1);
  EXPECT_FALSE(r.ColliderOn(Choice("Ann", 0)));
  r.Tap(Choice("Ann", 0));
  r.tw.StepSeconds(0.6f);
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(r.Scale(Choice("Ann", i)), 1) << i;
  EXPECT_TRUE(r.Active("Ann/Body/Face"));
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(r.ColliderOn(Choice("Ann", i))) << i;

  r.Tap("Ann/emoji_close");
  r.tw.StepSeconds(0.3f);  // choices 4 and 3 going, 0 still at full size
  EXPECT_FALSE(r.ColliderOn(Choice("Ann", 0)));
  r.Tap(Choice("Ann", 0));
  r.tw.StepSeconds(1);
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(r.Scale(Choice("Ann", i)), 0) << i;
  EXPECT_TRUE(r.Active("Ann/Body/Face"));
  EXPECT_FALSE(GameManager::isEmojo);
}

// A room whose close button starts tappable (its collider should start off): a tap on it with no
// menu open closes nothing and leaves the room as free as it was.
TEST(EmojiMenu, ACloseButtonTappedWithNoMenuOpenLeavesTheRoomFree) {
  Room r;
  ASSERT_TRUE(r.loaded);
  r.Find("Ann/emoji_close")->GetComponent<Collider2D>()->SetEnabled(true);
  r.tw.audio().Clear();
  r.Tap("Ann/emoji_close");
  r.tw.StepSeconds(1.1f);
  EXPECT_EQ(r.tw.audio().Count(AudioEvent::OneShot, kCloseSound), 0);
  EXPECT_FALSE(r.ColliderOn("Ann/emoji_close"));
  EXPECT_TRUE(RoomFree(r));
  OpenMenu(r, "Ann");
  EXPECT_TRUE(GameManager::isEmojo);
}

}  // namespace
