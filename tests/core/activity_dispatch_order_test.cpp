// Which tap activity a touch starts, which one its end stops, and which props are remembered for
// the stop, played by a finger through the item mover on props that carry stand-ins of every
// activity type. Each stand-in logs its calls; the two dispatch orders and the flags are written out
// here as the rules of the interaction core give them, so a swapped entry or a changed flag fails.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "core/activity.h"
#include "core/camera_controller.h"
#include "core/core_registry.h"
#include "platform/data/component_registry.h"
#include "platform/object/game_object.h"
#include "platform/testing/test_world.h"
#include "support/core_room.h"

namespace {

std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// A stand-in for each activity type, named as the tables name it: the dispatch finds activities by
// their type name.
#define STAND_IN_ACTIVITY(Name)                                                  \
  class Name : public Activity {                                                \
    PLAYHOUSE_COMPONENT(Name)                                                   \
   public:                                                                      \
    void StartActivity() override { Calls().push_back(std::string("start ") + #Name); } \
    void StopActivity() override { Calls().push_back(std::string("stop ") + #Name); }   \
  };
STAND_IN_ACTIVITY(StateChangerObject)
STAND_IN_ACTIVITY(SwitcherObject)
STAND_IN_ACTIVITY(LockerObject)
STAND_IN_ACTIVITY(Emoji_Handler)
STAND_IN_ACTIVITY(Emoji_Selected)
STAND_IN_ACTIVITY(emoji_close)
STAND_IN_ACTIVITY(SingleAnimationScript)
STAND_IN_ACTIVITY(book_open)
STAND_IN_ACTIVITY(LidHandler)
STAND_IN_ACTIVITY(PlayDrumSoundScript)
STAND_IN_ACTIVITY(ClockScript)
STAND_IN_ACTIVITY(ObjectGenerator)
STAND_IN_ACTIVITY(PhotoPickerBtn)
STAND_IN_ACTIVITY(MaleClothesChangingScript)
STAND_IN_ACTIVITY(Stop_wheel)
STAND_IN_ACTIVITY(JuiceHandler)
STAND_IN_ACTIVITY(Photo_Click)
#undef STAND_IN_ACTIVITY

void RegisterStandIns(ComponentRegistry& r) {
  RegisterCoreComponents(r);
  r.Add<StateChangerObject>();
  r.Add<SwitcherObject>();
  r.Add<LockerObject>();
  r.Add<Emoji_Handler>();
  r.Add<Emoji_Selected>();
  r.Add<emoji_close>();
  r.Add<SingleAnimationScript>();
  r.Add<book_open>();
  r.Add<LidHandler>();
  r.Add<PlayDrumSoundScript>();
  r.Add<ClockScript>();
  r.Add<ObjectGenerator>();
  r.Add<PhotoPickerBtn>();
  r.Add<MaleClothesChangingScript>();
  r.Add<Stop_wheel>();
  r.Add<JuiceHandler>();
  r.Add<Photo_Click>();
}

// The start order and whether a prop started through that type is remembered for the stop.
struct StartRule {
  const char* type;
  bool remembered;
};
const StartRule kStartOrder[] = {
    {"StateChangerObject", true}, {"SwitcherObject", true},       {"LockerObject", true},
    {"Emoji_Handler", true},      {"Emoji_Selected", true},       {"emoji_close", true},
    {"SingleAnimationScript", false}, {"book_open", false},       {"LidHandler", false},
    {"PlayDrumSoundScript", true}, {"ClockScript", true},         {"ObjectGenerator", true},
    {"PhotoPickerBtn", true},     {"MaleClothesChangingScript", true}, {"Stop_wheel", true},
    {"JuiceHandler", true},       {"Photo_Click", true},
};
const char* const kStopOrder[] = {
    "StateChangerObject", "SwitcherObject", "LockerObject", "MaleClothesChangingScript", "SingleAnimationScript",
    "ObjectGenerator",    "ClockScript",    "Emoji_Handler", "Emoji_Selected",           "emoji_close",
    "book_open",          "PlayDrumSoundScript", "LidHandler", "PhotoPickerBtn",         "Stop_wheel",
    "JuiceHandler",       "Photo_Click",
};

// A room with one prop at the origin carrying the stand-ins of `types`, added in that order.
std::string PropRoom(const std::vector<std::string>& types) {
  std::string components;
  for (const std::string& type : types) components += R"({ "type": ")" + type + R"(" }, )";
  return R"({ "objects": [
    { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
      "components": [ { "type": "Camera", "orthographicSize": 5 }, { "type": "CameraController" } ] },
    { "name": "Background", "scale": [24, 10],
      "components": [{ "type": "SpriteRenderer", "sprite": "sprites/tile.svg", "sortingOrder": -100 }] },
    { "name": "Hub", "components": [ { "type": "MainScript", "bgTransform": "Background" }, { "type": "ItemMover" } ] },
    { "name": "Prop", "components": [ )" + components + R"(
        { "type": "SortOrderScript" }, { "type": "BoxCollider2D", "size": [1, 1] },
        { "type": "SpriteRenderer", "sprite": "sprites/item.svg" } ] } ] })";
}

// Taps the prop of a room built from `types` and returns what the stand-ins were told.
std::vector<std::string> TapAProp(const std::vector<std::string>& types) {
  TestWorldOptions o = core_room::RoomWorldOptions();
  o.registerComponents = &RegisterStandIns;
  TestWorld tw(o);
  EXPECT_TRUE(tw.LoadSceneJson(PropRoom(types), "Prop Room")) << tw.loadErrors();
  tw.StepFrames(2);
  Calls().clear();
  tw.Tap(WorldPoint{0, 0});
  tw.StepFrames(2);
  CameraController::stop = false;
  return Calls();
}

TEST(ActivityDispatchOrder, ATouchStartsEachTypeAndItsEndStopsOnlyTheRememberedOnes) {
  for (const StartRule& rule : kStartOrder) {
    SCOPED_TRACE(rule.type);
    std::vector<std::string> want = {std::string("start ") + rule.type};
    if (rule.remembered) want.push_back(std::string("stop ") + rule.type);
    EXPECT_EQ(TapAProp({rule.type}), want);
  }
}

TEST(ActivityDispatchOrder, OfTwoActivitiesTheEarlierOfEachOrderAnswers) {
  // Every neighbouring pair of each table, the later type added to the prop first, so the order
  // found on the object never decides.
  for (size_t i = 0; i + 1 < std::size(kStartOrder); ++i) {
    const StartRule& first = kStartOrder[i];
    const StartRule& second = kStartOrder[i + 1];
    SCOPED_TRACE(std::string("start order: ") + first.type + " before " + second.type);
    const std::vector<std::string> calls = TapAProp({second.type, first.type});
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), std::string("start ") + first.type);
  }
  // A stop reaches only a remembered prop: when the type the touch starts is not remembered, a
  // helper that starts earlier, is remembered and stops later than both makes it so. Where none
  // exists (pairs among the never-remembered book and lid and what follows them) the pair is never
  // stopped together, and is left out.
  auto startIndex = [](const std::string& type) {
    for (size_t k = 0; k < std::size(kStartOrder); ++k)
      if (type == kStartOrder[k].type) return k;
    return std::size(kStartOrder);
  };
  auto stopIndex = [](const std::string& type) {
    for (size_t k = 0; k < std::size(kStopOrder); ++k)
      if (type == kStopOrder[k]) return k;
    return std::size(kStopOrder);
  };
  int checked = 0;
  for (size_t i = 0; i + 1 < std::size(kStopOrder); ++i) {
    const std::string first = kStopOrder[i], second = kStopOrder[i + 1];
    SCOPED_TRACE("stop order: " + first + " before " + second);
    std::vector<std::string> types = {second, first};
    const size_t started = std::min(startIndex(first), startIndex(second));
    if (!kStartOrder[started].remembered) {
      const char* helper = nullptr;
      for (size_t k = 0; k < started && !helper; ++k)
        if (kStartOrder[k].remembered && stopIndex(kStartOrder[k].type) > i + 1) helper = kStartOrder[k].type;
      if (!helper) continue;
      types.push_back(helper);
    }
    ++checked;
    const std::vector<std::string> calls = TapAProp(types);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls.back(), "stop " + first);
  }
  EXPECT_EQ(checked, 13) << "the pairs a stop can reach";
}

}  // namespace
