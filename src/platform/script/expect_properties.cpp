/*
 * Maps property names to a check and an optional value validator, in one static table that
 * registration, lookup, listing and OnlyBuiltInExpectProperties share. The validator has to accept
 * a value before the check sees it: the number checks index the parsed list without looking at its
 * size or at ParseNumbers' result. A check returns an empty string for a match and otherwise a
 * text with the expected and the found value.
 */
#include "platform/script/expect_properties.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/script/object_path.h"

namespace {

constexpr float kTolerance = 0.01f;  // world units, and scale factors

// The 1e-5 absorbs float noise, so a value printed as exactly 0.01 away still passes.
bool Near(float a, float b) { return std::fabs(a - b) <= kTolerance + 1e-5f; }

// Rounding -0.001 gives "-0.00"; a reader wants "0.00".
float Tidy(float v) { return std::fabs(v) < 0.005f ? 0.0f : v; }

// Both counts are inclusive: position passes 2 and 3, so "1 2" and "1 2 3" are accepted and "1" is
// refused. An empty value fails in ParseNumbers, which wants at least one number.
std::string ValidateVec(const std::string& value, size_t minCount, size_t maxCount, const char* usage) {
  std::vector<float> numbers;
  if (!ParseNumbers(value, numbers) || numbers.size() < minCount || numbers.size() > maxCount)
    return std::string("expected ") + usage + ", got \"" + value + "\"";
  return "";
}

// Compares in world space. z counts only when the script gives a third number, so "1 2" matches an
// object at (1, 2, 50).
std::string CheckPosition(const ExpectContext& c) {
  std::vector<float> want;
  ParseNumbers(c.value, want);
  const Vec3 p = c.object.transform()->position();
  bool ok = Near(p.x, want[0]) && Near(p.y, want[1]);
  if (want.size() == 3) ok = ok && Near(p.z, want[2]);
  if (ok) return "";
  // FormatVec prints two components, so a failure with z builds its own text.
  if (want.size() == 3) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "expected (%.2f, %.2f, %.2f), found (%.2f, %.2f, %.2f)", Tidy(want[0]),
                  Tidy(want[1]), Tidy(want[2]), Tidy(p.x), Tidy(p.y), Tidy(p.z));
    return buffer;
  }
  return "expected " + FormatVec(want[0], want[1]) + ", found " + FormatVec(p.x, p.y);
}

// The local scale: what scene files and scale tweens set.
std::string CheckScale(const ExpectContext& c) {
  std::vector<float> want;
  ParseNumbers(c.value, want);
  // A single number stands for both axes: "2" is checked as (2, 2), and the message shows it that
  // way. z is never compared.
  if (want.size() == 1) want.push_back(want[0]);
  const Vec3 s = c.object.transform()->localScale;
  if (Near(s.x, want[0]) && Near(s.y, want[1])) return "";
  return "expected " + FormatVec(want[0], want[1]) + ", found " + FormatVec(s.x, s.y);
}

std::string CheckActive(const ExpectContext& c) {
  // ValidateBool lets only the two words through, so whatever is not "true" here is "false".
  const bool want = c.value == "true";
  const bool found = c.object.activeInHierarchy();
  if (want == found) return "";
  return std::string("expected ") + (want ? "true" : "false") + ", found " + (found ? "true" : "false");
}

// By name, or by path when the value has a '/'; "none" for a root.
std::string CheckParent(const ExpectContext& c) {
  const Transform* parent = c.object.transform()->parent();
  const std::string found = parent ? ObjectPathOf(*parent->gameObject()) : "none";
  bool ok;
  // "none" is tested first, so it means a root even where some parent bears that name. A value
  // with '/' must equal the whole path from the root: under Kitchen/Table, both "Table" and
  // "Kitchen/Table" pass, but a partial path does not.
  if (c.value == "none") ok = parent == nullptr;
  else if (!parent) ok = false;
  else if (c.value.find('/') != std::string::npos) ok = found == c.value;
  else ok = parent->gameObject()->name == c.value;
  return ok ? "" : "expected " + c.value + ", found " + found;
}

std::string NoSpriteRenderer(const ExpectContext& c) { return "no sprite renderer on " + c.path; }

std::string ValidateBool(const std::string& v) {
  return v == "true" || v == "false" ? "" : "expected true or false, got \"" + v + "\"";
}

std::string ValidateInt(const std::string& v) {
  char* end = nullptr;
  std::strtol(v.c_str(), &end, 10);
  // The end pointer must reach the terminator, so "-3" passes and "1.5" stops at the point and
  // fails. Empty text needs its own test, because strtol leaves the end pointer on the terminator
  // there too.
  return !v.empty() && *end == '\0' ? "" : "expected a whole number, got \"" + v + "\"";
}

std::string ValidateName(const std::string& v) {
  return v.find_first_of(" \t") == std::string::npos ? "" : "expected one name, got \"" + v + "\"";
}

using PropertyTable = std::map<std::string, ExpectProperty, std::less<>>;

PropertyTable BuiltIns() {
  {
    PropertyTable r;
    auto add = [&r](std::string name, ExpectCheckFn check, ExpectValidateFn validate) {
      r[name] = ExpectProperty{name, std::move(check), std::move(validate)};
    };
    // Without a validator the value reaches CheckParent as written; a name that fits no parent
    // shows up as a failed check when the line runs.
    add("parent", CheckParent, {});
    add("position", CheckPosition, [](const std::string& v) { return ValidateVec(v, 2, 3, "X Y or X Y Z"); });
    add("active", CheckActive, ValidateBool);
    add("scale", CheckScale, [](const std::string& v) { return ValidateVec(v, 1, 2, "X Y or one number"); });
    add("layer", NoSpriteRenderer, ValidateName);
    add("order", NoSpriteRenderer, ValidateInt);
    return r;
  }
}

// Built on the first call, so a registration made during static initialisation still finds the
// built-ins in place and can replace them.
PropertyTable& Registry() {
  static PropertyTable registry = BuiltIns();
  return registry;
}

}  // namespace

void RegisterExpectProperty(std::string name, ExpectCheckFn check, ExpectValidateFn validate) {
  // The name is copied here because the next line moves it into the key.
  ExpectProperty property{name, std::move(check), std::move(validate)};
  Registry()[std::move(name)] = std::move(property);
}

// The pointer refers into the map. It survives the registration of other names, since map nodes
// stay where they are, but not the start or end of an OnlyBuiltInExpectProperties, which replaces
// the whole table.
const ExpectProperty* FindExpectProperty(std::string_view name) {
  auto& registry = Registry();
  auto it = registry.find(name);
  return it == registry.end() ? nullptr : &it->second;
}

std::vector<std::string> ExpectPropertyNames() {
  std::vector<std::string> names;
  for (const auto& [name, property] : Registry()) names.push_back(name);
  return names;
}

struct OnlyBuiltInExpectProperties::Saved {
  PropertyTable table;
};

// The initialiser copies the table before the body overwrites it. Nested instances must end in
// reverse order, or an older table comes back last.
OnlyBuiltInExpectProperties::OnlyBuiltInExpectProperties() : m_saved(new Saved{Registry()}) { Registry() = BuiltIns(); }

OnlyBuiltInExpectProperties::~OnlyBuiltInExpectProperties() {
  Registry() = std::move(m_saved->table);
  delete m_saved;
}

std::string FormatVec(float x, float y) {
  char buffer[80];
  std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f)", Tidy(x), Tidy(y));
  return buffer;
}

// Appends to `out` without clearing it, and on failure leaves the numbers read before the bad word
// there.
bool ParseNumbers(const std::string& text, std::vector<float>& out) {
  std::istringstream words(text);
  std::string word;
  while (words >> word) {
    char* end = nullptr;
    const double v = std::strtod(word.c_str(), &end);
    // The whole word must be a number, so "1.5x" is refused. strtod also accepts "nan" and "inf",
    // which the finite test turns away.
    if (end == word.c_str() || *end != '\0' || !std::isfinite(v)) return false;
    out.push_back(static_cast<float>(v));
  }
  return !out.empty();
}
