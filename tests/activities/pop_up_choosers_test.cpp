// The pop-up chooser and the bowl, pressed with the finger through their UI buttons in the fixture
// room (the buttons call them by name, as the rooms bind them).

#include <gtest/gtest.h>

#include <string>

#include "activities/bowl_handler.h"
#include "activities/emoji_photo_room.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/ui/button.h"

namespace {

using emoji_photo::Room;

constexpr const char* kClick = "sounds/click.wav";

std::string Numbered(const char* path, int i) { return path + std::to_string(i); }

TEST(PopUpChoosers, APictureButtonBecomesTheOnlyOneNotPressableAndShowsItsPicture) {
  Room r;
  ASSERT_TRUE(r.loaded);
  for (const int pressed : {2, 0, 1}) {
    SCOPED_TRACE(pressed);
    r.tw.audio().Clear();
    r.Press(Numbered("Canvas/Chooser/Pick ", pressed));
    EXPECT_EQ(r.tw.audio().Count(AudioEvent::OneShot, kClick), 1);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(r.Find(Numbered("Canvas/Chooser/Pick ", i))->GetComponent<Button>()->interactable, i != pressed) << i;
      EXPECT_EQ(r.Active(Numbered("Canvas/Chooser/Picture ", i)), i == pressed) << i;
    }
  }
}

TEST(PopUpChoosers, TheBookOpensAndTheTickClosesThePopUp) {
  Room r;
  ASSERT_TRUE(r.loaded);
  r.Press("Canvas/Chooser/Book Button");
  EXPECT_TRUE(r.Active("Canvas/Chooser/Closed Book"));
  EXPECT_FALSE(r.Active("Canvas/Chooser/Open Book"));
  r.tw.audio().Clear();
  r.Press("Canvas/Chooser/Done");
  EXPECT_EQ(r.tw.audio().Count(AudioEvent::OneShot, kClick), 1);
  EXPECT_FALSE(r.Active("Canvas/Chooser"));
}

// Four ticks show the confirm button; an item cannot be ticked twice; a fifth leaves the confirm
// button shown; confirming closes the bowl and clears it for the next time.
TEST(PopUpChoosers, FourTicksInTheBowlShowTheConfirmButton) {
  Room r;
  ASSERT_TRUE(r.loaded);
  BowlHandler* bowl = r.Find("Canvas/Bowl")->GetComponent<BowlHandler>();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(r.Active("Canvas/Bowl/Confirm"));
    r.tw.audio().Clear();
    r.Press(Numbered("Canvas/Bowl/Item ", i));
    EXPECT_EQ(r.tw.audio().Count(AudioEvent::OneShot, kClick), 1);
    EXPECT_TRUE(r.Active(Numbered("Canvas/Bowl/Tick ", i)));
    EXPECT_TRUE(r.Active(Numbered("Canvas/Bowl/Food ", i)));
    EXPECT_FALSE(r.Find(Numbered("Canvas/Bowl/Item ", i))->GetComponent<Button>()->enabled());
    EXPECT_EQ(bowl->counter, i + 1);
  }
  EXPECT_TRUE(r.Active("Canvas/Bowl/Confirm"));

  r.Press("Canvas/Bowl/Item 1");  // ticked already: its button takes no press
  EXPECT_EQ(bowl->counter, 4);
  r.Press("Canvas/Bowl/Item 4");
  EXPECT_EQ(bowl->counter, 5);
  EXPECT_TRUE(r.Active("Canvas/Bowl/Confirm"));

  r.Press("Canvas/Bowl/Confirm");
  EXPECT_FALSE(r.Active("Canvas/Bowl"));
  EXPECT_EQ(bowl->counter, 0);
  EXPECT_FALSE(r.Active("Canvas/Bowl/Confirm"));
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(r.Active(Numbered("Canvas/Bowl/Tick ", i))) << i;
    EXPECT_FALSE(r.Active(Numbered("Canvas/Bowl/Food ", i))) << i;
    EXPECT_TRUE(r.Find(Numbered("Canvas/Bowl/Item ", i))->GetComponent<Button>()->enabled()) << i;
  }
}

}  // namespace
