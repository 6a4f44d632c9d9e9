#pragma once
// The activity protocol: a prop that reacts to a tap rather than a drag (a switch, a locker, a
// drum, a clock...) is a component deriving from Activity. The item mover calls StartActivity()
// when a touch begins on the prop and, for a prop it remembered, StopActivity() when that touch
// ends. A prop carrying an activity is never dragged.
//
// Which component answers, when an object carries several, is fixed by two tables of type names
// (activity_dispatch.cpp): the start order, with whether the prop is remembered for the stop, and
// the stop order. They differ, so a prop with two activities may be started through one and
// stopped through the other. A new activity type needs only its class, named as in the tables,
// deriving from Activity; the mover does not change.

#include <string_view>

#include "platform/object/component.h"

class GameObject;

class Activity : public Component {
 public:
  virtual void StartActivity() = 0;
  virtual void StopActivity() = 0;
};

// What a touch-begin dispatches to: the first activity of the start table the object carries
// (enabled or not), and whether the object is remembered for StopActivity; `activity` is null
// when the object carries none.
struct ActivityStart {
  Activity* activity = nullptr;
  bool remembered = false;
};
ActivityStart FindActivityToStart(const GameObject& object);
// The first activity of the stop table the object carries, or null.
Activity* FindActivityToStop(const GameObject& object);

// The tables, for the content checker and the tests: the type names in dispatch order.
struct ActivityStartEntry {
  std::string_view typeName;
  bool remembered;
};
extern const ActivityStartEntry kActivityStartOrder[17];
extern const std::string_view kActivityStopOrder[17];
