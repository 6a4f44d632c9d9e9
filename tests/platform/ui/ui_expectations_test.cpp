// An input script reads the UI: a Text's words and whether a Button takes presses.

#include <gtest/gtest.h>

#include "platform/object/game_object.h"
#include "platform/script/script_runner.h"
#include "platform/testing/test_world.h"
#include "platform/ui/button.h"

namespace {

// Runs one-line scripts against a small canvas and compares the runner's verdict and failure text
// word for word. A table covers a line that holds and the ways one fails, with a new world for
// each row; a last world then turns the button off in code. Every world runs one frame between
// loading and the script.
constexpr const char* kScene = R"({ "objects": [
  { "name": "EventSystem", "components": [{ "type": "EventSystem" }] },
  { "name": "Canvas", "components": [{ "type": "RectTransform" }, { "type": "Canvas" }],
    "children": [
      { "name": "Note", "components": [{ "type": "RectTransform" }, { "type": "Text", "text": " LOADING\nPLEASE WAIT " }] },
      { "name": "Play", "components": [{ "type": "RectTransform" }, { "type": "Image" }, { "type": "Button" }] } ] }
] })";

TEST(UiExpectationsTest, TextAndPressableReadTheUiAndSayWhatTheyFound) {
  struct Case {
    const char* line;
    const char* failure;  // "" when the line holds
  };
  // The scene's text has a space at each end that the found text lacks, so outer spaces are
  // trimmed, yet "LOADING" alone fails because the whole text must match. The doubled backslash
  // puts a backslash and an n in the script line, which stand for the line break.
  const Case cases[] = {
      {"expect Canvas/Note text LOADING\\nPLEASE WAIT", ""},
      {"expect Canvas/Note text LOADING", R"(t.txt:1: expect Canvas/Note text: expected "LOADING", found "LOADING\nPLEASE WAIT")"},
      {"expect Canvas/Play text Go", "t.txt:1: expect Canvas/Play text: no text on Canvas/Play"},
      {"expect Canvas/Play pressable true", ""},
      {"expect Canvas/Note pressable true", "t.txt:1: expect Canvas/Note pressable: no button on Canvas/Note"},
      {"expect Canvas/Play pressable maybe", R"(t.txt:1: expect pressable: expected true or false, got "maybe")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TestWorld tw;
    ASSERT_TRUE(tw.LoadSceneJson(kScene, "ui_expectations")) << tw.loadErrors();
    tw.StepFrames(1);
    ScriptRunner runner(tw);
    const ScriptResult r = runner.RunText(c.line, "t.txt");
    EXPECT_EQ(r.passed, c.failure[0] == '\0');
    EXPECT_EQ(r.failure, c.failure);
  }

  TestWorld tw;
  ASSERT_TRUE(tw.LoadSceneJson(kScene, "ui_expectations"));
  tw.StepFrames(1);
  // Changed after the frame has run, so the script has to read the button's present state.
  tw.Find("Canvas/Play")->GetComponent<Button>()->interactable = false;
  ScriptRunner runner(tw);
  EXPECT_EQ(runner.RunText("expect Canvas/Play pressable true", "t.txt").failure,
            "t.txt:1: expect Canvas/Play pressable: expected true, found false");
}

}  // namespace
