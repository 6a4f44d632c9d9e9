/*
 * Feeds script text to ScriptParser and compares the commands or error texts it returns; no world
 * is built and no command runs. Well-formed table rows go through ParseOne, which expects one
 * command and no error, while malformed rows call Parse directly and expect one error and no
 * command. Omitted trailing fields of a row default to empty or zero, so a short row also checks
 * that the parser left the unused fields alone. The property names known to `expect` sit in a
 * registry that tests share, so a test that depends on its contents sets it up first.
 */
#include "platform/script/script_parser.h"

#include <gtest/gtest.h>

#include "platform/script/engine_expectations.h"
#include "platform/script/expect_properties.h"

namespace {

using K = ScriptCommandKind;

// Uses EXPECT, not ASSERT, because ASSERT returns without a value and will not compile in a
// function that returns a ScriptCommand. When a line yields no command the default one is
// returned, so the caller's comparisons report the mismatch instead of reading from an empty
// vector.
ScriptCommand ParseOne(const std::string& line) {
  ScriptParseResult r = ScriptParser::Parse(line, "t.txt");
  EXPECT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors[0]);
  EXPECT_EQ(r.script.commands.size(), 1u);
  return r.script.commands.empty() ? ScriptCommand{} : r.script.commands[0];
}

TEST(ScriptParserTest, NamesKeepTheirSpacesAndCoordinatesTakeAnOptionalPxSuffix) {
  // Bare coordinates are world units and those with px are screen pixels; a PointerPoint is made
  // from either, so a row names the unit along with the numbers.
  const PointerPoint world12 = WorldPoint{1, 2};
  struct Case {
    const char* line;
    K kind;
    // Rows are filled by position, so `wait-frames 12` has to pass empty strings, two empty points
    // and 0 seconds to reach count. A new field belongs at the end, or the rows shift.
    std::string name = {}, property = {}, value = {};
    PointerPoint from = {}, to = {};
    float seconds = 0;
    int count = 0;
  };
  // Names may hold spaces, so `drag-object Kitchen/Big Cup 3 -1 0.25` gives its last three words
  // to X, Y and seconds and keeps the rest as the path. `press` takes no numbers, so `Point 2`
  // stays whole. For `expect`, the property word divides the path from the value, and both sides
  // may hold spaces. A `#` inside a log text, as in `Plate#2 filled`, starts no comment.
  const Case cases[] = {
      {"scene Main Menu", K::Scene, "Main Menu"},
      {"  scene   assets/scenes/kitchen.json  ", K::Scene, "assets/scenes/kitchen.json"},
      {"tap 1 2", K::Tap, "", "", "", world12},
      {"tap 640px 360px", K::Tap, "", "", "", ScreenPoint{640, 360}},
      {"tap -1.5 2e1", K::Tap, "", "", "", WorldPoint{-1.5f, 20}},
      {"press Kitchen/Table/Plate/Point 2", K::Press, "Kitchen/Table/Plate/Point 2"},
      {"drag 1 2 640px 0px 0.5", K::Drag, "", "", "", world12, ScreenPoint{640, 0}, 0.5f},
      {"drag-object Kitchen/Big Cup 3 -1 0.25", K::DragObject, "Kitchen/Big Cup", "", "", {}, WorldPoint{3, -1}, 0.25f},
      {"wait 1.5", K::Wait, "", "", "", {}, {}, 1.5f},
      {"wait-frames 12", K::WaitFrames, "", "", "", {}, {}, 0, 12},
      {"key back", K::KeyBack},
      {"expect Kitchen/Cup position 1 2", K::Expect, "Kitchen/Cup", "position", "1 2"},
      {"expect Kitchen/Table Top/Cup parent Kitchen/Table Top", K::Expect, "Kitchen/Table Top/Cup", "parent",
       "Kitchen/Table Top"},
      {"expect Lamp Light active false", K::Expect, "Lamp Light", "active", "false"},
      {"expect Cup scale 0.5", K::Expect, "Cup", "scale", "0.5"},
      {"expect Cup layer Drag_Layer", K::Expect, "Cup", "layer", "Drag_Layer"},
      {"expect Cup order -3", K::Expect, "Cup", "order", "-3"},
      {"expect-scene Kitchen", K::ExpectScene, "Kitchen"},
      {"expect-pref Rating Given 1", K::ExpectPref, "Rating Given", "", "", {}, {}, 0, 1},
      {"expect-log Exit Button Pressed", K::ExpectLog, "Exit Button Pressed"},
      {"expect-log Plate#2 filled", K::ExpectLog, "Plate#2 filled"},
      {"shot out/kitchen.png", K::Shot, "out/kitchen.png"},
      {"finger-down 10px 20.5px", K::FingerDown, "", "", "", ScreenPoint{10, 20.5f}},
      {"finger-move 1 2", K::FingerMove, "", "", "", world12},
      {"finger-up 1 2", K::FingerUp, "", "", "", world12},
      {"finger-cancel", K::FingerCancel},
      {"mouse-down 1 2", K::MouseDown, "", "", "", world12},
      {"mouse-move 1 2", K::MouseMove, "", "", "", world12},
      {"mouse-up 1 2", K::MouseUp, "", "", "", world12},
      {"back-key", K::BackKeyEvent},
      {"focus-lost", K::FocusLost},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ScriptCommand got = ParseOne(c.line);
    EXPECT_EQ(got.kind, c.kind);
    EXPECT_EQ(got.name, c.name);
    EXPECT_EQ(got.property, c.property);
    EXPECT_EQ(got.value, c.value);
    // Points are compared exactly, which works because the coordinates in the table, such as -1.5
    // and 20.5, have exact float values.
    EXPECT_EQ(got.from, c.from);
    EXPECT_EQ(got.to, c.to);
    EXPECT_FLOAT_EQ(got.seconds, c.seconds);
    // One integer serves two commands: the frames of `wait-frames 12` and the expected value of
    // `expect-pref Rating Given 1`.
    EXPECT_EQ(got.count, c.count);
  }
}

TEST(ScriptParserTest, MalformedLinesAreErrorsWithTheirLineNumber) {
  // The unknown property's message lists what is known: the built-ins, whichever tests ran first.
  const OnlyBuiltInExpectProperties builtIn;
  // The whole message is compared, prefix and quoting included, so rewording an error in the
  // parser means changing its row here.
  struct Case {
    const char* line;
    const char* error;
  };
  // `tap 1e39 0` is refused as a number because it exceeds the largest float, about 3.4e38, while
  // `tap 1e7px 0px` parses but lies outside the limit of 1000000. The cap of 216000 frames is 3600
  // seconds at 60 frames a second. `expect position 1 2` has a known property with no path before
  // it, and `Cup colour red` has no known property, so their messages differ. In `a/../../x.png`
  // the first `..` only undoes `a` and the second leaves the folder, so checking how the path
  // starts is not enough.
  const Case cases[] = {
      {"tapp 1 2", "t.txt:1: unknown command \"tapp\""},
      {"tap 1", "t.txt:1: tap: expected X Y, got \"1\""},
      {"tap 1 2 3", "t.txt:1: tap: expected X Y, got \"1 2 3\""},
      {"tap one 2", "t.txt:1: tap: \"one\" is not a number"},
      {"tap 640px 2", "t.txt:1: tap: give both coordinates in world units or both in px, got \"640px 2\""},
      {"tap px 2", "t.txt:1: tap: \"px\" is not a number"},
      {"tap nan 2", "t.txt:1: tap: \"nan\" is not a number"},
      {"scene", "t.txt:1: scene: expected NAME, got nothing"},
      {"press", "t.txt:1: press: expected PATH, got nothing"},
      {"drag 1 2 3 4", "t.txt:1: drag: expected X1 Y1 X2 Y2 SECONDS, got \"1 2 3 4\""},
      {"drag 1 2 3 4 -1", "t.txt:1: drag: seconds must not be negative, got \"-1\""},
      {"drag-object Cup 1 2", "t.txt:1: drag-object: expected PATH X Y SECONDS, got \"Cup 1 2\""},
      {"drag-object Cup 1 2 soon", "t.txt:1: drag-object: \"soon\" is not a number"},
      {"wait", "t.txt:1: wait: expected SECONDS, got nothing"},
      {"wait 1s", "t.txt:1: wait: \"1s\" is not a number"},
      {"wait-frames 2.5", "t.txt:1: wait-frames: expected a whole number of frames, got \"2.5\""},
      {"wait-frames -1", "t.txt:1: wait-frames: expected a whole number of frames, got \"-1\""},
      {"key enter", "t.txt:1: key: unknown key \"enter\" (known: back)"},
      {"key", "t.txt:1: key: expected back, got nothing"},
      {"expect Cup colour red",
       "t.txt:1: expect: no property in \"Cup colour red\" (known: active, layer, order, parent, position, scale)"},
      {"expect position 1 2", "t.txt:1: expect: expected PATH PROPERTY VALUE, got \"position 1 2\""},
      {"expect Cup position", "t.txt:1: expect position: expected a value, got nothing"},
      {"expect Cup position 1", "t.txt:1: expect position: expected X Y or X Y Z, got \"1\""},
      {"expect Cup position 1 two", "t.txt:1: expect position: expected X Y or X Y Z, got \"1 two\""},
      {"expect Cup scale 1 2 3", "t.txt:1: expect scale: expected X Y or one number, got \"1 2 3\""},
      {"expect Cup active yes", "t.txt:1: expect active: expected true or false, got \"yes\""},
      {"expect Cup order 1.5", "t.txt:1: expect order: expected a whole number, got \"1.5\""},
      {"expect Cup layer Drag Layer", "t.txt:1: expect layer: expected one name, got \"Drag Layer\""},
      {"expect-pref Stars", "t.txt:1: expect-pref: expected KEY VALUE, got \"Stars\""},
      {"expect-pref Stars many", "t.txt:1: expect-pref: expected a whole number, got \"many\""},
      {"focus-lost now", "t.txt:1: focus-lost: expected nothing, got \"now\""},
      // Values out of range would run for ever, or turn into infinity or one step.
      {"wait 1e9", "t.txt:1: wait: seconds must be at most 3600 (an hour), got \"1e9\""},
      {"drag 0 0 1 1 1e9", "t.txt:1: drag: seconds must be at most 3600 (an hour), got \"1e9\""},
      {"drag-object Cup 1 2 1e39", "t.txt:1: drag-object: \"1e39\" is not a number"},
      {"wait-frames 2000000000", "t.txt:1: wait-frames: frames must be at most 216000 (an hour), got \"2000000000\""},
      {"tap 1e39 0", "t.txt:1: tap: \"1e39\" is not a number"},
      {"tap 1e7px 0px", "t.txt:1: tap: coordinates must be from -1000000 to 1000000, got \"1e7px\""},
      {"expect-timescale 1e39", "t.txt:1: expect-timescale: expected a number, got \"1e39\""},
      {"window 100000 720", "t.txt:1: window: expected a width and a height in pixels from 64 to 8192, got \"100000 720\""},
      // Screenshots stay inside the output folder.
      {"shot /tmp/x.png", "t.txt:1: shot: expected a file inside the output folder, got \"/tmp/x.png\" (an absolute path)"},
      {"shot ../../x.png", "t.txt:1: shot: expected a file inside the output folder, got \"../../x.png\" (it climbs out with ..)"},
      {"shot a/../../x.png",
       "t.txt:1: shot: expected a file inside the output folder, got \"a/../../x.png\" (it climbs out with ..)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ScriptParseResult r = ScriptParser::Parse(c.line, "t.txt");
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0], c.error);
    // A rejected line must not leave a half-filled command behind.
    EXPECT_TRUE(r.script.commands.empty());
  }
}

TEST(ScriptParserTest, CommentsAndBlankLinesAreSkippedAndEveryBadLineIsReportedInOrder) {
  // The bad lines are 5 and 8, the good ones 4, 7 and 9: comments, blank lines and the line with
  // only a tab yield nothing but still count towards the line numbers.
  const char* text =
      "# a comment\n"
      "\n"
      "   # an indented comment\r\n"
      "scene Kitchen\r\n"
      "tap 1\n"
      "\t\n"
      "wait 0.5\n"
      "jump\n"
      "expect-log done";  // no newline at the end
  ScriptParseResult r = ScriptParser::Parse(text, "demo.txt");
  EXPECT_EQ(r.errors, (std::vector<std::string>{"demo.txt:5: tap: expected X Y, got \"1\"",
                                                "demo.txt:8: unknown command \"jump\""}));
  // Good lines around a bad one still become commands, so a caller has to look at the errors
  // before it runs the script.
  ASSERT_EQ(r.script.commands.size(), 3u);
  EXPECT_EQ(r.script.commands[0].name, "Kitchen") << "the carriage return is not part of the name";
  EXPECT_EQ(r.script.commands[0].line, 4);
  EXPECT_EQ(r.script.commands[1].line, 7);
  EXPECT_EQ(r.script.commands[2].line, 9);
  EXPECT_EQ(r.script.commands[2].name, "done");
}

TEST(ScriptParserTest, AMissingFileIsOneErrorNamingIt) {
  ScriptParseResult r = ScriptParser::ParseFile("/nonexistent/script.txt");
  ASSERT_EQ(r.errors.size(), 1u);
  // rfind with start 0 can match only at the very beginning, so this is a prefix test: the file
  // name and the fixed words are pinned, and whatever follows them is free to vary.
  EXPECT_EQ(r.errors[0].rfind("/nonexistent/script.txt: cannot read the script", 0), 0u) << r.errors[0];
}

// Without the registration, `expect Cup color #ff0000` would be refused for want of a known
// property, since color, rotation, alpha and animator are not built-ins.
TEST(ScriptParserTest, FieldStateTimeScaleAndSoundChecksParseAndTheirMalformedLinesAreErrors) {
  RegisterEngineExpectations();  // rotation, animator, color, alpha: what every runner knows
  struct Case {
    const char* line;
    K kind;
    std::string name = {}, componentType = {}, property = {}, value = {};
    float number = 0;
  };
  // In `Plate\#2#Switch` the escaped `#` belongs to the name and the bare one divides the path
  // from the component type; the path comes back as `Plate\#2`, its backslash kept. A `#` after
  // the property, as in `color #ff0000`, is part of the value. `expect-state` is divided at the
  // dot into class and field, and the rest of the line is the value, spaces included: `Big
  // Kitchen`.
  const Case cases[] = {
      {"expect Kitchen/Big Cup#SpriteRenderer flipX true", K::ExpectField, "Kitchen/Big Cup", "SpriteRenderer", "flipX", "true"},
      {"expect Plate\\#2#Switch target Kitchen/Lamp Light", K::ExpectField, "Plate\\#2", "Switch", "target",
       "Kitchen/Lamp Light"},
      {"expect Plate\\#2 position 1 2", K::Expect, "Plate\\#2", "", "position", "1 2"},
      {"expect Cup color #ff0000", K::Expect, "Cup", "", "color", "#ff0000"},
      {"expect Cup rotation -90", K::Expect, "Cup", "", "rotation", "-90"},
      {"expect Cup alpha 0.5", K::Expect, "Cup", "", "alpha", "0.5"},
      {"expect Jar animator lid open", K::Expect, "Jar", "", "animator", "lid open"},
      {"expect-state GameManager.soundState false", K::ExpectState, "GameManager", "", "soundState", "false"},
      {"expect-state Game.room Big Kitchen", K::ExpectState, "Game", "", "room", "Big Kitchen"},
      {"expect-timescale 0.5", K::ExpectTimescale, "", "", "", "", 0.5f},
      {"expect-sound sounds/shell/click.wav", K::ExpectSound, "sounds/shell/click.wav"},
      {"expect-no-sound", K::ExpectNoSound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ScriptCommand got = ParseOne(c.line);
    EXPECT_EQ(got.kind, c.kind);
    EXPECT_EQ(got.name, c.name);
    EXPECT_EQ(got.componentType, c.componentType);
    EXPECT_EQ(got.property, c.property);
    EXPECT_EQ(got.value, c.value);
    EXPECT_FLOAT_EQ(got.number, c.number);
  }

  struct Bad {
    const char* line;
    const char* error;
  };
  // A missing field and a missing value are told apart: `Cup#SpriteRenderer` is answered with the
  // form of the command, `Cup#SpriteRenderer color` only with the lack of a value. Values of
  // registered properties are judged while parsing, so `rotation left` fails before there is any
  // object to compare. A color takes six or eight hex digits, so `#ff00` with four is refused.
  const Bad bad[] = {
      {"expect Cup#SpriteRenderer", "t.txt:1: expect: expected PATH#Type FIELD VALUE, got \"Cup#SpriteRenderer\""},
      {"expect Cup#SpriteRenderer color", "t.txt:1: expect Cup#SpriteRenderer color: expected a value, got nothing"},
      {"expect Cup# color red", "t.txt:1: expect Cup#: expected one component type name after '#'"},
      {"expect .#Animator speed 1", "t.txt:1: expect .#Animator: expected a path from the scene root, not one from \".\""},
      {"expect Cup rotation left", "t.txt:1: expect rotation: expected one number, got \"left\""},
      {"expect Cup color red", "t.txt:1: expect color: expected #rrggbb or #rrggbbaa, got \"red\""},
      {"expect Cup color #ff00", "t.txt:1: expect color: expected #rrggbb or #rrggbbaa, got \"#ff00\""},
      {"expect Cup alpha", "t.txt:1: expect alpha: expected a value, got nothing"},
      {"expect-state soundState false", "t.txt:1: expect-state: expected CLASS.FIELD, got \"soundState\""},
      {"expect-state GameManager.soundState", "t.txt:1: expect-state: expected CLASS.FIELD VALUE, got \"GameManager.soundState\""},
      {"expect-timescale fast", "t.txt:1: expect-timescale: expected a number, got \"fast\""},
      {"expect-timescale", "t.txt:1: expect-timescale: expected VALUE, got nothing"},
      {"expect-sound", "t.txt:1: expect-sound: expected CLIP, got nothing"},
      {"expect-no-sound tap.wav", "t.txt:1: expect-no-sound: expected nothing, got \"tap.wav\""},
  };
  for (const Bad& c : bad) {
    SCOPED_TRACE(c.line);
    ScriptParseResult r = ScriptParser::Parse(c.line, "t.txt");
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0], c.error);
    EXPECT_TRUE(r.script.commands.empty());
  }
}

}  // namespace
