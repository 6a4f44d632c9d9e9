/*
 * Converts between a field's text, JSON and in-memory value by switching on the field's kind and
 * casting its untyped pointer to match. Text goes through small parsers that try JSON first and
 * fall back to looser number reading or a plain string, so bad input yields a value of the wrong
 * JSON type and not an exception. Describing and comparing work on the stored values directly and
 * call themselves for list elements. References are resolved through the handle table at each use,
 * so both see the target as it is at that moment. Nothing here keeps state between calls.
 */
#include "platform/scene/field_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/math/color_hex.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/scene/json_source.h"
#include "platform/scene/scene_path.h"

using nlohmann::json;

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// strtod over the whole word: scripts write numbers the way the other commands read them.
bool Number(std::string_view word, double& out) {
  // strtod needs a terminating null, which a string_view into a longer line does not have, hence
  // the copy.
  const std::string s(word);
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  // The end check refuses trailing characters, so "3px" fails; the finite check refuses "inf",
  // "nan" and overflow such as 1e999.
  return end == s.c_str() + s.size() && std::isfinite(out);
}

// One number: as JSON writes it where it is JSON (so 1 stays 1 in messages), else as strtod reads it.
bool NumberJson(std::string_view word, json& out) {
  out = json::parse(word.begin(), word.end(), nullptr, /*allow_exceptions*/ false);
  // The type is tested because words such as true are valid JSON too. They fall through to strtod,
  // which refuses them, while ".5" or "+3", which are not JSON, are accepted there.
  if (out.is_number()) return true;
  double v = 0;
  if (!Number(word, v)) return false;
  out = v;
  return true;
}

// "1 2.5 -3" as [1, 2.5, -3]; discarded when any word is not a number, or there is only one (a
// lone number is a number, for the reader to say it is not a vector).
json NumberWords(std::string_view text) {
  json out = json::array();
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i == text.size()) break;
    const size_t begin = i;
    while (i < text.size() && !IsBlank(text[i])) ++i;
    json number;
    // One bad word discards the whole list: "1 x 3" does not become a shorter vector.
    if (!NumberJson(text.substr(begin, i - begin), number)) return json(json::value_t::discarded);
    out.push_back(std::move(number));
  }
  // Only the lower bound is checked here: "1 2 3 4 5" comes back as five elements whatever the
  // field's kind. Empty text is discarded too.
  return out.size() < 2 ? json(json::value_t::discarded) : out;
}

// The text as JSON where it is JSON, else the text itself as a string.
json JsonOrString(std::string_view text) {
  json parsed = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions*/ false);
  return parsed.is_discarded() ? json(std::string(text)) : parsed;
}

// A quoted JSON string as its contents; anything else as written.
json QuotedOrRaw(std::string_view text) {
  if (text.size() >= 2 && text.front() == '"') {
    // Malformed quoting, such as a missing closing quote, fails to parse and comes back as the raw
    // text with its quote mark kept.
    json parsed = JsonOrString(text);
    if (parsed.is_string()) return parsed;
  }
  return json(std::string(text));
}

// Rounding -0.001 gives "-0.00"; a reader wants "0.00".
float Tidy(float v) { return std::fabs(v) < 0.005f ? 0.0f : v; }

std::string Num(float v) {
  char buffer[48];
  // The longest finite float takes 44 bytes here: a sign, 39 digits, ".00" and the terminating
  // null.
  std::snprintf(buffer, sizeof buffer, "%.2f", Tidy(v));
  return buffer;
}

// The 1e-5 absorbs float noise, so a value printed as exactly the tolerance away still passes.
bool Near(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance + 1e-5f; }

// Null stands for no target, which both DescribeRef and Matches rely on.
Object* Target(const FieldRef& f) { return HandleTable::Resolve(f.GetRefId()); }

std::string DescribeRef(const FieldRef& f) {
  Object* target = Target(f);
  if (!target) return "none";
  if (auto* go = dynamic_cast<GameObject*>(target)) return ScenePath::Of(go);
  auto* component = dynamic_cast<Component*>(target);
  // A component without an object has no path to print, so it reads the same as an empty
  // reference.
  if (!component || !component->gameObject()) return "none";
  const std::string path = ScenePath::Of(component->gameObject());
  // A Transform field is written as the object's path.
  return f.refType->target == RefTarget::Transform ? path : path + "#" + component->TypeName();
}

}  // namespace

// The kind decides whether text that happens to be JSON stays text: 42 becomes the string "42" for
// a String field but the number 42 for an Int.
json FieldText::ToJson(const FieldRef& field, std::string_view text) {
  switch (field.kind) {
    case FieldKind::String: return QuotedOrRaw(text);
    case FieldKind::Float: {
      json number;
      return NumberJson(text, number) ? number : JsonOrString(text);
    }
    case FieldKind::Vec2:
    case FieldKind::Vec3:
    case FieldKind::Color: {
      // The bracketed form has to be caught before the text is split at blanks, since "[1, 2]"
      // would split into "[1," and "2]".
      if (!text.empty() && text.front() == '[') return JsonOrString(text);
      json words = NumberWords(text);
      // A colour such as #ff8000 is not a number, so it lands here and becomes a string; a lone
      // "5" becomes the number 5.
      return words.is_discarded() ? JsonOrString(text) : words;
    }
    case FieldKind::ObjectRef:
    case FieldKind::Asset:
      // Only the bare word means null: a quoted "none" goes on to QuotedOrRaw and stays a string,
      // as does none in a String field.
      if (text == "none" || text == "null") return json(nullptr);
      return QuotedOrRaw(text);
    case FieldKind::Bool:
    case FieldKind::Int:
    case FieldKind::Enum:
    // Enum names such as Sliced are not JSON and so become strings without needing quotes.
    case FieldKind::List: return JsonOrString(text);
  }
  return JsonOrString(text);
}

// The pointer must refer to a live value of the type that the kind names, since the casts check
// nothing.
std::string FieldText::Describe(const FieldRef& f) {
  switch (f.kind) {
    case FieldKind::Bool: return *static_cast<const bool*>(f.ptr) ? "true" : "false";
    case FieldKind::Int: return std::to_string(*static_cast<const int*>(f.ptr));
    case FieldKind::Float: return Num(*static_cast<const float*>(f.ptr));
    case FieldKind::String: return JsonSource::Quote(*static_cast<const std::string*>(f.ptr));
    case FieldKind::Enum: {
      const int value = f.getEnum(f.ptr);
      const std::string_view* name = f.enumInfo->NameOf(value);
      // A value with no registered name is printed as its number, so a message can still show it.
      return name ? std::string(*name) : std::to_string(value);
    }
    case FieldKind::Vec2: {
      const Vec2& v = *static_cast<const Vec2*>(f.ptr);
      return "(" + Num(v.x) + ", " + Num(v.y) + ")";
    }
    case FieldKind::Vec3: {
      const Vec3& v = *static_cast<const Vec3*>(f.ptr);
      return "(" + Num(v.x) + ", " + Num(v.y) + ", " + Num(v.z) + ")";
    }
    case FieldKind::Color: {
      const Color& c = *static_cast<const Color*>(f.ptr);
      // Opaque colours read as scene files most often write them.
      const std::string full = HexColor(c, true);
      // Index 7 is where the alpha digits start, after '#' and six colour digits: #ff8000ff is cut
      // to #ff8000, while #ff800080 stays whole.
      return full.compare(7, 2, "ff") == 0 ? full.substr(0, 7) : full;
    }
    case FieldKind::List: {
      std::string out = "[";
      const size_t n = f.list->size(f.ptr);
      // Elements are described by their own kind, so nested values keep their usual form; an empty
      // list gives "[]".
      for (size_t i = 0; i < n; ++i) out += (i ? ", " : "") + Describe(f.list->element(f.ptr, i));
      return out + "]";
    }
    case FieldKind::ObjectRef: return DescribeRef(f);
    case FieldKind::Asset: {
      const auto* ref = static_cast<const AssetRefBase*>(f.ptr);
      return ref->path().empty() ? "none" : ref->path();
    }
  }
  return "?";
}

bool FieldText::Matches(const FieldRef& found, const FieldRef& want, float tolerance) {
  // This must come before the switch, which casts both pointers by the kind of the first field
  // alone.
  if (found.kind != want.kind) return false;
  switch (found.kind) {
    case FieldKind::Bool: return *static_cast<const bool*>(found.ptr) == *static_cast<const bool*>(want.ptr);
    case FieldKind::Int: return *static_cast<const int*>(found.ptr) == *static_cast<const int*>(want.ptr);
    case FieldKind::Float:
      // A NaN on either side never matches, because the comparison in Near is then false.
      return Near(*static_cast<const float*>(found.ptr), *static_cast<const float*>(want.ptr), tolerance);
    case FieldKind::String:
      return *static_cast<const std::string*>(found.ptr) == *static_cast<const std::string*>(want.ptr);
    case FieldKind::Enum: return found.getEnum(found.ptr) == want.getEnum(want.ptr);
    case FieldKind::Vec2: {
      const Vec2& a = *static_cast<const Vec2*>(found.ptr);
      const Vec2& b = *static_cast<const Vec2*>(want.ptr);
      return Near(a.x, b.x, tolerance) && Near(a.y, b.y, tolerance);
    }
    case FieldKind::Vec3: {
      const Vec3& a = *static_cast<const Vec3*>(found.ptr);
      const Vec3& b = *static_cast<const Vec3*>(want.ptr);
      return Near(a.x, b.x, tolerance) && Near(a.y, b.y, tolerance) && Near(a.z, b.z, tolerance);
    }
    case FieldKind::Color: {
      const Color& a = *static_cast<const Color*>(found.ptr);
      const Color& b = *static_cast<const Color*>(want.ptr);
      return Near(a.r, b.r, tolerance) && Near(a.g, b.g, tolerance) && Near(a.b, b.b, tolerance) &&
             Near(a.a, b.a, tolerance);
    }
    case FieldKind::List: {
      const size_t n = found.list->size(found.ptr);
      // Equal sizes are required first, so that each index in the loop exists in both lists; the
      // tolerance then applies to each element separately.
      if (n != want.list->size(want.ptr)) return false;
      for (size_t i = 0; i < n; ++i)
        if (!Matches(found.list->element(found.ptr, i), want.list->element(want.ptr, i), tolerance)) return false;
      return true;
    }
    // Two references that both resolve to nothing compare equal, as null equals null.
    case FieldKind::ObjectRef: return Target(found) == Target(want);
    case FieldKind::Asset:
      return static_cast<const AssetRefBase*>(found.ptr)->path() == static_cast<const AssetRefBase*>(want.ptr)->path();
  }
  return false;
}
