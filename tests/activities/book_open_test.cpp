// A book that opens its panel when tapped.

#include <gtest/gtest.h>

#include "animated_props_fixture.h"
#include "core/camera_controller.h"

namespace {

using animated_props_test::Room;

class Book : public Room {
 public:
  void SetUp() override {
    Room::SetUp();
    Open("book_room");
  }
};

TEST_F(Book, ATapShowsThePanelWithAClickAndHoldsTheCameraForTheTouch) {
  ASSERT_FALSE(Find("Book Panel")->activeSelf());
  PressOn("Book");
  EXPECT_TRUE(Find("Book Panel")->activeSelf());
  EXPECT_EQ(OneShots(animated_props_test::kClick), 1);
  EXPECT_TRUE(CameraController::stop);
  Release();
  tw->StepSeconds(0.1f);  // the item mover lets the camera go after the touch
  EXPECT_FALSE(CameraController::stop);
  EXPECT_TRUE(Find("Book Panel")->activeSelf());  // the book only opens it

  // The book is tapped, never carried.
  const Vec2 home = At("Book");
  Carry("Book", {3, -3});
  EXPECT_EQ(At("Book").x, home.x);
  EXPECT_EQ(At("Book").y, home.y);
}

}  // namespace
