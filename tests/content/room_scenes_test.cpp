// The shipped room selection and the five rooms, played headless through the finger: each room
// opens cleanly, pans within its background, goes back to the selection through the loading screen
// and opens and closes its settings panel; the selection demonstrates its list on the first visit
// only and opens a room from a card.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/camera_controller.h"
#include "core/item_mover.h"
#include "core/pref_keys.h"
#include "game_scene_test.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/raycast_hit_2d.h"
#include "platform/prefs/preferences.h"
#include "platform/render/bounds_2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/project_settings.h"
#include "platform/scene/scene_manager.h"
#include "platform/testing/test_world.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/world/world.h"
#include "shell/game_manager.h"
#include "shell/loading_scene.h"
#include "shell/rate_us_script.h"
#include "shell/setting_script.h"
#include "support/game_run.h"

namespace {

constexpr const char* kCards[] = {"card_kitchen", "card_bedroom", "card_lounge", "card_rooftop", "card_yard"};
constexpr const char* kContent = "Canvas/Room List/Viewport/Content/";
constexpr const char* kSettingsButton = "Canvas/Settings/Settings Button";
constexpr const char* kSettingsPanel = "Canvas/Settings/Panel";

class RoomScenesTest : public GameSceneTest {
 protected:
  void Open(const std::string& scene) { GameSceneTest::Open(scene, 2); }
  // Steps frames until the open scene is `name`, for at most `seconds` of real time.
  bool ReachScene(const std::string& name, float seconds) {
    for (float t = 0; t < seconds; t += tw->frameSeconds()) {
      if (SceneName() == name) return true;
      tw->StepFrames(1);
    }
    return SceneName() == name;
  }
  float CameraX() { return Camera::main()->transform()->position().x; }
};

// ---- The rooms ------------------------------------------------------------------------------

struct Room {
  const char* scene;
  const char* background;  // the sprite the camera and the drags measure
  float width;             // the background's, in world units; every room is 10 high
};

void PrintTo(const Room& room, std::ostream* os) { *os << room.scene; }

class RoomTest : public RoomScenesTest, public ::testing::WithParamInterface<Room> {};

TEST_P(RoomTest, OpensCleanlyAndThePanStaysWithinTheBackground) {
  if (std::string(GetParam().scene) == "5-Rooftop") GTEST_SKIP() << "30 x 14, panned both ways: rooftop_test.cpp";
  Open(GetParam().scene);
  tw->StepSeconds(1.5f);  // the fade-in
  for (const LogLine& line : tw->log().Lines()) EXPECT_EQ(line.level, LogLevel::Info) << line.text;

  auto* background = tw->Find("Background")->GetComponent<SpriteRenderer>();
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->sprite.path(), GetParam().background);
  const Bounds2D bounds = background->bounds();
  EXPECT_NEAR(bounds.size().x, GetParam().width, 0.01f);
  EXPECT_NEAR(bounds.size().y, 10, 0.01f);
  ASSERT_NEAR(CameraX(), 0, 0.001f);

  // The view is 10 × aspect wide; the camera may go as far as keeps it inside the background.
  const ScreenMapping screen = tw->screen();
  const float halfView = screen.orthographicSize * screen.widthPixels / screen.heightPixels;
  const float reach = bounds.max.x - halfView;
  const float w = static_cast<float>(screen.widthPixels);
  const float h = static_cast<float>(screen.heightPixels);

  // A long swipe to the left over the empty wall moves the view right, up to the edge.
  tw->Drag(ScreenPoint{0.9f * w, 0.5f * h}, ScreenPoint{0.1f * w, 0.5f * h}, 0.5f);
  tw->StepFrames(2);
  EXPECT_NEAR(CameraX(), reach, 0.01f);
  tw->Drag(ScreenPoint{0.1f * w, 0.5f * h}, ScreenPoint{0.9f * w, 0.5f * h}, 0.5f);
  tw->Drag(ScreenPoint{0.1f * w, 0.5f * h}, ScreenPoint{0.9f * w, 0.5f * h}, 0.5f);
  tw->StepFrames(2);
  EXPECT_NEAR(CameraX(), -reach, 0.01f);
  // A short one moves it by as much as the finger went, in world units.
  tw->Drag(ScreenPoint{0.6f * w, 0.5f * h}, ScreenPoint{0.4f * w, 0.5f * h}, 0.3f);
  tw->StepFrames(2);
  EXPECT_NEAR(CameraX(), -reach + 0.2f * w / screen.PixelsPerUnit(), 0.05f);

  // The floor line runs the whole width, so a thing let go anywhere over the wall has ground to
  // fall to, and it stands clear of the bottom edge where small hands rest.
  std::vector<RaycastHit2D> hits;
  for (float x : {bounds.min.x + 0.5f, 0.0f, bounds.max.x - 0.5f}) {
    Physics2D::RaycastAll(Vec2{x, 4}, Vec2{0, -1}, hits);
    const RaycastHit2D* ground = nullptr;
    for (const RaycastHit2D& hit : hits)
      if (hit.collider->CompareTag("Ground")) ground = &hit;
    ASSERT_NE(ground, nullptr) << "no ground below x " << x;
    EXPECT_GE(ground->transform()->position().y, bounds.min.y + 0.5f);
    EXPECT_LT(ground->transform()->position().y, -2.5f);
  }
}

TEST_P(RoomTest, TheExitButtonLeadsThroughTheLoadingScreenBackToTheSelection) {
  Open(GetParam().scene);
  tw->StepSeconds(1.5f);
  Press("Canvas/Exit Button");
  tw->StepFrames(1);
  EXPECT_EQ(tw->audio().Count(AudioEvent::Play, "sounds/shell/click.wav"), 1);
  // The room stops answering while it fades out.
  EXPECT_FALSE(tw->Find("Canvas/Exit Button")->GetComponent<Button>()->interactable);
  EXPECT_EQ(SceneName(), GetParam().scene) << "0.8 s, then the fade, before the scene changes";

  ASSERT_TRUE(ReachScene("LoadingScene", 3)) << SceneName();
  EXPECT_EQ(LoadingScene::SceneNumber, 1);
  EXPECT_TRUE(ReachScene("1-Selection", 6)) << SceneName();
}

TEST_P(RoomTest, TheSettingsButtonPausesTheRoomUntilThePanelCloses) {
  Open(GetParam().scene);
  tw->StepSeconds(1.5f);
  ASSERT_FALSE(Shown(kSettingsPanel)) << "the panel hides itself when the room starts";

  Press(kSettingsButton);
  tw->StepFrames(1);
  ASSERT_TRUE(Shown(kSettingsPanel));
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_TRUE(GameManager::gamePaused);
  EXPECT_FALSE(tw->Find("Canvas/Exit Button")->GetComponent<Button>()->interactable);
  EXPECT_FALSE(tw->Find("Main Camera")->GetComponent<CameraController>()->enabled());

  // While it is up, a swipe does not move the room.
  const ScreenMapping screen = tw->screen();
  const float w = static_cast<float>(screen.widthPixels);
  const float h = static_cast<float>(screen.heightPixels);
  tw->Drag(ScreenPoint{0.9f * w, 0.3f * h}, ScreenPoint{0.1f * w, 0.3f * h}, 0.3f);
  EXPECT_NEAR(CameraX(), 0, 0.001f);

  Press(std::string(kSettingsPanel) + "/Card/Close Button");
  tw->StepFrames(1);
  EXPECT_FALSE(Shown(kSettingsPanel));
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(GameManager::gamePaused);
  EXPECT_TRUE(tw->Find("Canvas/Exit Button")->GetComponent<Button>()->interactable);
  EXPECT_TRUE(tw->Find(kSettingsButton)->GetComponent<Button>()->interactable);
  EXPECT_TRUE(tw->Find("Main Camera")->GetComponent<CameraController>()->enabled());
}

// A room file holds only what is its own: what every room shares comes from the one template, so
// a change there reaches all five and no room drifts from the others.
TEST_P(RoomTest, IsBuiltOnTheRoomTemplateAndRepeatsNothingOfIt) {
  const auto read = [](const std::string& file) {
    std::ifstream in(std::string(PLAYHOUSE_SOURCE_ASSETS) + "/" + file);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false, true);
  };
  const std::string kTemplate = "scenes/templates/rooms/room_base.json";
  Open(GetParam().scene);  // the catalogue is read with the first scene
  std::string file;
  for (const SceneEntry& entry : tw->world().scenes().settings().scenes())
    if (entry.name == GetParam().scene) file = entry.file;
  ASSERT_FALSE(file.empty());
  const nlohmann::json room = read(file);
  const nlohmann::json shared = read(kTemplate);
  ASSERT_FALSE(room.is_discarded()) << file;
  ASSERT_FALSE(shared.is_discarded()) << kTemplate;

  int includes = 0;
  std::set<std::string> own;
  for (const nlohmann::json& object : room["objects"]) {
    if (object.value("include", "") == kTemplate) ++includes;
    if (object.contains("name")) own.insert(object["name"].get<std::string>());
  }
  EXPECT_EQ(includes, 1) << file << " includes the room template once";
  for (const nlohmann::json& object : shared["objects"]) {
    const std::string name = object.value("name", "");
    EXPECT_EQ(own.count(name), 0u) << file << " has its own \"" << name << "\", which the template brings";
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomTest,
                         ::testing::Values(Room{"2-Kitchen", "sprites/rooms/kitchen/background.svg", 36},
                                           Room{"3-Bedroom", "sprites/rooms/bedroom/background.svg", 36},
                                           Room{"4-Lounge", "sprites/rooms/lounge/background.svg", 26},
                                           Room{"5-Rooftop", "sprites/rooms/rooftop/background.svg", 26},
                                           Room{"6-yard", "sprites/rooms/yard/background.svg", 26}),
                         [](const ::testing::TestParamInfo<Room>& info) {
                           std::string name = info.param.scene;
                           return name.substr(name.find('-') + 1);
                         });

// The fourth room opened in a run offers the rating pop-up, dims the room and pauses it; "later"
// gives the room back.
TEST_F(RoomScenesTest, TheFourthRoomOfARunOffersTheRatingPopUp) {
  for (const char* room : {"2-Kitchen", "3-Bedroom", "4-Lounge"}) {
    Open(room);
    tw->StepSeconds(2);
    EXPECT_FALSE(Shown("Rating Pop Up/Panel")) << room;
  }
  Open("5-Rooftop");
  tw->StepSeconds(2.5f);  // 1.55 s, then the 0.5 s dimming
  ASSERT_TRUE(Shown("Rating Pop Up/Panel"));
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_FALSE(tw->Find("Canvas/Exit Button")->GetComponent<Button>()->interactable);

  Press("Rating Pop Up/Panel/Later Button");
  tw->StepSeconds(0.6f);
  EXPECT_FALSE(Shown("Rating Pop Up/Panel"));
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(tw->Find("Canvas/Exit Button")->GetComponent<Button>()->interactable);
  EXPECT_EQ(RateUsScript::iterationCounter, 3);
  EXPECT_EQ(tw->prefs().GetInt(pref_keys::IsWeRated), 0);
}

// The settings gear tapped in the very frame the due rating pop-up would begin to dim the room
// (1.55 s of game time in): whichever comes first, the room never stays stopped under a panel
// that takes no touch.
TEST_F(RoomScenesTest, TheSettingsTappedAsTheRatingPopUpComesNeverFreezeTheRoom) {
  for (int frames = 90; frames <= 95; ++frames) {
    SCOPED_TRACE("gear tapped after " + std::to_string(frames) + " frames");
    TearDown();
    SetUp();
    RateUsScript::iterationCounter = 0;  // this start offers it
    GameSceneTest::Open("2-Kitchen", frames - 1);
    Press(kSettingsButton);
    tw->StepSeconds(1);
    if (Shown(kSettingsPanel)) {
      Press("Canvas/Settings/Panel/Card/Close Button");
      tw->StepSeconds(1);
    }
    if (Shown("Rating Pop Up/Panel")) {
      Press("Rating Pop Up/Panel/Later Button");
      tw->StepSeconds(1);
    }
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(GameManager::gamePaused);
    EXPECT_FALSE(Shown(kSettingsPanel));
    EXPECT_TRUE(tw->Find("Canvas/Exit Button")->GetComponent<Button>()->interactable);
  }
}

// ---- The selection ---------------------------------------------------------------------------

TEST_F(RoomScenesTest, TheFirstVisitGlidesTheListThenACardOpensItsRoom) {
  Open("1-Selection");
  for (const LogLine& line : tw->log().Lines()) EXPECT_EQ(line.level, LogLevel::Info) << line.text;
  auto* bar = tw->Find("Canvas/Room List/Scrollbar")->GetComponent<Scrollbar>();
  auto* list = tw->Find("Canvas/Room List")->GetComponent<ScrollRect>();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(list, nullptr);
  for (const char* card : kCards)
    EXPECT_FALSE(tw->Find(std::string(kContent) + card)->GetComponent<Button>()->interactable) << card;

  // Half way through, the list has moved with its bar.
  tw->StepSeconds(0.8f);
  EXPECT_GT(bar->value, 0.2f);
  EXPECT_LT(bar->value, 1.0f);
  EXPECT_NEAR(list->horizontalNormalizedPosition(), bar->value, 0.02f);
  // Pressing a card before the list comes back does nothing.
  Press(std::string(kContent) + "card_kitchen");
  tw->StepFrames(1);
  EXPECT_EQ(tw->audio().Count(AudioEvent::OneShot, "sounds/shell/room_chosen.wav"), 0);

  tw->StepSeconds(1.5f);
  EXPECT_NEAR(bar->value, 0, 0.001f);
  EXPECT_NEAR(list->horizontalNormalizedPosition(), 0, 0.02f);
  EXPECT_EQ(tw->prefs().GetInt(pref_keys::Scroll), 1);
  for (const char* card : kCards)
    EXPECT_TRUE(tw->Find(std::string(kContent) + card)->GetComponent<Button>()->interactable) << card;

  Press(std::string(kContent) + "card_bedroom");
  tw->StepFrames(1);
  EXPECT_EQ(tw->audio().Count(AudioEvent::OneShot, "sounds/shell/room_chosen.wav"), 1);
  EXPECT_FALSE(Shown(kSettingsButton));
  ASSERT_TRUE(ReachScene("LoadingScene", 3)) << SceneName();
  EXPECT_EQ(LoadingScene::SceneNumber, 3);
  EXPECT_TRUE(ReachScene("3-Bedroom", 6)) << SceneName();
}

TEST_F(RoomScenesTest, ALaterVisitIsPressableAtOnceAndSwipingScrollsWithoutChoosing) {
  tw->prefs().SetInt(pref_keys::Scroll, 1);
  Open("1-Selection");
  auto* list = tw->Find("Canvas/Room List")->GetComponent<ScrollRect>();
  for (const char* card : kCards)
    EXPECT_TRUE(tw->Find(std::string(kContent) + card)->GetComponent<Button>()->interactable) << card;
  tw->StepSeconds(0.5f);
  EXPECT_NEAR(list->horizontalNormalizedPosition(), 0, 0.001f) << "no demonstration on a later visit";

  // A swipe that starts on a card scrolls the list to its end and chooses nothing.
  GameObject* card = tw->Find(std::string(kContent) + "card_lounge");
  const Rect r = card->GetComponent<RectTransform>()->screenRect();
  const float y = r.y + r.height / 2;
  tw->Drag(ScreenPoint{r.x + r.width / 2, y}, ScreenPoint{r.x + r.width / 2 - 900, y}, 0.4f);
  tw->StepSeconds(1);
  EXPECT_NEAR(list->horizontalNormalizedPosition(), 1, 0.02f);
  EXPECT_EQ(tw->audio().Count(AudioEvent::OneShot, "sounds/shell/room_chosen.wav"), 0);

  // The yard's card, last in the list, is now in sight and opens the yard.
  Press(std::string(kContent) + "card_yard");
  tw->StepFrames(1);
  EXPECT_EQ(tw->audio().Count(AudioEvent::OneShot, "sounds/shell/room_chosen.wav"), 1);
  ASSERT_TRUE(ReachScene("LoadingScene", 3)) << SceneName();
  EXPECT_TRUE(ReachScene("6-yard", 6)) << SceneName();
}

}  // namespace
