#pragma once
// What the window and the headless game share: the world configured from the command line and
// opening a scene with its problems reported.

#include <memory>
#include <string>

#include "app/command_line.h"

class World;

// A world with the command line's assets, preferences (the user's data folder when none is
// given), seed and every component type of the game.
std::unique_ptr<World> MakeGameWorld(const CommandLine& options, bool headless);

// Opens a scene now, between frames; on failure `errors` holds the loader's problems, one a line.
bool OpenScene(World& world, const std::string& nameOrFile, std::string& errors);
