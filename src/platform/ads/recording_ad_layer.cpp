/*
 * Appends each request's name to one list and shows nothing, so call order can be compared as
 * plain strings.
 */
#include "platform/ads/recording_ad_layer.h"

bool RecordingAdLayer::IsPresent() const { return m_present; }
void RecordingAdLayer::ShowBanner() { m_calls.emplace_back("ShowBanner"); }
void RecordingAdLayer::HideBanner() { m_calls.emplace_back("HideBanner"); }
void RecordingAdLayer::ShowCustomBanner() { m_calls.emplace_back("ShowCustomBanner"); }
void RecordingAdLayer::HideCustomBanner() { m_calls.emplace_back("HideCustomBanner"); }
void RecordingAdLayer::ShowInterstitial() { m_calls.emplace_back("ShowInterstitial"); }
void RecordingAdLayer::StartKits(bool consentGiven) {
  // Uses the public method's name; the nth such entry matches the nth consent.
  m_calls.emplace_back("InitializeKits");
  m_kitConsents.push_back(consentGiven);
}
