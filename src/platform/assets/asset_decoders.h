#pragma once
// Gives the asset store the real decoder of every asset kind the engine knows.

#include "platform/render/sprite_loader.h"

class AssetStore;

// `pictures`: how far a picture is decoded at load (PictureCheck::Decode for the content check).
void InstallAssetDecoders(AssetStore& store, PictureCheck pictures = PictureCheck::Header);
