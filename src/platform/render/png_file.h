#pragma once
// Writing an SDL surface to a PNG file, shared by the offscreen canvas and any window capture.

#include <string>

struct SDL_Surface;

// Creates missing parent folders, then writes `surface` to `path`. On failure returns false and
// puts a message naming the path in `error` (if given); never throws.
bool SaveSurfacePng(SDL_Surface* surface, const std::string& path, std::string* error);
