#include "characters/eye_script.h"

#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/random/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"

namespace {

constexpr float kShutSeconds = 0.25f;

}  // namespace

void EyeScript::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("minDelay", minDelay);
  v("maxDelay", maxDelay);
  v("IsSpriteRendererBased", IsSpriteRendererBased);
  v("IsImageBased", IsImageBased);
}

void EyeScript::Methods(MethodVisitor& v) {
  v("OpenEyeLid", this, &EyeScript::OpenEyeLid);
  v("CloseEyeLid", this, &EyeScript::CloseEyeLid);
}

void EyeScript::Start() { OpenEyeLid(); }

void EyeScript::OpenEyeLid() {
  ShowEyeLid(false);
  // One cycle per eye: an extra call by name (an animation event) restarts the cycle instead of
  // starting a second one beside it, which would make the eye flutter.
  CancelInvoke();
  Invoke("CloseEyeLid", Random::Range(minDelay, maxDelay));
}

void EyeScript::CloseEyeLid() {
  ShowEyeLid(true);
  CancelInvoke();
  Invoke("OpenEyeLid", kShutSeconds);
}

void EyeScript::ShowEyeLid(bool shown) {
  if (IsSpriteRendererBased) {
    if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->SetEnabled(shown);
  } else if (IsImageBased) {
    if (auto* image = GetComponent<Image>()) image->SetEnabled(shown);
  }
}
