#pragma once
// A headless world on the audio clips of tests/data/audio (written by make_clips.c: tap.wav 0.25 s,
// hum_loop.wav 0.5 s, chime.ogg 0.75 s), with the audio components registered and the clip loader
// installed, so clips carry their real durations.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/assets/asset_store.h"
#include "platform/audio/audio_clip_loader.h"
#include "platform/audio/audio_registry.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/testing/test_world.h"
#include "platform/world/world.h"

inline std::string AudioAssets() { return std::string(PLAYHOUSE_TEST_DATA) + "/audio"; }

class AudioWorld {
 public:
  AudioWorld() : tw(Options()) { InstallAudioLoader(tw.world().assets()); }

  static TestWorldOptions Options() {
    TestWorldOptions o;
    o.assetsDir = AudioAssets();
    o.registerComponents = RegisterAudioComponents;
    return o;
  }

  AssetRef<AudioClip> Clip(const std::string& path) {
    std::string error;
    AssetRef<AudioClip> ref;
    std::shared_ptr<AssetBase> asset = tw.world().assets().Load(AssetKind::AudioClip, path, &error);
    EXPECT_TRUE(asset) << error;
    if (asset) ref.Assign(path, asset);
    return ref;
  }

  // A fresh open scene with one object per name, each with a silent-at-start audio source.
  AudioSource* Source(const std::string& name, Scene* scene = nullptr) {
    Scene& s = scene ? *scene : tw.world().activeScene();
    auto* source = s.CreateGameObject(name)->AddComponent<AudioSource>();
    source->playOnAwake = false;
    return source;
  }

  RecordingAudioBackend& audio() { return tw.audio(); }

  TestWorld tw;
};
