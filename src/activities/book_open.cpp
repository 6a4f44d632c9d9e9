/*
 * Holds the camera and shows a panel on a tap, passing over a missing sound manager or panel; the
 * end of the touch frees the camera.
 */
#include "activities/book_open.h"

#include "core/camera_controller.h"
#include "core/pref_keys.h"
#include "core/sound_manager.h"
#include "platform/object/game_object.h"
#include "platform/prefs/preferences.h"
#include "platform/world/world.h"

void book_open::Fields(FieldVisitor& v) {
  Activity::Fields(v);
  v("book_panel", book_panel);
}

void book_open::StartActivity() {
  if (SoundManager* sound = SoundManager::instance) sound->PlayEffect(sound->buttonClick);
  CameraController::stop = true;
  if (GameObject* panel = book_panel.Get()) panel->SetActive(true);
}

void book_open::StopActivity() {
  // The saved mode is read at each release, so a change counts from the next one.
  if (World::Current().prefs().GetInt(pref_keys::CharacterMode) == 0) CameraController::stop = false;
}
