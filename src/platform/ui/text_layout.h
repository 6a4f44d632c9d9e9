#pragma once
// Breaking text into lines for one font: at every '\n', and, with a wrap width, before a word that
// would run past it (a word longer than a whole line is cut between characters). Used only when a
// text is rasterised, never per frame.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

struct TextLine {
  size_t begin = 0;  // byte range in the text; spaces at a wrap are left out
  size_t end = 0;
};

// wrapWidth in pixels; 0 or less: lines break only at '\n'. `scratch` is reused for measuring.
void BreakTextLines(TTF_Font* font, std::string_view text, int wrapWidth, std::vector<TextLine>& out,
                    std::string& scratch);

// The width in pixels of text[begin, end) in `font`.
int MeasureText(TTF_Font* font, std::string_view text, std::string& scratch);
