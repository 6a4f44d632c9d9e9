#include "activities/activities_registry.h"

#include "activities/ball_mini_game.h"
#include "activities/book_open.h"
#include "activities/bowl_handler.h"
#include "activities/clock_script.h"
#include "activities/emoji_close.h"
#include "activities/emoji_handler.h"
#include "activities/emoji_selected.h"
#include "activities/juice_handler.h"
#include "activities/lid_handler.h"
#include "activities/locker_object.h"
#include "activities/object_generator.h"
#include "activities/photo_click.h"
#include "activities/photo_picker_btn.h"
#include "activities/play_drum_sound_script.h"
#include "activities/pop_up_handler.h"
#include "activities/single_animation_script.h"
#include "activities/state_changer_object.h"
#include "activities/stop_wheel.h"
#include "activities/switcher_object.h"
#include "platform/data/component_registry.h"

void RegisterActivitiesComponents(ComponentRegistry& registry) {
  // The state props.
  registry.Add<StateChangerObject>();
  registry.Add<SwitcherObject>();
  registry.Add<LockerObject>();
  // The animated props.
  registry.Add<SingleAnimationScript>();
  registry.Add<book_open>();
  registry.Add<LidHandler>();
  registry.Add<JuiceHandler>();
  registry.Add<ClockScript>();
  registry.Add<Stop_wheel>();
  registry.Add<BallMiniGame>();
  // Emoji and photo props.
  registry.Add<Emoji_Handler>();
  registry.Add<Emoji_Selected>();
  registry.Add<emoji_close>();
  registry.Add<PhotoPickerBtn>();
  registry.Add<Photo_Click>();
  registry.Add<PopUp_Handler>();
  registry.Add<BowlHandler>();
  // Generators and instruments.
  registry.Add<ObjectGenerator>();
  registry.Add<PlayDrumSoundScript>();
}

// A lid's scene and a menu's opening do not outlive their run.
void ResetActivitiesForNewRun() {
  LidHandler::ForgetSceneLid();
  Emoji_Handler::opening = nullptr;
}
