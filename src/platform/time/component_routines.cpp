// Component's timed routines and delayed calls: thin forwards to the running world's Scheduler.
// Without a running world nothing is scheduled (a routine handed in is freed unrun).

#include "platform/object/component.h"
#include "platform/time/routine.h"
#include "platform/time/scheduler.h"
#include "platform/world/world.h"

void Component::Invoke(std::string_view method, float delaySeconds) {
  if (World* w = World::CurrentOrNull()) w->scheduler().Invoke(*this, method, delaySeconds);
}

void Component::CancelInvoke() {
  if (World* w = World::CurrentOrNull()) w->scheduler().CancelInvoke(*this);
}

void Component::CancelInvoke(std::string_view method) {
  if (World* w = World::CurrentOrNull()) w->scheduler().CancelInvoke(*this, method);
}

bool Component::IsInvoking(std::string_view method) const {
  World* w = World::CurrentOrNull();
  return w && w->scheduler().IsInvoking(*this, method);
}

RoutineId Component::StartCoroutine(Routine&& routine) {
  World* w = World::CurrentOrNull();
  if (!w) {
    Routine dropped = std::move(routine);
    return {};
  }
  return w->scheduler().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) {
  if (World* w = World::CurrentOrNull()) w->scheduler().Stop(*this, id);
}

void Component::StopAllCoroutines() {
  if (World* w = World::CurrentOrNull()) w->scheduler().StopAll(*this);
}
