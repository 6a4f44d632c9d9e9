#pragma once
// Copies of a picture drawn at the size it was made at are blitted as they are; any difference in
// size, even the pixel a float size loses when SDL truncates it, sends SDL's software renderer into
// its scaled blitter (several times slower a pixel, and it allocates where the copy crosses the
// target's edge). A copy whose target is within a pixel of its source's size is therefore drawn
// exactly at the source's size, at the nearest whole pixel.

#include <SDL.h>

#include <cmath>

// Snaps `target` in place when it is within a pixel of `source` in both directions; true when it
// did, so the copy is 1:1.
inline bool SnapToSourceSize(const SDL_Rect& source, SDL_FRect& target) {
  if (std::fabs(target.w - static_cast<float>(source.w)) > 1.0f ||
      std::fabs(target.h - static_cast<float>(source.h)) > 1.0f)
    return false;
  target.x = std::round(target.x + (target.w - static_cast<float>(source.w)) * 0.5f);
  target.y = std::round(target.y + (target.h - static_cast<float>(source.h)) * 0.5f);
  target.w = static_cast<float>(source.w);
  target.h = static_cast<float>(source.h);
  return true;
}
