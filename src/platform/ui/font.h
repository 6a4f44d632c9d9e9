#pragma once
// A font asset (TTF or OTF) for UI text.

#include "platform/assets/asset_ref.h"

struct Font : AssetBase {};
