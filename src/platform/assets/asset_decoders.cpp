/*
 * Hands one store to the sprite, audio, animation and font installers in turn; only the sprite one
 * takes `pictures`.
 */
#include "platform/assets/asset_decoders.h"

#include "platform/animation/animation_clip_loader.h"
#include "platform/audio/audio_clip_loader.h"
#include "platform/render/sprite_loader.h"
#include "platform/ui/font_loader.h"

void InstallAssetDecoders(AssetStore& store, PictureCheck pictures) {
  InstallSpriteLoader(store, pictures);
  InstallAudioLoader(store);
  InstallAnimationLoader(store);
  InstallFontLoader(store);
}
