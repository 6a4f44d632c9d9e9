#include "support/game_run.h"

#include "core/camera_controller.h"
#include "core/camera_controller1.h"
#include "core/item_mover.h"
#include "shell/game_manager.h"
#include "shell/loading_scene.h"
#include "shell/main_menu_manager.h"
#include "shell/rate_us_script.h"
#include "shell/setting_handler.h"

void StartNewRun() {
  GameManager::record = GameRecord{};
  LoadingScene::SceneNumber = 0;
  LoadingScene::showVideoAd = false;
  MainMenuManager::bgMusic.Reset();
  RateUsScript::iterationCounter = 3;
  SettingHandler::isDrag = false;
  CameraController::stop = false;
  CameraController1::stop = false;
  ItemMover::selectedItem.Reset();
  ItemMover::previousPosition = {};
}
