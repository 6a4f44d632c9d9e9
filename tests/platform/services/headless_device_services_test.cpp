/*
 * Checks that HeadlessDeviceServices starts with fixed answers, lets a test change them, and
 * remembers what callers ask for. Requests go in through the DeviceServices interface, as game
 * code would make them, and are read back from the concrete object.
 */
#include "platform/device/headless_device_services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/debug_log.h"

TEST(HeadlessDeviceServices, StartsWithADesktopScreenAndANetwork) {
  HeadlessDeviceServices device;
  EXPECT_EQ(device.ScreenWidth(), 1280);
  EXPECT_EQ(device.ScreenHeight(), 720);
  EXPECT_TRUE(device.IsNetworkReachable());
  EXPECT_FALSE(device.QuitRequested());
  EXPECT_FALSE(device.KeepAwake());
  EXPECT_EQ(device.VibrationCount(), 0);

  device.SetScreenSize(2400, 1080);
  device.SetNetworkReachable(false);
  // Reading through the base class shows that the values set on the concrete object are the ones
  // its callers get.
  const DeviceServices& asInterface = device;
  EXPECT_EQ(asInterface.ScreenWidth(), 2400);
  EXPECT_EQ(asInterface.ScreenHeight(), 1080);
  EXPECT_FALSE(asInterface.IsNetworkReachable());
}

TEST(HeadlessDeviceServices, RecordsRequestsAndLogsVibrationsAndAddresses) {
  LogCapture log(true);
  HeadlessDeviceServices device;
  DeviceServices& services = device;
  services.SetKeepAwake(true);
  services.OpenURL("https://example.org/app?id=a b");
  services.Vibrate();
  services.OpenURL("mailto:parents@example.org");
  services.Vibrate();
  services.Quit();

  EXPECT_TRUE(device.KeepAwake());
  EXPECT_TRUE(device.QuitRequested());
  EXPECT_EQ(device.VibrationCount(), 2);
  EXPECT_EQ(device.OpenedURLs(),
            (std::vector<std::string>{"https://example.org/app?id=a b", "mailto:parents@example.org"}));

  // Six requests leave four lines: keep-awake and quit set a flag without logging.
  std::vector<std::string> lines;
  for (const LogLine& line : log.Lines()) lines.push_back(line.text);
  EXPECT_EQ(lines, (std::vector<std::string>{"Open URL: https://example.org/app?id=a b", "Vibrate",
                                             "Open URL: mailto:parents@example.org", "Vibrate"}));

  // The flag follows the latest call, so it can be withdrawn.
  services.SetKeepAwake(false);
  EXPECT_FALSE(device.KeepAwake());
}
