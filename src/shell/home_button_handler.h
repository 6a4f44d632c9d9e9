#pragma once
// The room selection's way home: the round house button in the top-left corner leads back to the
// main menu through the same fade as every scene change. Leaving locks the room cards and, through
// the interaction blocker, the scene's buttons, so nothing else starts on the way out; once any
// scene change is under way (a room card pressed first) it does nothing.

#include "platform/object/component.h"

class HomeButtonHandler : public Component {
  PLAYHOUSE_COMPONENT(HomeButtonHandler)

 public:
  void Methods(MethodVisitor& v) override;
  void Update() override;  // the back key

  // Bound to the home button.
  void GotoMainMenu();
};
