#include "platform/device/address_opener.h"

#include <utility>

#include "platform/device/device_services.h"
#include "platform/device/grown_up_gate.h"
#include "platform/device/url_text.h"
#include "platform/log/debug_log.h"
#include "platform/scene/scene_manager.h"
#include "platform/world/world.h"

std::string AddressOpener::StoreLink(std::string_view applicationIdentifier) {
  World* world = World::CurrentOrNull();
  if (!world) return {};
  return world->scenes().settings().StoreLinkFor(EscapeUrlComponent(applicationIdentifier));
}

void AddressOpener::Open(const std::string& url, std::function<void()> onOpened) {
  if (!IsWebAddress(url)) {
    Debug::LogWarning("AddressOpener: not a web address, not opened: " + url);
    return;
  }
  World* world = World::CurrentOrNull();
  if (!world) return;
  if (!world->scenes().settings().askGrownUpBeforeLeaving()) {
    world->device().OpenURL(url);
    if (onOpened) onOpened();
    return;
  }
  GrownUpGate::Show(url, std::move(onOpened));
}

bool AddressOpener::IsAsking() { return GrownUpGate::current() != nullptr; }
