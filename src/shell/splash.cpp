/*
 * Runs two independent coroutines, one typing the message and one timing the scene change, so the
 * change doesn't wait for the typing. The 24 characters at 0.1 s end about 2.5 s in; a shorter
 * SceneTime cuts them off.
 */
#include "shell/splash.h"

#include "platform/audio/audio_source.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"
#include "shell/typewriter.h"

void Splash::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("objective_text", objective_text);
  v("letterPause", letterPause);
  v("sound", sound);
  v("textComp", textComp);
  v("message", message);
  v("SceneTime", SceneTime);
}

// Both coroutines wait in game time, so a time scale left at 0 would stall them.
void Splash::Start() {
  Time::SetTimeScale(1);
  sound = GetComponent<AudioSource>();
  objective_text = " LOADING\nPLEASE WAIT\n...";
  StartCoroutine(WaitThenLoadNextScene());
  StartCoroutine(TypeMessage({&objective_text, &message, &textComp, &letterPause, &sound}));
}

Routine Splash::WaitThenLoadNextScene() {
  co_await WaitSeconds(SceneTime);
  World::Current().scenes().LoadScene(1);
}
