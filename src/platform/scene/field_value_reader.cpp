/*
 * Turns JSON values into typed writes on component fields, and reports what does not fit as an
 * error line. Read picks a case by the field's kind, calls itself for list elements, and passes
 * colours and assets to their own readers. The object-level readers for position, scale and plain
 * numbers share its range checks and the wording of limits. Errors, pending references and the
 * asset store belong to the caller. SetSource has to run before the first failure, because
 * building an error line dereferences the current file name. A refused number, string, vector or
 * colour leaves its target as it was.
 */
#include "platform/scene/field_value_reader.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string_view>

#include "platform/assets/asset_store.h"
#include "platform/math/color_hex.h"
#include "platform/scene/json_source.h"

using nlohmann::json;

namespace {

// A number that is a finite float within ±largest (0: any finite float). 1e39 is a double but
// becomes infinity as a float, which nothing downstream can use.
bool Number(const json& v, float largest, float& out) {
  if (!v.is_number()) return false;
  const double d = v.get<double>();
  const double limit = largest > 0 ? largest : std::numeric_limits<float>::max();
  // Written as a negated <= so that NaN, which fails every comparison, is refused too. The check
  // runs on the double, before the cast: 1e39 is above the float maximum of about 3.4e38 and never
  // reaches it.
  if (!(std::fabs(d) <= limit)) return false;
  out = static_cast<float>(d);
  return true;
}

// [n1, n2, ...] with between minCount and maxCount numbers, each as Number takes it.
bool Numbers(const json& v, size_t minCount, size_t maxCount, float* out, float largest = 0) {
  // The size is checked before anything is written, so `out` needs room for maxCount floats and no
  // more. A bad element can leave the earlier ones already written, which is why callers pass a
  // local array and copy it on success.
  if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return false;
  for (size_t i = 0; i < v.size(); ++i)
    if (!Number(v[i], largest, out[i])) return false;
  return true;
}

// What an error adds when the value has the right shape but a number out of range; nothing when
// the shape itself is wrong, which the expected shape says on its own.
// minCount 0: a number alone; otherwise an array of minCount to maxCount numbers (and, with
// orNumber, a number alone too).
std::string Within(const json& v, float largest, size_t minCount = 0, size_t maxCount = 0, bool orNumber = false) {
  // The shape is right for a lone number where one is accepted, or for an array of allowed length
  // holding nothing but numbers. As callers come here after a refusal, a right shape means that
  // the range was the problem.
  const bool numbers = (v.is_number() && (minCount == 0 || orNumber)) ||
                       (minCount > 0 && v.is_array() && v.size() >= minCount && v.size() <= maxCount && std::all_of(v.begin(), v.end(), [](const json& x) {
                                           return x.is_number();
                                         }));
  if (!numbers) return "";
  const char* each = v.is_array() ? " with each" : "";
  if (largest <= 0) return std::string(each) + " that a float holds";
  // std::to_string writes six decimals, so 100000 comes out as "100000.000000". Cutting the
  // trailing zeros leaves "100000." and the next step drops the point; 0.5 becomes "0.5". The
  // point stops the cut, so zeros of the whole part survive.
  std::string text = std::to_string(largest);
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return std::string(each) + " from -" + text + " to " + text;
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

// Compares the text, not the pointers, and the first of equal names wins. The result points into
// m_fields, so a later Visit that grows the vector can invalidate it. The names are kept as bare
// pointers and must outlive the list.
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
  float read = 0;
  // The number goes into a local first, so `out` keeps its old value on failure. The limit is the
  // rotation one, whatever key the number came from: 1000000 passes and 1000001 is refused.
  if (!Number(value, kLargestRotation, read)) {
    Fail(pointer, "a number" + Within(value, kLargestRotation), &value);
    return false;
  }
  out = read;
  return true;
}

bool FieldValueReader::ReadPosition(const json& value, const std::string& pointer, Vec3& out) {
  // The zeros stand in for a missing z: [3, 4] gives (3, 4, 0).
  float n[3] = {0, 0, 0};
  if (!Numbers(value, 2, 3, n, kLargestPosition)) {
    Fail(pointer, "[x, y] or [x, y, z]" + Within(value, kLargestPosition, 2, 3), &value);
    return false;
  }
  out = {n[0], n[1], n[2]};
  return true;
}

bool FieldValueReader::ReadScale(const json& value, const std::string& pointer, Vec3& out) {
  float s = 0;
  // A lone number scales all three axes alike, so 2 gives (2, 2, 2). A number out of range falls
  // through to the array check, fails there as well, and is reported once with the limit for a
  // lone number.
  if (Number(value, kLargestScale, s)) {
    out = {s, s, s};
    return true;
  }
  // A missing z must be 1 here, not 0, or a two-number scale would flatten the object: [2, 3]
  // gives (2, 3, 1).
  float n[3] = {1, 1, 1};
  if (!Numbers(value, 2, 3, n, kLargestScale)) {
    Fail(pointer, "a number or [x, y] or [x, y, z]" + Within(value, kLargestScale, 2, 3, /*orNumber*/ true), &value);
    return false;
  }
  out = {n[0], n[1], n[2]};
  return true;
}

// Adds no error itself; the caller reports a false result. `out` is written only after the whole
// value has passed.
bool FieldValueReader::ReadColor(const json& value, Color& out) {
  if (value.is_string()) {
    Color read{1, 1, 1, 1};  // "#rrggbb" is opaque
    if (!ParseHexColor(value.get_ref<const std::string&>(), read)) return false;
    out = read;
    return true;
  }
  // Alpha starts at 1, so [r, g, b] is opaque, and the range check below can run over all four
  // entries whether or not alpha was given.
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
  // Null and the empty string both mean "no asset" and clear the reference without an error.
  if (value.is_null() || (value.is_string() && value.get_ref<const std::string&>().empty())) {
    ref->Clear();
    return;
  }
  if (!value.is_string()) return Fail(pointer, "the path of the " + kind + " relative to the assets folder, or null", &value);
  const std::string& path = value.get_ref<const std::string&>();
  std::string why;
  std::shared_ptr<AssetBase> asset = m_assets.Load(field.assetKind, path, &why);
  // A failed load leaves the reference untouched and adds the store's reason after the value
  // found. On success the path and the loaded asset are assigned together.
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
      // Unsigned values are tested first because the library counts them as integers too. Read as
      // a long long, 18446744073709551615 would turn into -1 and pass. A number written with a
      // fraction, such as 1.0, is stored as a float and refused.
      const bool fits = v.is_number_unsigned() ? v.get<unsigned long long>() <= static_cast<unsigned long long>(INT_MAX)
                        : v.is_number_integer() ? v.get<long long>() >= INT_MIN && v.get<long long>() <= INT_MAX
                                                : false;
      if (!fits) return Fail(pointer, "a whole number (an int)", &v);
      *static_cast<int*>(f.ptr) = v.get<int>();
      return;
    }
    case FieldKind::Float: {
      float n = 0;
      if (!Number(v, f.largest, n)) return Fail(pointer, "a number" + Within(v, f.largest), &v);
      *static_cast<float*>(f.ptr) = n;
      return;
    }
    case FieldKind::String:
      if (!v.is_string()) return Fail(pointer, "a string", &v);
      *static_cast<std::string*>(f.ptr) = v.get<std::string>();
      return;
    case FieldKind::Enum: {
      // A null pointer covers both a value that is not a string and a name the enum does not have,
      // so one message listing the valid names serves both.
      const int* value = v.is_string() ? f.enumInfo->ValueOf(v.get_ref<const std::string&>()) : nullptr;
      if (!value) return Fail(pointer, std::string("a ") + f.enumInfo->typeName + " name (" + EnumNames(*f.enumInfo) + ")", &v);
      f.setEnum(f.ptr, *value);
      return;
    }
    case FieldKind::Vec2: {
      float n[2];
      if (!Numbers(v, 2, 2, n, f.largest)) return Fail(pointer, "[x, y]" + Within(v, f.largest, 2, 2), &v);
      *static_cast<Vec2*>(f.ptr) = {n[0], n[1]};
      return;
    }
    case FieldKind::Vec3: {
      float n[3] = {0, 0, 0};
      if (!Numbers(v, 2, 3, n, f.largest)) return Fail(pointer, "[x, y] or [x, y, z]" + Within(v, f.largest, 2, 3), &v);
      *static_cast<Vec3*>(f.ptr) = {n[0], n[1], n[2]};
      return;
    }
    case FieldKind::Color:
      if (!ReadColor(v, *static_cast<Color*>(f.ptr)))
        return Fail(pointer, "a colour: [r, g, b] or [r, g, b, a] from 0 to 1, or \"#RRGGBB\" or \"#RRGGBBAA\"", &v);
      return;
    case FieldKind::List: {
      if (!v.is_array()) return Fail(pointer, "an array", &v);
      // The list takes the array's length before its elements are checked, so a bad element is
      // reported and skipped while the others are still read.
      f.list->resize(f.ptr, v.size());
      // Elements are read after the resize, so their addresses stay valid for the second pass.
      for (size_t i = 0; i < v.size(); ++i) {
        FieldRef element = f.list->element(f.ptr, i);
        // An element without a limit of its own takes the list's, so a limit set on a list of
        // floats holds for each number in it.
        if (element.largest <= 0) element.largest = f.largest;
        Read(element, v[i], JsonSource::Child(pointer, i));
      }
      return;
    }
    case FieldKind::ObjectRef:
      if (v.is_null()) {
        // Null needs no lookup and clears the reference at once; a string has to wait in m_refs.
        f.SetRefId({});
        return;
      }
      if (!v.is_string()) {
        const std::string target = f.refType->target == RefTarget::GameObject ? std::string("an object")
                                                                                : std::string("a ") + f.refType->typeName;
        return Fail(pointer, "a path to " + target + ", or null", &v);
      }
      // The entry keeps the address of the JSON value, not a copy, so the document must stay alive
      // and unchanged until the references are resolved. The context goes along because SetSource
      // may have moved on to another file by then.
      m_refs.push_back({f, &v, pointer, m_context});
      return;
    case FieldKind::Asset:
      ReadAsset(f, v, pointer);
      return;
  }
}
