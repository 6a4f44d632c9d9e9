#pragma once
// An animation asset: keyframe tracks on an object's descendants and events at times.

#include "platform/assets/asset_ref.h"

struct AnimationClip : AssetBase {};
