/*
 * Checks that textures made ahead of need are found by later draws, judged by the cache's
 * counters. The first tests collect requests from the SpriteTextureCache, hand them to a
 * PicturePreparer with Start, and let AddReady or Finish put the results into the cache; the scene
 * tests drive the renderer's own preparation. creations() counts textures made and madeOnMiss()
 * those made because a draw lacked them, so an unchanged miss count shows that the picture was
 * ready.
 */
#include "platform/render/picture_preparer.h"

#include <gtest/gtest.h>

#include <vector>

#include "render_fixture.h"

namespace {

class PicturePreparerTest : public RenderFixture {
 protected:
  // The shared pointer is kept in sprites, so the returned reference stays good for the whole
  // test; growing the vector moves pointers, not sprites.
  const Sprite& SpriteOf(const std::string& file) {
    std::string error;
    auto asset = world().assets().Load(AssetKind::Sprite, file, &error);
    EXPECT_TRUE(asset) << error;
    sprites.push_back(std::dynamic_pointer_cast<const Sprite>(asset));
    return *sprites.back();
  }
  SpriteTextureCache& cache() { return renderer.textures(); }

  std::vector<std::shared_ptr<const Sprite>> sprites;
};

TEST_F(PicturePreparerTest, CollectedMissesAreMadeOnceAheadAndThenFoundWithoutAMiss) {
  for (bool onWorker : {true, false}) {
    SCOPED_TRACE(onWorker ? "on a worker" : "on the render thread");
    cache().SetRenderer(canvas.renderer(), cache().generation() + 1);  // an empty cache
    // Taken as a baseline, since the second pass goes on with the same cache object.
    const uint64_t made = cache().creations(), misses = cache().madeOnMiss();
    const Sprite& disc = SpriteOf("disc.svg");
    const Sprite& halves = SpriteOf("halves.svg");
    std::vector<PictureRequest> requests;
    // While a list is attached, a miss is written to it and comes back empty; nullptr ends that.
    // The four calls below ask for three textures: disc at 30, halves at 30 and disc at exactly 50
    // x 50.
    cache().CollectMissesInto(&requests);
    EXPECT_FALSE(cache().Get(disc, 30)) << "collecting makes nothing";
    cache().Get(disc, 30);
    cache().Get(halves, 30);
    cache().GetSized(disc.image, 50, 50, disc.path);
    cache().CollectMissesInto(nullptr);
    ASSERT_EQ(requests.size(), 3u) << "one request per texture, however often it is asked for";
    EXPECT_EQ(cache().creations(), made);

    PicturePreparer preparer;
    preparer.Start(requests, cache(), onWorker);
    // Still 3 with a worker running, because a picture stays pending until this thread puts it
    // into the cache.
    EXPECT_EQ(preparer.pending(), 3u);
    preparer.Finish(cache());
    EXPECT_EQ(preparer.pending(), 0u);
    EXPECT_EQ(cache().creations(), made + 3);
    const CachedTexture scaled = cache().Get(disc, 30);
    const CachedTexture sized = cache().GetSized(disc.image, 50, 50, disc.path);
    EXPECT_EQ(scaled.widthPixels, 60) << "200 source pixels at 30 / 100";
    EXPECT_EQ(sized.widthPixels, 50);
    cache().Get(halves, 30);
    EXPECT_EQ(cache().madeOnMiss(), misses);
    EXPECT_EQ(cache().creations(), made + 3);
  }
}

TEST_F(PicturePreparerTest, SlicesMadeMeanwhileAndAGoneRenderer) {
  const Sprite& disc = SpriteOf("disc.svg");
  const Sprite& halves = SpriteOf("halves.svg");
  const Sprite& blue = SpriteOf("blue.svg");
  std::vector<PictureRequest> requests;
  cache().CollectMissesInto(&requests);
  for (const Sprite* s : {&disc, &halves, &blue}) cache().Get(*s, 30);
  cache().CollectMissesInto(nullptr);

  PicturePreparer preparer;
  // Without a worker, AddReady makes one picture even for a slice of 0, taking pending from 3 to
  // 2. The miss then makes halves and Finish the last one: 1 + 1 + 1 = 3 creations, where making
  // halves again would give 4.
  preparer.Start(requests, cache(), false);
  preparer.AddReady(cache(), 0);
  EXPECT_EQ(preparer.pending(), 2u) << "one picture a call, however short the slice";
  cache().Get(halves, 30);  // a frame needed it before its turn
  preparer.Finish(cache());
  EXPECT_EQ(cache().creations(), 3u) << "the picture made meanwhile is not made again";

  preparer.Start(requests, cache(), true);
  // The jobs were started for the old generation, so the new one must both empty the cache and
  // make AddReady discard their results.
  cache().SetRenderer(canvas.renderer(), cache().generation() + 1);  // the renderer was re-created
  preparer.AddReady(cache(), 1);
  EXPECT_EQ(preparer.pending(), 0u) << "pictures for a renderer that is gone are dropped";
  EXPECT_EQ(cache().size(), 0u);
}

TEST_F(PicturePreparerTest, ASmallOneColourPictureIsFoundFlatAtItsOwnSize) {
  struct Case {
    const char* file;
    bool flat;
    int width;  // of the texture made for 320 x 320
  };
  // A single colour loses nothing by being stretched, so shade.svg keeps its 16 pixels and is
  // marked flat.
  const Case cases[] = {
      {"shade.svg", true, 16},  // one colour: its own 16 pixels say so
      {"dot.svg", false, 320},  // a small picture that is not: rasterised at the size asked
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const Sprite& s = SpriteOf(c.file);
    const CachedTexture t = cache().GetSized(s.image, 320, 320, s.path);
    ASSERT_TRUE(t);
    EXPECT_EQ(t.flat, c.flat);
    EXPECT_EQ(t.widthPixels, c.width);
  }
}

TEST_F(PicturePreparerTest, APreparedSceneDrawsItsFirstFrameWithoutAMissAtItsOwnCamerasDensity) {
  AddSprite("here now", "red.svg", {0, 0, 0});
  Draw();
  ASSERT_TRUE(renderer.PrepareScene(world(), "closer_scene.json"));
  EXPECT_EQ(renderer.picturesBeingPrepared(), 2u) << "the shown sprite and the hidden one";
  EXPECT_FALSE(renderer.PrepareScene(world(), "no_such_scene.json"));
  ASSERT_TRUE(renderer.PrepareScene(world(), "closer_scene.json"));
  Draw();  // the open scene goes on drawing while they are made
  // Read after the open scene's own draw, so the comparison covers just the load and the new
  // scene's first frame.
  const uint64_t misses = cache().madeOnMiss();
  ASSERT_TRUE(world().scenes().LoadSceneNow("closer_scene.json"));
  Draw();
  EXPECT_EQ(cache().madeOnMiss(), misses) << "the density changed with the camera, and the prepared pictures stayed";
  EXPECT_TRUE(Near(canvas.ReadPixel(200, 150), {0x20, 0x20, 0x80, 255}, 12)) << "the disc, drawn";
}

TEST_F(PicturePreparerTest, AProgressiveFirstFrameMakesWhatItDrawsAndTheHiddenPicturesFollow) {
  renderer.SetProgressivePreload(true);
  renderer.SetPrepareOnRenderThread(true);  // one picture a frame at least: the test needs no clock
  AddSprite("shown", "red.svg", {0, 0, 0});
  SpriteRenderer* popup = AddSprite("pop-up", "frame.svg", {2, 0, 0});
  // Hidden before the first Draw, so its picture waits: frame one makes red.svg on a miss, frame
  // two prepares frame.svg, and frame three shows it without a further miss.
  popup->gameObject()->SetActive(false);
  const uint64_t misses = cache().madeOnMiss();
  Draw();
  EXPECT_EQ(cache().madeOnMiss(), misses + 1) << "only the shown sprite held the first frame up";
  EXPECT_TRUE(Near(At({0, 0}), kRed));
  EXPECT_EQ(renderer.picturesBeingPrepared(), 1u);
  Draw();
  EXPECT_EQ(renderer.picturesBeingPrepared(), 0u);
  popup->gameObject()->SetActive(true);
  Draw();
  EXPECT_EQ(cache().madeOnMiss(), misses + 1) << "the pop-up was made before it was shown";
  EXPECT_TRUE(Near(At({2, 0}), kGreen, 8));
}

TEST_F(PicturePreparerTest, ALargePictureADrawLacksStandsInAtHalfSizeUntilTheSharpOneArrives) {
  cache().SetDeferPreloads(true);
  const Sprite& disc = SpriteOf("disc.svg");
  const Sprite& dot = SpriteOf("dot.svg");
  ForgetRetiredTextures();
  // 800 x 800 is made at 400 and its full size put on the deferred list; the 100 x 100 picture
  // leaves no request, hence the single entry below.
  const CachedTexture standIn = cache().GetSized(disc.image, 800, 800, disc.path);
  const CachedTexture small = cache().GetSized(dot.image, 100, 100, dot.path);
  ASSERT_TRUE(standIn);
  EXPECT_EQ(standIn.widthPixels, 400);
  EXPECT_EQ(small.widthPixels, 100) << "a small picture is made whole at once";

  PicturePreparer preparer;
  std::vector<PictureRequest> later = cache().TakeDeferred();
  ASSERT_EQ(later.size(), 1u);
  EXPECT_EQ(later[0].width, 800);
  preparer.Start(std::move(later), cache(), true);
  preparer.Finish(cache());
  const CachedTexture sharp = cache().GetSized(disc.image, 800, 800, disc.path);
  EXPECT_EQ(sharp.widthPixels, 800);
  EXPECT_TRUE(WasTextureRetired(standIn.texture)) << "a frame that showed the stand-in is drawn again";
  EXPECT_TRUE(cache().TakeDeferred().empty());
}

}  // namespace
