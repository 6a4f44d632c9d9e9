#pragma once
// The pictures of the "ask a grown-up" panel, drawn as SVG text here so the panel works in any
// project without content files. Each is made once per run and shared.

#include "platform/assets/asset_ref.h"

struct Sprite;

enum class GrownUpGatePicture { Panel, Hint, HoldButton, HoldRing, CloseButton };

// The sprite of `picture` (100 source pixels per unit, sized in the panel's canvas units).
AssetRef<Sprite> GrownUpGateSprite(GrownUpGatePicture picture);
