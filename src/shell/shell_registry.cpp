/*
 * Lists the shell's component types for a registry and puts the shell's static state back to its
 * starting values. The two functions are independent: registering touches no run state, and
 * resetting needs no registry.
 */
#include "shell/shell_registry.h"

#include "platform/data/component_registry.h"
#include "shell/closed_by_back_key.h"
#include "shell/concent_and_policy.h"
#include "shell/exit_button_handler.h"
#include "shell/exit_pop_up.h"
#include "shell/game_manager.h"
#include "shell/game_record_state.h"
#include "shell/home_button_handler.h"
#include "shell/loading_scene.h"
#include "shell/main_menu_manager.h"
#include "shell/rate_us_script.h"
#include "shell/screen_fader.h"
#include "shell/selection_script.h"
#include "shell/setting_handler.h"
#include "shell/setting_script.h"
#include "shell/splash.h"

// A new shell component needs its header included above and its own line here.
void RegisterShellComponents(ComponentRegistry& registry) {
  registry.Add<GameManager>();
  registry.Add<Splash>();
  registry.Add<LoadingScene>();
  registry.Add<Selection_Script>();
  registry.Add<ExitButtonHandler>();
  registry.Add<HomeButtonHandler>();
  registry.Add<ClosedByBackKey>();
  registry.Add<ScreenFader>();
  registry.Add<MainMenuManager>();
  registry.Add<ExitPopUp>();
  registry.Add<RateUsScript>();
  registry.Add<ConcentAndPolicy>();
  registry.Add<SettingScript>();
  registry.Add<SettingHandler>();
  // Not a component type, but what scripts may read of the shell's class-level state goes with it.
  RegisterGameRecordState();
}

// Static members outlive any world, so a value left by one run would show in the next. The record
// is replaced whole, which covers fields added to it later; a new static member needs its own
// line. The rating counter starts at 3, not zero.
void ResetShellForNewRun() {
  GameManager::record = GameRecord{};
  LoadingScene::SceneNumber = 0;
  LoadingScene::showVideoAd = false;
  MainMenuManager::bgMusic.Reset();
  RateUsScript::iterationCounter = 3;
  SettingHandler::isDrag = false;
}
