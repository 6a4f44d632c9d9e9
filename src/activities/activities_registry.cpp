#include "activities/activities_registry.h"

#include "activities/bowl_handler.h"
#include "activities/emoji_close.h"
#include "activities/emoji_handler.h"
#include "activities/emoji_selected.h"
#include "activities/photo_click.h"
#include "activities/photo_picker_btn.h"
#include "activities/pop_up_handler.h"
#include "platform/data/component_registry.h"

void RegisterActivitiesComponents(ComponentRegistry& registry) {
  // Emoji and photo props.
  registry.Add<Emoji_Handler>();
  registry.Add<Emoji_Selected>();
  registry.Add<emoji_close>();
  registry.Add<PhotoPickerBtn>();
  registry.Add<Photo_Click>();
  registry.Add<PopUp_Handler>();
  registry.Add<BowlHandler>();
}

void ResetActivitiesForNewRun() {
  // Emoji and photo props: a menu's opening does not outlive its run.
  Emoji_Handler::opening = nullptr;
}
