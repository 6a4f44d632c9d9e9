#pragma once
// Where `press PATH` and `drag-object PATH` put the finger on an object. Colliders and UI do not
// exist yet, so today it is the object's world position. The seam: the physics and UI tasks
// register a provider that answers with the centre of the object's collider (world units) or of
// its UI rectangle (pixels); the last registered provider that answers wins, the position is the
// fallback.

#include <functional>
#include <optional>

#include "platform/input/pointer_point.h"

class GameObject;

using PressPointProvider = std::function<std::optional<PointerPoint>(GameObject& object)>;

void RegisterPressPointProvider(PressPointProvider provider);
PointerPoint PressPointOf(GameObject& object);
