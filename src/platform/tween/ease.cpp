/*
 * Turns linear progress into eased progress with one closed formula per curve. Both ends are
 * answered before the switch, so rounding in a formula cannot spoil the exact 0 and 1, and the
 * polynomial Out curves are the In ones mirrored through u = 1 - t.
 */
#include "platform/tween/ease.h"

#include <cmath>

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;          // the classic overshoot of about 10 %
constexpr float kBackInOut = kBack * 1.525f;
}  // namespace

float Evaluate(Ease ease, float t) {
  if (!(t > 0)) return 0;  // NaN too
  if (t >= 1) return 1;
  const float u = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - u * u;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * u * u;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - u * u * u;
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
    // Dips below 0 first: t = 0.5 gives 0.25 * (1.351 - 1.702), about -0.088.
    case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: return 1 - u * u * ((kBack + 1) * u - kBack);
    case Ease::InOutBack: {
      const float s = 2 * t;
      // Each half is a Back curve at half height; both give 0.5 at t = 0.5, so they join without a
      // step.
      if (s < 1) return s * s * ((kBackInOut + 1) * s - kBackInOut) / 2;
      const float r = 2 - s;
      return 1 - r * r * ((kBackInOut + 1) * r - kBackInOut) / 2;
    }
  }
  return t;
}
