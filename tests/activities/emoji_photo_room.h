#pragma once
// What the emoji and photo props' tests share: the fixture room
// (tests/data/activities/emoji_photo/room.json) in a world with every game type, opened at the start
// of a new run of the program, and the player's finger on it.

#include <gtest/gtest.h>

#include <string>

#include "app/game_registry.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/testing/test_world.h"
#include "platform/ui/rect_transform.h"
#include "support/game_run.h"

namespace emoji_photo {

inline TestWorldOptions Options() {
  TestWorldOptions o;
  o.registerComponents = &RegisterGameComponents;
  o.assetsDir = PLAYHOUSE_TEST_DATA "/activities/emoji_photo";
  return o;
}

class Room {
 public:
  Room() {
    StartNewRun();
    loaded = tw.LoadScene("room.json");
    EXPECT_TRUE(loaded) << tw.loadErrors();
    if (loaded) tw.StepFrames(2);
  }
  ~Room() { StartNewRun(); }

  GameObject* Find(const std::string& path) {
    GameObject* o = tw.Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  Vec2 At(const std::string& path) {
    const Vec3 p = Find(path)->transform()->position();
    return {p.x, p.y};
  }
  // The finger on the object at `path` (where it stands), held for `frames` frames, then lifted.
  void Tap(const std::string& path, int frames = 1) {
    const Vec2 p = At(path);
    tw.FingerDown(WorldPoint{p.x, p.y});
    tw.StepFrames(frames);
    tw.FingerUp();
    tw.StepFrames(1);
  }
  // The finger on the UI element at `path`, as a click.
  void Press(const std::string& path) {
    const Rect r = Find(path)->GetComponent<RectTransform>()->screenRect();
    tw.Tap(ScreenPoint{r.x + r.width / 2, r.y + r.height / 2});
  }
  bool ColliderOn(const std::string& path) { return Find(path)->GetComponent<Collider2D>()->enabled(); }
  float Scale(const std::string& path) { return Find(path)->transform()->localScale.x; }
  bool Active(const std::string& path) { return Find(path)->activeSelf(); }

  TestWorld tw{Options()};
  bool loaded = false;
};

}  // namespace emoji_photo
