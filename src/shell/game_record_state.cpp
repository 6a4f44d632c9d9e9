/*
 * Makes the live game record reachable by name. One function pairs each listed member with its
 * name for a visitor, and the registration ties that function to the game's single record under
 * the class name GameManager. The members themselves are passed, not a snapshot, so a visit sees
 * the values the game holds at that moment.
 */
#include "shell/game_record_state.h"

#include "platform/script/class_state.h"
#include "shell/game_manager.h"

namespace {

// Every field of the record in declaration order, except sceneArray: a std::vector<bool> hands out
// no references to its elements, so no field visitor can reach them.
void GameRecordFields(GameRecord& r, FieldVisitor& v) {
  // The strings are the names scripts use, so each must stay equal to its member's name; a member
  // added to GameRecord stays out of reach until it gets a line here.
  v("showAds", r.showAds);
  v("showAdsOnHome", r.showAdsOnHome);
  v("gamePaused", r.gamePaused);
  v("enableTouchCondition", r.enableTouchCondition);
  v("lidOff", r.lidOff);
  v("touch_count", r.touch_count);
  v("gameSpeed", r.gameSpeed);
  v("bgMusicVolume", r.bgMusicVolume);
  v("musicState", r.musicState);
  v("soundState", r.soundState);
  v("musicValue", r.musicValue);
  v("soundValue", r.soundValue);
  v("disableVibration", r.disableVibration);
  v("stopEscacpe", r.stopEscacpe);
  v("homeBtn", r.homeBtn);
  v("sceneCounter", r.sceneCounter);
  v("maxSceneCounter", r.maxSceneCounter);
  v("isEmojo", r.isEmojo);
  // From here on the members have no alias in GameManager; code reaches them only through
  // GameManager::record.
  v("rateUsActive", r.rateUsActive);
  v("animationComplete", r.animationComplete);
  v("mobAdsInitialized", r.mobAdsInitialized);
  v("showBanner", r.showBanner);
  v("showPopUp", r.showPopUp);
  v("skip", r.skip);
  v("isBannerHide", r.isBannerHide);
  v("doOnce", r.doOnce);
  v("isDoorOpened", r.isDoorOpened);
  v("tempMusicValue", r.tempMusicValue);
  v("cameraAspect", r.cameraAspect);
  v("defaultCameraAspect", r.defaultCameraAspect);
  v("sortingOrder", r.sortingOrder);
  v("reductionOffset", r.reductionOffset);
  v("addOffset", r.addOffset);
  v("minigameName", r.minigameName);
  v("dishName", r.dishName);
  v("buttonIndex", r.buttonIndex);
  v("sceneToReturnTo", r.sceneToReturnTo);
  v("currentSceneToReturnTo", r.currentSceneToReturnTo);
  v("sceneRepeated", r.sceneRepeated);
  v("coins", r.coins);
  v("miniGameComplete", r.miniGameComplete);
  v("miniGameCompleteFromDropDownMenu", r.miniGameCompleteFromDropDownMenu);
  v("cameFromDropDownMenu", r.cameFromDropDownMenu);
  v("cameFromSelectionScene", r.cameFromSelectionScene);
  v("cameFromMainMenuScene", r.cameFromMainMenuScene);
  v("restingTime", r.restingTime);
  v("minigameOfNewButtonPressed", r.minigameOfNewButtonPressed);
  v("cameraPreviousPosition", r.cameraPreviousPosition);
  v("foodMinigamePlayed", r.foodMinigamePlayed);
  v("firstTimeLetter", r.firstTimeLetter);
  v("letterCount", r.letterCount);
  v("numberOfScenes", r.numberOfScenes);
  // sceneArray would stand just before this one in declaration order.
  v("isInitialized", r.isInitialized);
  v("mapSelected", r.mapSelected);
}

}  // namespace

// The name given here is the part before the dot in a script's GameManager.soundState.
void RegisterGameRecordState() { RegisterClassState<GameRecord>("GameManager", GameManager::record, GameRecordFields); }
