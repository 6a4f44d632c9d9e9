#include "characters/eye_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "feeding_fixture.h"
#include "platform/random/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/scheduler.h"
#include "platform/ui/image.h"
#include "platform/world/world.h"

namespace {

constexpr float kFrame = 1.0f / 60;  // the test world's frame
constexpr float kShut = 0.25f;

class Eyes : public feeding_test::Room {
 public:
  // Wakes the eye at `path` (the scene keeps both asleep, so only this one draws from the
  // generator) and steps frame by frame for `seconds`, noting how long each open and shut spell lasts.
  void Watch(const std::string& path, const std::function<bool(GameObject&)>& lidShown, float seconds) {
    Open("face_room");
    GameObject* eye = Find(path);
    ASSERT_NE(eye, nullptr);
    eye->SetActive(true);
    tw->StepFrames(1);
    ASSERT_FALSE(lidShown(*eye));  // open from the first frame
    bool shown = false;
    double since = tw->world().time().time;
    for (int frames = static_cast<int>(seconds / kFrame); frames > 0; --frames) {
      tw->StepFrames(1);
      if (lidShown(*eye) == shown) continue;
      const double now = tw->world().time().time;
      (shown ? shut : open).push_back(static_cast<float>(now - since));
      shown = !shown;
      since = now;
    }
  }

  std::vector<float> open;  // seconds of each complete open spell
  std::vector<float> shut;  // likewise shut
};

TEST_F(Eyes, AnEyeStaysOpenTwoToFourSecondsDrawnFromTheWorldsGeneratorAndShutsForAQuarter) {
  struct Case {
    const char* what;
    const char* path;
    std::function<bool(GameObject&)> lidShown;
  };
  const std::vector<Case> cases = {
      {"a sprite eyelid", "EyeSprite", [](GameObject& eye) { return eye.GetComponent<SpriteRenderer>()->enabled(); }},
      {"a UI image eyelid", "Canvas/EyeImage", [](GameObject& eye) { return eye.GetComponent<Image>()->enabled(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    open.clear();
    shut.clear();
    Watch(c.path, c.lidShown, 25);

    ASSERT_GE(open.size(), 5u);
    ASSERT_GE(shut.size(), open.size() - 1);
    // Each spell ends at the first frame at or after its due time.
    for (float s : shut) {
      EXPECT_GE(s, kShut - 1e-4f);
      EXPECT_LE(s, kShut + kFrame + 1e-4f);
    }
    // The open times are the generator's draws from [2, 4], in order: the world's one generator,
    // seeded as the world was.
    Random::InitState(feeding_test::Options().seed);
    for (float s : open) {
      const float drawn = Random::Range(2.0f, 4.0f);
      EXPECT_GE(s, 2 - 1e-4f);
      EXPECT_LE(s, 4 + kFrame + 1e-4f);
      EXPECT_GE(s, drawn - 1e-4f);
      EXPECT_LE(s, drawn + kFrame + 1e-4f);
    }
    const auto [shortest, longest] = std::minmax_element(open.begin(), open.end());
    EXPECT_GT(*longest - *shortest, 0.2f);  // random, not one fixed delay
  }
}

// An animation event may call either phase by name: the eye goes on with one cycle, not two.
TEST_F(Eyes, CallingAPhaseByNameRestartsTheCycleInsteadOfAddingOne) {
  Open("face_room");
  GameObject* eye = Find("EyeSprite");
  eye->SetActive(true);
  tw->StepSeconds(0.5f);
  auto* script = eye->GetComponent<EyeScript>();
  auto* lid = eye->GetComponent<SpriteRenderer>();
  const Scheduler& calls = tw->world().scheduler();

  script->CallMethod("CloseEyeLid");
  EXPECT_TRUE(lid->enabled());
  EXPECT_EQ(calls.pendingCallCount(), 1u);
  script->CallMethod("OpenEyeLid");
  EXPECT_FALSE(lid->enabled());
  EXPECT_EQ(calls.pendingCallCount(), 1u);
  EXPECT_TRUE(script->IsInvoking("CloseEyeLid"));

  int changes = 0;
  bool shown = false;
  for (int frame = 0; frame < 600; ++frame) {  // 10 s
    tw->StepFrames(1);
    ASSERT_EQ(calls.pendingCallCount(), 1u) << "frame " << frame;
    if (frame < 119) {
      ASSERT_FALSE(lid->enabled()) << "frame " << frame;  // open 2 s at least from the call
    }
    if (lid->enabled() != shown) {
      shown = !shown;
      ++changes;
    }
  }
  EXPECT_GE(changes, 4);  // blinking on: at least two blinks in 10 s
}

}  // namespace
