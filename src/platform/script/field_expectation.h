#pragma once
// One `expect PATH#Type FIELD VALUE` or `expect-state CLASS.FIELD VALUE` line: the expected value
// is read when the script starts, into a fresh instance of the type (or of the class's state), by
// the scene loader's own reader, so a misspelled field, an unknown type or a value of the wrong
// kind is reported before anything runs, as a scene file with that mistake is. Object references
// in the value are resolved when the line runs, in the scene open then. The live field is then
// compared within FieldText's rules (floats within 0.01).

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/field.h"
#include "platform/scene/field_value_reader.h"

class AssetStore;
class Component;
class ComponentRegistry;
class World;
struct ScriptCommand;

class FieldExpectation {
 public:
  // For an ExpectField or ExpectState command of `fileName`. Null, with one line in `errors`
  // ("FILE:LINE: expect Cup#SpriteRenderer colr: expected a field of SpriteRenderer (...), found
  // "colr""), when the type, the class, the field or the value does not fit.
  static std::unique_ptr<FieldExpectation> Prepare(const ScriptCommand& command, const std::string& fileName,
                                                   const ComponentRegistry& registry, AssetStore& assets,
                                                   std::vector<std::string>& errors);
  ~FieldExpectation();

  // "" when the live value matches, otherwise the failure after "FILE:LINE: ", such as
  // "expect Cup#SpriteRenderer flipX: expected true, found false".
  std::string Check(World& world);

 private:
  FieldExpectation() = default;
  std::string ResolveReferences(World& world);

  std::string m_head;  // "expect PATH#Type FIELD" or "expect-state CLASS.FIELD"
  bool m_ofClass = false;
  std::string m_path;  // object path, or class name
  std::string m_type;
  std::string m_field;
  std::unique_ptr<Component> m_scratch;  // holds the expected value of a component field
  std::shared_ptr<void> m_classScratch;  // of a class's field
  FieldRef m_want{FieldKind::Bool, nullptr};
  std::unique_ptr<nlohmann::json> m_value;  // what pending references point into
  std::vector<FieldValueReader::PendingRef> m_refs;
};
