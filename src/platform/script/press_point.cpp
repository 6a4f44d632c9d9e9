/*
 * Picks the point where a press lands on an object by asking the registered providers, and uses
 * the object's world x and y when none answers.
 */
#include "platform/script/press_point.h"

#include <vector>

#include "platform/object/game_object.h"
#include "platform/object/transform.h"

namespace {

std::vector<PressPointProvider>& Providers() {
  static std::vector<PressPointProvider> providers;
  return providers;
}

}  // namespace

void RegisterPressPointProvider(PressPointProvider provider) {
  if (provider) Providers().push_back(std::move(provider));
}

PointerPoint PressPointOf(GameObject& object) {
  auto& providers = Providers();
  // Counts down so that the newest provider is asked first: with two, index 1 and then 0.
  for (size_t i = providers.size(); i-- > 0;)
    if (std::optional<PointerPoint> point = providers[i](object)) return *point;
  const Vec3 p = object.transform()->position();
  return WorldPoint{p.x, p.y};
}
