/*
 * On a tap, shows the big picture whose index is that of the first child active in the hierarchy;
 * it hides none of the others.
 */
#include "activities/photo_picker_btn.h"

#include "core/camera_controller.h"
#include "core/sound_manager.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"

void PhotoPickerBtn::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("pics", pics);
  v("active_index", active_index);
}

void PhotoPickerBtn::StartActivity() {
  if (SoundManager* sound = SoundManager::instance) sound->PlayEffect(sound->buttonClick);
  const Transform* picker = transform();
  for (int i = 0; i < picker->childCount(); ++i) {
    if (picker->GetChild(i)->gameObject()->activeInHierarchy()) {
      active_index = i;
      break;
    }
  }
  // With no active child the index may still be the configured one, so both ends are checked.
  if (active_index < 0 || active_index >= static_cast<int>(pics.size())) return;
  if (GameObject* big = pics[active_index].Get()) big->SetActive(true);
}

void PhotoPickerBtn::StopActivity() { CameraController::stop = false; }
