#pragma once
// A sound asset (WAV or OGG): where its file is and what its header says. Validated and measured
// by audio_clip_loader.h; the samples are decoded by the mixer backend when a clip first plays.

#include <string>

#include "platform/assets/asset_ref.h"

enum class AudioFormat { Wav, Ogg };

struct AudioClip : AssetBase {
  std::string fullPath;   // where the file is read from (the assets folder + path); empty for a placeholder
  AudioFormat format = AudioFormat::Wav;
  double duration = 0;    // seconds of sound; 0 when the header does not tell
  int frequency = 0;      // samples per second per channel, as stored in the file
  int channels = 0;

  bool isDurationKnown() const { return duration > 0; }
};
