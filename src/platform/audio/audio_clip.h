#pragma once
// A sound asset (WAV or OGG).

#include "platform/assets/asset_ref.h"

struct AudioClip : AssetBase {};
