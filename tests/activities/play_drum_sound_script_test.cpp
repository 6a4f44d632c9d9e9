/*
 * Plays the instruments of a test room by finger and checks what each tap leads to: sound,
 * animation, sparks, a saved count and, at the fifth count, a camera flight to the cassette
 * player. The fixture opens the room and offers helpers that tap and then step simulated time, so
 * a test reads state at chosen moments of a sequence. The count and the unlocked state live in the
 * preferences, which outlast a reopened room and, when a file is given, a new run. The time steps
 * add up along a test, so changing one shifts every later check in it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "activities/play_drum_sound_script.h"
#include "core/camera_controller.h"
#include "core/pref_keys.h"
#include "generators_fixture.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/prefs/preferences.h"
#include "platform/render/sprite_renderer.h"

namespace {

using generators_test::Near;

constexpr const char* kDrumSound = "sounds/drum.wav";
constexpr const char* kRiseSound = "sounds/rise.wav";
constexpr const char* kUnlockSound = "sounds/unlock.wav";
// With the default gameSpeed of 0.5 s: a stroke lasts 1 s (its animation), the number rises in
// 1 s, each step of the hidden game waits 1 s, fades and camera flights take 0.5 s.
constexpr float kStroke = 1;
constexpr float kRise = 1;
constexpr float kStep = 1;
constexpr float kFade = 0.5f;
constexpr float kSlack = 0.1f;  // a few frames past each moment

// Each test starts in a freshly opened room. The lookups go through Find on every call, so they
// stay usable after a test opens the room again.
class Instruments : public generators_test::Room {
 public:
  void SetUp() override {
    Room::SetUp();
    Open("instruments_room");
  }
  int Count() { return tw->prefs().GetInt(pref_keys::InstrumentPlayed); }
  // Tappable means that the collider is enabled: both a running stroke and the blocked room show
  // up here as a disabled collider.
  bool Tappable(const std::string& path) { return Find(path)->GetComponent<Collider2D>()->enabled(); }
  Vec3 Camera() { return At("Main Camera"); }
  const std::string& NumberPicture() { return Find("Number")->GetComponent<SpriteRenderer>()->sprite.path(); }
  // Taps the instrument and waits until its stroke has ended.
  void Play(const std::string& path) {
    TapOn(path);
    tw->StepSeconds(kStroke + kSlack);
  }
  // Plays a hidden-game instrument that counts below five and waits until its number is gone again.
  void PlayToACount(const std::string& path) {
    Play(path);
    // With the 1.1 s of Play this makes 3.7 s from the tap. That is too short for a fifth count,
    // whose camera flight there and back needs 1 + 2 * (1 + 0.5) = 4 s after the stroke.
    tw->StepSeconds(kRise + kStep + kFade + kSlack);
  }
};

TEST_F(Instruments, ANonContinuousInstrumentIgnoresTapsUntilItsStrokeEnds) {
  struct Case {
    const char* instrument;
    bool continuous;
  };
  const Case cases[] = {{"Drum1", false}, {"Rattle", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.instrument);
    const std::string sparks = std::string(c.instrument) + "/Sparks";
    // Both cases share one room and its sound tally, so each compares with the tally at its own
    // start.
    const int before = Sounds(kDrumSound);
    TapOn(c.instrument);
    EXPECT_EQ(Sounds(kDrumSound), before + 1);
    const Animator* animator = Find(c.instrument)->GetComponent<Animator>();
    EXPECT_EQ(animator->currentState(), "beat");
    EXPECT_TRUE(animator->isPlaying());
    EXPECT_TRUE(Find(sparks)->GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_EQ(Tappable(c.instrument), c.continuous);

    tw->StepSeconds(0.3f);
    TapOn(c.instrument);
    EXPECT_EQ(Sounds(kDrumSound), before + (c.continuous ? 2 : 1)) << "a second tap during the stroke";

    // A whole stroke is waited from the second tap, so the 0.3 s already gone do not matter for
    // the continuous instrument.
    tw->StepSeconds(kStroke + kSlack);
    EXPECT_TRUE(Tappable(c.instrument));
    EXPECT_FALSE(Find(sparks)->GetComponent<ParticleSystem>()->isPlaying()) << "the sparks end with the stroke";
    TapOn(c.instrument);
    EXPECT_EQ(Sounds(kDrumSound), before + (c.continuous ? 3 : 2)) << "a tap after the stroke";
    tw->StepSeconds(kStroke + kSlack);
  }
}

TEST_F(Instruments, ADrumIsStoppedWhenTheFingerLifts) {
  // In character mode the mover's own release keeps the camera held: only the drum's StopActivity
  // lets it go.
  tw->prefs().SetInt(pref_keys::CharacterMode, 1);
  const Vec3 at = At("Drum2");
  tw->FingerDown(WorldPoint{at.x, at.y});
  // One frame lets the press take effect before the camera hold is read.
  tw->StepFrames(1);
  EXPECT_TRUE(CameraController::stop);
  tw->FingerUp();
  tw->StepSeconds(0.2f);
  EXPECT_FALSE(CameraController::stop);
}

TEST_F(Instruments, TheFifthCountedInstrumentRevealsTheCassettePlayerOnce) {
  Preferences& prefs = tw->prefs();
  for (int i = 1; i <= 4; ++i) {
    const std::string drum = "Drum" + std::to_string(i);
    SCOPED_TRACE(drum);
    Play(drum);
    EXPECT_EQ(Count(), i);
    EXPECT_EQ(prefs.GetInt(drum + " isForHiddenGame"), 1) << "the key is the name, a space and the word";
    EXPECT_TRUE(Find("Number")->activeSelf());
    EXPECT_EQ(NumberPicture(), "sprites/n" + std::to_string(i) + ".svg");
    tw->StepSeconds(kRise);
    // The number starts at height 2.5 and ends at 3.5. It is read 2.1 s after the tap, when the
    // stroke and the rise are both over.
    EXPECT_TRUE(Near(At("Number"), {0, 3.5f, 0})) << "risen one unit";
    EXPECT_EQ(Sounds(kRiseSound), i);
    tw->StepSeconds(kStep + kFade + kSlack);
    EXPECT_FALSE(Find("Number")->activeSelf()) << "faded away";
    EXPECT_TRUE(Near(Camera(), {0, 0, -10}));
  }
  Play("Drum1");
  EXPECT_EQ(Count(), 4) << "an instrument counts once in a visit";
  // HasKey is asked, not GetInt, so that a key saved as 0 would fail too.
  EXPECT_FALSE(prefs.HasKey("Cassette"));

  // The fifth: the number rises, then the room is blocked and the camera flies to the cassette.
  Play("Drum5");
  EXPECT_EQ(Count(), 5);
  tw->StepSeconds(kRise);
  // The unlock is already saved here, while the camera still stands at its start; the flight comes
  // one step later.
  EXPECT_EQ(prefs.GetInt("Cassette"), 1);
  EXPECT_FALSE(Tappable("Drum6")) << "blocked during the reveal";
  EXPECT_FALSE(Find("Main Camera")->GetComponent<CameraController>()->enabled());
  const int drumSounds = Sounds(kDrumSound);
  TapOn("Drum6");
  EXPECT_EQ(Sounds(kDrumSound), drumSounds);
  EXPECT_TRUE(Near(Camera(), {0, 0, -10}));

  // One step of waiting and 0.5 s of flight: 1.5 s out, and the same again for the way back below.
  tw->StepSeconds(kStep + kFade);
  EXPECT_TRUE(Near(Camera(), {10, 0, -10})) << "at the cassette player";
  const ParticleSystem* sparks = Find("CassetteSparks")->GetComponent<ParticleSystem>();
  EXPECT_TRUE(sparks->isPlaying());
  EXPECT_TRUE(Near(At("CassetteSparks"), At("Cassette")));
  EXPECT_EQ(Sounds(kUnlockSound), 1);
  EXPECT_EQ(Find("Cassette")->GetComponent<SpriteRenderer>()->color, (Color{1, 1, 1, 1}));
  EXPECT_FALSE(Find("Number")->activeSelf());
  EXPECT_FALSE(Tappable("Drum6"));
  // The button stays locked while the camera is at the cassette player and opens only once it has
  // returned.
  EXPECT_FALSE(Tappable("Cassette/Button"));

  tw->StepSeconds(kStep + kFade);
  EXPECT_TRUE(Near(Camera(), {0, 0, -10})) << "back where it was";
  EXPECT_TRUE(Tappable("Drum6"));
  EXPECT_TRUE(Find("Main Camera")->GetComponent<CameraController>()->enabled());
  EXPECT_TRUE(Tappable("Cassette/Button")) << "the cassette player may be used now";

  // The sixth shows its number and keeps it shown; nothing else happens.
  Play("Drum6");
  EXPECT_EQ(Count(), 6);
  EXPECT_EQ(NumberPicture(), "sprites/n6.svg");
  // Five seconds outlast the 4 s of a whole reveal, and looking every second would catch a flight
  // that has come back by the end.
  for (int second = 0; second < 5; ++second) {
    tw->StepSeconds(1);
    EXPECT_TRUE(Near(Camera(), {0, 0, -10})) << second;
    EXPECT_TRUE(Tappable("Drum1")) << second;
  }
  EXPECT_TRUE(Find("Number")->activeSelf());
  EXPECT_TRUE(Near(At("Number"), {0, 3.5f, 0}));
  EXPECT_EQ(Sounds(kUnlockSound), 1);

  // A seventh count has no picture, and an instrument outside the hidden game never counts.
  for (const char* other : {"Bell", "Rattle"}) {
    SCOPED_TRACE(other);
    Play(other);
    EXPECT_EQ(Count(), 6);
    EXPECT_FALSE(prefs.HasKey(std::string(other) + " isForHiddenGame"));
  }
}

TEST_F(Instruments, TheCountOutlivesTheVisitAndTheProgram) {
  const std::string path = ::testing::TempDir() + "instruments_prefs.txt";
  // A file left by an earlier run would make the count start above zero.
  std::remove(path.c_str());
  NewRun(path);
  Open("instruments_room");
  PlayToACount("Drum1");
  PlayToACount("Drum1");
  EXPECT_EQ(Count(), 1);

  // Drum1's own key is already 1 from the first visit, yet it counts again, because the room's key
  // is not set. The tally goes 1, 2, then 3 and 4 after the restart, and 5 with Drum4.
  Open("instruments_room");  // a new visit of the room: each instrument counts again
  PlayToACount("Drum1");
  EXPECT_EQ(Count(), 2);

  NewRun(path);  // the program starts again on the same saved preferences
  EXPECT_EQ(Count(), 2);
  Open("instruments_room");
  PlayToACount("Drum2");
  PlayToACount("Drum3");
  EXPECT_EQ(Count(), 4);
  EXPECT_FALSE(tw->prefs().HasKey("Cassette"));

  Open("instruments_room");
  Play("Drum4");
  EXPECT_EQ(Count(), 5);
  tw->StepSeconds(kRise + kStep + kFade);
  EXPECT_TRUE(Near(Camera(), {10, 0, -10})) << "the fifth count, over two runs and three visits, reveals";
  tw->StepSeconds(kStep + kFade + kSlack);
  std::remove(path.c_str());
}

TEST_F(Instruments, ALaterVisitFindsTheCassettePlayerUnlockedWithoutAnotherReveal) {
  // The cassette player counts as lit when its sprite colour is opaque white. It is looked up at
  // each call because opening the room again loads it anew.
  const auto lit = [&] { return Find("Cassette")->GetComponent<SpriteRenderer>()->color == (Color{1, 1, 1, 1}); };
  EXPECT_FALSE(lit());
  EXPECT_FALSE(Tappable("Cassette/Button")) << "locked before the reveal";
  for (const char* drum : {"Drum1", "Drum2", "Drum3", "Drum4"}) PlayToACount(drum);
  Play("Drum5");
  tw->StepSeconds(kRise + 2 * (kStep + kFade) + kSlack);
  ASSERT_TRUE(Tappable("Cassette/Button"));

  Open("instruments_room");  // the next visit
  EXPECT_TRUE(lit());
  EXPECT_TRUE(Tappable("Cassette/Button")) << "the reward stays given";
  Play("Drum1");
  tw->StepSeconds(kRise + 2 * (kStep + kFade));
  EXPECT_EQ(Count(), 6);
  EXPECT_TRUE(Near(Camera(), {0, 0, -10})) << "no second flight";
  // The tally runs on across visits, so 1 is the sound of the first reveal. It also rules out a
  // second flight that was already over when the camera was read.
  EXPECT_EQ(Sounds(kUnlockSound), 1);
  EXPECT_TRUE(Tappable("Drum2")) << "the room is not blocked";
}

TEST_F(Instruments, OnlyTheRoomsKeyMakesInstrumentsTakeTheirFlagsFromTheSavedKeys) {
  struct Case {
    int roomKey;
    bool drum1Counts;
  };
  const Case cases[] = {{0, true}, {1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("room key " + std::to_string(c.roomKey));
    // The first case leaves a saved key for Drum2 and a count of 2; both must go, or Drum2 would
    // not count in the second case.
    tw->prefs().DeleteAll();
    // The keys are set before the room opens. With room key 0, Drum1's saved 1 is ignored and both
    // drums count, giving 2; with room key 1, it keeps Drum1 out and only Drum2 counts, giving 1.
    tw->prefs().SetInt("instruments_room", c.roomKey);
    tw->prefs().SetInt("Drum1 isForHiddenGame", 1);
    Open("instruments_room");
    PlayToACount("Drum1");
    EXPECT_EQ(Count(), c.drum1Counts ? 1 : 0);
    PlayToACount("Drum2");  // no key of its own: counts either way
    EXPECT_EQ(Count(), c.drum1Counts ? 2 : 1);
  }
}

}  // namespace
