#pragma once
// UI event bindings written in scene files: parallel lists of targets (component references),
// operation names and optional arguments, as three fields of the owning component, e.g.
//   "onClickTargets": ["Canvas/Menu#MenuScript"], "onClickMethods": ["OpenRoom"], "onClickArguments": ["3"]
// Entry i calls methods[i] on targets[i] through its method table. A target given without "#Type"
// names the object's first component, and any component of that object with the named operation
// takes the call. Arguments are text, converted to the operation's int, float or string; an empty or
// missing argument passes the event's own value (a slider's float), or nothing.

#include <string>
#include <vector>

#include "platform/data/field.h"
#include "platform/data/method_visitor.h"
#include "platform/object/handle.h"

class Component;

class PersistentCalls {
 public:
  // Declares the three lists as fields named `targets`, `methods` and `arguments`.
  void Fields(FieldVisitor& v, const char* targetsName, const char* methodsName, const char* argumentsName);
  // Calls every entry in list order. A missing target or operation logs a warning and is skipped.
  // `dynamic` is the event's own value (kind None when it has none).
  void Invoke(const MethodArg& dynamic) const;
  size_t count() const { return methods.size(); }

  std::vector<Ref<Component>> targets;
  std::vector<std::string> methods;
  std::vector<std::string> arguments;
};
