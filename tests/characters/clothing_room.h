#pragma once
// What the clothing tests share: the fixture room (tests/data/characters/clothing_room.json) in a
// world with every game type, opened at the start of a new run of the program, and the player's
// finger on it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/game_registry.h"
#include "characters/character_manager.h"
#include "characters/cloth_attacher_objects.h"
#include "characters/male_clothes_changing_script.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/test_world.h"
#include "support/game_run.h"

namespace clothing_test {

inline TestWorldOptions Options() {
  TestWorldOptions o;
  o.registerComponents = &RegisterGameComponents;
  o.assetsDir = PLAYHOUSE_TEST_DATA "/characters/clothing_assets";
  return o;
}

inline constexpr const char* kRoom = PLAYHOUSE_TEST_DATA "/characters/clothing_room.json";
inline constexpr float kNear = 0.03f;  // world units: the finger lands on whole pixels

inline std::string PathOf(const Transform* t) {
  if (!t) return "";
  const std::string up = PathOf(t->parent());
  return up.empty() ? t->gameObject()->name : up + "/" + t->gameObject()->name;
}

inline int CountLines(const LogCapture& log, const std::string& text) {
  return static_cast<int>(
      std::count_if(log.Lines().begin(), log.Lines().end(), [&](const LogLine& l) { return l.text == text; }));
}

// A new run of the program (the wardrobe's class-level lists empty), then the room.
struct NewRun {
  NewRun() { StartNewRun(); }
};

class Room {
 public:
  Room() {
    loaded = tw.LoadScene(kRoom);
    EXPECT_TRUE(loaded) << tw.loadErrors();
    if (loaded) tw.StepFrames(2);
  }

  GameObject* Find(const std::string& path) { return tw.Find(path); }
  ClothAttacherObjects* Cloth(const std::string& path) { return Find(path)->GetComponent<ClothAttacherObjects>(); }
  CharacterManager* Character(const std::string& name) { return Find(name)->GetComponent<CharacterManager>(); }
  MaleClothesChangingScript* Wardrobe() { return Find("Wardrobe")->GetComponent<MaleClothesChangingScript>(); }
  Vec3 At(const std::string& path) { return Find(path)->transform()->position(); }

  // The rack's shirts shown now, by number.
  std::vector<int> ShownShirts() {
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
      GameObject* shirt = Find("Rack/Row/Shirt" + std::to_string(i));
      if (shirt && shirt->activeSelf() && shirt->transform()->parent() == Find("Rack/Row")->transform())
        shown.push_back(i);
    }
    return shown;
  }

  // The finger takes the object at `path` where it is and lets go at `to`; returns once the item
  // mover has resolved the drop (0.05 s after the finger lifted).
  void DragTo(const std::string& path, Vec2 to) {
    const Vec3 from = At(path);
    tw.Drag(WorldPoint{from.x, from.y}, WorldPoint{to.x, to.y}, 0.3f);
    tw.StepSeconds(0.1f);
  }

  // A tap on the wardrobe's knob (away from everything else).
  void TapWardrobe() {
    const Vec3 at = At("Wardrobe");
    tw.Tap(WorldPoint{at.x, at.y});
    tw.StepFrames(1);
  }

  NewRun run;
  TestWorld tw{Options()};
  bool loaded = false;
};

}  // namespace clothing_test
