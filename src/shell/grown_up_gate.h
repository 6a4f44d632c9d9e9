#pragma once
// The "ask a grown-up" panel that AddressOpener puts up before leaving the game: a shade over the
// whole screen that takes every touch, and a centred card with a picture hint, a hold button and a
// close button. Built in code on a canvas in front of every other one, in the open scene (so a
// scene change closes it), and destroyed when it closes. Holding the button opens the address.

#include <functional>
#include <string>

#include "platform/object/component.h"
#include "platform/object/handle.h"
#include "platform/object/scene_singleton.h"

class Button;
class GrownUpGateHoldButton;

class GrownUpGate : public Component, public SceneSingleton<GrownUpGate> {
  PLAYHOUSE_COMPONENT(GrownUpGate)

 public:
  // Puts the panel up for `url`, or hands the one already up this address and `onOpened` (its hold
  // starts over). `onOpened` runs right after a completed hold hands the address to the device,
  // never when the panel closes otherwise.
  static GrownUpGate* Show(const std::string& url, std::function<void()> onOpened = {});
  // The panel that is up (not closing), or null.
  static GrownUpGate* current() {
    GrownUpGate* gate = instance;
    return gate && !gate->m_closing ? gate : nullptr;
  }

  void Update() override;  // the back key closes it

  // Takes the panel down without opening anything (the close button, the back key).
  void Close();
  // The hold was long enough: closes, opens the address, then tells whoever asked.
  void OpenAndClose();

  const std::string& address() const { return m_url; }
  GrownUpGateHoldButton* holdButton() const;
  Button* closeButton() const;

 private:
  void Build();

  std::string m_url;
  std::function<void()> m_onOpened;
  Ref<GrownUpGateHoldButton> m_hold;
  Ref<Button> m_close;
  bool m_closing = false;
};
