#pragma once
// Leaving the game for a store or a web page. A child must not wander out of the game by a tap, so
// the address is opened only after a grown-up holds the button of a small "ask a grown-up" panel
// for two seconds (a tap alone does nothing; the panel's other button or the back key closes it).
// The project setting "askGrownUpBeforeLeaving" (default true) turns the check off. The address is
// opened through the engine's WebAddress (the device services' opener, never a shell, and only a
// web address).

#include <functional>
#include <string>
#include <string_view>

class AddressOpener {
 public:
  // The store's details page of `applicationIdentifier` (percent-encoded) in the project's
  // storeLinkForm, e.g. "https://store.example/apps/details?id=com.playhouse.game".
  static std::string StoreLink(std::string_view applicationIdentifier);
  // Asks for a grown-up (unless the project setting turns it off), then opens `url`. A non-web
  // address is refused with a log line. A second request while the panel is up replaces the first,
  // its `onOpened` included.
  // `onOpened` runs right after the address is handed to the device: at once without the check,
  // on the completed hold with it; never when refused, when the panel closes without opening or
  // when a scene change takes the panel down. It may run after the component that asked is gone
  // (the panel outlives it in the same scene): capture a Ref<> and check it, not `this`.
  static void Open(const std::string& url, std::function<void()> onOpened = {});
  // The "ask a grown-up" panel is up: the back key and touches belong to it this frame.
  static bool IsAsking();
};
