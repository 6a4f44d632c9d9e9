#pragma once
// A UI event (a button's click, a slider's new value): the bindings from the scene file, then code
// listeners added with AddListener, called in that order by Invoke. Code listeners that are
// components are held weakly, as in Event.

#include "platform/data/method_visitor.h"
#include "platform/object/event.h"
#include "platform/ui/persistent_calls.h"

namespace ui_event_detail {
inline MethodArg Dynamic() { return {}; }
inline MethodArg Dynamic(float value) {
  MethodArg a;
  a.kind = MethodArgKind::Float;
  a.floatValue = value;
  a.intValue = SaturatingInt(value < 0 ? double(value) - 0.5 : double(value) + 0.5);  // rounded
  return a;
}
template <class T>
MethodArg Dynamic(const T&) { return {}; }  // values a method argument cannot carry
}  // namespace ui_event_detail

template <class... Args>
class UiEvent : public Event<Args...> {
 public:
  template <class T>
  void AddListener(T* owner, void (T::*method)(Args...)) { this->Add(owner, method); }
  void AddListener(void (*function)(Args...)) { this->Add(function); }
  template <class T>
  void RemoveListener(T* owner, void (T::*method)(Args...)) { this->Remove(owner, method); }
  void RemoveListener(void (*function)(Args...)) { this->Remove(function); }
  // Code listeners only: the scene's bindings stay.
  void RemoveAllListeners() { this->Clear(); }

  void Invoke(Args... args) {
    persistent.Invoke(ui_event_detail::Dynamic(args...));
    this->Raise(args...);
  }

  PersistentCalls persistent;
};
