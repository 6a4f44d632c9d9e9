// `playhouse --check` on a content folder whose one catalogue scene is the input: the scene as the
// catalogue loads it, each included part also as a file of its own (a template or a scene), with
// every picture, sound and clip it names decoded as the check decodes them.
// Input: the scene, optionally followed by parts (see fuzz_files.h) it includes as
// "scenes/fuzz/partN.json". Only the parts are under scenes/, so each run checks this input alone.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game_registry.h"
#include "fuzz_files.h"
#include "platform/assets/asset_decoders.h"
#include "platform/assets/asset_store.h"
#include "platform/data/component_registry.h"
#include "platform/scene/content_check.h"
#include "platform/world/platform_registry.h"

namespace {

std::string g_assets;
ComponentRegistry* g_registry = nullptr;
AssetStore* g_store = nullptr;

// The shipped settings with a catalogue of the one scene under test, so tags and layers stay the
// game's own.
std::string Settings() {
  std::ifstream in(fuzz::ShippedAssets() + "/project.json");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  nlohmann::json settings = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
  if (!settings.is_object()) fuzz::Fail("the shipped project.json does not parse");
  settings["scenes"] = nlohmann::json::array({{{"name", "Fuzz"}, {"file", "scenes/fuzz.json"}}});
  return settings.dump(2);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  fuzz::QuietLog();
  g_assets = fuzz::ScratchFolder() + "/assets";
  fuzz::CopyAssets(g_assets, {"sprites", "sounds", "animations", "fonts"});
  fuzz::WriteFile(g_assets + "/project.json", Settings());
  g_registry = new ComponentRegistry;
  RegisterPlatformComponents(*g_registry);
  RegisterGameComponents(*g_registry);
  // One store for the whole run, as one --check has: the art it decoded stays cached.
  g_store = new AssetStore(g_assets);
  InstallAssetDecoders(*g_store, PictureCheck::Decode);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string_view> parts = fuzz::SplitParts(data, size);
  fuzz::WriteIncludedParts(g_assets, parts);
  fuzz::WriteFile(g_assets + "/scenes/fuzz.json", parts[0]);
  const std::vector<std::string> problems = CheckContent(*g_store, *g_registry);
  for (const std::string& line : problems)
    if (line.empty()) fuzz::Fail("the check reported an empty problem line");
  return 0;
}
