#pragma once
// What a new run of the program starts with. The game keeps some state at class level across
// scene loads for the whole run (the state record, the loading screen's target, the rating
// counter, the kept background music, the camera lock...); tests that play several runs in one
// process, or follow another test, start each run with this.

void StartNewRun();
