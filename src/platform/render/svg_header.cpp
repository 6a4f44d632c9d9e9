#include "platform/render/svg_header.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// SDL_image looks for the element this far into the file.
constexpr size_t kSniffBytes = 4096;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The value of attribute `name` inside the tag text `tag`, or false. Attribute names are matched
// whole (so "stroke-width" is not "width").
bool Attribute(std::string_view tag, std::string_view name, std::string_view& value) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    if (at == 0 || !IsSpace(tag[at - 1])) continue;
    size_t i = at + name.size();
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return false;
    const char quote = tag[i];
    const size_t end = tag.find(quote, i + 1);
    if (end == std::string_view::npos) return false;
    value = tag.substr(i + 1, end - i - 1);
    return true;
  }
  return false;
}

// "120", " 120.5 ", "120px" as whole pixels rounded up; nothing else.
bool Pixels(std::string_view text, int& out) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  if (text.size() >= 2 && text.substr(text.size() - 2) == "px") text.remove_suffix(2);
  if (text.empty() || text.size() > 32) return false;
  const std::string number(text);
  char* end = nullptr;
  const double value = std::strtod(number.c_str(), &end);
  if (end != number.c_str() + number.size() || !std::isfinite(value) || value <= 0 || value > 1e7) return false;
  out = static_cast<int>(std::ceil(value));
  return true;
}

// A length with an absolute unit in pixels at 96 per inch; false for none, a percentage, em or ex.
bool Length(std::string_view text, double& out) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  if (text.empty() || text.size() > 32) return false;
  const std::string number(text);
  char* end = nullptr;
  const double value = std::strtod(number.c_str(), &end);
  const std::string_view unit(end, number.c_str() + number.size() - end);
  double perUnit = 0;
  if (unit.empty() || unit == "px") perUnit = 1;
  else if (unit == "pt") perUnit = 96.0 / 72;
  else if (unit == "pc") perUnit = 96.0 / 6;
  else if (unit == "mm") perUnit = 96.0 / 25.4;
  else if (unit == "cm") perUnit = 96.0 / 2.54;
  else if (unit == "in") perUnit = 96.0;
  else return false;
  if (!std::isfinite(value) || value <= 0) return false;
  out = value * perUnit;
  return std::isfinite(out);
}

// The width and height of a viewBox="min-x min-y width height" (commas or spaces between).
bool ViewBoxSize(std::string_view text, double& width, double& height) {
  std::string numbers(text);
  for (char& c : numbers)
    if (c == ',') c = ' ';
  double v[4];
  const char* at = numbers.c_str();
  for (double& x : v) {
    char* end = nullptr;
    x = std::strtod(at, &end);
    if (end == at) return false;
    at = end;
  }
  if (!std::isfinite(v[2]) || !std::isfinite(v[3]) || v[2] <= 0 || v[3] <= 0) return false;
  width = v[2];
  height = v[3];
  return true;
}

// The root element's attribute text (after "<svg", before '>'), or false.
bool RootTag(std::string_view svg, std::string_view& tag) {
  const std::string_view head = svg.substr(0, kSniffBytes);
  size_t start = head.find("<svg");
  while (start != std::string_view::npos && start + 4 < head.size() && !IsSpace(head[start + 4]) &&
         head[start + 4] != '>' && head[start + 4] != '/')
    start = head.find("<svg", start + 1);  // "<svgfoo" is another element
  if (start == std::string_view::npos) return false;
  const size_t end = svg.find('>', start);
  if (end == std::string_view::npos) return false;
  tag = svg.substr(start + 4, end - start - 4);
  return true;
}

}  // namespace

bool ReadSvgDeclaredSize(std::string_view svg, double& width, double& height) {
  std::string_view tag;
  if (!RootTag(svg, tag)) return false;
  std::string_view box;
  double boxW = 0, boxH = 0;
  const bool haveBox = Attribute(tag, "viewBox", box) && ViewBoxSize(box, boxW, boxH);
  // A width that is missing, or a percentage (of nothing yet), comes from the viewBox.
  auto side = [&](std::string_view name, double fromBox, double& out) {
    std::string_view text;
    if (Attribute(tag, name, text)) {
      if (Length(text, out)) return true;
      if (text.find('%') == std::string_view::npos) return false;  // em, ex or junk: not ours to guess
    }
    out = fromBox;
    return haveBox;
  };
  return side("width", boxW, width) && side("height", boxH, height);
}

bool ReadSvgHeaderSize(std::string_view svg, int& width, int& height) {
  std::string_view tag;
  if (!RootTag(svg, tag)) return false;
  std::string_view w, h;
  return Attribute(tag, "width", w) && Attribute(tag, "height", h) && Pixels(w, width) && Pixels(h, height);
}
