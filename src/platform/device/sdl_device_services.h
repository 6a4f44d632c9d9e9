#pragma once
// The device as SDL reaches it: the output size, the screen saver, quitting, the system's address
// opener, haptics and the network interfaces.

#include <SDL.h>

#include "platform/device/device_services.h"

class SdlDeviceServices : public DeviceServices {
 public:
  // `offline` forces the network to read as unreachable (--offline).
  explicit SdlDeviceServices(bool offline) : m_offline(offline) {}
  ~SdlDeviceServices() override;

  // The window tells its drawable size here on start and on every resize.
  void SetScreenSize(int width, int height) { m_width = width; m_height = height; }
  bool quitRequested() const { return m_quit; }

  int ScreenWidth() const override { return m_width; }
  int ScreenHeight() const override { return m_height; }
  void SetKeepAwake(bool keepAwake) override;
  void Quit() override { m_quit = true; }
  // Only web addresses are opened, through SDL's opener: never through a shell.
  void OpenURL(const std::string& url) override;
  void Vibrate() override;
  bool IsNetworkReachable() const override;

 private:
  int m_width = 1280;
  int m_height = 720;
  bool m_offline;
  bool m_quit = false;
  SDL_Haptic* m_haptic = nullptr;
  bool m_hapticTried = false;
};
