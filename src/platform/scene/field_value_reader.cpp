#include "platform/scene/field_value_reader.h"

#include <climits>
#include <string_view>

#include "platform/assets/asset_store.h"
#include "platform/math/color_hex.h"
#include "platform/scene/json_source.h"

using nlohmann::json;

namespace {

// [n1, n2, ...] with between minCount and maxCount numbers.
bool Numbers(const json& v, size_t minCount, size_t maxCount, float* out) {
  if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return false;
  for (size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number()) return false;
    out[i] = v[i].get<float>();
  }
  return true;
}

std::string EnumNames(const EnumInfo& info) {
  std::string names;
  for (const auto& v : info.values) {
    if (!names.empty()) names += ", ";
    names += v.first;
  }
  return names;
}

}  // namespace

const FieldRef* FieldList::Find(std::string_view name) const {
  for (const auto& f : m_fields)
    if (name == f.first) return &f.second;
  return nullptr;
}

std::string FieldList::Expected(std::string_view typeName) const {
  std::string out = "a field of " + std::string(typeName) + " (";
  for (size_t i = 0; i < m_fields.size(); ++i) out += (i ? ", " : "") + std::string(m_fields[i].first);
  return out + ")";
}

void FieldValueReader::Fail(const std::string& pointer, std::string_view expected, const json* found) {
  Fail(pointer, expected, JsonSource::Describe(found));
}

void FieldValueReader::Fail(const std::string& pointer, std::string_view expected, std::string_view found) {
  m_errors.push_back(JsonSource::Error(*m_file, pointer, expected, found));
}

bool FieldValueReader::ReadNumber(const json& value, const std::string& pointer, float& out) {
  if (!value.is_number()) {
    Fail(pointer, "a number", &value);
    return false;
  }
  out = value.get<float>();
  return true;
}

bool FieldValueReader::ReadPosition(const json& value, const std::string& pointer, Vec3& out) {
  float n[3] = {0, 0, 0};
  if (!Numbers(value, 2, 3, n)) {
    Fail(pointer, "[x, y] or [x, y, z]", &value);
    return false;
  }
  out = {n[0], n[1], n[2]};
  return true;
}

bool FieldValueReader::ReadScale(const json& value, const std::string& pointer, Vec3& out) {
  if (value.is_number()) {
    const float s = value.get<float>();
    out = {s, s, s};
    return true;
  }
  float n[3] = {1, 1, 1};
  if (!Numbers(value, 2, 3, n)) {
    Fail(pointer, "a number or [x, y] or [x, y, z]", &value);
    return false;
  }
  out = {n[0], n[1], n[2]};
  return true;
}

bool FieldValueReader::ReadColor(const json& value, Color& out) {
  if (value.is_string()) {
    Color read{1, 1, 1, 1};  // "#rrggbb" is opaque
    if (!ParseHexColor(value.get_ref<const std::string&>(), read)) return false;
    out = read;
    return true;
  }
  float c[4] = {1, 1, 1, 1};
  if (!Numbers(value, 3, 4, c)) return false;
  for (float x : c)
    if (x < 0 || x > 1) return false;
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

void FieldValueReader::ReadAsset(const FieldRef& field, const json& value, const std::string& pointer) {
  auto* ref = static_cast<AssetRefBase*>(field.ptr);
  const std::string kind = AssetStore::KindName(field.assetKind);
  if (value.is_null() || (value.is_string() && value.get_ref<const std::string&>().empty())) {
    ref->Clear();
    return;
  }
  if (!value.is_string()) return Fail(pointer, "the path of the " + kind + " relative to the assets folder, or null", &value);
  const std::string& path = value.get_ref<const std::string&>();
  std::string why;
  std::shared_ptr<AssetBase> asset = m_assets.Load(field.assetKind, path, &why);
  if (!asset) {
    return Fail(pointer, "an existing " + kind + " file (" + AssetStore::KindExtensions(field.assetKind) + ") under the assets folder",
                JsonSource::Describe(&value) + " (" + why + ")");
  }
  ref->Assign(path, std::move(asset));
}

void FieldValueReader::Read(const FieldRef& f, const json& v, const std::string& pointer) {
  switch (f.kind) {
    case FieldKind::Bool:
      if (!v.is_boolean()) return Fail(pointer, "true or false", &v);
      *static_cast<bool*>(f.ptr) = v.get<bool>();
      return;
    case FieldKind::Int: {
      const bool fits = v.is_number_unsigned() ? v.get<unsigned long long>() <= static_cast<unsigned long long>(INT_MAX)
                        : v.is_number_integer() ? v.get<long long>() >= INT_MIN && v.get<long long>() <= INT_MAX
                                                : false;
      if (!fits) return Fail(pointer, "a whole number (an int)", &v);
      *static_cast<int*>(f.ptr) = v.get<int>();
      return;
    }
    case FieldKind::Float:
      if (!v.is_number()) return Fail(pointer, "a number", &v);
      *static_cast<float*>(f.ptr) = v.get<float>();
      return;
    case FieldKind::String:
      if (!v.is_string()) return Fail(pointer, "a string", &v);
      *static_cast<std::string*>(f.ptr) = v.get<std::string>();
      return;
    case FieldKind::Enum: {
      const int* value = v.is_string() ? f.enumInfo->ValueOf(v.get_ref<const std::string&>()) : nullptr;
      if (!value) return Fail(pointer, std::string("a ") + f.enumInfo->typeName + " name (" + EnumNames(*f.enumInfo) + ")", &v);
      f.setEnum(f.ptr, *value);
      return;
    }
    case FieldKind::Vec2: {
      float n[2];
      if (!Numbers(v, 2, 2, n)) return Fail(pointer, "[x, y]", &v);
      *static_cast<Vec2*>(f.ptr) = {n[0], n[1]};
      return;
    }
    case FieldKind::Vec3: {
      float n[3] = {0, 0, 0};
      if (!Numbers(v, 2, 3, n)) return Fail(pointer, "[x, y] or [x, y, z]", &v);
      *static_cast<Vec3*>(f.ptr) = {n[0], n[1], n[2]};
      return;
    }
    case FieldKind::Color:
      if (!ReadColor(v, *static_cast<Color*>(f.ptr)))
        return Fail(pointer, "a colour: [r, g, b] or [r, g, b, a] from 0 to 1, or \"#RRGGBB\" or \"#RRGGBBAA\"", &v);
      return;
    case FieldKind::List: {
      if (!v.is_array()) return Fail(pointer, "an array", &v);
      f.list->resize(f.ptr, v.size());
      // Elements are read after the resize, so their addresses stay valid for the second pass.
      for (size_t i = 0; i < v.size(); ++i) Read(f.list->element(f.ptr, i), v[i], JsonSource::Child(pointer, i));
      return;
    }
    case FieldKind::ObjectRef:
      if (v.is_null()) {
        f.SetRefId({});
        return;
      }
      if (!v.is_string()) {
        const std::string target = f.refType->target == RefTarget::GameObject ? std::string("an object")
                                                                                : std::string("a ") + f.refType->typeName;
        return Fail(pointer, "a path to " + target + ", or null", &v);
      }
      m_refs.push_back({f, &v, pointer, m_context});
      return;
    case FieldKind::Asset:
      ReadAsset(f, v, pointer);
      return;
  }
}
