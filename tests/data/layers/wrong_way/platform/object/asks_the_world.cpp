// The object model reaching up into the frame loop: the layer check must refuse it.
#include "platform/object/component.h"
#include "platform/world/world.h"
