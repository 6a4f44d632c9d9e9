#pragma once
// The game's loop in a web page: a tick per animation frame (the browser paces it and pauses it
// while the page is hidden), and the preferences file copied into the browser's storage whenever
// the game has written it, so a reload finds it. Only the web build has it.

class WindowedGame;

// Starts the loop and does not return: the page keeps the game running after main.
void RunInBrowser(WindowedGame& game);
