/*
 * Breaks text into lines as byte ranges of the caller's string. BreakTextLines clears the output
 * and hands each stretch between '\n's to Breaker, which appends ranges greedily, measuring each
 * candidate line with MeasureText. The scratch string is overwritten by every measurement, so
 * nothing may be kept in it between calls.
 */
#include "platform/ui/text_layout.h"

#include <SDL_ttf.h>

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

class Breaker {
 public:
  Breaker(TTF_Font* font, std::string_view text, int wrap, std::vector<TextLine>& out, std::string& scratch)
      : m_font(font), m_text(text), m_wrap(wrap), m_out(out), m_scratch(scratch) {}

  void Paragraph(size_t a, size_t b) {
    // Drops the '\r' of a "\r\n" ending, so it is neither measured nor drawn.
    if (b > a && m_text[b - 1] == '\r') --b;
    if (m_wrap <= 0) return Emit(a, b);
    size_t lineStart = a, lineEnd = a, pos = a;
    bool hasWord = false;
    for (;;) {
      size_t ws = pos;
      while (ws < b && m_text[ws] == ' ') ++ws;
      if (ws >= b) break;
      size_t we = ws;
      while (we < b && m_text[we] != ' ') ++we;
      // Measures from the line's start, so the spaces between words count. If "aa bb cc" has room
      // for "aa bb", the line is [0, 5), the next starts at 6, and the space at 5 belongs to
      // neither.
      if (Width(lineStart, we) <= m_wrap) {
        lineEnd = we;
        hasWord = true;
        pos = we;
      } else if (hasWord) {
        Emit(lineStart, lineEnd);
        lineStart = lineEnd = pos = ws;
        hasWord = false;
      } else {
        // The rest of the word is tried again as a new line. FitPrefix takes at least one
        // character, so pos moves on and the loop ends even when the wrap width is narrower than a
        // character.
        const size_t cut = FitPrefix(lineStart, we);
        Emit(lineStart, cut);
        lineStart = lineEnd = pos = cut;
      }
    }
    if (hasWord) Emit(lineStart, lineEnd);
    else if (lineStart == a) Emit(a, a);  // an empty paragraph is an empty line
  }

 private:
  int Width(size_t a, size_t b) { return MeasureText(m_font, m_text.substr(a, b - a), m_scratch); }

  // The longest prefix of [a, b) that fits the wrap width; at least one character, fitting or not.
  size_t FitPrefix(size_t a, size_t b) {
    size_t best = NextChar(a, b);
    while (best < b) {
      const size_t next = NextChar(best, b);
      if (Width(a, next) > m_wrap) break;
      best = next;
    }
    return best;
  }

  // Steps over a UTF-8 lead byte and its continuation bytes, so a cut cannot split a character: a
  // two-byte "é" moves i by 2.
  size_t NextChar(size_t i, size_t b) const {
    ++i;
    while (i < b && IsContinuationByte(m_text[i])) ++i;
    return i;
  }

  void Emit(size_t a, size_t b) { m_out.push_back({a, b}); }

  TTF_Font* m_font;
  std::string_view m_text;
  int m_wrap;
  std::vector<TextLine>& m_out;
  std::string& m_scratch;
};

}  // namespace

int MeasureText(TTF_Font* font, std::string_view text, std::string& scratch) {
  if (text.empty()) return 0;
  // SDL_ttf needs a NUL-terminated string, which a string_view does not promise.
  scratch.assign(text.data(), text.size());
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, scratch.c_str(), &w, &h) != 0) return 0;
  return w;
}

void BreakTextLines(TTF_Font* font, std::string_view text, int wrapWidth, std::vector<TextLine>& out,
                    std::string& scratch) {
  out.clear();
  Breaker breaker(font, text, wrapWidth, out, scratch);
  size_t start = 0;
  for (;;) {
    const size_t nl = text.find('\n', start);
    const size_t end = nl == std::string_view::npos ? text.size() : nl;
    breaker.Paragraph(start, end);
    // Tested after the paragraph is emitted, so "a\n" gives [0, 1) and an empty line [2, 2), and
    // an empty text gives one empty line.
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
}
