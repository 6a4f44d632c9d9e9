/*
 * Plays a parsed script on a ScriptDriver. Run, RunText and RunFile all meet in Start, which has
 * the whole script prepared against the world first and then gives the commands to Execute in
 * order, stopping at the first that returns a message. Execute sends gestures to the virtual
 * pointer, which is built on the driver, feeds recorded events straight to the world's Input, and
 * answers expectations by comparing the world's state. The sound cursor and the window size set by
 * a `window` line are kept in the runner, so earlier commands affect later ones.
 */
#include "platform/script/script_runner.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/device/device_services.h"
#include "platform/input/input.h"
#include "platform/log/log_capture.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/prefs/preferences.h"
#include "platform/script/engine_expectations.h"
#include "platform/script/expect_properties.h"
#include "platform/script/field_expectation.h"
#include "platform/script/object_path.h"
#include "platform/script/press_point.h"
#include "platform/script/script_check.h"
#include "platform/script/script_driver.h"
#include "platform/script/script_parser.h"
#include "platform/world/world.h"

namespace {

// Makes a message of several lines fit the one-line failure: "a\nb\n" becomes "a; b". Trailing
// newlines go first, or the result would end in a stray "; ".
std::string OneLine(std::string text) {
  while (!text.empty() && text.back() == '\n') text.pop_back();
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) text.replace(at, 1, "; ");
  return text;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += (out.empty() ? "" : "\n") + line;
  return out;
}

// The line number of "FILE:LINE: ..."; 0 for a line about the whole file.
long LineOf(const std::string& error, const std::string& fileName) {
  // The whole "FILE:" prefix is compared because a file name may itself hold a colon. With the
  // file "t.txt", "t.txt:4: ..." gives 4, as strtol stops at the next colon. An error shorter than
  // the prefix cannot match and gives 0.
  if (error.compare(0, fileName.size() + 1, fileName + ":") != 0) return 0;
  return std::strtol(error.c_str() + fileName.size() + 1, nullptr, 10);
}

// Two lists each in line order, as one.
std::vector<std::string> MergeByLine(const std::vector<std::string>& a, const std::vector<std::string>& b,
                                     const std::string& fileName) {
  std::vector<std::string> out;
  size_t i = 0, j = 0;
  while (i < a.size() || j < b.size()) {
    // The test for the end of `b` comes first, so b[j] is read only while it exists. On equal line
    // numbers the entry from `a` goes first, which puts parse errors ahead of the world's
    // problems.
    const bool takeA = j == b.size() || (i < a.size() && LineOf(a[i], fileName) <= LineOf(b[j], fileName));
    out.push_back(takeA ? a[i++] : b[j++]);
  }
  return out;
}

std::string Number(float v) {
  char buffer[48];
  // Values that would round to "-0.00" print as "0.00", such as -0.004. The buffer fits the
  // largest float: a sign, 39 digits, the point and two decimals take 43 characters and the
  // terminator one more.
  std::snprintf(buffer, sizeof buffer, "%.2f", std::fabs(v) < 0.005f ? 0.0f : v);
  return buffer;
}

}  // namespace

// The registration belongs here because RunText and RunFile look up property names while parsing,
// before Start is reached.
ScriptRunner::ScriptRunner(ScriptDriver& driver) : m_driver(driver), m_pointer(driver) { RegisterEngineExpectations(); }

// Takes a script that is already parsed, so there are no parse errors to pass on; the check
// against the world still happens.
ScriptResult ScriptRunner::Run(const Script& script) { return Start(script, {}); }

ScriptResult ScriptRunner::RunText(std::string_view text, std::string fileName) {
  const ScriptParseResult parsed = ScriptParser::Parse(text, std::move(fileName));
  return Start(parsed.script, parsed.errors);
}

ScriptResult ScriptRunner::RunFile(const std::string& path) {
  const ScriptParseResult parsed = ScriptParser::ParseFile(path);
  return Start(parsed.script, parsed.errors);
}

ScriptResult ScriptRunner::Start(const Script& script, const std::vector<std::string>& parseErrors) {
  World& world = m_driver.world();
  PreparedScript prepared;
  // Runs even when there are parse errors, so that one attempt shows both kinds. It sees only the
  // lines that parsed, since the others never became commands.
  const std::vector<std::string> problems = PrepareScript(script, world.registry(), world.assets(), prepared);
  if (!parseErrors.empty() || !problems.empty())
    return ScriptResult{false, JoinLines(MergeByLine(parseErrors, problems, script.fileName)), 0};

  ScriptResult result;
  for (size_t i = 0; i < script.commands.size(); ++i) {
    const ScriptCommand& command = script.commands[i];
    // `fields` runs parallel to `commands`, so both must be indexed with the same i. The pointer
    // is lent for the call; `prepared` keeps ownership until Start returns.
    const std::string failure = Execute(command, prepared.fields[i].get());
    if (!failure.empty()) {
      result.passed = false;
      result.failure = script.fileName + ":" + std::to_string(command.line) + ": " + failure;
      return result;
    }
    // Reached only after success, so the failing command is not counted.
    ++result.commandsRun;
  }
  return result;
}

PointerPoint ScriptRunner::OnThisScreen(const PointerPoint& p) const {
  // A height of 0 means that no `window` line has run, and leaving here also avoids dividing by
  // it.
  if (!p.pixels || m_writtenHeight <= 0) return p;
  const DeviceServices& device = m_driver.world().device();
  const float w = static_cast<float>(device.ScreenWidth()), h = static_cast<float>(device.ScreenHeight());
  if (w == m_writtenWidth && h == m_writtenHeight) return p;
  // The camera keeps its vertical size and shows more or less width about its centre, so a place
  // keeps its share of the height and its distance from the centre in those units.
  const float k = h / static_cast<float>(m_writtenHeight);
  // For a point at 740, 360 written for 1280 x 720 and shown on 1920 x 1080, k is 1.5: x becomes
  // (740 - 640) * 1.5 + 960 = 1110 and y becomes 540. Only x is measured from the centre; y scales
  // from the bottom edge.
  return ScreenPoint{(p.value.x - 0.5f * static_cast<float>(m_writtenWidth)) * k + 0.5f * w, p.value.y * k};
}

std::string ScriptRunner::Execute(const ScriptCommand& c, FieldExpectation* field) {
  using K = ScriptCommandKind;
  World& world = m_driver.world();
  Input& input = world.input();
  // Worked out anew for each command rather than kept, as frames run by earlier commands may have
  // changed the world.
  const ScreenMapping mapping = ScreenMapping::ForWorld(world);
  switch (c.kind) {
    case K::Scene: {
      std::string errors;
      // The loader's errors may span several lines, while a failure must be one.
      if (!m_driver.LoadScene(c.name, errors)) return "scene " + c.name + ": " + OneLine(errors);
      m_driver.StepFrame();
      return "";
    }
    case K::Tap: m_pointer.Tap(OnThisScreen(c.from)); return "";
    case K::Drag: m_pointer.Drag(OnThisScreen(c.from), OnThisScreen(c.to), c.seconds); return "";
    case K::Press:
    case K::DragObject: {
      GameObject* object = FindObjectByPath(world, c.name);
      const char* verb = c.kind == K::Press ? "press " : "drag-object ";
      if (!object) return verb + c.name + ": no object at " + c.name;
      if (!object->activeInHierarchy()) return verb + c.name + ": " + c.name + " is inactive";
      // The press point is worked out before the gesture starts and the object is not used after
      // it, so frames played by the gesture may move or destroy the object.
      if (c.kind == K::Press) m_pointer.Tap(PressPointOf(*object));
      else m_pointer.Drag(PressPointOf(*object), c.to, c.seconds);
      return "";
    }
    case K::Wait: m_pointer.StepSeconds(c.seconds); return "";
    case K::WaitFrames: m_pointer.StepFrames(c.count); return "";
    case K::KeyBack:
      // Feeds the same event as BackKeyEvent but then runs a frame, so the next command already
      // sees the effect.
      input.BackKey();
      m_driver.StepFrame();
      return "";
    case K::Expect: return ExpectObject(c);
    case K::ExpectField:
    // Both kinds share the check made by PrepareScript. A null `field` becomes a failure instead
    // of a crash.
    case K::ExpectState: return field ? field->Check(world) : "expect: the line was not prepared";
    case K::ExpectTimescale: {
      const float found = world.time().timeScale;
      // The small extra allows for float rounding, where a difference meant as exactly 0.01 can
      // come out slightly above it.
      if (std::fabs(found - c.number) <= 0.01f + 1e-5f) return "";
      return "expect-timescale: expected " + Number(c.number) + ", found " + Number(found);
    }
    case K::ExpectSound: return m_sounds.ExpectSound(world.audio(), c.name);
    case K::ExpectNoSound: return m_sounds.ExpectNoSound(world.audio());
    case K::ExpectScene: {
      const std::string& found = world.activeScene().name();
      return found == c.name ? "" : "expect-scene: expected " + c.name + ", found " + found;
    }
    case K::ExpectPref: {
      Preferences& prefs = world.prefs();
      // Tested separately so that a missing key is not compared as a number: `expect-pref KEY 0`
      // fails if the key was never saved.
      if (!prefs.HasKey(c.name))
        return "expect-pref " + c.name + ": expected " + std::to_string(c.count) + ", found no such key";
      const int found = prefs.GetInt(c.name);
      return found == c.count ? ""
                              : "expect-pref " + c.name + ": expected " + std::to_string(c.count) + ", found " +
                                    std::to_string(found);
    }
    case K::ExpectLog:
      if (m_driver.log().ConsumeContaining(c.name)) return "";
      return "expect-log " + c.name + ": no debug line containing \"" + c.name + "\" since the last expect-log";
    case K::Shot: {
      std::string error;
      return m_driver.Screenshot(c.name, error) ? "" : "shot " + c.name + ": " + error;
    }
    // The recorder's commands feed one event and run no frame, exactly as it was fed.
    case K::FingerDown: input.FingerDown(VirtualPointer::kFingerId, OnThisScreen(c.from).ToPixels(mapping)); return "";
    case K::FingerMove: input.FingerMove(VirtualPointer::kFingerId, OnThisScreen(c.from).ToPixels(mapping)); return "";
    case K::FingerUp: input.FingerUp(VirtualPointer::kFingerId, OnThisScreen(c.from).ToPixels(mapping)); return "";
    case K::FingerCancel: input.FingerCancel(VirtualPointer::kFingerId); return "";
    case K::MouseDown: input.MouseButton(true, OnThisScreen(c.from).ToPixels(mapping)); return "";
    case K::MouseMove: input.MouseMove(OnThisScreen(c.from).ToPixels(mapping)); return "";
    case K::MouseUp: input.MouseButton(false, OnThisScreen(c.from).ToPixels(mapping)); return "";
    case K::BackKeyEvent: input.BackKey(); return "";
    case K::FocusLost: input.FocusLost(); return "";
    // Only notes the size and runs no frame; OnThisScreen applies it to the pixel points of later
    // commands.
    case K::Window:
      m_writtenWidth = c.width;
      m_writtenHeight = c.height;
      return "";
  }
  return "";
}

// Unlike `press`, this does not refuse an inactive object, so its properties can be checked too.
std::string ScriptRunner::ExpectObject(const ScriptCommand& c) {
  const std::string head = "expect " + c.name + " " + c.property + ": ";
  const ExpectProperty* property = FindExpectProperty(c.property);
  if (!property) return head + "no such property";  // unregistered after parsing
  World& world = m_driver.world();
  GameObject* object = FindObjectByPath(world, c.name);
  if (!object) return head + "no object at " + c.name;
  // The check gets the expected value as text and returns "" or what it found wrong, to which the
  // path and property are added here.
  const std::string failure = property->check(ExpectContext{world, *object, c.name, c.value});
  return failure.empty() ? "" : head + failure;
}
