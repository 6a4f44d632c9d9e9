#pragma once
// Picture assets: sprites (SVG or PNG art with pixels per unit and a pivot), textures and materials.

#include "platform/assets/asset_ref.h"

struct Sprite : AssetBase {};
struct Texture : AssetBase {};
struct Material : AssetBase {};
