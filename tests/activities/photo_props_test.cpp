// The picture chooser and the camera, tapped with the finger in the fixture room: each finds the
// child shown now and shows the big picture or photo that belongs to it.

#include <gtest/gtest.h>

#include <string>

#include "activities/emoji_photo_room.h"
#include "activities/photo_click.h"
#include "activities/photo_picker_btn.h"
#include "core/camera_controller.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/particles/particle_system.h"

namespace {

using emoji_photo::Room;

constexpr const char* kClick = "sounds/click.wav";

void ShowOnly(Room& r, const std::string& parent, const char* prefix, int shown) {
  for (int i = 0; i < 3; ++i) r.Find(parent + "/" + prefix + std::to_string(i))->SetActive(i == shown);
}

// The chooser shows the big picture of the small one shown; big pictures shown before stay shown,
// and with no small one shown the last one found counts.
TEST(PhotoProps, ThePickerShowsTheBigPictureOfTheSmallOneShown) {
  Room r;
  ASSERT_TRUE(r.loaded);
  r.tw.audio().Clear();
  r.Tap("Picker");
  EXPECT_EQ(r.tw.audio().Count(AudioEvent::OneShot, kClick), 1);
  EXPECT_EQ(r.Find("Picker")->GetComponent<PhotoPickerBtn>()->active_index, 1);
  EXPECT_FALSE(r.Active("Big 0"));
  EXPECT_TRUE(r.Active("Big 1"));
  EXPECT_FALSE(r.Active("Big 2"));
  EXPECT_FALSE(CameraController::stop);

  ShowOnly(r, "Picker", "Small ", 2);
  r.Tap("Picker");
  EXPECT_EQ(r.Find("Picker")->GetComponent<PhotoPickerBtn>()->active_index, 2);
  EXPECT_TRUE(r.Active("Big 1"));
  EXPECT_TRUE(r.Active("Big 2"));

  ShowOnly(r, "Picker", "Small ", -1);
  r.Find("Big 2")->SetActive(false);
  r.Tap("Picker");
  EXPECT_EQ(r.Find("Picker")->GetComponent<PhotoPickerBtn>()->active_index, 2);
  EXPECT_TRUE(r.Active("Big 2"));
}

// The camera flashes and shows only the photo of the view shown.
TEST(PhotoProps, TheCameraFlashesAndShowsOnlyThePhotoOfTheViewShown) {
  struct Case {
    int viewShown;  // -1: none
    int photoShown;
  };
  for (const Case c : {Case{1, 1}, Case{0, 0}, Case{2, 2}, Case{-1, 1}}) {
    SCOPED_TRACE(c.viewShown);
    Room r;
    ASSERT_TRUE(r.loaded);
    r.Find("Camera")->GetComponent<Photo_Click>()->active_index = 1;
    ShowOnly(r, "Camera", "View ", c.viewShown);
    r.tw.audio().Clear();
    r.Tap("Camera");
    EXPECT_EQ(r.tw.audio().Count(AudioEvent::OneShot, kClick), 1);
    EXPECT_TRUE(r.Find("Flash")->GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_EQ(r.Find("Camera")->GetComponent<Photo_Click>()->active_index, c.photoShown);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r.Active("Photo " + std::to_string(i)), i == c.photoShown) << i;
    EXPECT_FALSE(CameraController::stop);
  }
}

}  // namespace
