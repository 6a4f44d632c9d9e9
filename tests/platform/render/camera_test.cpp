/*
 * Checks an orthographic camera at several screen sizes: converting points between world and
 * screen, the visible bounds, the choice of the main camera and the mapping that input uses. The
 * fixture owns a world with one fresh scene; tests add cameras to it, change the screen size,
 * tags, active state or sibling order, then ask again. Camera::main() takes no world, while
 * Camera::MainIn and ScreenMapping::ForWorld are given one, which matters once two worlds exist.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/input/screen_mapping.h"
#include "platform/object/lifecycle.h"
#include "platform/render/render_fixture.h"

namespace {

class CameraTest : public ::testing::Test {
 protected:
  CameraTest() : test(SpriteWorldOptions()) { test.SetScene(std::make_unique<Scene>("cameras")); }

  // A null parent makes a root object. The position is local, so a parent that is moved or scaled
  // would shift the camera too.
  Camera* MakeCamera(const char* name, const char* tag = "Untagged", GameObject* parent = nullptr) {
    GameObject* go = test.world().activeScene().CreateGameObject(name, parent ? parent->transform() : nullptr);
    go->tag = tag;
    go->transform()->localPosition = {0, 0, -10};
    return go->AddComponent<Camera>();
  }

  TestWorld test;
};

TEST_F(CameraTest, ConvertsBothWaysAtEveryAspect) {
  Camera* camera = MakeCamera("Main Camera", "MainCamera");
  camera->transform()->localPosition = {3, -1, -10};
  struct Case {
    const char* name;
    int width, height;
    float viewWidth;  // world units
  };
  const Case cases[] = {{"16:9", 1280, 720, 17.7778f}, {"4:3", 1024, 768, 13.3333f}, {"21:9", 2520, 1080, 23.3333f}};
  // One camera serves all the cases, so its answers must follow the screen size at the time of the
  // call.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test.device().SetScreenSize(c.width, c.height);
    // The view is 10 units tall here, so 720 pixels give 72 per unit. The point (4, 1) is one unit
    // right of the camera and two above it, which puts it at (640 + 72, 360 + 144) = (712, 504).
    const float ppu = c.height / 10.0f;
    const Vec3 centre = camera->WorldToScreenPoint({3, -1, 0});
    EXPECT_FLOAT_EQ(centre.x, c.width / 2.0f);
    EXPECT_FLOAT_EQ(centre.y, c.height / 2.0f);
    EXPECT_FLOAT_EQ(centre.z, 10) << "distance in front of the camera";
    const Vec3 corner = camera->WorldToScreenPoint({4, 1, 0});
    EXPECT_NEAR(corner.x, c.width / 2.0f + ppu, 1e-3);
    EXPECT_NEAR(corner.y, c.height / 2.0f + 2 * ppu, 1e-3) << "y up, origin bottom-left";

    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{-7.25f, 3.5f, 0}, Vec3{12, -4.75f, 0}}) {
      const Vec3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p));
      EXPECT_NEAR(back.x, p.x, 1e-4);
      EXPECT_NEAR(back.y, p.y, 1e-4);
      EXPECT_NEAR(back.z, p.z, 1e-4);
    }
    EXPECT_FLOAT_EQ(camera->ScreenToWorldPoint({0, 0, 0}).z, -10) << "z: the camera's plus the given";

    const Bounds2D view = camera->ViewBounds();
    EXPECT_NEAR(view.size().y, 10, 1e-4) << "the vertical size is fixed";
    EXPECT_NEAR(view.size().x, c.viewWidth, 1e-3) << "the width follows the aspect";
    EXPECT_NEAR(view.center().x, 3, 1e-4);
    EXPECT_NEAR(view.center().y, -1, 1e-4);
    EXPECT_NEAR(camera->aspect(), static_cast<float>(c.width) / c.height, 1e-5);
  }
  // This is half the visible height: 2.5 shows 5 units, so a unit now takes 720 / 5 = 144 pixels.
  camera->orthographicSize = 2.5f;
  test.device().SetScreenSize(1280, 720);
  EXPECT_NEAR(camera->ViewBounds().size().y, 5, 1e-4);
  EXPECT_NEAR(camera->WorldToScreenPoint({4, -1, 0}).x, 640 + 144, 1e-3);
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraThenHierarchyOrder) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* first = MakeCamera("first");
  EXPECT_EQ(Camera::main(), first) << "without a tagged one, the first enabled camera";
  GameObject* rig = test.world().activeScene().CreateGameObject("rig");
  Camera* laterTagged = MakeCamera("tagged later", "MainCamera");
  // Created last yet found first: the children of a root are visited before the next root,
  // whatever the order of creation.
  Camera* nestedTagged = MakeCamera("tagged in rig", "MainCamera", rig);
  EXPECT_EQ(Camera::main(), nestedTagged) << "the rig comes before the later root";
  rig->transform()->SetAsLastSibling();
  EXPECT_EQ(Camera::main(), laterTagged);

  laterTagged->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nestedTagged) << "disabled cameras do not count";
  rig->SetActive(false);
  EXPECT_EQ(Camera::main(), first) << "nor cameras on inactive objects";
  // The two tagged cameras are out already, one disabled and one under the inactive rig, so
  // removing this one leaves no candidate.
  Destroy(first->gameObject());
  test.world().ApplyDestroys();
  EXPECT_EQ(Camera::main(), nullptr);
  laterTagged->SetEnabled(true);
  EXPECT_EQ(Camera::main(), laterTagged);
}

TEST_F(CameraTest, TheScreenMappingFollowsTheMainCameraAndFallsBackWithoutOne) {
  // The input's own mapping is the fallback. It has to survive the time a camera is in charge,
  // because it is expected again at the end.
  test.input().screenMapping().cameraPosition = {1, 1};
  EXPECT_EQ(ScreenMapping::ForWorld(test.world()).cameraPosition, (Vec2{1, 1}));

  Camera* camera = MakeCamera("Main Camera", "MainCamera");
  camera->transform()->localPosition = {-4, 2, -10};
  camera->orthographicSize = 4;
  const ScreenMapping mapping = ScreenMapping::Current();
  EXPECT_EQ(mapping.cameraPosition, (Vec2{-4, 2}));
  EXPECT_FLOAT_EQ(mapping.orthographicSize, 4);
  const Vec2 screen = mapping.WorldToScreen({-3, 2});
  const Vec3 cameraScreen = camera->WorldToScreenPoint({-3, 2, 0});
  EXPECT_FLOAT_EQ(screen.x, cameraScreen.x) << "input and camera agree";
  EXPECT_FLOAT_EQ(screen.y, cameraScreen.y);

  camera->gameObject()->SetActive(false);
  EXPECT_EQ(ScreenMapping::ForWorld(test.world()).cameraPosition, (Vec2{1, 1}));
}

TEST_F(CameraTest, ACameraOfAnotherWorldIsNotThisWorldsMain) {
  Camera* mine = MakeCamera("mine", "MainCamera");
  {
    // The inner scope destroys the second world before the last check, so its end must not disturb
    // the first world's main camera.
    TestWorld other(SpriteWorldOptions());
    other.SetScene(std::make_unique<Scene>("other"));
    GameObject* go = other.world().activeScene().CreateGameObject("theirs");
    go->tag = "MainCamera";
    Camera* theirs = go->AddComponent<Camera>();
    EXPECT_EQ(Camera::MainIn(other.world()), theirs);
    EXPECT_EQ(Camera::MainIn(test.world()), mine);
  }
  EXPECT_EQ(Camera::MainIn(test.world()), mine);
}

}  // namespace
