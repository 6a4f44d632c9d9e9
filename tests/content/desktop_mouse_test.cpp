// The shipped playground played with a desktop mouse: SDL's mouse events, built as SDL sends them,
// go through the event pump set up as the windowed game sets it up (the left button as a finger).
// A press on a thing picks it up and carries it along, the camera stays put meanwhile, a press on
// empty wall pans it, the pop-up button clicks once, and a recording of it all replays the same.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/enable_disable_items.h"
#include "core/interactable.h"
#include "core/item_mover.h"
#include "game_scene_test.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/input/input.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/script/input_recorder.h"
#include "platform/script/script_runner.h"
#include "platform/ui/rect_transform.h"
#include "platform/window/sdl_event_pump.h"
#include "support/game_run.h"

namespace {

class DesktopMouseTest : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    StartPump();
  }
  void StartPump() {
    pump = SdlEventPump{};
    const ScreenMapping screen = tw->screen();
    pump.SetOutputSize(screen.widthPixels, screen.heightPixels, screen.widthPixels, screen.heightPixels);
    pump.mouseActsAsFinger = true;
  }

  // SDL's window point (whole points, y down) of a world point, with the mapping of now.
  SDL_Point WindowPointOf(Vec2 world) {
    const ScreenMapping screen = tw->screen();
    const Vec2 pixels = screen.WorldToScreen(world);
    return {static_cast<int>(std::lround(pixels.x)), static_cast<int>(std::lround(screen.heightPixels - pixels.y))};
  }
  SDL_Point WindowPointOfUi(const std::string& path) {
    GameObject* go = tw->Find(path);
    EXPECT_NE(go, nullptr) << path;
    if (!go) return {0, 0};
    const Rect r = go->GetComponent<RectTransform>()->screenRect();
    return {static_cast<int>(std::lround(r.x + r.width / 2)),
            static_cast<int>(std::lround(tw->screen().heightPixels - (r.y + r.height / 2)))};
  }

  void Send(const SDL_Event& e) { pump.Handle(e, tw->input(), requests); }
  void Button(Uint32 type, SDL_Point at) {
    SDL_Event e{};
    e.type = type;
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = at.x;
    e.button.y = at.y;
    Send(e);
  }
  void Motion(SDL_Point from, SDL_Point to, bool held) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = 0;
    e.motion.state = held ? SDL_BUTTON_LMASK : 0;
    e.motion.x = to.x;
    e.motion.y = to.y;
    e.motion.xrel = to.x - from.x;
    e.motion.yrel = to.y - from.y;
    Send(e);
  }

  // Hover to `from`, press, one frame; `steps` frames each after a motion along the straight line
  // (`each` runs after every one of them); release, one frame.
  template <typename Each>
  void Drag(SDL_Point from, SDL_Point to, int steps, Each each) {
    Motion(m_at, from, false);
    Button(SDL_MOUSEBUTTONDOWN, from);
    tw->StepFrames(1);
    SDL_Point at = from;
    for (int i = 1; i <= steps; ++i) {
      const SDL_Point next{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps};
      Motion(at, next, true);
      at = next;
      tw->StepFrames(1);
      each(i);
    }
    Button(SDL_MOUSEBUTTONUP, to);
    m_at = to;
    tw->StepFrames(1);
  }
  void Drag(SDL_Point from, SDL_Point to, int steps) {
    Drag(from, to, steps, [](int) {});
  }
  void Click(SDL_Point at) {
    Motion(m_at, at, false);
    Button(SDL_MOUSEBUTTONDOWN, at);
    tw->StepFrames(1);
    Button(SDL_MOUSEBUTTONUP, at);
    m_at = at;
    tw->StepFrames(1);
  }

  float CameraX() { return tw->Find("Main Camera")->transform()->position().x; }

  SdlEventPump pump;
  WindowRequests requests;
  SDL_Point m_at{640, 360};  // where the mouse is
};

// The middle of a standing thing, above its pivot at its feet.
Vec2 Above(GameObject* go, float up) {
  const Vec3 p = go->transform()->position();
  return {p.x, p.y + up};
}

TEST_F(DesktopMouseTest, ACupUnderTheMouseIsCarriedAlongWhileTheCameraStaysAndIsDroppedWhereLetGo) {
  Open("playground", 3);
  GameObject* cup = tw->Find("Cup Coral");
  ASSERT_NE(cup, nullptr);
  const float floorY = tw->Find("Floor")->transform()->position().y;
  const float cameraX = CameraX();

  // To the right, the way a press on the wall would pan the camera to the left.
  const Vec2 from = Above(cup, 0.6f);
  const Vec2 to{3.0f, 1.5f};
  const Vec2 grip = Vec2(cup->transform()->position().x, cup->transform()->position().y) - from;
  const SDL_Point start = WindowPointOf(from), end = WindowPointOf(to);
  const int steps = 20;
  Drag(start, end, steps, [&](int i) {
    SCOPED_TRACE("step " + std::to_string(i));
    EXPECT_EQ(ItemMover::selectedItem.Get(), cup) << "picked up on the press and held all along";
    EXPECT_EQ(cup->GetComponent<SpriteRenderer>()->sortingLayerName, "Drag_Layer");
    // Where the mouse is now, in the world, with the grip kept from the press.
    const SDL_Point at{start.x + (end.x - start.x) * i / steps, start.y + (end.y - start.y) * i / steps};
    const Vec2 pointer =
        tw->screen().ScreenToWorld(Vec2(float(at.x), float(tw->screen().heightPixels - at.y)));
    EXPECT_NEAR(cup->transform()->position().x, pointer.x + grip.x, 0.02f);
    EXPECT_NEAR(cup->transform()->position().y, pointer.y + grip.y, 0.02f);
    EXPECT_EQ(CameraX(), cameraX) << "the camera must not pan under a carried thing";
  });
  tw->StepSeconds(0.8f);  // the 0.05 s release, then the fall

  EXPECT_EQ(ItemMover::selectedItem.Get(), nullptr);
  EXPECT_EQ(cup->transform()->parent(), nullptr);
  EXPECT_NEAR(cup->transform()->position().x, to.x + grip.x, 0.02f);
  EXPECT_NEAR(cup->transform()->position().y, floorY, 0.01f) << "let go in mid-air, it falls onto the floor";
  EXPECT_TRUE(cup->GetComponent<Interactable>()->isOnGround);
  EXPECT_EQ(CameraX(), cameraX);
  EXPECT_EQ(tw->audio().Count(AudioEvent::OneShot, "sounds/rooms/playground/pick.wav"), 1) << "one press, one pick";

  // Moving the mouse over the room with no button held picks nothing up and pans nothing.
  const Vec3 rest = cup->transform()->position();
  Motion(m_at, WindowPointOf(Above(cup, 0.6f)), false);
  tw->StepFrames(1);
  Motion(WindowPointOf(Above(cup, 0.6f)), WindowPointOf({-2, 1}), false);
  tw->StepFrames(2);
  EXPECT_EQ(ItemMover::selectedItem.Get(), nullptr);
  EXPECT_EQ(cup->transform()->position().x, rest.x);
  EXPECT_EQ(CameraX(), cameraX);
}

TEST_F(DesktopMouseTest, APressOnTheBareWallPansTheCamera) {
  Open("playground", 3);
  const float cameraX = CameraX();
  const Vec2 from{-2, 3};
  const SDL_Point start = WindowPointOf(from);
  const float pixelsPerUnit = tw->screen().PixelsPerUnit();
  // Two world units to the right: the view follows the wall, so the camera goes two to the left.
  Drag(start, SDL_Point{start.x + static_cast<int>(std::lround(2 * pixelsPerUnit)), start.y}, 10);
  EXPECT_NEAR(CameraX(), cameraX - 2, 0.01f);
  EXPECT_EQ(ItemMover::selectedItem.Get(), nullptr);
}

TEST_F(DesktopMouseTest, ThePopUpButtonClicksOnceAndBlocksTheRoomUntilItsCloseButton) {
  Open("playground", 3);
  GameObject* cup = tw->Find("Cup Coral");
  GameObject* panel = tw->Find("Canvas/Popup/Panel");
  auto* blocker = tw->Find("Hub")->GetComponent<EnableDisableItems>();
  ASSERT_NE(panel, nullptr);
  const Vec3 cupStart = cup->transform()->position();

  Click(WindowPointOfUi("Canvas/Pause Button"));
  EXPECT_TRUE(panel->activeInHierarchy());
  EXPECT_EQ(tw->audio().Count(AudioEvent::Play, "Click"), 1) << "one click, one press of the button";
  for (const Ref<GameObject>& item : blocker->dragObject)
    EXPECT_FALSE(item.Get()->GetComponent<Interactable>()->isAllowToDrag) << item.Get()->name;

  // Under the shade the cup stays.
  Drag(WindowPointOf(Above(cup, 0.6f)), WindowPointOf({1.5f, 1.0f}), 10);
  tw->StepSeconds(0.7f);
  EXPECT_EQ(cup->transform()->position().x, cupStart.x);
  EXPECT_EQ(cup->transform()->position().y, cupStart.y);
  EXPECT_EQ(tw->audio().Count(AudioEvent::Play, "Click"), 1);

  Click(WindowPointOfUi("Canvas/Popup/Panel/Close Button"));
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(tw->audio().Count(AudioEvent::Play, "Click"), 2);

  // And the mouse now carries the cup into the helper's hand.
  Drag(WindowPointOf(Above(cup, 0.6f)), WindowPointOf(Above(tw->Find("Helper Hand/Palm"), 0.6f)), 12);
  tw->StepSeconds(0.6f);
  EXPECT_EQ(cup->transform()->parent(), tw->Find("Helper Hand/Palm")->transform());
}

TEST_F(DesktopMouseTest, ARecordingOfTheMouseReplaysTheSameDrag) {
  Open("playground", 1);
  InputRecorder recorder(tw->world());
  recorder.Begin();
  tw->StepFrames(2);
  GameObject* cup = tw->Find("Cup Coral");
  Drag(WindowPointOf(Above(cup, 0.6f)), WindowPointOf(Above(tw->Find("Helper Hand/Palm"), 0.6f)), 12);
  Motion(m_at, WindowPointOf({-2, 2}), false);
  tw->StepSeconds(0.6f);
  recorder.End();
  ASSERT_EQ(cup->transform()->parent(), tw->Find("Helper Hand/Palm")->transform()) << recorder.text();
  const Vec3 placed = cup->transform()->position();
  const Vec2 pointer = tw->input().mousePosition();
  const std::string text = recorder.text();
  EXPECT_NE(text.find("finger-down"), std::string::npos) << text;
  EXPECT_NE(text.find("mouse-move"), std::string::npos) << "hovering is recorded as the mouse\n" << text;

  // A fresh run of the game replays it.
  tw.reset();
  StartNewRun();
  TestWorldOptions o;
  o.registerComponents = &RegisterGameComponents;
  tw = std::make_unique<TestWorld>(o);
  ScriptRunner runner(*tw);
  const ScriptResult r = runner.RunText(text, "recorded.txt");
  ASSERT_TRUE(r.passed) << r.failure << "\n" << text;
  GameObject* replayed = tw->Find("Cup Coral");
  ASSERT_NE(replayed, nullptr);
  EXPECT_EQ(replayed->transform()->parent(), tw->Find("Helper Hand/Palm")->transform());
  EXPECT_EQ(replayed->transform()->position().x, placed.x);
  EXPECT_EQ(replayed->transform()->position().y, placed.y);
  EXPECT_EQ(tw->input().mousePosition(), pointer) << "the hover after the drag replays too";
}

}  // namespace
