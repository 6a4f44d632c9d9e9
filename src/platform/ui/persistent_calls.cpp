/*
 * Runs the calls bound to a UI event in scene data. For each entry, Invoke resolves the target,
 * looks for a component whose method table lists the named operation, turns the entry's text into
 * the argument kind that operation declares, and makes the call. The lookup walks the method table
 * with a visitor that only records the kind, so no operation runs until its receiver is settled.
 */
#include "platform/ui/persistent_calls.h"

#include <cstdlib>

#include "platform/log/debug_log.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"

namespace {

// Finds an operation's argument kind without calling it.
class KindFinder : public MethodVisitor {
 public:
  explicit KindFinder(std::string_view name) : m_name(name) {}
  void Visit(const char* name, MethodArgKind kind, FunctionRef<void(const MethodArg&)>) override {
    // The first operation of that name decides the kind; a later duplicate is ignored.
    if (m_found || m_name != name) return;
    m_found = true;
    m_kind = kind;
  }
  bool found() const { return m_found; }
  MethodArgKind kind() const { return m_kind; }

 private:
  std::string_view m_name;
  bool m_found = false;
  MethodArgKind m_kind = MethodArgKind::None;
};

// A miss overwrites `kind` with None, so it means something only when this returns true.
bool FindMethod(Component* c, std::string_view name, MethodArgKind& kind) {
  KindFinder finder(name);
  c->Methods(finder);
  kind = finder.kind();
  return finder.found();
}

// Only empty text falls back to `dynamic`: numeric kinds parse text that does not start with a
// number as 0.
MethodArg BuildArg(MethodArgKind kind, const std::string& given, const MethodArg& dynamic) {
  MethodArg a;
  a.kind = kind;
  switch (kind) {
    case MethodArgKind::None:
      break;
    case MethodArgKind::Int:
      // "99999999999" saturates instead of wrapping round to another number.
      a.intValue = given.empty() ? dynamic.intValue
                                 : SaturatingInt(static_cast<double>(std::strtoll(given.c_str(), nullptr, 10)));
      a.floatValue = static_cast<float>(a.intValue);
      break;
    case MethodArgKind::Float:
      a.floatValue = given.empty() ? dynamic.floatValue : std::strtof(given.c_str(), nullptr);
      a.intValue = SaturatingInt(a.floatValue);
      break;
    case MethodArgKind::String:
      // Empty text stays an empty string here; the event's own string is not substituted.
      a.stringValue = given;
      break;
  }
  return a;
}

const std::string& NoArgument() {
  static const std::string empty;
  return empty;
}

}  // namespace

void PersistentCalls::Fields(FieldVisitor& v, const char* targetsName, const char* methodsName, const char* argumentsName) {
  v(targetsName, targets);
  v(methodsName, methods);
  v(argumentsName, arguments);
}

void PersistentCalls::Invoke(const MethodArg& dynamic) const {
  // By index, re-reading the sizes: a called operation may change the bindings.
  for (size_t i = 0; i < methods.size(); ++i) {
    const std::string& method = methods[i];
    Component* target = i < targets.size() ? targets[i].Get() : nullptr;
    if (!target) {
      Debug::LogWarning("UI event binding " + std::to_string(i) + " (\"" + method + "\") has no target: skipped");
      continue;
    }
    MethodArgKind kind = MethodArgKind::None;
    Component* receiver = nullptr;
    // The target itself is tried first, then its object's components in list order. The first
    // match takes the call, so that order matters when two share an operation name.
    if (FindMethod(target, method, kind)) {
      receiver = target;
    } else if (GameObject* go = target->gameObject()) {
      for (const auto& c : go->components())
        if (FindMethod(c.get(), method, kind)) {
          receiver = c.get();
          break;
        }
    }
    if (!receiver) {
      const std::string owner = target->gameObject() ? target->gameObject()->name : std::string("?");
      Debug::LogWarning("UI event binding " + std::to_string(i) + ": no component on \"" + owner +
                        "\" has an operation named \"" + method + "\"");
      continue;
    }
    // With two methods and the arguments {"3"}, entry 1 gets the empty string, so an int or float
    // operation receives the event's value.
    const std::string& given = i < arguments.size() ? arguments[i] : NoArgument();
    receiver->CallMethod(method, BuildArg(kind, given, dynamic));
  }
}
