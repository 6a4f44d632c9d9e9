#pragma once
// Writes JSON values of a scene file into component fields, checking each against the field's
// kind. Object references are only checked for shape here and handed back, to be resolved once
// every object of the scene exists. Input scripts read their expected values through it too
// (script/field_expectation.h), so a value is judged the same wherever it is written.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/field.h"

class AssetStore;

// The fields one visitor pass offers, in order, for finding one by name.
class FieldList : public FieldVisitor {
 public:
  void Visit(const char* name, const FieldRef& field) override { m_fields.emplace_back(name, field); }
  const FieldRef* Find(std::string_view name) const;
  // What an unknown name is reported against: "a field of TYPE (name1, name2, ...)".
  std::string Expected(std::string_view typeName) const;

 private:
  std::vector<std::pair<const char*, FieldRef>> m_fields;
};

class FieldValueReader {
 public:
  struct PendingRef {
    FieldRef field;                // FieldKind::ObjectRef
    const nlohmann::json* value;   // a string; owned by the loaded document
    std::string pointer;           // JSON pointer of the value
    size_t context;                // the loader's file context the path is written in
  };

  FieldValueReader(AssetStore& assets, std::vector<std::string>& errors, std::vector<PendingRef>& refs)
      : m_assets(assets), m_errors(errors), m_refs(refs) {}

  // The file errors name and the context pending references carry, for the values that follow.
  void SetSource(const std::string* file, size_t context) { m_file = file; m_context = context; }

  void Read(const FieldRef& field, const nlohmann::json& value, const std::string& pointer);

  // What the object-level keys take: far beyond any room (about ten units tall), far below what
  // overflows once parents' scales and rotations are composed.
  static constexpr float kLargestPosition = 100000;  // world units
  static constexpr float kLargestScale = 10000;
  static constexpr float kLargestRotation = 1000000;  // degrees

  // The object-level keys: [x, y] or [x, y, z]; a number or [x, y(, z)] for a scale.
  bool ReadPosition(const nlohmann::json& value, const std::string& pointer, Vec3& out);
  bool ReadScale(const nlohmann::json& value, const std::string& pointer, Vec3& out);
  bool ReadNumber(const nlohmann::json& value, const std::string& pointer, float& out);

  void Fail(const std::string& pointer, std::string_view expected, const nlohmann::json* found);
  void Fail(const std::string& pointer, std::string_view expected, std::string_view found);
  const std::string& file() const { return *m_file; }

 private:
  bool ReadColor(const nlohmann::json& value, Color& out);
  void ReadAsset(const FieldRef& field, const nlohmann::json& value, const std::string& pointer);

  AssetStore& m_assets;
  std::vector<std::string>& m_errors;
  std::vector<PendingRef>& m_refs;
  const std::string* m_file = nullptr;
  size_t m_context = 0;
};
