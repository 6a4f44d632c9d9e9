#pragma once
// The JSON side of content files shared by the scene loader, the project settings and the content
// checker: parsing with comments allowed, and error lines of one shape,
// "FILE: /json/pointer: expected ..., found ...".

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

class JsonSource {
 public:
  // Arrays and objects nested deeper than this are refused: every reader of a document walks it
  // recursively. Content nests about 15 deep.
  static constexpr int kMaxDepth = 100;

  // On malformed text adds "FILE: line L, column C: expected valid JSON, found <parser's reason>";
  // a number no double holds (1e400) and nesting deeper than kMaxDepth are refused the same way,
  // with their place. Never throws; `out` is null after a failure.
  static bool Parse(std::string_view text, const std::string& file, nlohmann::json& out,
                    std::vector<std::string>& errors);
  // Reads through SDL's RWops, then parses; a missing file adds "FILE: /: expected a readable file, found none".
  static bool ReadAndParse(const std::string& fullPath, const std::string& file, nlohmann::json& out,
                           std::vector<std::string>& errors);

  static std::string Error(const std::string& file, const std::string& pointer, std::string_view expected,
                           std::string_view found);
  // A JSON value as it appears in the file, shortened when long; "none" for a missing value. Only
  // the excerpt is written, so a huge or deep value costs no more than a small one.
  static std::string Describe(const nlohmann::json* value);
  static std::string Describe(const nlohmann::json& value) { return Describe(&value); }
  // pointer + "/" + key, with '~' and '/' escaped as JSON pointers ask.
  static std::string Child(const std::string& pointer, std::string_view key);
  static std::string Child(const std::string& pointer, size_t index);
  static std::string Quote(std::string_view text);  // as a JSON string literal
};
