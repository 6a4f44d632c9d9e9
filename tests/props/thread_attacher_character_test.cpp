// An object on a thread held by a character goes home along its thread when the character goes
// back to the bar, in the characters' fixture room (tests/data/characters/character_room) with a
// balloon on a thread added to it.

#include <gtest/gtest.h>

#include <string>

#include "characters/character_room.h"
#include "core/item_mover.h"
#include "platform/render/line_renderer.h"
#include "props/attacher_objects.h"

namespace {

using character_room::ParentName;
using character_room::Room;

// A balloon hanging from Hook (0, 4) under Home (0, 2), allowed into Bob's right hand; its thread
// is a copy of a two-point template. The room's project has no "Thread" tag, so the lines are
// found through the balloon.
void AddBalloon(std::string& room) {
  const std::string objects = R"(
    { "name": "ThreadTemplate", "active": false,
      "components": [
        { "type": "LineRenderer", "sortingLayerName": "Default_Layer" },
        { "type": "ThreadRenderer", "arrayOfThreadPoints": ["ThreadTemplate/P0", "ThreadTemplate/P1"] } ],
      "children": [ { "name": "P0" }, { "name": "P1" } ] },
    { "name": "Hook", "position": [0, 4] },
    { "name": "Home", "position": [0, 2],
      "children": [
        { "name": "Balloon",
          "components": [
            { "type": "AttacherObjects", "initSortingLayer": "Default_Layer",
              "arrayOfAreasToCollideWith": ["Bob/Body/RightArm_3/RightHand"],
              "startingStaticPoint": "Hook", "endingMovingPoint": "Home/Balloon", "ThreadTemplate": "ThreadTemplate",
              "minX": -8, "maxX": 8, "minY": -5, "maxY": 4 },
            { "type": "SortOrderScript" },
            { "type": "BoxCollider2D", "size": [0.3, 0.3] },
            { "type": "SpriteRenderer", "sprite": "sprites/item.svg", "sortingLayerName": "Default_Layer",
              "sortingOrder": 60 } ] } ] },
)";
  const size_t at = room.find(R"({ "name": "EventSystem")");
  ASSERT_NE(at, std::string::npos);
  room.insert(at, objects);
}

// GotoCharacterBar is called by name (content reaches it so); the balloon gets into the hand by a
// drag as the player puts it there.
TEST(ThreadAttacherWithCharacter, AnObjectInTheHandOfACharacterSentToTheBarGoesHomeAlongItsThread) {
  Room r(720, AddBalloon);
  ASSERT_TRUE(r.loaded);
  GameObject* balloon = r.Object("Home/Balloon");
  ASSERT_NE(balloon, nullptr);
  const Vec3 hand = r.At("Bob/Body/RightArm_3/RightHand");
  r.tw.Drag(WorldPoint{0, 2}, WorldPoint{hand.x, hand.y}, 0.3f);
  r.tw.StepSeconds(0.4f);
  ASSERT_EQ(ParentName(balloon->transform()), "P0");
  EXPECT_EQ(ParentName(balloon->transform()->parent()), "RightHand");
  LineRenderer* line = balloon->GetComponent<AttacherObjects>()->thread->GetComponent<LineRenderer>();
  EXPECT_EQ(line->sortingLayerName, "Drag_Layer");

  r.Character("Bob")->CallMethod("GotoCharacterBar");
  EXPECT_EQ(ParentName(balloon->transform()), "Home") << "taken out of the hand before the hand is emptied";
  r.tw.StepSeconds(0.1f);
  EXPECT_GT(Vec3::Distance(balloon->transform()->position(), Vec3(0, 2, 0)), 0.1f) << "on its way";
  r.tw.StepSeconds(0.2f);
  EXPECT_LT(Vec3::Distance(balloon->transform()->position(), Vec3(0, 2, 0)), 1e-4f);
  EXPECT_LT(Vec3::Distance(line->GetPosition(1), Vec3(0, 2, 0)), 1e-4f) << "the thread's end came with it";
  EXPECT_LT(Vec3::Distance(line->GetPosition(0), Vec3(0, 4, 0)), 1e-4f);
}

TEST(ThreadAttacherWithCharacter, SentHomeWhileStillMovingIntoTheHandItEndsHomeUnturned) {
  Room r(720, AddBalloon);
  ASSERT_TRUE(r.loaded);
  GameObject* balloon = r.Object("Home/Balloon");
  ASSERT_NE(balloon, nullptr);
  const Vec3 hand = r.At("Bob/Body/RightArm_3/RightHand");
  r.tw.Drag(WorldPoint{0, 2}, WorldPoint{hand.x + 0.15f, hand.y + 0.15f}, 0.3f);
  r.tw.StepSeconds(0.05f + 0.1f);  // released, and part of the way into the hand's point
  ASSERT_EQ(ParentName(balloon->transform()), "P0");

  r.Character("Bob")->CallMethod("GotoCharacterBar");
  r.tw.StepSeconds(0.5f);
  EXPECT_EQ(ParentName(balloon->transform()), "Home");
  EXPECT_LT(Vec3::Distance(balloon->transform()->position(), Vec3(0, 2, 0)), 1e-4f);
  EXPECT_NEAR(balloon->transform()->rotation(), 0, 1e-3f);
}

TEST(ThreadAttacherWithCharacter, ACharacterCarriedIntoTheBarLetsGoOfItsBalloonAlongTheThread) {
  Room r(720, AddBalloon);
  ASSERT_TRUE(r.loaded);
  r.OpenBar();
  GameObject* balloon = r.Object("Home/Balloon");
  ASSERT_NE(balloon, nullptr);
  const Vec3 hand = r.At("Bob/Body/RightArm_3/RightHand");
  r.tw.Drag(WorldPoint{0, 2}, WorldPoint{hand.x, hand.y}, 0.3f);
  r.tw.StepSeconds(0.4f);
  ASSERT_EQ(ParentName(balloon->transform()->parent()), "RightHand");
  LineRenderer* line = balloon->GetComponent<AttacherObjects>()->thread->GetComponent<LineRenderer>();

  r.tw.Drag(WorldPoint{3, -3.5f}, WorldPoint{1.8f, -6}, 0.3f);  // Bob, by his body, into the bar
  ASSERT_TRUE(r.Character("Bob")->isInCharacterBar);
  EXPECT_EQ(ParentName(balloon->transform()), "Home");
  EXPECT_GT(Vec3::Distance(balloon->transform()->position(), Vec3(0, 2, 0)), 0.1f) << "on its way, not jumped";
  r.tw.StepSeconds(0.3f);
  EXPECT_LT(Vec3::Distance(balloon->transform()->position(), Vec3(0, 2, 0)), 1e-4f);
  EXPECT_LT(Vec3::Distance(line->GetPosition(1), Vec3(0, 2, 0)), 1e-4f) << "the thread's end came with it";
}

}  // namespace
