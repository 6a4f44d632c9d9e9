#pragma once
// A test double: records every request by name ("ShowBanner", "InitializeKits", ...) in call order,
// whether or not it reports itself present; the present flag only answers IsPresent. The consent
// answer each start of the kits was given is kept apart, in order (KitConsents).

#include <string>
#include <vector>

#include "platform/ads/ad_layer.h"

class RecordingAdLayer : public AdLayer {
 public:
  bool IsPresent() const override;
  void ShowBanner() override;
  void HideBanner() override;
  void ShowCustomBanner() override;
  void HideCustomBanner() override;
  void ShowInterstitial() override;

  void SetPresent(bool present) { m_present = present; }
  const std::vector<std::string>& Calls() const { return m_calls; }
  const std::vector<bool>& KitConsents() const { return m_kitConsents; }
  void Clear() {
    m_calls.clear();
    m_kitConsents.clear();
  }

 protected:
  void StartKits(bool consentGiven) override;

 private:
  bool m_present = true;
  std::vector<std::string> m_calls;
  std::vector<bool> m_kitConsents;
};
