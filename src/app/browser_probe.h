#pragma once
// What a browser test reads of the running game from the page, since it cannot reach into the
// wasm module otherwise: exported C functions, called through Module.ccall. Only the web build has
// them (see browser_probe.cpp).

class World;

// The world the probes read; null until the game has opened. Set by the browser's frame loop.
void SetProbedWorld(World* world);
