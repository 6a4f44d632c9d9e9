#include "platform/device/device_services.h"

// Out of line so the vtable has one home.
DeviceServices::~DeviceServices() = default;
