#pragma once
// The loading screen every scene change after the splash passes through: LoadScene(n) remembers n
// and opens "LoadingScene", whose bars fill in 1 / LoadingTime seconds (3⅓ s) while the percentage
// counts up; past half way an armed full-screen advertisement is requested (showAds before
// showAdsOnHome, one request per flag); the frame after a bar is seen full, scene n opens.
// Meanwhile the renderer makes scene n's pictures, so that it opens without a freeze.

#include <string>
#include <vector>

#include "platform/object/component.h"
#include "platform/object/handle.h"

class Image;
class Text;

class LoadingScene : public Component {
  PLAYHOUSE_COMPONENT(LoadingScene)

 public:
  // Stores `sceneNumber` in SceneNumber and opens the loading scene (at the end of the frame).
  static void LoadScene(int sceneNumber);

  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  void Start() override;
  void Update() override;

  // Opens the scene numbered SceneNumber; a number outside 0..6 opens nothing.
  void goToNextScene();

  // Configured.
  std::string objective_text;
  float letterPause = 0.3f;  // seconds between two typed letters
  Ref<Text> textComp;
  std::string message;
  std::vector<Ref<Image>> LoadingBar;  // filled by fill amount, 0..1
  float LoadingTime = 0.3f;            // fill added per second; set again when the scene starts
  bool barFilled = false;              // the target scene was requested
  Ref<Text> percentageText;
  bool interstitialLoaded = false;     // cleared at start; nothing else reads it

  // Kept across scene loads.
  static inline int SceneNumber = 0;
  static inline bool showVideoAd = false;  // nothing reads it

 private:
  // Writes "<percent>%" unless the text already says so: an unchanged text costs nothing.
  void ShowPercent(float fill);
  // Asks the renderer to make the next scene's pictures during the bar's frames.
  void PrepareNextScene();

  int m_updates = 0;  // since Start
  bool m_prepareAsked = false;
};
