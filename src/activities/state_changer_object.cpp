/*
 * Shows the next look of a prop on each accepted tap. Start fetches the object's renderer and
 * animator, and StartActivity uses the one its mode needs, then advances touchCount, the value
 * carried from tap to tap. The index is wrapped when it is read, not when it is advanced, so
 * touchCount may rest one past the end between taps.
 */
#include "activities/state_changer_object.h"

#include "activities/tap_guard.h"
#include "core/camera_controller.h"
#include "core/layer_names.h"
#include "core/sound_manager.h"
#include "platform/animation/animator.h"
#include "platform/object/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/world/world.h"

namespace {

// The index of the tap props' physics layer in this project, or -1 when it names none.
int TappableLayer() {
  World* world = World::CurrentOrNull();
  return world ? world->scenes().settings().PhysicsLayerIndex(physics_layers::TappableObject) : -1;
}

// The entry a tap shows out of `count`: `next`, or 0 once past the end (a negative count
// configured by mistake starts from 0 too).
int Wrapped(int next, size_t count) { return next < 0 || next >= static_cast<int>(count) ? 0 : next; }

}  // namespace

void StateChangerObject::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("isSpriteBased", isSpriteBased);
  v("arrayOfSpritesToChangeWith", arrayOfSpritesToChangeWith);
  v("mySpriteRenderer", mySpriteRenderer);
  v("arrayOfAnimatioinClips", arrayOfAnimatioinClips);
  v("myAnimator", myAnimator);
  v("tappingSound", tappingSound);
  v("touchCount", touchCount);
}

void StateChangerObject::Methods(MethodVisitor& v) {
  v("StartActivity", this, &StateChangerObject::StartActivity);
  v("StopActivity", this, &StateChangerObject::StopActivity);
}

void StateChangerObject::Start() {
  mySpriteRenderer = gameObject()->GetComponent<SpriteRenderer>();
  myAnimator = gameObject()->GetComponent<Animator>();
  // A layer of -1 is no valid index, so the object then keeps the layer it has.
  if (const int layer = TappableLayer(); layer >= 0) gameObject()->layer = layer;
}

void StateChangerObject::StartActivity() {
  // Comes before any change, so a blocked tap neither holds the camera nor uses up an entry.
  if (TapGuardBlocks(*this)) return;
  CameraController::stop = true;
  if (tappingSound && SoundManager::instance) SoundManager::instance->PlayEffect(tappingSound);
  if (isSpriteBased) {
    if (arrayOfSpritesToChangeWith.empty()) return;
    // With 3 sprites, taps show 0, 1 and 2 and leave touchCount at 3; the next tap wraps it to 0,
    // shows that and leaves 1.
    touchCount = Wrapped(touchCount, arrayOfSpritesToChangeWith.size());
    if (SpriteRenderer* renderer = mySpriteRenderer.Get())
      renderer->sprite = arrayOfSpritesToChangeWith[static_cast<size_t>(touchCount)];
  } else {
    if (arrayOfAnimatioinClips.empty()) return;
    touchCount = Wrapped(touchCount, arrayOfAnimatioinClips.size());
    const AnimationClip* clip = arrayOfAnimatioinClips[static_cast<size_t>(touchCount)].get();
    if (Animator* animator = myAnimator.Get(); animator && clip) animator->Play(clip->name);
  }
  // Reached even when the renderer, animator or clip is null, so such a tap still moves on one
  // entry.
  ++touchCount;
}

void StateChangerObject::StopActivity() { CameraController::stop = false; }
