#pragma once
// The advertising layer as the game sees it. Callers ask IsPresent first; the shipped build has
// none (AbsentAdLayer), tests use RecordingAdLayer.

class AdLayer {
 public:
  virtual ~AdLayer();

  virtual bool IsPresent() const = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void ShowCustomBanner() = 0;
  virtual void HideCustomBanner() = 0;
  // A full-screen advertisement.
  virtual void ShowInterstitial() = 0;
  // Starts the advertising kits; once, at start-up.
  virtual void InitializeKits() = 0;
};
