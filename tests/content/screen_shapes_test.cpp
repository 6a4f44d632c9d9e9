// The scenes around the rooms, and a room's UI, on every screen shape the game is made for (4:3 to
// 21:9) and a square one: no picture is drawn out of its shape (the sun and the trees stay round),
// and the buttons anchored to the corners never cover the title, the Play button or the room list.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/pref_keys.h"
#include "game_scene_test.h"
#include "platform/device/headless_device_services.h"
#include "platform/object/find.h"
#include "platform/object/transform.h"
#include "platform/prefs/preferences.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "shell/scene_names.h"

namespace {

struct Screen {
  const char* name;
  int width, height;
};
const Screen kScreens[] = {{"4:3", 1024, 768}, {"16:9", 1280, 720}, {"21:9", 2560, 1080}, {"square", 1000, 1000}};

std::string PathOf(const GameObject* go) {
  std::string path = go->name;
  for (const Transform* t = go->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name + "/" + path;
  return path;
}

// One colour over the whole screen has no shape to keep.
bool PlainColour(const Sprite& s) { return s.path == "sprites/shell/fader.svg"; }

// Where the picture of the image at `path` is seen on the screen.
Rect ShownRect(TestWorld& tw, const std::string& path) {
  GameObject* go = tw.Find(path);
  EXPECT_NE(go, nullptr) << path;
  if (!go) return {};
  const Rect r = go->GetComponent<RectTransform>()->screenRect();
  const Image* image = go->GetComponent<Image>();
  return image ? image->PlaceWhole(r).shown : r;
}

bool Overlap(const Rect& a, const Rect& b) {
  constexpr float kSlack = 0.5f;  // pixels: edges that touch do not overlap
  return a.xMin() < b.xMax() - kSlack && b.xMin() < a.xMax() - kSlack && a.yMin() < b.yMax() - kSlack &&
         b.yMin() < a.yMax() - kSlack;
}

class ScreenShapes : public GameSceneTest {
 protected:
  void OpenAt(const Screen& screen, const std::string& scene) {
    tw->device().SetScreenSize(screen.width, screen.height);
    // The privacy note of a first launch and the list's first-visit glide are over.
    tw->world().prefs().SetInt(pref_keys::AdsPopUp, 1);
    tw->world().prefs().SetInt(pref_keys::ConsentSet, 1);
    tw->world().prefs().SetInt(pref_keys::Scroll, 1);
    Open(scene, 3);
  }
};

TEST_F(ScreenShapes, NoPictureIsDrawnOutOfShape) {
  for (const char* scene : {scene_names::Splash, scene_names::MainMenu, scene_names::Selection, scene_names::Loading,
                            scene_names::Kitchen}) {
    for (const Screen& screen : kScreens) {
      SCOPED_TRACE(std::string(scene) + " at " + screen.name);
      OpenAt(screen, scene);
      std::vector<Image*> images;
      FindObjectsOfType<Image>(images, /*includeInactive*/ true);
      int checked = 0;
      for (Image* image : images) {
        const Sprite* s = image->sprite.get();
        if (!s || PlainColour(*s) || image->fillAmount < 1) continue;
        if (image->type == ImageType::Sliced && !s->border.IsZero()) continue;  // made to stretch
        const Rect picture = image->PlaceWhole(image->rectTransform()->screenRect()).picture;
        if (picture.width <= 0 || picture.height <= 0) continue;
        ++checked;
        const float want = static_cast<float>(s->image.widthPixels) / static_cast<float>(s->image.heightPixels);
        const float drawn = picture.width / picture.height;
        EXPECT_NEAR(drawn / want, 1.0f, 0.01f) << PathOf(image->gameObject()) << " (" << s->path << ") is drawn "
                                               << picture.width << " x " << picture.height;
      }
      EXPECT_GE(checked, 2) << "the scene's pictures were found";
    }
  }
}

TEST_F(ScreenShapes, TheCornerButtonsNeverCoverWhatIsBetweenThem) {
  struct Layout {
    const char* scene;
    std::vector<std::string> corners;
    std::vector<std::string> between;
  };
  const Layout layouts[] = {
      {scene_names::MainMenu,
       {"Canvas/Exit Button", "Canvas/Settings/Settings Button", "Canvas/Privacy Button", "Canvas/Rate Button"},
       {"Canvas/Title", "Canvas/Play Button"}},
      {scene_names::Selection,
       {"Canvas/Home Button", "Canvas/Settings/Settings Button"},
       {"Canvas/Room List/Viewport", "Canvas/Room List/Scrollbar"}},
  };
  for (const Layout& layout : layouts) {
    for (const Screen& screen : kScreens) {
      SCOPED_TRACE(std::string(layout.scene) + " at " + screen.name);
      OpenAt(screen, layout.scene);
      std::vector<std::string> all = layout.corners;
      all.insert(all.end(), layout.between.begin(), layout.between.end());
      for (size_t i = 0; i < all.size(); ++i) {
        const Rect a = ShownRect(*tw, all[i]);
        EXPECT_GE(a.xMin(), -0.5f) << all[i] << " is cut by the screen's edge";
        EXPECT_LE(a.xMax(), screen.width + 0.5f) << all[i] << " is cut by the screen's edge";
        for (size_t j = i + 1; j < all.size(); ++j)
          EXPECT_FALSE(Overlap(a, ShownRect(*tw, all[j]))) << all[i] << " covers " << all[j];
      }
    }
  }
}

}  // namespace
