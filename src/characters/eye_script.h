#pragma once
// An eyelid that blinks: the eye stays open for a random time between minDelay and maxDelay, then
// shuts for 0.25 s, without end. The eyelid graphic is the closed eye, so shown means shut. The two
// phases schedule each other as delayed calls of this component, by name, so a character cancelling
// its own delayed calls leaves its eyes blinking.

#include "platform/object/component.h"

class EyeScript : public Component {
  PLAYHOUSE_COMPONENT(EyeScript)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  void Start() override;

  // Hides the eyelid and schedules CloseEyeLid after a random open time (seconds of game time).
  void OpenEyeLid();
  // Shows the eyelid and schedules OpenEyeLid after 0.25 s.
  void CloseEyeLid();

  // Configured.
  float minDelay = 0;                  // seconds the eye stays open at least
  float maxDelay = 0;                  // seconds the eye stays open at most
  bool IsSpriteRendererBased = false;  // the eyelid is this object's sprite renderer
  bool IsImageBased = false;           // the eyelid is this object's UI image (when not sprite based)

 private:
  void ShowEyeLid(bool shown);
};
