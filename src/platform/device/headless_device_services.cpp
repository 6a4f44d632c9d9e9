/*
 * Records opened addresses and counts vibrations in memory, logging each one, so a run can be
 * inspected without any real device.
 */
#include "platform/device/headless_device_services.h"

#include "platform/log/debug_log.h"

void HeadlessDeviceServices::OpenURL(const std::string& url) {
  m_openedUrls.push_back(url);
  Debug::Log("Open URL: " + url);
}

void HeadlessDeviceServices::Vibrate() {
  ++m_vibrationCount;
  Debug::Log("Vibrate");
}

void HeadlessDeviceServices::SetScreenSize(int width, int height) {
  m_screenWidth = width;
  m_screenHeight = height;
}
