#pragma once
// The one way a button leaves a scene: 0.8 s of game time (the button's sound and animation play
// out), the screen fader starts darkening, FadingSpeed seconds of real time for the fade (it runs
// even at time scale 0), then LoadingScene::LoadScene(sceneNumber). Serves Play, the settings'
// home button, the room buttons and a room's return button; only the number differs.
//
//   StartCoroutine(SceneTransition(1));   // on the component whose scene is left

#include "platform/time/routine.h"

Routine SceneTransition(int sceneNumber);

// A transition has started and its scene has not yet been replaced (it counts until the routine
// ends, however it ends: the load replacing its owner's scene, or a stop). Whatever would pause the
// game (a pop-up stopping game time) must not start now: it would stop the button's moment, or
// carry time scale 0 into the loading screen, which then never fills.
bool SceneTransitionUnderway();
