#pragma once
// The content checker behind `playhouse --check`: reads project.json, every scene of the catalogue
// and every other .json file under <assetsDir>/scenes/ (files with one root object are checked the
// way an include inserts them), and returns every problem, one line each with file and place. The
// input scripts in <assetsDir>/demo/ that parse are checked against the registry's types the way
// a run checks them before it starts (script/script_check.h); their syntax is the caller's to report.

#include <string>
#include <vector>

class AssetStore;
class ComponentRegistry;

// Empty when the content is sound.
std::vector<std::string> CheckContent(const std::string& assetsDir, const ComponentRegistry& registry);
// The same with a store whose decoders are registered (the running world's), so asset files are
// decoded, not only found.
std::vector<std::string> CheckContent(AssetStore& assets, const ComponentRegistry& registry);
