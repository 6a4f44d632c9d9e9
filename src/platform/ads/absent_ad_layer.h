#pragma once
// The shipped build's ad layer: reports absent, and every request is quietly skipped.

#include "platform/ads/ad_layer.h"

class AbsentAdLayer : public AdLayer {
 public:
  bool IsPresent() const override;
  void ShowBanner() override;
  void HideBanner() override;
  void ShowCustomBanner() override;
  void HideCustomBanner() override;
  void ShowInterstitial() override;

 protected:
  void StartKits(bool consentGiven) override;
};
