#pragma once
// Device services for headless runs and tests: a configurable screen and network, and a record of
// what the game asked for. Vibrations and opened addresses are also logged.

#include <string>
#include <vector>

#include "platform/device/device_services.h"

class HeadlessDeviceServices : public DeviceServices {
 public:
  int ScreenWidth() const override { return m_screenWidth; }
  int ScreenHeight() const override { return m_screenHeight; }
  void SetKeepAwake(bool keepAwake) override { m_keepAwake = keepAwake; }
  void Quit() override { m_quitRequested = true; }
  // Logs "Open URL: <url>".
  void OpenURL(const std::string& url) override;
  // Logs "Vibrate".
  void Vibrate() override;
  bool IsNetworkReachable() const override { return m_networkReachable; }

  // In pixels.
  void SetScreenSize(int width, int height);
  void SetNetworkReachable(bool reachable) { m_networkReachable = reachable; }

  bool QuitRequested() const { return m_quitRequested; }
  const std::vector<std::string>& OpenedURLs() const { return m_openedUrls; }
  int VibrationCount() const { return m_vibrationCount; }
  bool KeepAwake() const { return m_keepAwake; }

 private:
  int m_screenWidth = 1280;
  int m_screenHeight = 720;
  bool m_networkReachable = true;

  bool m_quitRequested = false;
  std::vector<std::string> m_openedUrls;
  int m_vibrationCount = 0;
  bool m_keepAwake = false;
};
