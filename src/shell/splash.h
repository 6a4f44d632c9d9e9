#pragma once
// The first scene: types " LOADING\nPLEASE WAIT\n..." letter by letter with a typing sound and,
// SceneTime seconds after it starts, opens the scene at build position 1. The catalogue puts
// "0-Main Menu" there, so the splash leads straight to the menu without a loading screen.

#include <string>

#include "platform/object/component.h"
#include "platform/object/handle.h"
#include "platform/time/routine.h"

class AudioSource;
class Text;

class Splash : public Component {
  PLAYHOUSE_COMPONENT(Splash)

 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;

  // Configured.
  std::string objective_text;  // set when the scene starts
  float letterPause = 0.1f;    // seconds between two typed letters
  Ref<AudioSource> sound;      // taken from this object when the scene starts
  Ref<Text> textComp;
  std::string message;
  float SceneTime = 0;         // seconds of game time before the next scene opens

 private:
  Routine WaitThenLoadNextScene();
};
