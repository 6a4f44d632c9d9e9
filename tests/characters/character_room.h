#pragma once
// What the character and character bar tests share: the fixture room
// (tests/data/characters/character_room/room.json) in a world with every game type, opened at the
// start of a new run of the program, its bar closed as every room starts, and the player's finger
// on it.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_registry.h"
#include "characters/character_bar_controller.h"
#include "characters/character_manager.h"
#include "core/camera_controller.h"
#include "core/placing_object_data.h"
#include "platform/animation/animator.h"
#include "platform/device/headless_device_services.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/test_world.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "support/game_run.h"

namespace character_room {

inline TestWorldOptions Options() {
  TestWorldOptions o;
  o.registerComponents = &RegisterGameComponents;
  o.assetsDir = PLAYHOUSE_TEST_DATA "/characters/character_room";
  return o;
}

inline constexpr float kNear = 0.03f;  // world units: the finger lands on whole pixels

inline std::string PathOf(const Transform* t) {
  if (!t) return "";
  const std::string up = PathOf(t->parent());
  return up.empty() ? t->gameObject()->name : up + "/" + t->gameObject()->name;
}

// The name of the object `t` is a child of ("" for top-level).
inline std::string ParentName(const Transform* t) { return t->parent() ? t->parent()->gameObject()->name : ""; }

inline int CountLines(const LogCapture& log, const std::string& text) {
  return static_cast<int>(
      std::count_if(log.Lines().begin(), log.Lines().end(), [&](const LogLine& l) { return l.text == text; }));
}

// Every placed event of an area, as the point's name.
struct PlacedLog {
  void Listen(PlacingObjectData* area) { area->OnObjectPlaced.Add(this, &PlacedLog::Placed); }
  void Placed(Transform* point) { events.push_back(point->gameObject()->name); }
  std::vector<std::string> events;
};

class Room {
 public:
  // `screenHeight` in pixels (the width stays 1280); `edit` may change the scene's text first;
  // `settle`: wait until the bar has closed, as every room starts.
  explicit Room(int screenHeight = 720, const std::function<void(std::string&)>& edit = nullptr, bool settle = true) {
    StartNewRun();
    tw.device().SetScreenSize(1280, screenHeight);
    if (edit) {
      std::string text = ReadRoom();
      edit(text);
      loaded = tw.LoadSceneJson(text, "room");
    } else {
      loaded = tw.LoadScene("room.json");
    }
    EXPECT_TRUE(loaded) << tw.loadErrors();
    if (!loaded) return;
    for (const char* name : {"Kid", "Ann"})
      characters[name] = tw.Find(std::string("Main Camera/CharacterBar/") + (name[0] == 'K' ? "P0/" : "P1/") + name);
    for (const char* name : {"Bob", "Dan"}) characters[name] = tw.Find(name);
    cup = tw.Find("Cup");
    glasses = tw.Find("Glasses");
    tw.StepFrames(2);
    if (settle) tw.StepSeconds(1);
  }

  static std::string ReadRoom() {
    std::ifstream file(PLAYHOUSE_TEST_DATA "/characters/character_room/room.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  CharacterBarController* Bar() { return CharacterBarController::instance; }
  // A character wherever it stands now, or any other object by its path.
  GameObject* Object(const std::string& name) {
    auto it = characters.find(name);
    return it != characters.end() ? it->second : tw.Find(name);
  }
  CharacterManager* Character(const std::string& name) { return Object(name)->GetComponent<CharacterManager>(); }
  Transform* Point(int i) { return tw.Find("Main Camera/CharacterBar/P" + std::to_string(i))->transform(); }
  Vec3 At(const std::string& name) { return Object(name)->transform()->position(); }
  SpriteRenderer* RootSprite(const std::string& name) { return Object(name)->GetComponent<SpriteRenderer>(); }
  Animator* AnimatorOf(const std::string& name) { return Object(name)->GetComponent<Animator>(); }
  Transform* Child(const std::string& name, int index) { return Object(name)->transform()->GetChild(index); }
  Button* PanelButton() { return tw.Find("Canvas/PanelButton")->GetComponent<Button>(); }
  Transform* Camera() { return tw.Find("Main Camera")->transform(); }

  // The player presses the panel button (wherever it stands now).
  void PressPanelButton() {
    const Vec2 c = tw.Find("Canvas/PanelButton")->GetComponent<RectTransform>()->screenRect().center();
    tw.Tap(ScreenPoint{c.x, c.y});
  }
  void OpenBar() {
    PressPanelButton();
    tw.StepSeconds(1);
  }
  // Takes `name` where it stands and lets go at `to`; returns once the drop is resolved (0.05 s).
  void DropAt(const std::string& name, Vec2 to) {
    const Vec3 from = At(name);
    tw.Drag(WorldPoint{from.x, from.y}, WorldPoint{to.x, to.y}, 0.3f);
    tw.StepSeconds(0.1f);
  }

  TestWorld tw{Options()};
  bool loaded = false;
  std::map<std::string, GameObject*> characters;
  GameObject* cup = nullptr;
  GameObject* glasses = nullptr;
};

}  // namespace character_room
