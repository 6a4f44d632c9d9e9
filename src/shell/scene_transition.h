#pragma once
// The one way a button leaves a scene: 0.8 s of game time (the button's sound and animation play
// out), the screen fader starts darkening, FadingSpeed seconds of real time for the fade (it runs
// even at time scale 0), then LoadingScene::LoadScene(sceneNumber). Serves Play, the settings'
// home button, the room buttons and a room's return button; only the number differs.
//
//   StartCoroutine(SceneTransition(1));   // on the component whose scene is left

#include "platform/time/routine.h"

Routine SceneTransition(int sceneNumber);
