#pragma once
// Every kind of asset, for code that handles them all (the asset store, the content checker).

#include "platform/animation/animation_clip.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/sprite.h"
#include "platform/ui/font.h"
