#include "platform/scene/json_source.h"

#include <algorithm>

#include "platform/assets/asset_file.h"

namespace {

// nlohmann's message reads "[json.exception.parse_error.101] parse error at line 3, column 5: <reason>".
std::string ParserReason(const char* what) {
  std::string text = what;
  const size_t column = text.find("column ");
  const size_t colon = column == std::string::npos ? std::string::npos : text.find(": ", column);
  if (colon != std::string::npos) return text.substr(colon + 2);
  const size_t bracket = text.find("] ");
  return bracket == std::string::npos ? text : text.substr(bracket + 2);
}

}  // namespace

bool JsonSource::Parse(std::string_view text, const std::string& file, nlohmann::json& out,
                       std::vector<std::string>& errors) {
  try {
    out = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions*/ true,
                                /*ignore_comments*/ true);
    return true;
  } catch (const nlohmann::json::parse_error& e) {
    // e.byte counts the characters read, so the offending one is at byte - 1 (past the end at EOF).
    const size_t at = std::min<size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
    size_t line = 1, lineStart = 0;
    for (size_t i = 0; i < at; ++i)
      if (text[i] == '\n') ++line, lineStart = i + 1;
    const size_t column = at - lineStart + 1;
    errors.push_back(file + ": line " + std::to_string(line) + ", column " + std::to_string(column) +
                     ": expected valid JSON, found " + ParserReason(e.what()));
    return false;
  }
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

std::string JsonSource::Describe(const nlohmann::json* value) {
  if (!value) return "none";
  std::string text = value->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  constexpr size_t kLongest = 60;
  if (text.size() > kLongest) text = text.substr(0, kLongest - 3) + "...";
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
