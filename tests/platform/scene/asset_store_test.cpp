// The asset store: existence and extension checks, paths that stay inside the assets folder, the
// cache, and decoders registered per kind.

#include <gtest/gtest.h>

#include "platform/assets/asset_store.h"
#include "platform/scene/scene_test_types.h"

using namespace scene_test;

namespace {

TEST(AssetStoreTest, LoadsAnExistingFileAsAnAssetOfItsKindOncePerKindAndPath) {
  AssetStore store(kFixtureAssets + "/");
  EXPECT_EQ(store.assetsDir(), kFixtureAssets) << "a trailing slash is dropped";
  std::string error;
  std::shared_ptr<AssetBase> sprite = store.Load(AssetKind::Sprite, "art/dot.svg", &error);
  ASSERT_TRUE(sprite) << error;
  // The asset keeps the path relative to the assets folder, as it was asked for, not the full one.
  EXPECT_EQ(sprite->path, "art/dot.svg");
  EXPECT_NE(dynamic_cast<Sprite*>(sprite.get()), nullptr);
  // Comparing pointers shows that the cache returned the same object. The error argument may be
  // null.
  EXPECT_EQ(store.Load(AssetKind::Sprite, "art/dot.svg", nullptr), sprite);
  // An .svg fits both kinds, so one file can be loaded as a sprite and as a texture.
  std::shared_ptr<AssetBase> texture = store.Load(AssetKind::Texture, "art/dot.svg", nullptr);
  ASSERT_TRUE(texture);
  EXPECT_NE(texture, sprite) << "the cache keys on the kind as well";
  EXPECT_NE(dynamic_cast<Texture*>(texture.get()), nullptr);
  std::shared_ptr<const AudioClip> clip = store.Load<AudioClip>("sounds/beep.wav", &error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->path, "sounds/beep.wav");
}

TEST(AssetStoreTest, RefusesMissingFilesWrongExtensionsAndPathsOutOfTheFolder) {
  AssetStore store(kFixtureAssets);
  struct Case {
    AssetKind kind;
    const char* path;
    std::string error;
  };
  // art/dot.svg exists, so the rows that ask for it as another kind fail on the extension alone.
  // The path art/../../x.svg goes one folder down and two up, which ends outside. Messages are
  // compared in full, so a change of wording must be made here too.
  const Case cases[] = {
      {AssetKind::Sprite, "art/none.svg", "no file at " + kFixtureAssets + "/art/none.svg"},
      {AssetKind::AudioClip, "art/dot.svg", "audio clip files end in .wav or .ogg"},
      {AssetKind::Font, "art/dot.svg", "font files end in .ttf or .otf"},
      {AssetKind::AnimationClip, "art/dot.svg", "animation clip files end in .anim.json or .json"},
      {AssetKind::Sprite, "../scenes/art/dot.svg", "the path climbs out of the assets folder"},
      {AssetKind::Sprite, "art/../../x.svg", "the path climbs out of the assets folder"},
      {AssetKind::Sprite, "/etc/dot.svg", "the path must be relative to the assets folder"},
      {AssetKind::Sprite, "art\\dot.svg", "paths use '/' between folders, not '\\'"},
      {AssetKind::Sprite, "art//dot.svg", "the path has an empty folder name"},
      {AssetKind::Sprite, "", "the path is empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string error;
    EXPECT_EQ(store.Load(c.kind, c.path, &error), nullptr);
    EXPECT_EQ(error, c.error);
  }
  EXPECT_TRUE(AssetStore::ExtensionFits(AssetKind::AnimationClip, "anim/wave.anim.json"));
  // Capital letters in the extension make no difference.
  EXPECT_TRUE(AssetStore::ExtensionFits(AssetKind::Sprite, "art/DOT.PNG"));
  EXPECT_TRUE(AssetStore::ExtensionFits(AssetKind::Material, "materials/glow.json"));
  EXPECT_FALSE(AssetStore::ExtensionFits(AssetKind::Material, "materials/glow.mat"));
}

// A type of its own lets dynamic_cast tell a decoded sprite from the placeholder, and readFrom
// records which path the decoder was given.
struct DecodedSprite : Sprite {
  std::string readFrom;
};

TEST(AssetStoreTest, ARegisteredDecoderReplacesThePlaceholder) {
  AssetStore store(kFixtureAssets);
  // Loaded first so that the cache holds a placeholder when the decoder is registered; a stale
  // entry would be returned below.
  std::shared_ptr<AssetBase> before = store.Load(AssetKind::Sprite, "art/dot.svg", nullptr);
  int calls = 0;
  // The decoder gets the full path for reading and the relative one as the asset's name. It does
  // not set the asset's path itself, yet the check below finds it filled in by the store.
  store.SetLoader(AssetKind::Sprite, [&calls](const std::string& fullPath, const std::string& path, std::string* error)
                                         -> std::shared_ptr<AssetBase> {
    ++calls;
    if (path == "art/dot.svg") {
      auto s = std::make_shared<DecodedSprite>();
      s->readFrom = fullPath;
      return s;
    }
    *error = "not an image";
    return nullptr;
  });
  std::string error;
  std::shared_ptr<AssetBase> after = store.Load(AssetKind::Sprite, "art/dot.svg", &error);
  ASSERT_TRUE(after) << error;
  EXPECT_NE(after, before) << "assets decoded before the decoder came are dropped";
  auto* decoded = dynamic_cast<DecodedSprite*>(after.get());
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(decoded->readFrom, kFixtureAssets + "/art/dot.svg");
  EXPECT_EQ(decoded->path, "art/dot.svg");
  EXPECT_EQ(store.Load(AssetKind::Sprite, "art/dot.svg", nullptr), after);
  // Two loads since the decoder was registered made one call, so the second came from the cache.
  EXPECT_EQ(calls, 1);

  // The decoder sees only files that exist with a fitting extension; its own failure is passed on.
  EXPECT_EQ(store.Load(AssetKind::Sprite, "art/none.svg", &error), nullptr);
  // Still 1: the missing file was refused before the decoder was asked.
  EXPECT_EQ(calls, 1);
  // Registering again also drops the sprite decoded before. Otherwise the next load would return
  // it from the cache and this decoder's error would not appear.
  store.SetLoader(AssetKind::Sprite, [](const std::string&, const std::string&, std::string* error) {
    *error = "not an image";
    return std::shared_ptr<AssetBase>();
  });
  EXPECT_EQ(store.Load(AssetKind::Sprite, "art/dot.svg", &error), nullptr);
  EXPECT_EQ(error, "not an image");
  EXPECT_NE(store.Load(AssetKind::Texture, "art/dot.svg", nullptr), nullptr) << "other kinds keep the placeholder";
}

}  // namespace
