#pragma once
// A marker that can sit beside a placement area; it has no fields and no behaviour.

#include "platform/object/component.h"

class PlacingObjectDataEventHandler : public Component {
  PLAYHOUSE_COMPONENT(PlacingObjectDataEventHandler)
};
