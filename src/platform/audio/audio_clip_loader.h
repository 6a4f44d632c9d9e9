#pragma once
// The audio clip decoder of the asset store: checks that a file is a readable WAV or OGG (Vorbis or
// Opus) from its header and measures its duration, without decoding the samples.

#include <string>

struct AudioClip;
class AssetStore;

// Makes `store` load audio clips through ReadAudioClipHeader.
void InstallAudioLoader(AssetStore& store);

// Fills format, duration, frequency and channels of `clip` from the file at `fullPath` (read through
// SDL's RWops). False with a reason naming the file in `error` when it is not a WAV or OGG we can play.
bool ReadAudioClipHeader(const std::string& fullPath, AudioClip& clip, std::string* error);
