#pragma once
// Easing curves of tweens: progress 0..1 in, eased progress out (0 at 0, 1 at 1; the Back curves
// overshoot in between). The default of every tween is OutQuad: quick start, gentle landing.
// Written here rather than taken from tweeny: a dozen one-line curves, and its headers are not in
// the web toolchain's sysroot.

#include "platform/data/enum_info.h"

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
};
PLAYHOUSE_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine, InOutSine,
               InBack, OutBack, InOutBack);

constexpr Ease kDefaultEase = Ease::OutQuad;

// `t` is clamped to 0..1.
float Evaluate(Ease ease, float t);
