/*
 * Forwards device requests to SDL, checking addresses first and opening the haptic device only
 * when the first vibration asks for it.
 */
#include "platform/device/sdl_device_services.h"

#include "platform/device/network_reachability.h"
#include "platform/device/url_text.h"
#include "platform/log/debug_log.h"

SdlDeviceServices::~SdlDeviceServices() {
  if (m_haptic) SDL_HapticClose(m_haptic);
}

void SdlDeviceServices::SetKeepAwake(bool keepAwake) {
  if (keepAwake)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

void SdlDeviceServices::OpenURL(const std::string& url) {
  if (!IsWebAddress(url)) {
    Debug::LogWarning("Open URL refused (not a web address): " + url);
    return;
  }
  Debug::Log("Open URL: " + url);
  if (SDL_OpenURL(url.c_str()) != 0) Debug::LogWarning(std::string("Open URL failed: ") + SDL_GetError());
}

void SdlDeviceServices::Vibrate() {
  // One attempt is made per object, and a failure is remembered: later calls then only log instead
  // of probing the hardware again.
  if (!m_hapticTried) {
    m_hapticTried = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
      m_haptic = SDL_HapticOpen(0);
      // A device that cannot rumble is closed and nulled here, so the destructor does not close it
      // a second time.
      if (m_haptic && SDL_HapticRumbleInit(m_haptic) != 0) {
        SDL_HapticClose(m_haptic);
        m_haptic = nullptr;
      }
    }
  }
  if (m_haptic) {
    SDL_HapticRumblePlay(m_haptic, 0.6f, 120);
    return;
  }
  Debug::Log("Vibrate");
}

bool SdlDeviceServices::IsNetworkReachable() const { return !m_offline && HasUsableNetworkInterface(); }
