/*
 * Builds a world from the command line and opens scenes in it, joining the scene manager's error
 * list into one string.
 */
#include "app/game_world.h"

#include "app/game_registry.h"
#include "platform/prefs/preferences.h"
#include "platform/scene/scene_manager.h"
#include "platform/world/world.h"

std::unique_ptr<World> MakeGameWorld(const CommandLine& options, bool headless) {
  WorldOptions w;
  w.assetsDir = options.assetsDir;
  w.prefsPath = options.prefs.empty() ? Preferences::DefaultPath() : options.prefs;
  w.seed = options.seed;
  w.headless = headless;
  auto world = std::make_unique<World>(w);
  // Done before the world is handed out, so the first scene loaded can already name the game's
  // types.
  RegisterGameComponents(world->registry());
  return world;
}

bool OpenScene(World& world, const std::string& nameOrFile, std::string& errors) {
  // On success `errors` keeps whatever it held.
  if (world.scenes().LoadSceneNow(nameOrFile)) return true;
  errors.clear();
  for (const std::string& line : world.scenes().lastErrors()) errors += (errors.empty() ? "" : "\n") + line;
  return false;
}
