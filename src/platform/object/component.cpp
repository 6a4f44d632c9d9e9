#include "platform/object/component.h"

#include <string>
#include <typeindex>
#include <unordered_map>

#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/object/lifecycle.h"
#include "platform/object/transform.h"

Component::~Component() = default;

namespace {

// What is known of each concrete type, by id: the base Update or OnGUI ran on one of its components.
struct TypeFacts {
  bool noUpdate = false;
  bool noGUI = false;
};

std::vector<TypeFacts>& Facts() {
  static std::vector<TypeFacts>* facts = new std::vector<TypeFacts>(1);  // id 0: not yet asked
  return *facts;
}

}  // namespace

ComponentTypeId Component::IdOfDynamicType() const {
  // Never freed: components may outlive any static destructor order.
  static auto* ids = new std::unordered_map<std::type_index, ComponentTypeId>;
  const auto [it, added] = ids->try_emplace(std::type_index(typeid(*this)), static_cast<ComponentTypeId>(ids->size() + 1));
  if (added) Facts().resize(it->second + 1);
  return it->second;
}

// What is learnt of a type makes the frame's walks pass over more of the hierarchy once the
// scenes work out again where calls are needed.
void Component::Update() {
  m_baseUpdateRan = true;
  if (bool& known = Facts()[typeId()].noUpdate; !known) {
    known = true;
    Transform::NoteStructureChange();
  }
}

void Component::OnGUI() {
  m_baseGUIRan = true;
  if (bool& known = Facts()[typeId()].noGUI; !known) {
    known = true;
    Transform::NoteStructureChange();
  }
}

bool Component::hasNoUpdate() const { return m_baseUpdateRan || Facts()[typeId()].noUpdate; }
bool Component::hasNoGUI() const { return m_baseGUIRan || Facts()[typeId()].noGUI; }

void Component::Fields(FieldVisitor& v) { v("enabled", m_enabled); }

Transform* Component::transform() const { return m_gameObject ? m_gameObject->transform() : nullptr; }

void Component::SetEnabled(bool value) {
  if (m_enabled == value) return;
  m_enabled = value;
  if (!m_gameObject || !Lifecycle::IsLive(m_gameObject) || !m_gameObject->activeInHierarchy()) return;
  if (value)
    Lifecycle::EnableComponent(this);
  else
    Lifecycle::DisableComponent(this);
}

bool Component::isActiveAndEnabled() const {
  return m_enabled && m_gameObject && m_gameObject->activeInHierarchy();
}

bool Component::CompareTag(std::string_view tag) const { return m_gameObject && m_gameObject->CompareTag(tag); }

namespace {

class MethodFinder : public MethodVisitor {
 public:
  MethodFinder(std::string_view name, const MethodArg* arg) : m_name(name), m_arg(arg) {}
  void Visit(const char* name, MethodArgKind kind, FunctionRef<void(const MethodArg&)> call) override {
    if (m_found || m_name != name) return;
    m_found = true;
    if (m_arg) call(*m_arg);
  }
  bool found() const { return m_found; }

 private:
  std::string_view m_name;
  const MethodArg* m_arg;
  bool m_found = false;
};

}  // namespace

bool Component::CallMethod(std::string_view name, const MethodArg& arg) {
  MethodFinder finder(name, &arg);
  Methods(finder);
  if (!finder.found())
    Debug::LogWarning(std::string(TypeName()) + " has no operation named \"" + std::string(name) + "\"");
  return finder.found();
}

bool Component::HasMethod(std::string_view name) {
  MethodFinder finder(name, nullptr);
  Methods(finder);
  return finder.found();
}
