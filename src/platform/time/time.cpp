/*
 * Hands game code the clock of the current world. Every getter goes through Clock(), which falls
 * back to a constant default state when there is no world: time then reads 0 and the scale 1, and
 * SetTimeScale does nothing.
 */
#include "platform/time/time.h"

#include <algorithm>

#include "platform/world/world.h"

namespace {
const TimeState& Clock() {
  static const TimeState stopped;
  const World* w = World::CurrentOrNull();
  return w ? w->time() : stopped;
}
}  // namespace

float Time::deltaTime() { return Clock().deltaTime; }
float Time::unscaledDeltaTime() { return Clock().unscaledDeltaTime; }
// A float grows coarse: from 131072 seconds, about 36 hours, it moves in steps of 1/64 second.
float Time::time() { return static_cast<float>(Clock().time); }
double Time::timeAsDouble() { return Clock().time; }
float Time::realtimeSinceStartup() { return static_cast<float>(Clock().unscaledTime); }
double Time::realtimeAsDouble() { return Clock().unscaledTime; }
float Time::timeScale() { return Clock().timeScale; }
float Time::fixedDeltaTime() { return Clock().fixedDeltaTime; }
uint64_t Time::frameCount() { return Clock().frameCount; }

void Time::SetTimeScale(float scale) {
  if (World* w = World::CurrentOrNull()) w->time().timeScale = std::max(scale, 0.0f);
}
