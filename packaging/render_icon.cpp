// playhouse_render_icon IN.svg SIZE OUT.png: draws the icon's SVG at SIZE x SIZE pixels with the
// same SVG renderer the game uses, for the fixed-size icons a desktop theme wants beside the
// scalable one.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: playhouse_render_icon IN.svg SIZE OUT.png\n");
    return 2;
  }
  const int size = std::atoi(argv[2]);
  if (size <= 0) {
    std::fprintf(stderr, "playhouse_render_icon: SIZE must be a whole number above 0, found \"%s\"\n", argv[2]);
    return 2;
  }
  SDL_RWops* rw = SDL_RWFromFile(argv[1], "rb");
  if (!rw) {
    std::fprintf(stderr, "playhouse_render_icon: %s: %s\n", argv[1], SDL_GetError());
    return 1;
  }
  SDL_Surface* drawn = IMG_LoadSizedSVG_RW(rw, size, size);
  SDL_RWclose(rw);
  if (!drawn) {
    std::fprintf(stderr, "playhouse_render_icon: %s does not draw: %s\n", argv[1], IMG_GetError());
    return 1;
  }
  // The renderer rounds its surface up after a float scale; the theme wants exactly SIZE.
  SDL_Surface* exact = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
  bool ok = exact != nullptr;
  if (ok) {
    SDL_SetSurfaceBlendMode(drawn, SDL_BLENDMODE_NONE);
    SDL_Rect area{0, 0, size, size};
    ok = SDL_BlitSurface(drawn, &area, exact, nullptr) == 0 && IMG_SavePNG(exact, argv[3]) == 0;
  }
  if (!ok) std::fprintf(stderr, "playhouse_render_icon: %s: %s\n", argv[3], SDL_GetError());
  SDL_FreeSurface(exact);
  SDL_FreeSurface(drawn);
  return ok ? 0 : 1;
}
