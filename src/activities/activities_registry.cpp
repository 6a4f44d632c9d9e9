/*
 * Fills the caller's registry with the activity component types, one Add for each, so a type left
 * out here is not registered by this call.
 */
#include "activities/activities_registry.h"

#include "activities/ball_mini_game.h"
#include "activities/book_open.h"
#include "activities/clock_script.h"
#include "activities/juice_handler.h"
#include "activities/single_animation_script.h"
#include "activities/stop_wheel.h"
#include "platform/data/component_registry.h"

void RegisterActivitiesComponents(ComponentRegistry& registry) {
  // Animated props.
  registry.Add<SingleAnimationScript>();
  registry.Add<book_open>();
  registry.Add<JuiceHandler>();
  registry.Add<ClockScript>();
  registry.Add<Stop_wheel>();
  registry.Add<BallMiniGame>();
}

// The body is empty, so calling it changes no state.
void ResetActivitiesForNewRun() {}
