#pragma once
// A real look at the machine's network: some interface other than loopback is up and running
// with an address. It says nothing about the far end, which is all the game needs to decide
// whether asking for an advertisement or a store page makes sense.

bool HasUsableNetworkInterface();
