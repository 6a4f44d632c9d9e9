/*
 * On a tap, finds the first child active in the hierarchy, hides the photos of the other children
 * and shows the photo with the same index.
 */
#include "activities/photo_click.h"

#include "core/camera_controller.h"
#include "core/sound_manager.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/particles/particle_system.h"

void Photo_Click::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("pics", pics);
  v("active_index", active_index);
  v("flash", flash);
}

void Photo_Click::StartActivity() {
  if (SoundManager* sound = SoundManager::instance) sound->PlayEffect(sound->buttonClick);
  if (ParticleSystem* particles = flash.Get()) particles->Play();
  const Transform* camera = transform();
  for (int i = 0; i < camera->childCount(); ++i) {
    if (camera->GetChild(i)->gameObject()->activeInHierarchy()) {
      active_index = i;
      break;
    }
  }
  const int photos = static_cast<int>(pics.size());
  for (int i = 0; i < camera->childCount() && i < photos; ++i) {
    if (i == active_index) continue;
    if (GameObject* other = pics[i].Get()) other->SetActive(false);
  }
  // A fourth view with only three photos gets this far with index 3: all three have been hidden
  // and none is shown.
  if (active_index < 0 || active_index >= photos) return;
  if (GameObject* photo = pics[active_index].Get()) photo->SetActive(true);
}

void Photo_Click::StopActivity() { CameraController::stop = false; }
