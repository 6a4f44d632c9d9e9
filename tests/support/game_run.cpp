/*
 * Hands the tests' fresh start to the game's own reset.
 */
#include "support/game_run.h"

#include "app/game_registry.h"

void StartNewRun() { ResetGameForNewRun(); }
