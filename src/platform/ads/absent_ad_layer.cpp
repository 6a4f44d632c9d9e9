#include "platform/ads/absent_ad_layer.h"

// No log lines here: the game may ask every frame, and absence is the normal case.
bool AbsentAdLayer::IsPresent() const { return false; }
void AbsentAdLayer::ShowBanner() {}
void AbsentAdLayer::HideBanner() {}
void AbsentAdLayer::ShowCustomBanner() {}
void AbsentAdLayer::HideCustomBanner() {}
void AbsentAdLayer::ShowInterstitial() {}
void AbsentAdLayer::StartKits(bool) {}
