/*
 * Plays an instrument on a tap and, when the playing ends, advances a counting game whose progress
 * is kept in the preferences. StartActivity starts the sound, animation and particles; PlayAgain
 * ends the playing, saves the new count and lets the number rise. From there tween callbacks and
 * delayed calls lead on: NumberRisen either has the number faded out or starts the reveal, which
 * runs through CassetteUnlock, CassetteShown, RetractCamera and CameraBack. The block on the
 * room's items is taken in NumberRisen and lifted in CameraBack, and previousPosition carries the
 * camera's place between the two moves.
 */
#include "activities/play_drum_sound_script.h"

#include "core/camera_controller.h"
#include "core/enable_disable_items.h"
#include "core/pref_keys.h"
#include "core/sound_manager.h"
#include "platform/animation/animator.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/prefs/preferences.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/world/world.h"
#include "shell/game_manager.h"

namespace {

constexpr int kCountToReveal = 5;          // the saved count that unlocks the cassette player
constexpr float kStepSeconds = 1;          // game time between the hidden game's steps
constexpr float kNumberRise = 1;           // world units the number rises
constexpr float kRiseExtraSeconds = 0.5f;  // the rise takes gameSpeed + this
constexpr float kCameraZ = -10;

Preferences& Prefs() { return World::Current().prefs(); }

void PlayOnce(const AssetRef<AudioClip>& clip) {
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlayEffect(clip);
}

Transform* CameraTransform() {
  Camera* camera = Camera::main();
  return camera ? camera->transform() : nullptr;
}

}  // namespace

void PlayDrumSoundScript::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("instrumentAnimation", instrumentAnimation);
  v("instrumentSound", instrumentSound);
  v("instrumentPS", instrumentPS);
  v("cassettePlayer", cassettePlayer);
  v("number", number);
  v("numberSprite", numberSprite);
  v("numberSound", numberSound);
  v("cassetteUnlockSound", cassetteUnlockSound);
  v("cassetteUnlock", cassetteUnlock);
  v("hasAnimaton", hasAnimaton);
  v("hasParticleSystem", hasParticleSystem);
  v("isContinous", isContinous);
  v("isForHiddenGame", isForHiddenGame);
  v("previousPosition", previousPosition);
}

// The last three are scheduled through Invoke with these same strings, so a rename has to change
// both places.
void PlayDrumSoundScript::Methods(MethodVisitor& v) {
  v("PlayAgain", this, &PlayDrumSoundScript::PlayAgain);
  v("DisableNumber", this, &PlayDrumSoundScript::DisableNumber);
  v("CassetteUnlock", this, &PlayDrumSoundScript::CassetteUnlock);
  v("RetractCamera", this, &PlayDrumSoundScript::RetractCamera);
}

void PlayDrumSoundScript::Start() {
  if (GameObject* shown = number.Get()) {
    m_numberHome = shown->transform()->position();
    if (const SpriteRenderer* sprite = shown->GetComponent<SpriteRenderer>()) m_numberAlpha = sprite->color.a;
    // Stays false if the number was missing here; PlayAgain then lets it rise from wherever it is.
    m_numberKnown = true;
  }
  // The reward, once given, stays given: a later visit finds the player lit and usable without
  // the reveal, which the saved key keeps from running again.
  if (GameObject* player = cassettePlayer.Get(); player && Prefs().GetInt(player->name) != 0) ShowCassetteUnlocked();
  if (!isForHiddenGame) return;
  const Preferences& prefs = Prefs();
  // The instrument's own key is read only when the scene's key is 1; otherwise the configured flag
  // stands and the instrument can count again on this visit.
  if (prefs.GetInt(World::Current().scenes().activeSceneName()) != 1) return;
  if (prefs.GetInt(pref_keys::IsForHiddenGame(gameObject()->name)) == 1) isForHiddenGame = false;
}

void PlayDrumSoundScript::StartActivity() {
  CameraController::stop = true;
  PlayOnce(instrumentSound);
  if (!isContinous) SetOwnColliderEnabled(false);
  if (hasAnimaton) {
    if (Animator* animator = GetComponent<Animator>(); animator && instrumentAnimation) {
      // Resetting first lets a continuous instrument, tapped in mid-animation, start again from
      // its default pose.
      animator->ResetToDefaultPose();
      animator->Play(instrumentAnimation->name);
    }
  }
  if (hasParticleSystem) {
    if (ParticleSystem* ps = instrumentPS.Get()) ps->Play();
  }
}

void PlayDrumSoundScript::StopActivity() { CameraController::stop = false; }

void PlayDrumSoundScript::PlayAgain() {
  SetOwnColliderEnabled(true);
  if (hasParticleSystem) {
    if (ParticleSystem* ps = instrumentPS.Get()) ps->Stop();
  }
  if (!isForHiddenGame) return;
  // Cleared before the range check below, so a count beyond the sprites also uses up this visit's
  // turn.
  isForHiddenGame = false;  // once per visit of the room

  Preferences& prefs = Prefs();
  const int n = prefs.GetInt(pref_keys::InstrumentPlayed);
  // n is the count before this instrument: a saved 2 shows entry 2 and is saved as 3. With five
  // sprites a saved 5 ends here, so the count goes no further.
  if (n < 0 || n >= static_cast<int>(numberSprite.size())) return;
  SpriteRenderer* sprite = NumberSprite();
  if (sprite) sprite->sprite = numberSprite[static_cast<size_t>(n)];
  prefs.SetInt(pref_keys::InstrumentPlayed, n + 1);
  prefs.SetInt(pref_keys::IsForHiddenGame(gameObject()->name), 1);

  GameObject* shown = number.Get();
  if (!shown) {
    // Nothing to show: the count still moves on, and the reveal still comes.
    NumberRisen();
    return;
  }
  // One number may serve several instruments of a room: it rises from where it stood, seen again,
  // not from where the last count left it or faded out.
  Transform* t = shown->transform();
  // Ended before the position is put back, since a rise still under way would move the number off
  // again.
  DOKill(shown);
  if (m_numberKnown) {
    t->SetPosition(m_numberHome);
    if (sprite) sprite->color.a = m_numberAlpha;
  }
  shown->SetActive(true);
  const Vec3 from = t->position();
  Ref<PlayDrumSoundScript> self(this);
  // gameSpeed serves as a duration, so a larger value is slower: at 1 the rise takes 1.5 s. The
  // handle lets the callback do nothing if the instrument is gone by then.
  DOMove(t, Vec3(from.x, from.y + kNumberRise, 0), GameManager::gameSpeed + kRiseExtraSeconds).OnComplete([self] {
    if (PlayDrumSoundScript* drum = self.Get()) drum->NumberRisen();
  });
}

void PlayDrumSoundScript::NumberRisen() {
  PlayOnce(numberSound);
  Preferences& prefs = Prefs();
  // Reads the count PlayAgain has already raised: the fifth instrument found 4, saved 5, and so
  // passes on to the reveal.
  if (prefs.GetInt(pref_keys::InstrumentPlayed) < kCountToReveal) {
    Invoke("DisableNumber", kStepSeconds);
    return;
  }
  GameObject* player = cassettePlayer.Get();
  if (!player || prefs.GetInt(player->name) != 0) return;  // given once; the number stays shown
  // Saved before the reveal plays, so a second number finishing meanwhile cannot start another,
  // and leaving the room halfway does not lose the reward.
  prefs.SetInt(player->name, 1);
  // Enabling first forgets any block left open, so this block's records are its own.
  if (EnableDisableItems* blocker = EnableDisableItems::instance.get()) {
    blocker->EnableInteractiveItems();
    blocker->DisableInteractiveItems();
  }
  Invoke("CassetteUnlock", kStepSeconds);
}

void PlayDrumSoundScript::DisableNumber() { HideNumber(); }

void PlayDrumSoundScript::HideNumber() {
  GameObject* shown = number.Get();
  if (!shown) return;
  SpriteRenderer* sprite = shown->GetComponent<SpriteRenderer>();
  if (!sprite) {
    shown->SetActive(false);
    return;
  }
  // The callback holds the number itself, not the instrument, so the number is still deactivated
  // if the instrument goes first.
  Ref<GameObject> hidden(shown);
  DOFade(sprite, 0, GameManager::gameSpeed).OnComplete([hidden] {
    if (GameObject* object = hidden.Get()) object->SetActive(false);
  });
}

void PlayDrumSoundScript::CassetteUnlock() {
  HideNumber();
  Transform* camera = CameraTransform();
  GameObject* player = cassettePlayer.Get();
  if (!camera || !player) return;
  previousPosition = camera->position();
  // Only x comes from the player: a camera at (1, 2, -10) and a player at (8, 5, 0) give (8, 2,
  // -10).
  const Vec3 to(player->transform()->position().x, previousPosition.y, kCameraZ);
  Ref<PlayDrumSoundScript> self(this);
  DOMove(camera, to, GameManager::gameSpeed).OnComplete([self] {
    if (PlayDrumSoundScript* drum = self.Get()) drum->CassetteShown();
  });
}

void PlayDrumSoundScript::CassetteShown() {
  GameObject* shown = cassettePlayer.Get();
  if (!shown) return;
  if (ParticleSystem* ps = cassetteUnlock.Get()) {
    ps->transform()->SetPosition(shown->transform()->position());
    ps->Play();
  }
  PlayOnce(cassetteUnlockSound);
  if (SpriteRenderer* sprite = shown->GetComponent<SpriteRenderer>()) sprite->color = Color{1, 1, 1, 1};
  Invoke("RetractCamera", kStepSeconds);
}

void PlayDrumSoundScript::RetractCamera() {
  Transform* camera = CameraTransform();
  if (!camera) return;
  Ref<PlayDrumSoundScript> self(this);
  // Returns to the whole saved position, z included, rather than to kCameraZ.
  DOMove(camera, previousPosition, GameManager::gameSpeed).OnComplete([self] {
    if (PlayDrumSoundScript* drum = self.Get()) drum->CameraBack();
  });
}

void PlayDrumSoundScript::CameraBack() {
  if (EnableDisableItems* blocker = EnableDisableItems::instance.get()) blocker->EnableInteractiveItems();
  // Comes after the block is lifted, so that nothing the blocker restores can override the
  // button's collider.
  EnableCassetteButton();
}

// The end state alone, with no sound, particles or camera move, for a reward given earlier.
void PlayDrumSoundScript::ShowCassetteUnlocked() {
  GameObject* player = cassettePlayer.Get();
  if (!player) return;
  if (SpriteRenderer* sprite = player->GetComponent<SpriteRenderer>()) sprite->color = Color{1, 1, 1, 1};
  EnableCassetteButton();
}

void PlayDrumSoundScript::EnableCassetteButton() {
  GameObject* player = cassettePlayer.Get();
  // The tappable part is the first child, so a player without children has nothing to enable.
  if (!player || player->transform()->childCount() == 0) return;
  if (Collider2D* collider = player->transform()->GetChild(0)->gameObject()->GetComponent<Collider2D>())
    collider->SetEnabled(true);
}

SpriteRenderer* PlayDrumSoundScript::NumberSprite() const {
  GameObject* shown = number.Get();
  return shown ? shown->GetComponent<SpriteRenderer>() : nullptr;
}

void PlayDrumSoundScript::SetOwnColliderEnabled(bool enabled) {
  if (Collider2D* collider = GetComponent<Collider2D>()) collider->SetEnabled(enabled);
}
