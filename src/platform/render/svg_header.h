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

// The size SDL_image will give the picture, as far as the root element tells it in any form it
// reads: width and height in px, pt, pc, mm, cm or in (at its 96 dots an inch), a missing or
// percentage width or height taken from the viewBox. Not rounded. False when the element says
// nothing of the kind (the size would come from the drawing's own extent, or em/ex units): then
// only decoding tells, and that may be any size. Only a bound for a picture ReadSvgHeaderSize
// cannot read: rounding may differ from the decoder's by a pixel.
bool ReadSvgDeclaredSize(std::string_view svg, double& width, double& height);
