#pragma once
// Screenshots for headless runs, `--screenshot FILE` and the input script's `shot FILE`.

#include <string>

class FrameRenderer;
class OffscreenCanvas;
class World;

// Draws the world as it stands now with `renderer` (Render, then RenderOverlays) and writes
// `canvas` to `path` as a PNG, creating missing folders. `renderer` must be one that draws into
// `canvas`. OnGUI belongs to the frame loop and is not run here: to keep exactly what the last
// frame showed, call `canvas.SavePng` right after `World::Frame` instead. On failure returns false
// and puts the reason, naming the path, in `error` (if given).
bool WriteScreenshot(World& world, FrameRenderer& renderer, OffscreenCanvas& canvas, const std::string& path,
                     std::string* error);
