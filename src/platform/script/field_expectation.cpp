/*
 * Compares one live field of a component, or of a class's state, with a value given as text.
 * Prepare has the scene reader write that value into a scratch instance, whose field then serves
 * as the expected side. Check finds the live field of the same name, resolves the object
 * references the reader left pending, and compares the two. m_want refers into the scratch and the
 * pending references point into m_value, so both are kept as long as the expectation lives.
 */
#include "platform/script/field_expectation.h"

#include "platform/data/component_registry.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/scene/field_text.h"
#include "platform/scene/json_source.h"
#include "platform/scene/reference_resolver.h"
#include "platform/object/scene_singleton.h"
#include "platform/script/class_state.h"
#include "platform/script/object_path.h"
#include "platform/script/script.h"
#include "platform/world/world.h"

namespace {

constexpr float kTolerance = 0.01f;

std::string Join(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

std::string ComponentList(const GameObject& go) {
  std::string out;
  for (const auto& c : go.components()) out += (out.empty() ? "" : ", ") + std::string(c->TypeName());
  return out;
}

}  // namespace

// Defined here because destroying m_scratch needs the complete Component type, which the header
// only declares.
FieldExpectation::~FieldExpectation() = default;

std::unique_ptr<FieldExpectation> FieldExpectation::Prepare(const ScriptCommand& c, const std::string& fileName,
                                                            const ComponentRegistry& registry, AssetStore& assets,
                                                            std::vector<std::string>& errors) {
  // The constructor is private, so make_unique cannot reach it.
  std::unique_ptr<FieldExpectation> e(new FieldExpectation());
  e->m_ofClass = c.kind == ScriptCommandKind::ExpectState;
  e->m_path = c.name;
  e->m_type = c.componentType;
  e->m_field = c.property;
  e->m_head = e->m_ofClass ? "expect-state " + c.name + "." + c.property
                           : "expect " + c.name + "#" + c.componentType + " " + c.property;
  // The reader's error lines read "FILE:LINE: expect ...: expected ..., found ...".
  const std::string at = fileName + ":" + std::to_string(c.line);
  // Adds one error line and yields nullptr, so that `return fail(...)` both reports and gives up.
  auto fail = [&](const std::string& expected, const std::string& found) {
    errors.push_back(JsonSource::Error(at, e->m_head, expected, found));
    return nullptr;
  };

  FieldList fields;
  if (e->m_ofClass) {
    const ClassState* state = FindClassState(c.name);
    if (!state) return fail("a class whose state scripts read (" + Join(ClassStateNames()) + ")", JsonSource::Quote(c.name));
    // The returned pointer has to be kept: it owns the state that `fields` refers to.
    e->m_classScratch = state->visitScratch(fields);
  } else {
    // A scratch copy of a scene singleton (the item mover, the camera controller) must not take
    // the live one's place: the room's own code reaches it through `instance`.
    SceneSingletonHold scratch;
    e->m_scratch = registry.Create(c.componentType);
    if (!e->m_scratch) return fail("a registered component type after '#'", JsonSource::Quote(c.componentType));
    e->m_scratch->Fields(fields);
  }
  const FieldRef* field = fields.Find(c.property);
  if (!field) return fail(fields.Expected(e->m_ofClass ? c.name : c.componentType), JsonSource::Quote(c.property));

  // Held on the heap so that its address stays the same for the references that point into it.
  e->m_value = std::make_unique<nlohmann::json>(FieldText::ToJson(*field, c.value));
  // A list of its own tells whether this value failed; `errors` may already hold lines from
  // earlier commands.
  std::vector<std::string> readErrors;
  FieldValueReader reader(assets, readErrors, e->m_refs);
  reader.SetSource(&at, 0);
  reader.Read(*field, *e->m_value, e->m_head);
  if (!readErrors.empty()) {
    errors.insert(errors.end(), readErrors.begin(), readErrors.end());
    return nullptr;
  }
  // Copies the reference out of `fields`, which ends with this call; what it refers to lives on in
  // the scratch.
  e->m_want = *field;
  return e;
}

// Runs on every Check, since the open scene can differ each time. It stops at the first reference
// that neither scene resolves.
std::string FieldExpectation::ResolveReferences(World& world) {
  // The resolver writes "FILE: POINTER: expected ..."; the line's own head replaces that place.
  const std::string file = "f", pointer = "p", place = file + ": " + pointer + ": ";
  for (const FieldValueReader::PendingRef& ref : m_refs) {
    const std::string& path = ref.value->get_ref<const std::string&>();
    std::vector<std::string> errors;
    ReferenceResolver(world.registry(), world.activeScene(), errors).Resolve(ref.field, path, file, pointer, nullptr);
    if (errors.empty()) continue;
    // Objects kept across scene loads are found too.
    std::vector<std::string> persistent;
    // Collected apart, so that an object missing from both scenes is reported with the open
    // scene's error.
    ReferenceResolver(world.registry(), world.persistentScene(), persistent).Resolve(ref.field, path, file, pointer, nullptr);
    if (persistent.empty()) continue;
    return m_head + ": " + errors.front().substr(place.size());
  }
  return "";
}

std::string FieldExpectation::Check(World& world) {
  FieldList live;
  if (m_ofClass) {
    const ClassState* state = FindClassState(m_path);
    if (!state) return m_head + ": no class " + m_path + " is registered";
    state->visitLive(live);
  } else {
    GameObject* object = FindObjectByPath(world, m_path);
    if (!object) return m_head + ": no object at " + m_path;
    Component* component = nullptr;
    // The first component in list order that fits the type is taken; a second one of the same type
    // on the object is not reached.
    for (const auto& c : object->components())
      if (world.registry().IsA(c.get(), m_type)) {
        component = c.get();
        break;
      }
    if (!component) return m_head + ": no " + m_type + " on " + m_path + " (components " + ComponentList(*object) + ")";
    component->Fields(live);
  }
  const FieldRef* found = live.Find(m_field);
  if (!found) return m_head + ": no field " + m_field;  // a type whose fields depend on its state
  // Has to come before the comparison: until then the references on the expected side have not
  // been looked up in this world.
  if (std::string failure = ResolveReferences(world); !failure.empty()) return failure;
  if (FieldText::Matches(*found, m_want, kTolerance)) return "";
  return m_head + ": expected " + FieldText::Describe(m_want) + ", found " + FieldText::Describe(*found);
}
