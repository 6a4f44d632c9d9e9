// A room opens at the end of the loading bar with its pictures made during the bar's frames: its
// first frame rasterises nothing, and building it aside to find its pictures leaves the loading
// screen running as it was.

#include <gtest/gtest.h>

#include <string>

#include "game_scene_test.h"
#include "platform/device/headless_device_services.h"
#include "platform/object/scene.h"
#include "platform/render/offscreen_canvas.h"
#include "platform/render/world_renderer.h"
#include "platform/world/engine_systems.h"
#include "shell/loading_scene.h"
#include "shell/scene_names.h"
#include "shell/screen_fader.h"

namespace {

// Small, so that the bar's frames draw quickly; what is prepared is what this size draws.
constexpr int kWidth = 480, kHeight = 270;

class RoomOpeningTest : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    tw->device().SetScreenSize(kWidth, kHeight);
    renderer.SetKeepFrames(true);  // as a window draws
    tw->systems().AttachRenderer(renderer);
    tw->world().SetRenderer(&renderer);
  }
  void TearDown() override {
    tw->world().SetRenderer(nullptr);
    GameSceneTest::TearDown();
  }
  void Frame() {
    tw->StepFrame();
    renderer.DrawChanges(true);
  }

  OffscreenCanvas canvas{kWidth, kHeight};
  WorldRenderer renderer{canvas};
};

TEST_F(RoomOpeningTest, TheRoomsFirstFrameFindsEveryPictureMadeAndTheLoadingScreenKeepsItsSingletons) {
  struct Case {
    const char* room;
    int number;
    bool onWorker;
  };
  const Case cases[] = {{scene_names::Kitchen, 2, true}, {scene_names::Yard, 6, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    renderer.SetPrepareOnRenderThread(!c.onWorker);
    LoadingScene::SceneNumber = c.number;
    Open(scene_names::Loading);
    ScreenFader* loadingFader = ScreenFader::instance;
    ASSERT_NE(loadingFader, nullptr);
    // Once the screen has faded in, a frame builds the room aside and writes down its pictures.
    int frames = 0;
    for (; frames < 120 && renderer.picturesBeingPrepared() == 0; ++frames) Frame();
    EXPECT_GT(renderer.picturesBeingPrepared(), 10u);
    EXPECT_LE(loadingFader->a, 0.0f) << "asked while the screen still faded in";
    EXPECT_EQ(ScreenFader::instance.get(), loadingFader) << "the room built aside took the loading screen's fader";
    EXPECT_EQ(SceneName(), scene_names::Loading);

    for (int i = 0; i < 600 && SceneName() != c.room; ++i) Frame();
    ASSERT_EQ(SceneName(), c.room);
    EXPECT_NE(ScreenFader::instance.get(), loadingFader) << "the room's own fader once it opened";
    const uint64_t missesBefore = renderer.textures().madeOnMiss();
    Frame();  // the room's first frame: its preload and its drawing, hidden pictures included
    EXPECT_EQ(renderer.textures().madeOnMiss(), missesBefore);
    EXPECT_EQ(renderer.picturesBeingPrepared(), 0u);
  }
}

TEST_F(RoomOpeningTest, WithoutTheLoadingScreenARoomsFirstFrameMakesItsPictures) {
  // The other side of the test above: the count it reads does move when pictures are missing.
  Open(scene_names::Kitchen, 0);
  const uint64_t missesBefore = renderer.textures().madeOnMiss();
  Frame();
  EXPECT_GT(renderer.textures().madeOnMiss(), missesBefore + 10);
}

}  // namespace
