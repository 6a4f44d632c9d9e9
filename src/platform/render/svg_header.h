#pragma once
// An SVG's drawn size read from its root element alone, so that loading a picture does not cost a
// rasterisation: rasterising is most of the start-up, and the picture is rasterised again at the
// size it is drawn at anyway.

#include <string_view>

// The size SDL_image gives the picture at its own scale: the root <svg> element's width and height
// in pixels ("120", "120.5", "120px"), rounded up. False when the header does not say plainly
// (other units, percentages, sizes only in a viewBox, no <svg> element in the first 4096 bytes):
// then only decoding the picture tells.
bool ReadSvgHeaderSize(std::string_view svg, int& width, int& height);
