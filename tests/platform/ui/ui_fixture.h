#pragma once
// A small world with the UI installed for the UI tests: a 480 × 270 screen (the device's and the
// offscreen canvas's), project settings with a 480 × 270 design resolution so one canvas unit is
// one pixel unless a test changes the screen, the world renderer with the UI pass, and helpers that
// build canvases and elements in code and feed the finger.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/component_registry.h"
#include "platform/device/headless_device_services.h"
#include "platform/input/input.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/object/transform.h"
#include "platform/render/offscreen_canvas.h"
#include "platform/render/world_renderer.h"
#include "platform/scene/project_settings.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_registry.h"
#include "platform/ui/ui_render_pass.h"
#include "platform/world/world.h"

namespace ui_test {

constexpr int kWidth = 480;
constexpr int kHeight = 270;
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

inline ProjectSettings TestSettings(int designWidth = kWidth, int designHeight = kHeight) {
  const std::string json = R"({
    "applicationIdentifier": "test.ui", "storeLinkForm": "https://x/{id}",
    "designResolution": [)" + std::to_string(designWidth) + ", " + std::to_string(designHeight) + R"(],
    "scenes": [], "sortingLayers": ["Default", "Default_Layer", "Character_Layer", "Drag_Layer"],
    "physicsLayers": ["Default"], "tags": ["Untagged"] })";
  std::vector<std::string> errors;
  auto settings = ProjectSettings::Parse(json, "test", errors);
  EXPECT_TRUE(settings) << (errors.empty() ? "" : errors[0]);
  return settings ? *settings : ProjectSettings{};
}

class UiWorld {
 public:
  explicit UiWorld(int width = kWidth, int height = kHeight) : canvas(width, height), renderer(canvas) {
    RegisterUiComponents(world.registry());
    world.scenes().SetSettings(TestSettings());
    SetScreen(width, height);
    renderer.AddPass(&pass);
    world.SetRenderer(&renderer);
  }
  ~UiWorld() { world.SetRenderer(nullptr); }

  // The device's screen and the drawing target together.
  void SetScreen(int width, int height) {
    dynamic_cast<HeadlessDeviceServices&>(world.device()).SetScreenSize(width, height);
    canvas.Resize(width, height);
  }

  Scene& scene() { return world.activeScene(); }

  GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    GameObject* go = scene().CreateGameObject(name);
    go->AddComponent<RectTransform>();
    go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return go;
  }
  EventSystem* MakeEventSystem() {
    return scene().CreateGameObject("EventSystem")->AddComponent<EventSystem>();
  }
  // An element anchored at one point of its parent (anchorMin = anchorMax = anchor).
  GameObject* MakeElement(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
                          Vec2 pivot = {0.5f, 0.5f}) {
    GameObject* go = scene().CreateGameObject(name, parent->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    rt->pivot = pivot;
    return go;
  }
  // An element covering its parent.
  GameObject* MakeStretched(const std::string& name, GameObject* parent) {
    GameObject* go = scene().CreateGameObject(name, parent->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    return go;
  }
  Image* AddImage(GameObject* go, Color color) {
    auto* image = go->AddComponent<Image>();
    image->color = color;
    return image;
  }

  void Frame() { world.Frame(1.0f / 60); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Screen pixels, origin bottom-left.
  void Down(Vec2 at, int finger = 0) { world.input().FingerDown(finger, at); Frame(); }
  void MoveTo(Vec2 at, int finger = 0) { world.input().FingerMove(finger, at); Frame(); }
  void Up(Vec2 at, int finger = 0) { world.input().FingerUp(finger, at); Frame(); }
  void Tap(Vec2 at) { Down(at); Up(at); }
  // Moves in `steps` frames from `from` to `to`, holding the finger down throughout.
  void DragPath(Vec2 from, Vec2 to, int steps) {
    for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
  }

  // The pixel at a screen point (origin bottom-left), as the last frame drew it.
  Rgba8 PixelAt(int x, int y) const { return canvas.ReadPixel(x, canvas.height() - 1 - y); }

  World world;
  OffscreenCanvas canvas;
  WorldRenderer renderer;
  UiRenderPass pass;
};

inline bool Near(Rgba8 p, Color c, int tolerance = 8) {
  auto close = [tolerance](uint8_t a, float b) { return std::abs(int(a) - int(b * 255 + 0.5f)) <= tolerance; };
  return close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
}

}  // namespace ui_test
