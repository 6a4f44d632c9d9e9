// The rules random play holds a settled drop to, on the yard as it opens: each way of being lost
// is named, and each place a drop may leave a thing (a swing's seat deep in its area, the floor at
// the size of its height) is not taken for lost.

#include "stress/play_invariants.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/game_registry.h"
#include "core/interactable.h"
#include "core/item_mover.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/test_world.h"
#include "support/game_run.h"

namespace {

// Each case gets a freshly loaded yard, puts one item straight into a state by setting its fields,
// with no finger involved, and compares the verdict on it.
TEST(PlayInvariantsTest, EachWayOfBeingLostIsNamedAndEachRestingPlaceIsNot) {
  struct Case {
    const char* name;
    const char* item;
    std::function<void(TestWorld&, Interactable&)> place;
    // Compared whole with what Lost returns, so rewording a reason there fails the case here.
    std::string lost;
  };
  const Case cases[] = {
      {"as the room opens", "Ball", [](TestWorld&, Interactable&) {}, ""},
      {"far off the background", "Ball",
       [](TestWorld&, Interactable& i) { i.transform()->SetPosition(Vec3{400, 0, 0}); }, "outside the room"},
      {"left on the drag layer", "Ball",
       [](TestWorld&, Interactable& i) { i.GetComponent<SpriteRenderer>()->sortingLayerName = "Drag_Layer"; },
       "still on the drag layer"},
      {"shrunk off the floor", "Ball",
       [](TestWorld&, Interactable& i) {
         // Cleared because a thing on the ground may be smaller by its height, as in the floor
         // case below; half size has no such excuse in the air.
         i.isOnGround = false;
         i.transform()->localScale = i.originalScale * 0.5f;
       },
       "smaller than it started"},
      {"let go in mid-air, nowhere", "Ball",
       [](TestWorld&, Interactable& i) {
         // All three matter together: no ground, no parent to count as an area, and a spot away
         // from where the ball started.
         i.isOnGround = false;
         i.transform()->SetParent(nullptr);
         i.transform()->SetPosition(Vec3{1, 1.5f, 0});
       },
       "neither in an area nor on ground nor home"},
      {"on the floor further back, at the size of its height", "Ball",
       [](TestWorld&, Interactable& i) {
         i.isOnGround = true;
         i.transform()->SetParent(nullptr);
         i.transform()->SetPosition(Vec3{1, -1, 0});
         // The height asked for must match the y set just above, -1 in both, or the size no longer
         // fits the place.
         const float s = ItemMover::instance->DragScaleAt(-1);
         i.transform()->localScale = Vec3{s, s, s};
       },
       ""},
      {"sat on the swing, whose seat hangs from its ropes", "Main Camera/Character Bar/P1/Boy",
       [](TestWorld& tw, Interactable& i) {
         // Parent first: the local position and scale set next are then measured from the seat, so
         // zero is the seat's own origin.
         i.transform()->SetParent(tw.Find("Swing/Ropes/Seat")->transform());
         i.transform()->localPosition = Vec3{};
         i.transform()->localScale = i.originalScale;
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartNewRun();
    TestWorldOptions o;
    o.registerComponents = &RegisterGameComponents;
    TestWorld tw(o);
    ASSERT_TRUE(tw.LoadScene("6-yard")) << tw.loadErrors();
    tw.StepFrames(2);
    GameObject* object = tw.Find(c.item);
    ASSERT_NE(object, nullptr);
    Interactable& item = *object->GetComponent<Interactable>();
    c.place(tw, item);
    // No frame runs after the placing, so the state is judged exactly as set, before falling or
    // settling could alter it.
    EXPECT_EQ(play_invariants::Lost(item), c.lost);
  }
  StartNewRun();
}

}  // namespace
