#pragma once
// Leaving the game for a web page: the store's page of an application, built from the project's
// storeLinkForm, and the one way an address is opened. Only web addresses are handed to the device
// services' opener (never a shell); anything else is refused with a log line. Whether a grown-up
// must agree first is the game's business, not the engine's.

#include <string>
#include <string_view>

class WebAddress {
 public:
  // The store's details page of `applicationIdentifier` (percent-encoded) in the project's
  // storeLinkForm, e.g. "https://store.example/apps/details?id=com.playhouse.game"; empty with no
  // world.
  static std::string StoreLink(std::string_view applicationIdentifier);
  // True for an address this may open: "http://..." or "https://...", no spaces or control
  // characters. A refused address logs one warning.
  static bool MayOpen(const std::string& url);
  // Hands `url` to the device when MayOpen; true when it did.
  static bool Open(const std::string& url);
};
