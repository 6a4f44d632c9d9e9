#pragma once
// What both room camera controllers share: the clamp that tolerates crossed limits, the UI test
// that keeps a pan from starting on a button, and the background sprite they measure.

class SpriteRenderer;
class Transform;

namespace camera_pan {

// The lower limit is tested first, so when a background narrower than the view gives
// minimum > maximum the camera is pinned to one of the two limits instead of misbehaving.
float ClampToLimits(float value, float minimum, float maximum);

// The primary pointer is over a UI element, or a UI element is selected.
bool PointerOnUi();

// The sprite renderer on the background's object; null when either is missing.
SpriteRenderer* BackgroundSprite(Transform* background);

}  // namespace camera_pan
