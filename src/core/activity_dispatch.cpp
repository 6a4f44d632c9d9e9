#include "core/activity.h"

#include "platform/object/game_object.h"

// Start order: the first of these an object carries answers the touch-begin. The three that are
// not remembered (one-shot animations, the book, the lid) never get StopActivity by themselves.
const ActivityStartEntry kActivityStartOrder[17] = {
    {"StateChangerObject", true},
    {"SwitcherObject", true},
    {"LockerObject", true},
    {"Emoji_Handler", true},
    {"Emoji_Selected", true},
    {"emoji_close", true},
    {"SingleAnimationScript", false},
    {"book_open", false},
    {"LidHandler", false},
    {"PlayDrumSoundScript", true},
    {"ClockScript", true},
    {"ObjectGenerator", true},
    {"PhotoPickerBtn", true},
    {"MaleClothesChangingScript", true},
    {"Stop_wheel", true},
    {"JuiceHandler", true},
    {"Photo_Click", true},
};

const std::string_view kActivityStopOrder[17] = {
    "StateChangerObject",
    "SwitcherObject",
    "LockerObject",
    "MaleClothesChangingScript",
    "SingleAnimationScript",
    "ObjectGenerator",
    "ClockScript",
    "Emoji_Handler",
    "Emoji_Selected",
    "emoji_close",
    "book_open",
    "PlayDrumSoundScript",
    "LidHandler",
    "PhotoPickerBtn",
    "Stop_wheel",
    "JuiceHandler",
    "Photo_Click",
};

namespace {

// A component of that type name that is an Activity; a same-named component of another kind
// does not count.
Activity* ActivityNamed(const GameObject& object, std::string_view typeName) {
  return dynamic_cast<Activity*>(object.GetComponentByTypeName(typeName));
}

}  // namespace

ActivityStart FindActivityToStart(const GameObject& object) {
  for (const ActivityStartEntry& entry : kActivityStartOrder) {
    if (Activity* activity = ActivityNamed(object, entry.typeName)) return {activity, entry.remembered};
  }
  return {};
}

Activity* FindActivityToStop(const GameObject& object) {
  for (const std::string_view typeName : kActivityStopOrder) {
    if (Activity* activity = ActivityNamed(object, typeName)) return activity;
  }
  return nullptr;
}
