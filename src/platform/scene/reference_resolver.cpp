/*
 * Walks a path such as "A/B#Type" through the finished object tree and stores the handle of what
 * it names in a reference field. Resolve parses the text, picks the level to start from, steps
 * down one name at a time, then lets the field's target kind decide whether the object, its
 * transform or one of its components is meant. SetRefId is called only after the last check has
 * passed, so a failed path writes nothing to the field.
 */
#include "platform/scene/reference_resolver.h"

#include "platform/data/component_registry.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/object/transform.h"
#include "platform/scene/json_source.h"
#include "platform/scene/scene_path.h"

namespace {

// The first of equal names wins, in sibling order.
Transform* ChildNamed(const std::vector<Transform*>& list, const std::string& name) {
  for (Transform* t : list)
    if (t->gameObject()->name == name) return t;
  return nullptr;
}

}  // namespace

std::string ComponentList(const GameObject* go) {
  std::string out;
  for (const auto& c : go->components()) {
    if (!out.empty()) out += ", ";
    out += c->TypeName();
  }
  return out;
}

void ReferenceResolver::Fail(const std::string& file, const std::string& pointer, const std::string& expected,
                             const std::string& found) {
  m_errors.push_back(JsonSource::Error(file, pointer, expected, found));
}

void ReferenceResolver::Resolve(const FieldRef& field, const std::string& text, const std::string& file,
                                const std::string& pointer, Transform* templateRoot) {
  const std::string found = JsonSource::Quote(text);
  const RefTypeInfo& type = *field.refType;
  const std::string target = type.target == RefTarget::GameObject ? std::string("an object")
                                                                  : std::string("a ") + type.typeName;
  ScenePath path;
  std::string why;
  if (!ScenePath::Parse(text, path, why)) return Fail(file, pointer, "a path to " + target, found + " (" + why + ")");

  // Null means "above the roots": the first name is then looked up among the scene's root
  // transforms, while a "./" path starts with the template root's children.
  Transform* at = nullptr;
  std::string walked;  // the part of the path found so far, for the message
  if (path.fromTemplateRoot) {
    if (!templateRoot) return Fail(file, pointer, "a path from the scene root (\"./\" paths belong in included files)", found);
    at = templateRoot;
    walked = ".";
  }
  for (const std::string& name : path.names) {
    Transform* next = ChildNamed(at ? at->children() : m_scene.rootTransforms(), name);
    // For "A/B/C" with no C, walked holds "A/B" by now, so the message names both the missing
    // object and the place where the search stopped.
    if (!next) {
      const std::string where = walked.empty() ? "at the scene root" : "under " + JsonSource::Quote(walked);
      return Fail(file, pointer, "a path to " + target + " in the scene",
                  found + " (no object " + JsonSource::Quote(name) + " " + where + ")");
    }
    at = next;
    walked += (walked.empty() ? "" : "/") + ScenePath::EscapeName(name);
  }
  GameObject* go = at->gameObject();

  switch (type.target) {
    case RefTarget::GameObject:
      if (path.hasComponentType)
        return Fail(file, pointer, "a path to an object without \"#Type\" (the field holds an object)", found);
      field.SetRefId(go->Handle());
      return;
    case RefTarget::Transform:
      if (path.hasComponentType && path.componentType != Transform::kTypeName)
        return Fail(file, pointer, "a path to a Transform (no \"#Type\", or \"#Transform\")", found);
      field.SetRefId(go->transform()->Handle());
      return;
    case RefTarget::Component:
      break;
  }
  Component* chosen = nullptr;
  if (path.hasComponentType) {
    // Checked before the object is searched, so a misspelt type gets a different message from a
    // registered type the object does not carry.
    if (!m_registry.Find(path.componentType))
      return Fail(file, pointer, "a registered component type after '#'", found);
    for (const auto& c : go->components())
      if (m_registry.IsA(c.get(), path.componentType)) {
        chosen = c.get();
        break;
      }
    if (!chosen)
      return Fail(file, pointer, "a " + path.componentType + " component on " + JsonSource::Quote(walked),
                  "components " + ComponentList(go));
    // The type after '#' can be registered and present and still not fit the field. Only the first
    // match is tested: a later component that would fit is not tried.
    if (!type.accepts(chosen))
      return Fail(file, pointer, "a reference to " + target, found + " (" + path.componentType + " is not a " + type.typeName + ")");
  } else {
    // No "#Type": the first component of the object whose type fits the field.
    for (const auto& c : go->components())
      if (type.accepts(c.get())) {
        chosen = c.get();
        break;
      }
    if (!chosen)
      return Fail(file, pointer, "a " + std::string(type.typeName) + " component on " + JsonSource::Quote(walked),
                  "components " + ComponentList(go));
  }
  field.SetRefId(chosen->Handle());
}
