#include "shell/address_opener.h"

#include <utility>

#include "platform/device/web_address.h"
#include "platform/scene/scene_manager.h"
#include "platform/world/world.h"
#include "shell/grown_up_gate.h"

std::string AddressOpener::StoreLink(std::string_view applicationIdentifier) {
  return WebAddress::StoreLink(applicationIdentifier);
}

void AddressOpener::Open(const std::string& url, std::function<void()> onOpened) {
  // Refused before any panel goes up: a grown-up is never asked about an address that cannot open.
  if (!WebAddress::MayOpen(url)) return;
  World* world = World::CurrentOrNull();
  if (!world) return;
  if (!world->scenes().settings().askGrownUpBeforeLeaving()) {
    if (WebAddress::Open(url) && onOpened) onOpened();
    return;
  }
  GrownUpGate::Show(url, std::move(onOpened));
}

bool AddressOpener::IsAsking() { return GrownUpGate::current() != nullptr; }
