#include "platform/device/address_opener.h"

#include <utility>

#include "platform/device/device_services.h"
#include "platform/device/grown_up_gate.h"
#include "platform/device/grown_up_gate_hold_button.h"
#include "platform/device/url_text.h"
#include "platform/log/debug_log.h"
#include "platform/object/handle.h"
#include "platform/scene/scene_manager.h"
#include "platform/world/world.h"

namespace {

// The request the panel is up for. One panel at a time, so one request.
struct Waiting {
  Ref<GrownUpGate> gate;
  std::function<void()> onOpened;
};

Waiting& Waits() {
  static Waiting waiting;
  return waiting;
}

// Takes the place of the panel's own hold listener, so that the opening is known here. A panel
// that closed earlier in this very frame (the back key, seen before the hold completed) is no
// longer current: its hold opens nothing, as the panel's own listener would.
void OpenFromPanel() {
  Waiting& waiting = Waits();
  GrownUpGate* gate = waiting.gate.Get();
  if (!gate || GrownUpGate::current() != gate) return;
  std::function<void()> onOpened = std::exchange(waiting.onOpened, {});
  waiting.gate.Reset();
  gate->OpenAndClose();
  if (onOpened) onOpened();
}

}  // namespace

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
  GrownUpGate* gate = GrownUpGate::Show(url);
  if (!gate) return;
  Waiting& waiting = Waits();
  if (waiting.gate.Get() != gate) {
    if (GrownUpGateHoldButton* hold = gate->holdButton()) {
      hold->onHeld.RemoveListener(gate, &GrownUpGate::OpenAndClose);
      hold->onHeld.AddListener(&OpenFromPanel);
    }
    waiting.gate = gate;
  }
  waiting.onOpened = std::move(onOpened);
}

bool AddressOpener::IsAsking() { return GrownUpGate::current() != nullptr; }
