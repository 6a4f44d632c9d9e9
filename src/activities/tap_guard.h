#pragma once
// The test a state prop's tap passes before it does anything: the prop's component is enabled,
// nothing is being carried, and the touch is not meant for the user interface. While
// GameManager::enableTouchCondition is set, the UI test reads the first finger and is made only
// when a finger is down (a mouse press passes it); while clear, it reads the mouse pointer. Either
// way a UI element holding the selection counts as the UI.

class Component;

// True when the tap must be ignored.
bool TapGuardBlocks(const Component& activity);
