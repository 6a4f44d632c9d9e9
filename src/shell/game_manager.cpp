/*
 * Counts calls in the shared record and, when the count reaches its limit, lets network
 * reachability decide whether the next loading screen asks for an advertisement.
 */
#include "shell/game_manager.h"

#include "platform/device/device_services.h"
#include "platform/world/world.h"

void GameManager::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("activeScene", activeScene);
}

void GameManager::Methods(MethodVisitor& v) { v("ShowAdsOnScene", this, &GameManager::ShowAdsOnScene); }

void GameManager::ShowAdsOnScene() {
  // With both numbers starting at 0, even the first call takes this branch.
  if (sceneCounter == maxSceneCounter) {
    World* world = World::CurrentOrNull();
    showAds = world && world->device().IsNetworkReachable();
    sceneCounter = 0;
  } else {
    ++sceneCounter;
  }
}
