/*
 * Swaps the face shown on a character by scaling: the chosen entry grows to full size, the others
 * shrink to zero and the default face is switched off. It all starts in the one tap, with the
 * tweens running side by side, and nothing here brings the default face back.
 */
#include "activities/emoji_selected.h"

#include "core/camera_controller.h"
#include "core/pref_keys.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/prefs/preferences.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/world/world.h"

namespace {

constexpr Vec3 kPunch{0.8f, 0.8f, 1};
constexpr float kPunchSeconds = 0.25f;
constexpr int kPunchVibrato = 1;
constexpr float kPunchElasticity = 1;
constexpr float kHideSeconds = 0.01f;
constexpr float kShowSeconds = 0.2f;

}  // namespace

void Emoji_Selected::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("clickSound", clickSound);
  v("index", index);
  v("emojis", emojis);
  v("emojisBtn", emojisBtn);
  v("default_emoji", default_emoji);
  v("sprite_btn", sprite_btn);
}

void Emoji_Selected::StartActivity() {
  Collider2D* collider = GetComponent<Collider2D>();
  if (collider) collider->SetEnabled(false);
  if (GameObject* shown = sprite_btn.Get()) {
    // Copied when both renderers exist; otherwise the button keeps its picture and the face still
    // changes.
    auto* mine = GetComponent<SpriteRenderer>();
    auto* theirs = shown->GetComponent<SpriteRenderer>();
    if (mine && theirs) theirs->sprite = mine->sprite;
  }
  // The collider stays off for the punch, so a second tap cannot start a punch from a punched size.
  Ref<Collider2D> again(collider);
  DOPunchScale(transform(), kPunch, kPunchSeconds, kPunchVibrato, kPunchElasticity).OnComplete([again] {
    if (Collider2D* c = again.Get()) c->SetEnabled(true);
  });

  CameraController::stop = true;
  if (GameObject* normal = default_emoji.Get()) normal->SetActive(false);
  for (int i = 0; i < static_cast<int>(emojis.size()); ++i) {
    GameObject* face = emojis[i].Get();
    // The chosen face is left out so that no shrink runs against its growth below; a repeated tap
    // on the same choice thus keeps it shown.
    if (!face || i == index) continue;
    DOScale(face->transform(), 0.0f, kHideSeconds);
  }
  // An index outside the list shrinks all the faces and grows none.
  if (index >= 0 && index < static_cast<int>(emojis.size())) {
    if (GameObject* face = emojis[index].Get()) DOScale(face->transform(), 1.0f, kShowSeconds);
  }
}

void Emoji_Selected::StopActivity() {
  if (World::Current().prefs().GetInt(pref_keys::CharacterMode) == 0) CameraController::stop = false;
}
