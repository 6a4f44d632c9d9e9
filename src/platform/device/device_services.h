#pragma once
// What the game asks of the device: screen size, keep awake, quit, open an address, vibration,
// network reachability. The SDL build and the headless one implement it.

#include <string>

class DeviceServices {
 public:
  virtual ~DeviceServices();

  // In pixels.
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;
  // Keeps the screen from dimming or locking while true.
  virtual void SetKeepAwake(bool keepAwake) = 0;
  // Asks the application to end after the current frame.
  virtual void Quit() = 0;
  virtual void OpenURL(const std::string& url) = 0;
  // One short vibration.
  virtual void Vibrate() = 0;
  virtual bool IsNetworkReachable() const = 0;
};
