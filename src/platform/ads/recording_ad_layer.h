#pragma once
// A test double: records every request by name ("ShowBanner", "InitializeKits", ...) in call order,
// whether or not it reports itself present; the present flag only answers IsPresent.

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
  void InitializeKits() override;

  void SetPresent(bool present) { m_present = present; }
  const std::vector<std::string>& Calls() const { return m_calls; }
  void Clear() { m_calls.clear(); }

 private:
  bool m_present = true;
  std::vector<std::string> m_calls;
};
