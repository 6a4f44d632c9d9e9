/*
 * Lets scripts check a Text's words and whether a Button can be pressed. Each check looks up the
 * component on the object it is given and returns an empty string on a match, otherwise a message
 * for the reader.
 */
#include "platform/ui/ui_expectations.h"

#include <string>

#include "platform/object/game_object.h"
#include "platform/script/expect_properties.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace {

// Escapes a text as a script writes it: line breaks as "\n".
std::string AsScriptText(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
  return out;
}

std::string CheckText(const ExpectContext& c) {
  const Text* text = c.object.GetComponent<Text>();
  if (!text) return "no text on " + c.path;
  // A script line cannot start or end a value with spaces, so neither counts here.
  std::string found = AsScriptText(text->text);
  // Trims after escaping, so a line break at the end is already a backslash and an n and stays.
  // For "  ok " first is 2 and the last non-space is 3, giving a length of 2; a text of spaces
  // alone becomes empty.
  const size_t first = found.find_first_not_of(' ');
  found = first == std::string::npos ? std::string() : found.substr(first, found.find_last_not_of(' ') - first + 1);
  if (found == c.value) return "";
  return "expected \"" + c.value + "\", found \"" + found + "\"";
}

std::string CheckPressable(const ExpectContext& c) {
  const Button* button = c.object.GetComponent<Button>();
  if (!button) return "no button on " + c.path;
  // Anything but "true" reads as false here, so ValidateBool is registered alongside to reject
  // other words.
  const bool want = c.value == "true";
  const bool found = button->IsInteractable();
  if (want == found) return "";
  return std::string("expected ") + (want ? "true" : "false") + ", found " + (found ? "true" : "false");
}

std::string ValidateBool(const std::string& v) {
  return v == "true" || v == "false" ? "" : "expected true or false, got \"" + v + "\"";
}

}  // namespace

void RegisterUiExpectations() {
  RegisterExpectProperty("text", CheckText);
  RegisterExpectProperty("pressable", CheckPressable, ValidateBool);
}
