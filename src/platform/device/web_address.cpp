/*
 * Builds store links from the current world's settings and passes addresses that pass the check to
 * that world's device.
 */
#include "platform/device/web_address.h"

#include "platform/device/device_services.h"
#include "platform/device/url_text.h"
#include "platform/log/debug_log.h"
#include "platform/scene/scene_manager.h"
#include "platform/world/world.h"

std::string WebAddress::StoreLink(std::string_view applicationIdentifier) {
  World* world = World::CurrentOrNull();
  if (!world) return {};
  return world->scenes().settings().StoreLinkFor(EscapeUrlComponent(applicationIdentifier));
}

bool WebAddress::MayOpen(const std::string& url) {
  if (IsWebAddress(url)) return true;
  Debug::LogWarning("AddressOpener: not a web address, not opened: " + url);
  return false;
}

bool WebAddress::Open(const std::string& url) {
  if (!MayOpen(url)) return false;
  World* world = World::CurrentOrNull();
  if (!world) return false;
  world->device().OpenURL(url);
  // True means the address was handed over, not that a page appeared: OpenURL returns nothing, so
  // a failure there is not seen here.
  return true;
}
