#pragma once
// The properties an input script's `expect PATH PROPERTY VALUE` can check, by name. parent,
// position, active and scale are built in; layer and order (sorting layer and order in layer)
// start as placeholders that report "no sprite renderer on PATH" until the renderer registers the
// real readers; the UI adds text and pressable (ui/ui_expectations.h). Registering a name again
// replaces it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class GameObject;
class World;

struct ExpectContext {
  World& world;
  GameObject& object;
  const std::string& path;   // as the script wrote it
  const std::string& value;  // the expected value, as the script wrote it (already validated)
};

// "" when the object matches, otherwise the failure after "expect PATH PROPERTY: ", such as
// "expected (1.00, 2.00), found (1.50, 2.00)".
using ExpectCheckFn = std::function<std::string(const ExpectContext&)>;
// "" when `value` is well formed for the property, otherwise what is wrong. Runs when the script
// is parsed, so a malformed value stops the script before anything runs.
using ExpectValidateFn = std::function<std::string(const std::string& value)>;

struct ExpectProperty {
  std::string name;
  ExpectCheckFn check;
  ExpectValidateFn validate;  // may be empty: any non-empty value
};

void RegisterExpectProperty(std::string name, ExpectCheckFn check, ExpectValidateFn validate = {});
const ExpectProperty* FindExpectProperty(std::string_view name);
// Sorted, for error messages.
std::vector<std::string> ExpectPropertyNames();

// For a test of what the parser says about unknown properties: while it lives only the built-in
// properties are known, whatever worlds ran earlier in the process registered; the table as it
// was comes back after.
class OnlyBuiltInExpectProperties {
 public:
  OnlyBuiltInExpectProperties();
  ~OnlyBuiltInExpectProperties();
  OnlyBuiltInExpectProperties(const OnlyBuiltInExpectProperties&) = delete;
  OnlyBuiltInExpectProperties& operator=(const OnlyBuiltInExpectProperties&) = delete;

 private:
  struct Saved;
  Saved* m_saved;
};

// Shared by the checks: "(1.00, 2.00)", and 2 or 3 numbers from a value (false if malformed).
std::string FormatVec(float x, float y);
bool ParseNumbers(const std::string& text, std::vector<float>& out);
