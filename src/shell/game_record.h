#pragma once
// The game's global state for one run of the application: every field with its start value. It
// lives in memory only (what outlives a run is in the saved preferences, core/pref_keys.h) and keeps its
// values across scene loads until the application ends. GameManager's statics name these fields.

#include <string>
#include <vector>

#include "platform/math/vec.h"

struct GameRecord {
  // Read and written across the game.
  bool showAds = false;
  bool showAdsOnHome = false;
  bool gamePaused = false;
  bool enableTouchCondition = true;
  bool lidOff = false;
  int touch_count = 0;
  float gameSpeed = 0.5f;
  float bgMusicVolume = 1.0f;
  bool musicState = true;
  bool soundState = true;
  float musicValue = 1.0f;
  float soundValue = 1.0f;
  bool disableVibration = false;
  bool stopEscacpe = false;
  bool homeBtn = false;
  int sceneCounter = 0;
  int maxSceneCounter = 0;
  bool isEmojo = false;

  // Declared so the record is complete; nothing reads or writes them after the start.
  bool rateUsActive = false;
  bool animationComplete = false;
  bool mobAdsInitialized = false;
  bool showBanner = false;
  bool showPopUp = true;
  bool skip = true;
  bool isBannerHide = false;
  bool doOnce = false;
  bool isDoorOpened = false;
  float tempMusicValue = 1.0f;
  float cameraAspect = 4.0f / 3.0f;
  float defaultCameraAspect = 0;
  int sortingOrder = 16;
  float reductionOffset = 0.1f;
  float addOffset = 0.4f;
  std::string minigameName;
  std::string dishName;
  int buttonIndex = 0;
  int sceneToReturnTo = 0;
  std::string currentSceneToReturnTo;
  bool sceneRepeated = false;
  int coins = 0;
  bool miniGameComplete = false;
  bool miniGameCompleteFromDropDownMenu = false;
  bool cameFromDropDownMenu = false;
  bool cameFromSelectionScene = false;
  bool cameFromMainMenuScene = false;
  float restingTime = 5;
  bool minigameOfNewButtonPressed = false;
  Vec3 cameraPreviousPosition;
  bool foodMinigamePlayed = false;
  bool firstTimeLetter = false;
  int letterCount = 0;
  int numberOfScenes = 6;
  std::vector<bool> sceneArray;
  bool isInitialized = false;
  int mapSelected = 0;
};
