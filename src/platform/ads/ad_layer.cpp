#include "platform/ads/ad_layer.h"

// Out of line so the vtable has one home.
AdLayer::~AdLayer() = default;
