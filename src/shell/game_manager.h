#pragma once
// The game's global state record (GameRecord) reached through class-level fields, and the
// component a scene may carry to count room entries for the loading screen's advertisements.
// Called by the room selection and the room's return button just before they load a scene.

#include "platform/object/component.h"
#include "platform/object/scene_singleton.h"
#include "shell/game_record.h"

class GameManager : public Component, public SceneSingleton<GameManager> {
  PLAYHOUSE_COMPONENT(GameManager)

 public:
  // The record, once per run. The names below are its fields, so `GameManager::showAds` reads and
  // writes the record.
  static inline GameRecord record;
  static inline bool& showAds = record.showAds;
  static inline bool& showAdsOnHome = record.showAdsOnHome;
  static inline bool& gamePaused = record.gamePaused;
  static inline bool& enableTouchCondition = record.enableTouchCondition;
  static inline bool& lidOff = record.lidOff;
  static inline int& touch_count = record.touch_count;
  static inline float& gameSpeed = record.gameSpeed;
  static inline float& bgMusicVolume = record.bgMusicVolume;
  static inline bool& musicState = record.musicState;
  static inline bool& soundState = record.soundState;
  static inline float& musicValue = record.musicValue;
  static inline float& soundValue = record.soundValue;
  static inline bool& disableVibration = record.disableVibration;
  static inline bool& stopEscacpe = record.stopEscacpe;
  static inline bool& homeBtn = record.homeBtn;
  static inline int& sceneCounter = record.sceneCounter;
  static inline int& maxSceneCounter = record.maxSceneCounter;
  static inline bool& isEmojo = record.isEmojo;

  // The component's own field; nothing uses it.
  int activeScene = 0;

  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;

  // Counts a room entry (or a return to the selection); on every (maxSceneCounter + 1)-th call
  // arms the next loading screen's advertisement when the network is reachable, or disarms it
  // when it is not, and restarts the count.
  void ShowAdsOnScene();
};
