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
  // Starts the advertising kits; once, at start-up, after the consent step. The kits obey the
  // grown-up's answer: without consent (also when none is given) they ask for nothing chosen from
  // what they know of the player.
  void InitializeKits(bool consentGiven = false) { StartKits(consentGiven); }

 protected:
  virtual void StartKits(bool consentGiven) = 0;
};
