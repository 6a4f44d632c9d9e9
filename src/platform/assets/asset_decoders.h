#pragma once
// Gives the asset store the real decoder of every asset kind the engine knows.

class AssetStore;

void InstallAssetDecoders(AssetStore& store);
