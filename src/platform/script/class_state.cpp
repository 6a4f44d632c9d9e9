/*
 * Keeps the registered class states in one map sorted by name, which registration fills and
 * lookups read.
 */
#include "platform/script/class_state.h"

#include <map>

namespace {

std::map<std::string, ClassState, std::less<>>& Registry() {
  // Built on first use, so a registration made during static initialisation still finds it ready.
  static std::map<std::string, ClassState, std::less<>> registry;
  return registry;
}

}  // namespace

void RegisterClassState(ClassState state) {
  std::string name = state.className;
  Registry()[std::move(name)] = std::move(state);
}

const ClassState* FindClassState(std::string_view className) {
  auto& registry = Registry();
  auto it = registry.find(className);
  return it == registry.end() ? nullptr : &it->second;
}

std::vector<std::string> ClassStateNames() {
  std::vector<std::string> names;
  for (const auto& [name, state] : Registry()) names.push_back(name);
  return names;
}
