#include "platform/scene/json_source.h"

#include <algorithm>

#include "platform/assets/asset_file.h"

namespace {

// nlohmann's message reads "[json.exception.parse_error.101] parse error at line 3, column 5: <reason>".
std::string ParserReason(const std::string& text) {
  const size_t column = text.find("column ");
  const size_t colon = column == std::string::npos ? std::string::npos : text.find(": ", column);
  if (colon != std::string::npos) return text.substr(colon + 2);
  const size_t bracket = text.find("] ");
  return bracket == std::string::npos ? text : text.substr(bracket + 2);
}

// Builds the document as nlohmann's own builder does, but stops at a nesting deeper than
// JsonSource::kMaxDepth (every loader walks a document recursively, so a deep one would overflow
// the stack there) and keeps where and why the text failed, whatever kind of failure it is: a
// number too large for a double is an out_of_range error, not a parse error, and must not escape.
class BoundedBuilder {
 public:
  using Json = nlohmann::json;
  explicit BoundedBuilder(Json& out) : m_dom(out, /*allow_exceptions*/ false) {}

  bool null() { return m_dom.null(); }
  bool boolean(bool v) { return m_dom.boolean(v); }
  bool number_integer(Json::number_integer_t v) { return m_dom.number_integer(v); }
  bool number_unsigned(Json::number_unsigned_t v) { return m_dom.number_unsigned(v); }
  bool number_float(Json::number_float_t v, const Json::string_t& s) { return m_dom.number_float(v, s); }
  bool string(Json::string_t& v) { return m_dom.string(v); }
  bool binary(Json::binary_t& v) { return m_dom.binary(v); }
  bool key(Json::string_t& v) { return m_dom.key(v); }
  bool start_object(std::size_t n) { return Deeper() && m_dom.start_object(n); }
  bool start_array(std::size_t n) { return Deeper() && m_dom.start_array(n); }
  bool end_object() { --m_depth; return m_dom.end_object(); }
  bool end_array() { --m_depth; return m_dom.end_array(); }

  template <class Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& e) {
    m_failed = true;
    m_position = position;
    m_token = token;
    m_overflow = e.id == 406;
    m_reason = ParserReason(e.what());
    return false;
  }

  bool tooDeep() const { return m_tooDeep; }
  bool failed() const { return m_failed; }
  bool overflow() const { return m_overflow; }
  std::size_t position() const { return m_position; }
  const std::string& token() const { return m_token; }
  const std::string& reason() const { return m_reason; }

 private:
  bool Deeper() {
    if (++m_depth <= JsonSource::kMaxDepth) return true;
    m_tooDeep = true;
    return false;
  }

  nlohmann::detail::json_sax_dom_parser<Json> m_dom;
  int m_depth = 0;
  bool m_tooDeep = false;
  bool m_failed = false;
  bool m_overflow = false;
  std::size_t m_position = 0;
  std::string m_token;
  std::string m_reason;
};

// The offset of the bracket that opens nesting level `level`, skipping strings and comments; the
// builder does not see positions, so the place of a too deep nesting is found again in the text.
size_t OpeningOfLevel(std::string_view text, int level) {
  int depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      for (++i; i < text.size() && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      const size_t close = text.find("*/", i + 2);
      i = close == std::string_view::npos ? text.size() : close + 1;
    } else if (c == '[' || c == '{') {
      if (++depth == level) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return text.size();
}

std::string Place(std::string_view text, size_t at) {
  at = std::min(at, text.size());
  size_t line = 1, lineStart = 0;
  for (size_t i = 0; i < at; ++i)
    if (text[i] == '\n') ++line, lineStart = i + 1;
  return "line " + std::to_string(line) + ", column " + std::to_string(at - lineStart + 1);
}

}  // namespace

bool JsonSource::Parse(std::string_view text, const std::string& file, nlohmann::json& out,
                       std::vector<std::string>& errors) {
  out = nlohmann::json();
  BoundedBuilder builder(out);
  bool ok = false;
  try {
    ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json,
                                   /*strict*/ true, /*ignore_comments*/ true);
  } catch (const nlohmann::json::exception& e) {
    // Only the input adapter could still throw; report it like any other malformed text.
    errors.push_back(file + ": " + Place(text, 0) + ": expected valid JSON, found " + ParserReason(e.what()));
    out = nlohmann::json();
    return false;
  }
  if (ok && !builder.failed() && !builder.tooDeep()) return true;
  out = nlohmann::json();  // never half a document
  if (builder.tooDeep()) {
    errors.push_back(file + ": " + Place(text, OpeningOfLevel(text, kMaxDepth + 1)) + ": expected values nested at most " +
                     std::to_string(kMaxDepth) + " deep, found deeper nesting");
  } else if (builder.overflow()) {
    // The position is just past the number; point at its first character.
    const size_t end = builder.position();
    const size_t at = end >= builder.token().size() ? end - builder.token().size() : 0;
    errors.push_back(file + ": " + Place(text, at) + ": expected a number a double can hold, found " +
                     builder.token());
  } else {
    // The position counts the characters read, so the offending one is at position - 1.
    const size_t end = builder.position();
    errors.push_back(file + ": " + Place(text, end == 0 ? 0 : end - 1) + ": expected valid JSON, found " +
                     builder.reason());
  }
  return false;
}

bool JsonSource::ReadAndParse(const std::string& fullPath, const std::string& file, nlohmann::json& out,
                              std::vector<std::string>& errors) {
  std::string text;
  if (!AssetFile::Read(fullPath, text)) {
    errors.push_back(Error(file, "", "a readable file", "none"));
    return false;
  }
  return Parse(text, file, out, errors);
}

std::string JsonSource::Error(const std::string& file, const std::string& pointer, std::string_view expected,
                              std::string_view found) {
  std::string line = file;
  line += ": ";
  line += pointer.empty() ? "/" : pointer;
  line += ": expected ";
  line += expected;
  line += ", found ";
  line += found;
  return line;
}

namespace {

constexpr size_t kLongestExcerpt = 60;

// Appends `value` as dump() would write it, stopping once `out` is past the excerpt's length;
// returns false then. The recursion ends as soon as the text is long enough, so it is shallow.
bool AppendExcerpt(const nlohmann::json& value, std::string& out) {
  if (out.size() > kLongestExcerpt) return false;
  if (value.is_array()) {
    out += '[';
    bool first = true;
    for (const nlohmann::json& item : value) {
      if (!first) out += ',';
      first = false;
      if (!AppendExcerpt(item, out)) return false;
    }
    out += ']';
  } else if (value.is_object()) {
    out += '{';
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
      if (!first) out += ',';
      first = false;
      out += JsonSource::Quote(it.key().substr(0, kLongestExcerpt));
      out += ':';
      if (!AppendExcerpt(it.value(), out)) return false;
    }
    out += '}';
  } else if (value.is_string()) {
    out += JsonSource::Quote(value.get_ref<const std::string&>().substr(0, kLongestExcerpt + 1));
  } else {
    out += value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  return out.size() <= kLongestExcerpt;
}

}  // namespace

std::string JsonSource::Describe(const nlohmann::json* value) {
  if (!value) return "none";
  std::string text;
  AppendExcerpt(*value, text);
  if (text.size() > kLongestExcerpt) text = text.substr(0, kLongestExcerpt - 3) + "...";
  return text;
}

std::string JsonSource::Child(const std::string& pointer, std::string_view key) {
  std::string out = pointer;
  out += '/';
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

std::string JsonSource::Child(const std::string& pointer, size_t index) { return pointer + "/" + std::to_string(index); }

std::string JsonSource::Quote(std::string_view text) { return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }
