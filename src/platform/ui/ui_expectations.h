#pragma once
// What an input script's `expect` can read of the UI: `text` (a Text's words; "\n" in the script
// stands for a line break; spaces at either end do not count) and `pressable` (whether a Button takes presses now).

void RegisterUiExpectations();
