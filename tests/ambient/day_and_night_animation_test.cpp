#include "ambient/day_and_night_animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ambient_room.h"
#include "platform/particles/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace {

using ambient_test::kFrame;

class DayAndNight : public ambient_test::Room {
 public:
  float Alpha(const char* path) { return Get<SpriteRenderer>(path)->color.a; }
};

// With a delay of 30 s and fades of 2 s: night fades in from 30 s to 32 s, day from 60 s to 62 s,
// night again from 90 s. The stars come out only as the night backgrounds finish fading in and
// stop the moment day begins. Frame by frame, every switch within a frame or two of its time.
TEST_F(DayAndNight, NightFadesInAt30DayAt60NightAgainAt90AndTheStarsFollowTheNight) {
  Open("day_night.json");
  auto* stars = Get<ParticleSystem>("Stars");
  ASSERT_NE(stars, nullptr);

  struct Moment {
    double at = -1;
    void Note(bool happened, double now) {
      if (happened && at < 0) at = now;
    }
  };
  Moment nightBegins, nightComplete, starsOut, dayBegins, starsGone, dayComplete, nextNightBegins, nextNightComplete;
  double starsOutAgain = -1;
  bool wasPlaying = false;
  while (Now() < 93) {
    tw->StepFrames(1);
    const double now = Now();
    const float night = Alpha("Night Sky");
    const float day = Alpha("Day Sky");
    const bool playing = stars->isPlaying();
    // The two layers of each set and the lamp fade together.
    ASSERT_FLOAT_EQ(Alpha("Night Hills"), night) << now;
    ASSERT_FLOAT_EQ(Alpha("Lamp Glow"), night) << now;
    ASSERT_FLOAT_EQ(Alpha("Day Hills"), day) << now;
    if (playing) {
      ASSERT_EQ(night, 1) << "stars only once night is complete, at " << now;
    }
    if (now < 60) {
      nightBegins.Note(night > 0, now);
      nightComplete.Note(night == 1 && day == 0, now);
      starsOut.Note(playing, now);
      EXPECT_EQ(DayAndNightAnimation::isDayTime, night == 0) << now;
    } else if (now < 90) {
      dayBegins.Note(day > 0, now);
      starsGone.Note(!playing, now);
      dayComplete.Note(day == 1 && night == 0, now);
    } else {
      nextNightBegins.Note(night > 0, now);
      nextNightComplete.Note(night == 1, now);
      if (playing && !wasPlaying) starsOutAgain = now;
    }
    wasPlaying = playing;
  }

  const double slack = 2 * kFrame + 1e-3;
  struct Case {
    const char* what;
    double at;
    double want;
  };
  for (const Case& c :
       {Case{"night begins to fade in", nightBegins.at, 30}, Case{"night is complete", nightComplete.at, 32},
        Case{"the stars come out", starsOut.at, 32}, Case{"day begins to fade in", dayBegins.at, 60},
        Case{"the stars stop", starsGone.at, 60}, Case{"day is complete", dayComplete.at, 62},
        Case{"the next night begins", nextNightBegins.at, 90},
        Case{"the next night is complete", nextNightComplete.at, 92},
        Case{"the stars come out again", starsOutAgain, 92}}) {
    SCOPED_TRACE(c.what);
    EXPECT_GE(c.at, c.want - 1e-3);
    EXPECT_LE(c.at, c.want + slack);
  }
  // The fade reads 1 in float a frame before it ends (its eased last step rounds up); the stars
  // come out as it ends, on that frame or the next.
  EXPECT_GE(starsOut.at, nightComplete.at);
  EXPECT_LE(starsOut.at, nightComplete.at + kFrame + 1e-6);
  EXPECT_DOUBLE_EQ(starsGone.at, dayBegins.at) << "on the very frame day begins";
  EXPECT_FALSE(DayAndNightAnimation::isDayTime);

  // Only the alpha has moved: each sprite keeps its tint.
  const Color nightSky = Get<SpriteRenderer>("Night Sky")->color;
  EXPECT_FLOAT_EQ(nightSky.r, 0.1f);
  EXPECT_FLOAT_EQ(nightSky.g, 0.1f);
  EXPECT_FLOAT_EQ(nightSky.b, 0.3f);
  const Color hills = Get<SpriteRenderer>("Day Hills")->color;
  EXPECT_FLOAT_EQ(hills.r, 0.6f);
  EXPECT_FLOAT_EQ(hills.g, 0.8f);
  EXPECT_FLOAT_EQ(hills.b, 0.5f);

  // The switches' diagnostic lines, in order.
  std::vector<std::string> lines;
  for (const LogLine& line : tw->log().Lines())
    if (line.text.size() == 1 && line.text[0] >= '0' && line.text[0] <= '9') lines.push_back(line.text);
  EXPECT_EQ(lines, (std::vector<std::string>{"2", "3", "4", "5", "6", "2", "3"}));
}

// isDayTime belongs to the class: it keeps its value when another scene opens, and a new run of
// the game starts with day.
TEST_F(DayAndNight, IsDayTimeOutlivesTheSceneAndANewRunStartsWithDay) {
  Open("day_night.json");
  EXPECT_TRUE(DayAndNightAnimation::isDayTime);
  tw->StepSeconds(31);
  EXPECT_FALSE(DayAndNightAnimation::isDayTime);
  Open("road.json");
  tw->StepSeconds(1);
  EXPECT_FALSE(DayAndNightAnimation::isDayTime);
  Open("day_night.json");
  tw->StepSeconds(1);
  EXPECT_FALSE(DayAndNightAnimation::isDayTime) << "a new scene does not switch it back";
  Restart();
  EXPECT_TRUE(DayAndNightAnimation::isDayTime);
}

}  // namespace
