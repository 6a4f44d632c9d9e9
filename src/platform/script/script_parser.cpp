/*
 * Turns script text into a list of commands and a list of error messages. ScriptParser::Parse cuts
 * the text into lines, splits each into words and hands every line that is not skipped to its own
 * LineParser, which either fills a ScriptCommand or adds one message to the shared error list. A
 * bad line is dropped and parsing goes on, so one pass reports all malformed lines. Words remember
 * their offsets, so names and values with spaces can be cut from the line as written. Lines for
 * `expect` look up the property registry while parsing, so properties must be registered before
 * that.
 */
#include "platform/script/script_parser.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/scene/scene_path.h"
#include "platform/script/expect_properties.h"

namespace {

// `text` is a view into the script's text, so a Word must not outlive it. `begin` is inclusive and
// `end` exclusive: in `tap 3 4` the word "3" has begin 4 and end 5.
struct Word {
  std::string_view text;
  size_t begin = 0;  // offset in the line
  size_t end = 0;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::vector<Word> SplitWords(std::string_view line) {
  std::vector<Word> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    // Trailing blanks lead here; without the break an empty word would be added, and later code
    // reads the first character of a word unchecked.
    if (i == line.size()) break;
    const size_t begin = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    words.push_back({line.substr(begin, i - begin), begin, i});
  }
  return words;
}

// What a script may ask for: an hour of game time in one command (every frame of it is played),
// and points far beyond any screen. Larger ones are mistakes that would run for days or overflow.
constexpr float kLongestSeconds = 3600;
constexpr int kMostFrames = 216000;  // an hour at 60 frames a second
constexpr float kFarthestCoordinate = 1000000;

// Accepts the text only if strtod uses all of it, so "1.5x" fails. `out` is left alone on failure.
bool ParseFloat(std::string_view text, float& out) {
  const std::string s(text);
  if (s.empty()) return false;
  char* end = nullptr;
  // strtod needs a terminated string, which a string_view does not promise, hence the copy.
  const double v = std::strtod(s.c_str(), &end);
  // A double such as 1e39 is finite but no float: it would become infinity.
  if (end != s.c_str() + s.size() || !(std::fabs(v) <= std::numeric_limits<float>::max())) return false;
  out = static_cast<float>(v);
  return true;
}

bool ParseInt(std::string_view text, int& out) {
  const std::string s(text);
  if (s.empty()) return false;
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  // The lowest int is written as a subtraction because 2147483648 does not fit a 32-bit long. The
  // test on `end` refuses "12.5", where strtol stops at the dot.
  if (end != s.c_str() + s.size() || v < -2147483647L - 1 || v > 2147483647L) return false;
  out = static_cast<int>(v);
  return true;
}

// Screenshots land only in the demo's or the script's output folder: a name that starts elsewhere
// or climbs out of it would write (and make folders) anywhere.
std::string ShotPathProblem(std::string_view name) {
  // `name` must not be empty, since front() is read unchecked; LineParser::Name has already
  // refused a missing argument.
  if (name.front() == '/' || name.front() == '\\' || (name.size() > 1 && name[1] == ':')) return "an absolute path";
  size_t start = 0;
  // Compares whole parts between separators: "a/../b.png" gives "a", then "..", and is refused,
  // while "a..b.png" is one part and passes. After the last part `start` becomes size + 1, which
  // ends the loop.
  while (start <= name.size()) {
    size_t end = name.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(start, end - start) == "..") return "it climbs out with ..";
    start = end + 1;
  }
  return {};
}

// One line's parse: the words, and the errors it reports with the line's prefix.
class LineParser {
 public:
  // The line and the error list are not copied and must outlive the parser. `words` must hold at
  // least the command word, because argCount() subtracts one from an unsigned size and messages
  // read m_words[0].
  LineParser(std::string_view line, std::vector<Word> words, std::string prefix, std::vector<std::string>& errors)
      : m_line(line), m_words(std::move(words)), m_prefix(std::move(prefix)), m_errors(errors) {}

  bool Parse(ScriptCommand& c);

 private:
  size_t argCount() const { return m_words.size() - 1; }
  // Arguments count from 0 after the command word, so Arg(0) is m_words[1]. The index is not
  // checked; callers test argCount() first.
  std::string_view Arg(size_t i) const { return m_words[i + 1].text; }
  // The text from argument `first` to the end of argument `last`, inner spacing kept.
  std::string Span(size_t first, size_t last) const {
    // For `press Big Cup`, Span(0, 1) takes offsets 6 to 13 and gives "Big Cup". `last` must not
    // be less than `first`, or the length would wrap around.
    return std::string(m_line.substr(m_words[first + 1].begin, m_words[last + 1].end - m_words[first + 1].begin));
  }
  std::string Rest() const { return argCount() == 0 ? std::string() : Span(0, argCount() - 1); }

  // Returns false so that a caller can report and give up in one statement. A caller that gets
  // false from a helper passes it on without calling Fail again, which keeps it to one message per
  // line.
  bool Fail(const std::string& message) {
    m_errors.push_back(m_prefix + message);
    return false;
  }
  bool Usage(const char* usage) {
    const std::string got = argCount() == 0 ? "nothing" : "\"" + Rest() + "\"";
    return Fail(std::string(m_words[0].text) + ": expected " + usage + ", got " + got);
  }
  // Reports the usage itself when the count is wrong, so it can stand first in an && chain and
  // guard the Arg() calls after it.
  bool Count(size_t n, const char* usage) { return argCount() == n || Usage(usage); }

  bool Coordinate(std::string_view text, float& value, bool& pixels);
  bool Point(size_t xArg, PointerPoint& out);
  bool Seconds(size_t arg, float& out);
  bool Name(std::string& out, const char* usage);
  bool Expect(ScriptCommand& c);
  bool ExpectField(ScriptCommand& c, size_t typeArg);
  bool ExpectState(ScriptCommand& c);

  std::string_view m_line;
  std::vector<Word> m_words;
  std::string m_prefix;
  std::vector<std::string>& m_errors;
};

// "640px" sets `pixels` and parses "640". A bare "px" is too short to count as a suffix and fails
// as a number. The limit applies to both units.
bool LineParser::Coordinate(std::string_view text, float& value, bool& pixels) {
  pixels = text.size() > 2 && text.substr(text.size() - 2) == "px";
  if (!ParseFloat(pixels ? text.substr(0, text.size() - 2) : text, value))
    return Fail(std::string(m_words[0].text) + ": \"" + std::string(text) + "\" is not a number");
  if (std::fabs(value) > kFarthestCoordinate)
    return Fail(std::string(m_words[0].text) + ": coordinates must be from -1000000 to 1000000, got \"" +
                std::string(text) + "\"");
  return true;
}

bool LineParser::Point(size_t xArg, PointerPoint& out) {
  float x = 0, y = 0;
  bool xPixels = false, yPixels = false;
  // Stops at the first bad coordinate, so a line with two of them still gives one message.
  if (!Coordinate(Arg(xArg), x, xPixels) || !Coordinate(Arg(xArg + 1), y, yPixels)) return false;
  if (xPixels != yPixels)
    return Fail(std::string(m_words[0].text) + ": give both coordinates in world units or both in px, got \"" +
                Span(xArg, xArg + 1) + "\"");
  out = xPixels ? PointerPoint(ScreenPoint{x, y}) : PointerPoint(WorldPoint{x, y});
  return true;
}

// ParseFloat has already refused NaN and infinity, so these two comparisons cover the range from 0
// to 3600. `out` may hold a refused value when this returns false; the command is then discarded.
bool LineParser::Seconds(size_t arg, float& out) {
  const std::string command(m_words[0].text);
  if (!ParseFloat(Arg(arg), out)) return Fail(command + ": \"" + std::string(Arg(arg)) + "\" is not a number");
  if (out < 0) return Fail(command + ": seconds must not be negative, got \"" + std::string(Arg(arg)) + "\"");
  if (out > kLongestSeconds)
    return Fail(command + ": seconds must be at most 3600 (an hour), got \"" + std::string(Arg(arg)) + "\"");
  return true;
}

bool LineParser::Name(std::string& out, const char* usage) {
  if (argCount() == 0) return Usage(usage);
  out = Rest();
  return true;
}

// Where an unescaped '#' inside a word (not at its start: colour values begin with one) is, or npos.
size_t TypeMark(std::string_view word) {
  for (size_t i = 0; i < word.size(); ++i) {
    // A backslash also skips the character after it, so `Cup\#1` has no mark, while `Cup#Image`
    // has one at 3.
    if (word[i] == '\\') ++i;
    else if (word[i] == '#') return i == 0 ? std::string_view::npos : i;
  }
  return std::string_view::npos;
}

bool LineParser::Expect(ScriptCommand& c) {
  // The path ends at the first word after its first that names a property, or at the first word
  // holding a "#Type" (the field form); the path is never empty.
  size_t propertyArg = 0, typeArg = std::string_view::npos;
  // In `expect Big Cup position 1 2` the property is argument 2, the path "Big Cup" and the value
  // "1 2". Argument 0 is never taken as a property, which lets 0 mean "none found" and lets an
  // object share a property's name.
  for (size_t i = 0; i < argCount() && propertyArg == 0 && typeArg == std::string_view::npos; ++i) {
    if (i > 0 && FindExpectProperty(Arg(i))) propertyArg = i;
    else if (TypeMark(Arg(i)) != std::string_view::npos) typeArg = i;
  }
  if (typeArg != std::string_view::npos) return ExpectField(c, typeArg);
  if (propertyArg == 0) {
    // A line that starts with a property name, such as `expect position 1 2`, has lost its path,
    // so it gets the usage rather than the list of known properties.
    if (argCount() < 2 || FindExpectProperty(Arg(0))) return Usage("PATH PROPERTY VALUE");
    std::string known;
    for (const std::string& name : ExpectPropertyNames()) known += (known.empty() ? "" : ", ") + name;
    return Fail("expect: no property in \"" + Rest() + "\" (known: " + known + ")");
  }
  c.name = Span(0, propertyArg - 1);
  c.property = std::string(Arg(propertyArg));
  if (propertyArg + 1 == argCount()) return Fail("expect " + c.property + ": expected a value, got nothing");
  c.value = Span(propertyArg + 1, argCount() - 1);
  const ExpectProperty* property = FindExpectProperty(c.property);
  // A property may have no validator. Where there is one, a malformed value is reported now,
  // before any command runs; the value itself stays text until the check.
  if (property->validate) {
    const std::string problem = property->validate(c.value);
    if (!problem.empty()) return Fail("expect " + c.property + ": " + problem);
  }
  return true;
}

// The type and field are known only to the world the script runs in: the runner checks them
// before the first command (script_check.h).
bool LineParser::ExpectField(ScriptCommand& c, size_t typeArg) {
  // Replaces the Expect kind that Parse set before it knew which form the line has.
  c.kind = ScriptCommandKind::ExpectField;
  const std::string path = Span(0, typeArg);
  if (typeArg + 1 == argCount()) return Usage("PATH#Type FIELD VALUE");
  ScenePath parsed;
  std::string why;
  // `why` is empty when the path parsed but starts from the template root, so that case gets its
  // own message.
  if (!ScenePath::Parse(path, parsed, why) || parsed.fromTemplateRoot)
    return Fail("expect " + path + ": " + (why.empty() ? "expected a path from the scene root, not one from \".\"" : why));
  // The mark as an offset in the line: in `expect Big Cup#Image color red` the word starts at 11
  // and its '#' is at 3, giving 14. The name is then the text from 7 to 14, "Big Cup", with any
  // escapes still in it.
  const size_t mark = m_words[typeArg + 1].begin + TypeMark(Arg(typeArg));
  c.name = std::string(m_line.substr(m_words[1].begin, mark - m_words[1].begin));
  c.componentType = parsed.componentType;
  c.property = std::string(Arg(typeArg + 1));
  const std::string head = "expect " + path + " " + c.property;
  if (typeArg + 2 == argCount()) return Fail(head + ": expected a value, got nothing");
  c.value = Span(typeArg + 2, argCount() - 1);
  return true;
}

bool LineParser::ExpectState(ScriptCommand& c) {
  c.kind = ScriptCommandKind::ExpectState;
  if (argCount() < 2) return Usage("CLASS.FIELD VALUE");
  const std::string_view name = Arg(0);
  // Splits at the first dot, so "A.b.c" gives the class "A" and the field "b.c". A dot at either
  // end would leave one of them empty and is refused.
  const size_t dot = name.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size())
    return Fail("expect-state: expected CLASS.FIELD, got \"" + std::string(name) + "\"");
  c.name = std::string(name.substr(0, dot));
  c.property = std::string(name.substr(dot + 1));
  c.value = Span(1, argCount() - 1);
  return true;
}

// Commands with the same argument form share a table, and the rest are handled one by one. The
// kind is set before the arguments are checked, so on false `c` may be half filled and must not be
// used.
bool LineParser::Parse(ScriptCommand& c) {
  using K = ScriptCommandKind;
  const std::string_view command = m_words[0].text;
  struct KindByName {
    const char* name;
    K kind;
  };
  static const KindByName kPointCommands[] = {
      {"tap", K::Tap},           {"finger-down", K::FingerDown}, {"finger-move", K::FingerMove},
      {"finger-up", K::FingerUp}, {"mouse-down", K::MouseDown},   {"mouse-move", K::MouseMove},
      {"mouse-up", K::MouseUp},
  };
  for (const KindByName& p : kPointCommands) {
    if (command != p.name) continue;
    c.kind = p.kind;
    return Count(2, "X Y") && Point(0, c.from);
  }
  static const KindByName kBareCommands[] = {
      {"finger-cancel", K::FingerCancel}, {"back-key", K::BackKeyEvent}, {"focus-lost", K::FocusLost},
      {"expect-no-sound", K::ExpectNoSound}};
  for (const KindByName& p : kBareCommands) {
    if (command != p.name) continue;
    c.kind = p.kind;
    return Count(0, "nothing");
  }
  struct NameCommand {
    const char* name;
    K kind;
    const char* usage;
  };
  // These take the rest of the line as one name, spaces included.
  static const NameCommand kNameCommands[] = {
      {"scene", K::Scene, "NAME"},       {"press", K::Press, "PATH"}, {"expect-scene", K::ExpectScene, "NAME"},
      {"expect-log", K::ExpectLog, "TEXT"}, {"shot", K::Shot, "FILE"}, {"expect-sound", K::ExpectSound, "CLIP"},
  };
  for (const NameCommand& n : kNameCommands) {
    if (command != n.name) continue;
    c.kind = n.kind;
    if (!Name(c.name, n.usage)) return false;
    if (c.kind == K::Shot) {
      const std::string why = ShotPathProblem(c.name);
      if (!why.empty()) return Fail("shot: expected a file inside the output folder, got \"" + c.name + "\" (" + why + ")");
    }
    return true;
  }
  if (command == "drag") {
    c.kind = K::Drag;
    // Count must come first: the calls after it index arguments 0 to 4 without checking.
    return Count(5, "X1 Y1 X2 Y2 SECONDS") && Point(0, c.from) && Point(2, c.to) && Seconds(4, c.seconds);
  }
  if (command == "drag-object") {
    c.kind = K::DragObject;
    if (argCount() < 4) return Usage("PATH X Y SECONDS");
    const size_t n = argCount();
    // The last three words are X, Y and SECONDS, and all before them is the path. With
    // `drag-object Big Cup 3 4 0.5`, n is 5, the path is arguments 0 to 1, X is argument 2 and the
    // seconds are argument 4.
    c.name = Span(0, n - 4);
    return Point(n - 3, c.to) && Seconds(n - 1, c.seconds);
  }
  if (command == "wait") {
    c.kind = K::Wait;
    return Count(1, "SECONDS") && Seconds(0, c.seconds);
  }
  if (command == "wait-frames") {
    c.kind = K::WaitFrames;
    if (!Count(1, "N")) return false;
    if (!ParseInt(Arg(0), c.count) || c.count < 0)
      return Fail("wait-frames: expected a whole number of frames, got \"" + std::string(Arg(0)) + "\"");
    if (c.count > kMostFrames)
      return Fail("wait-frames: frames must be at most 216000 (an hour), got \"" + std::string(Arg(0)) + "\"");
    return true;
  }
  if (command == "window") {
    c.kind = K::Window;
    if (!Count(2, "W H")) return false;
    // The lower bound also matters to the runner, which divides by this height and takes 0 to mean
    // that no window was given.
    if (!ParseInt(Arg(0), c.width) || !ParseInt(Arg(1), c.height) || c.width < 64 || c.height < 64 ||
        c.width > 8192 || c.height > 8192)
      return Fail("window: expected a width and a height in pixels from 64 to 8192, got \"" + Rest() + "\"");
    return true;
  }
  if (command == "key") {
    c.kind = K::KeyBack;
    if (!Count(1, "back")) return false;
    if (Arg(0) != "back") return Fail("key: unknown key \"" + std::string(Arg(0)) + "\" (known: back)");
    return true;
  }
  if (command == "expect") {
    c.kind = K::Expect;
    return Expect(c);
  }
  if (command == "expect-state") return ExpectState(c);
  if (command == "expect-timescale") {
    c.kind = K::ExpectTimescale;
    if (!Count(1, "VALUE")) return false;
    if (!ParseFloat(Arg(0), c.number))
      return Fail("expect-timescale: expected a number, got \"" + std::string(Arg(0)) + "\"");
    return true;
  }
  if (command == "expect-pref") {
    c.kind = K::ExpectPref;
    if (argCount() < 2) return Usage("KEY VALUE");
    // Only the last word is the number, so in `expect-pref best score 12` the key is "best score".
    c.name = Span(0, argCount() - 2);
    if (!ParseInt(Arg(argCount() - 1), c.count))
      return Fail("expect-pref: expected a whole number, got \"" + std::string(Arg(argCount() - 1)) + "\"");
    return true;
  }
  return Fail("unknown command \"" + std::string(command) + "\"");
}

}  // namespace

ScriptParseResult ScriptParser::Parse(std::string_view text, std::string fileName) {
  ScriptParseResult result;
  result.script.fileName = std::move(fileName);
  int lineNumber = 0;
  size_t start = 0;
  // The `<=` lets a last line without a newline, and an empty text, go through the loop as a line.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Counted before blank and comment lines are skipped, so the number matches the line in the
    // file.
    ++lineNumber;
    // Files with CRLF line ends would otherwise keep a '\r' in the last word, and "back\r" would
    // not match "back".
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    std::vector<Word> words = SplitWords(line);
    if (words.empty() || words[0].text.front() == '#') {
      if (end == text.size()) break;
      continue;
    }
    ScriptCommand command;
    command.line = lineNumber;
    // `words` is moved away here, so the test for blank and comment lines has to come before.
    LineParser parser(line, std::move(words), result.script.fileName + ":" + std::to_string(lineNumber) + ": ",
                      result.errors);
    if (parser.Parse(command)) result.script.commands.push_back(std::move(command));
    if (end == text.size()) break;
  }
  return result;
}

ScriptParseResult ScriptParser::ParseFile(const std::string& path) {
  // Binary mode hands over the bytes unchanged; Parse deals with the CRLF line ends.
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) {
    ScriptParseResult result;
    result.script.fileName = path;
    // This message has no line number, so the runner's LineOf reads 0 for it and sorts it before
    // errors about a line.
    result.errors.push_back(path + ": cannot read the script (" + SDL_GetError() + ")");
    return result;
  }
  std::string text;
  char buffer[4096];
  size_t got = 0;
  while ((got = SDL_RWread(file, buffer, 1, sizeof buffer)) > 0) text.append(buffer, got);
  SDL_RWclose(file);
  return Parse(text, path);
}
