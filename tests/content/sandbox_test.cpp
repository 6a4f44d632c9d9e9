// The shipped sandbox scene, played headless: it opens, its ball falls and comes to rest on the
// floor, its buttons and slider answer the finger, and it sounds.

#include <gtest/gtest.h>

#include "platform/audio/recording_audio_backend.h"
#include "platform/object/transform.h"
#include "platform/particles/particle_system.h"
#include "platform/testing/test_world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace {

TEST(SandboxTest, TheBallFallsOntoTheFloorAndStays) {
  TestWorld tw;
  ASSERT_TRUE(tw.LoadScene("sandbox")) << tw.loadErrors();
  GameObject* ball = tw.Find("Ball");
  ASSERT_NE(ball, nullptr);
  const float startY = ball->transform()->position().y;
  tw.StepSeconds(3);
  // Floor top: its centre -4.2 plus half its collider's 0.6; the ball's radius is 0.5.
  EXPECT_NEAR(ball->transform()->position().y, -4.2f + 0.3f + 0.5f, 0.05f);
  EXPECT_LT(ball->transform()->position().y, startY - 6);
  for (const LogLine& line : tw.log().Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

}  // namespace

namespace {

Vec2 CentreOf(GameObject* uiObject) {
  const Rect r = uiObject->GetComponent<RectTransform>()->screenRect();
  return {r.x + r.width / 2, r.y + r.height / 2};
}

TEST(SandboxTest, TheButtonsStopAndRestartTheFountainAndTheSliderFollowsTheFinger) {
  TestWorld tw;
  ASSERT_TRUE(tw.LoadScene("sandbox")) << tw.loadErrors();
  tw.StepFrames(2);
  auto* fountain = tw.Find("Fountain")->GetComponent<ParticleSystem>();
  ASSERT_TRUE(fountain->isPlaying());

  Vec2 stop = CentreOf(tw.Find("Canvas/Stop Fountain"));
  EXPECT_TRUE(tw.audio().IsAudible("Hum")) << "the hum plays from the start";
  EXPECT_EQ(tw.audio().Count(AudioEvent::Play, "Click"), 0);
  tw.Tap(ScreenPoint{stop.x, stop.y});
  EXPECT_FALSE(fountain->isPlaying());
  EXPECT_EQ(tw.audio().Count(AudioEvent::Play, "Click"), 1) << "every button pops";
  Vec2 play = CentreOf(tw.Find("Canvas/Play Fountain"));
  tw.Tap(ScreenPoint{play.x, play.y});
  EXPECT_TRUE(fountain->isPlaying());

  auto* slider = tw.Find("Canvas/Slider")->GetComponent<Slider>();
  const Rect bar = tw.Find("Canvas/Slider")->GetComponent<RectTransform>()->screenRect();
  const float y = bar.y + bar.height / 2;
  tw.Drag(ScreenPoint{bar.x + bar.width * 0.3f, y}, ScreenPoint{bar.x + bar.width * 0.9f, y}, 0.3f);
  EXPECT_GT(slider->value, 0.8f);
}

}  // namespace
