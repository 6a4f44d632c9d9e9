/*
 * Checks the synthesiser from recipe text to WAV bytes. Parse and Render carry a text through the
 * parser and the renderer, and small measuring helpers turn the samples or bytes into numbers to
 * compare with expected ones: peak, zero crossings, RMS, little-endian fields. The table-driven
 * tests trace each row by its recipe, name or level, so a failure tells which row broke. The last
 * two tests stay with the parser alone, its exact error texts and the values it stores.
 */
#include "synth/recipe_parser.h"
#include "synth/synth_voice.h"
#include "synth/wav_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A file that cannot be opened gives an empty string, not an error, so a test that appends lines
// to a fixture would go on with those lines alone.
std::string ReadFixture(const std::string& name) {
  std::ifstream file(std::string(PLAYHOUSE_TEST_DATA) + "/synth/" + name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Returns a value, so it cannot use ASSERT: a recipe that fails to parse is reported with its
// error, and the test carries on with whatever recipe came back.
synth::Recipe Parse(const std::string& text) {
  synth::ParseResult r = synth::ParseRecipe(text, "test.synth");
  EXPECT_TRUE(r.ok) << r.error;
  return r.recipe;
}

std::vector<std::int16_t> Render(const std::string& text) { return synth::RenderRecipe(Parse(text)); }

// Puts the lowest byte first: 44 AC 00 00 in hex reads as 0xAC44, which is 44100. Nothing checks
// the range, so the caller makes sure that `at + bytes` lies within the buffer.
std::uint32_t Le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint32_t>(b[at + i]) << (8 * i);
  return v;
}

std::string Tag(const std::vector<std::uint8_t>& b, std::size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); }

// The largest distance from zero on either side, or 0 for no samples. Working in int leaves room
// for -32768, whose magnitude does not fit in 16 bits.
int Peak(const std::vector<std::int16_t>& s) {
  int peak = 0;
  for (std::int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
  return peak;
}

// Counts steps from below zero to zero or above, so a sample of exactly 0 is not counted twice:
// -2, 0, 3 gives one crossing. A wave that starts at 0 and rises has no count for that start.
int RisingZeroCrossings(const std::vector<std::int16_t>& s) {
  int count = 0;
  for (std::size_t i = 1; i < s.size(); ++i) count += (s[i - 1] < 0 && s[i] >= 0) ? 1 : 0;
  return count;
}

// `count` must be above zero and the range must lie within the samples; neither is checked.
double Rms(const std::vector<std::int16_t>& s, std::size_t from, std::size_t count) {
  double sum = 0.0;
  for (std::size_t i = from; i < from + count; ++i) sum += static_cast<double>(s[i]) * s[i];
  return std::sqrt(sum / static_cast<double>(count));
}

TEST(SynthWav, HeaderDescribesSixteenBitMonoAndMatchesTheLength) {
  struct Case { const char* recipe; std::uint32_t rate; std::uint32_t samples; };
  const Case cases[] = {
      {"length 0.25\nvoice sine 440\n", 44100, 11025},
      {"length 0.25\nrate 22050\nvoice sine 440\n", 22050, 5513},  // 5512.5 rounds up
      {"voice sine\n notes C4 E4 G4 0.2\n", 44100, 26460},         // length from the melody
  };
  // The melody row has three notes of 0.2 s, so 0.6 s at 44100 gives its 26460 samples.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recipe);
    synth::Recipe recipe = Parse(c.recipe);
    std::vector<std::int16_t> samples = synth::RenderRecipe(recipe);
    std::vector<std::uint8_t> wav = synth::EncodeWav(samples, recipe.rate);
    // Stops the test on a wrong size, since the reads below index straight into the bytes. For
    // 11025 samples the file is 44 + 22050 = 22094 bytes.
    ASSERT_EQ(wav.size(), 44u + 2u * c.samples);
    EXPECT_EQ(Tag(wav, 0), "RIFF");
    // The RIFF size leaves out the tag and the size field itself, eight bytes: 22086 for a file of
    // 22094.
    EXPECT_EQ(Le(wav, 4, 4), wav.size() - 8);
    EXPECT_EQ(Tag(wav, 8), "WAVE");
    EXPECT_EQ(Tag(wav, 12), "fmt ");
    EXPECT_EQ(Le(wav, 16, 4), 16u);
    EXPECT_EQ(Le(wav, 20, 2), 1u);  // PCM
    EXPECT_EQ(Le(wav, 22, 2), 1u);  // mono
    EXPECT_EQ(Le(wav, 24, 4), c.rate);
    // Bytes per second: one channel of two bytes per sample.
    EXPECT_EQ(Le(wav, 28, 4), c.rate * 2);
    EXPECT_EQ(Le(wav, 32, 2), 2u);
    EXPECT_EQ(Le(wav, 34, 2), 16u);
    EXPECT_EQ(Tag(wav, 36), "data");
    EXPECT_EQ(Le(wav, 40, 4), 2u * c.samples);
    // Samples follow little-endian in order.
    EXPECT_EQ(static_cast<std::int16_t>(Le(wav, 44 + 2 * 100, 2)), samples[100]);
  }
}

TEST(SynthRender, PeakSitsAtTheNormalisationTarget) {
  const std::string chord = ReadFixture("chord.synth");
  // An unreadable fixture would leave only the normalize line to parse, so the test ends here with
  // a clearer cause.
  ASSERT_FALSE(chord.empty());
  struct Case { const char* line; double wantDb; };
  const Case cases[] = {{"", -3.0}, {"normalize -6 dB\n", -6.0}, {"normalize -12\n", -12.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wantDb);
    std::vector<std::int16_t> s = Render(chord + c.line);
    // Full scale, 32767, is 0 dB, so -6 dB means a peak near 16422. A silent render gives minus
    // infinity and fails the comparison.
    double peakDb = 20.0 * std::log10(Peak(s) / 32767.0);
    EXPECT_NEAR(peakDb, c.wantDb, 0.1);
  }
}

TEST(SynthRender, OnsetsRampUpEvenWhenTheRecipeAsksForNoAttack) {
  struct Case { const char* name; const char* recipe; bool monotonic; };
  const Case cases[] = {
      {"slow sine", "length 0.2\nvoice sine 50\n envelope 0 0 1 0\n", true},
      {"bright square", "length 0.2\nvoice square 2000\n envelope 0 0 1 0\n", false},
      {"noise", "length 0.2\nvoice noise lowpass 4000\n envelope 0 0 1 0\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::int16_t> s = Render(c.recipe);
    const int peak = Peak(s);
    // One millisecond at 44100 Hz is 44.1 samples, cut to whole ones.
    const std::size_t oneMs = 44;
    EXPECT_LE(std::abs(s[0]), peak / 100);
    int firstMsPeak = 0;
    for (std::size_t i = 0; i < oneMs; ++i) firstMsPeak = std::max(firstMsPeak, std::abs(static_cast<int>(s[i])));
    // The shortest attack is 4 ms, so after 1 ms the level is at most about a quarter.
    EXPECT_LE(firstMsPeak, peak * 0.3);
    // At 50 Hz a sine climbs for its first 5 ms, so under a rising envelope no sample in the first
    // millisecond may drop. The 2000 Hz square changes sign every 0.25 ms and noise has no
    // direction, so those rows skip this.
    if (c.monotonic) {
      for (std::size_t i = 1; i < oneMs; ++i) EXPECT_GE(s[i], s[i - 1]) << "sample " << i;
    }
    // And the end fades out rather than stopping dead.
    EXPECT_LE(std::abs(s.back()), peak / 50);
  }
}

TEST(SynthRender, EnvelopeRisesMonotonicallyThenReleasesToSilence) {
  synth::Envelope e{0.01, 0.05, 0.4, 0.1};
  // Starts below zero so that a level of 0 at the first step still counts as a rise.
  double last = -1.0;
  for (double t = 0.0; t < 0.01; t += 0.0001) {
    double level = synth::EnvelopeLevel(e, t, 1.0);
    EXPECT_GT(level, last) << "t " << t;
    last = level;
  }
  // Half a second in, attack and decay are over (0.06 s) and the release has not begun, so the
  // sustain level holds.
  EXPECT_NEAR(synth::EnvelopeLevel(e, 0.5, 1.0), 0.4, 1e-9);
  // The release takes the last 0.1 s of the one-second note, from 0.9 on; halfway through it, 0.4
  // has fallen to 0.2.
  EXPECT_NEAR(synth::EnvelopeLevel(e, 0.95, 1.0), 0.2, 1e-9);
  EXPECT_EQ(synth::EnvelopeLevel(e, 1.0, 1.0), 0.0);
}

TEST(SynthRender, PitchedWavesCrossZeroOncePerCycle) {
  struct Case { const char* recipe; int cycles; };
  const Case cases[] = {
      {"length 1\nvoice sine 440\n", 440},
      {"length 1\nvoice triangle 440\n", 440},
      {"length 1\nvoice square 440\n", 440},
      {"length 1\nrate 22050\nvoice sine A4\n", 440},
      {"voice sine\n notes A4 A3 0.5\n", 330},
      {"length 1\nvoice sine 220 -> 880\n", 476},  // exponential glide: 660 / ln 4 cycles
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recipe);
    // The two-note row expects 440 * 0.5 + 220 * 0.5 = 330 cycles. The margin of 2 allows for
    // crossings lost or gained at the ends and where notes meet.
    EXPECT_NEAR(RisingZeroCrossings(Render(c.recipe)), c.cycles, 2);
  }
}

TEST(SynthNotes, NamesMapToEqualTemperament) {
  struct Case { const char* name; double hz; };
  const Case cases[] = {{"A4", 440.0},   {"C4", 261.63},  {"G#5", 830.61}, {"Bb3", 233.08},
                        {"A0", 27.5},    {"C8", 4186.01}, {"c4", 261.63},  {"E4", 329.63}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<double> hz = synth::NoteFrequency(c.name);
    ASSERT_TRUE(hz.has_value());
    // Each semitone is a factor of 2^(1/12): C4 lies nine below A4, and 440 * 2^(-9/12) is 261.63.
    EXPECT_NEAR(*hz, c.hz, 0.01);
  }
  // These lack a valid letter or an octave, carry a stray character or a second digit, or put the
  // accidental after the octave.
  for (const char* bad : {"H4", "C", "C#", "4", "Cx4", "C44", "", "A4b"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(synth::NoteFrequency(bad).has_value());
  }
}

TEST(SynthRender, SameRecipeGivesSameBytesAndTheSeedMatters) {
  const std::string chord = ReadFixture("chord.synth");
  std::vector<std::uint8_t> a = synth::EncodeWav(Render(chord), 44100);
  std::vector<std::uint8_t> b = synth::EncodeWav(Render(chord), 44100);
  EXPECT_EQ(a, b);
  // This holds only while the fixture's sound depends on its seed and that seed is not already 7.
  std::vector<std::uint8_t> reseeded = synth::EncodeWav(Render(chord + "seed 7\n"), 44100);
  EXPECT_NE(a, reseeded);
}

TEST(SynthRender, LoopEndRunsSmoothlyIntoItsStart) {
  std::vector<std::int16_t> s = Render(ReadFixture("hum_loop.synth"));
  ASSERT_EQ(s.size(), 11025u);
  int largestStep = 0;
  // The biggest jump between neighbouring samples is the yardstick: the jump from the last sample
  // back to the first, made on each repeat, may not exceed it.
  for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
  EXPECT_LE(std::abs(s.back() - s.front()), largestStep);
  // Smooth because it keeps playing, not because both ends were faded to silence.
  const double middle = Rms(s, s.size() / 2 - 220, 441);
  // Each end must keep more than half the loudness of the middle.
  EXPECT_GT(Rms(s, 0, 220), 0.5 * middle);
  EXPECT_GT(Rms(s, s.size() - 220, 220), 0.5 * middle);

  // Without the loop the same voices end on a release, far from where they began.
  std::vector<std::int16_t> once = Render(ReadFixture("hum_loop.synth") + "loop false\n");
  // Relies on the appended `loop false` winning over the fixture's own loop setting.
  EXPECT_LT(Rms(once, once.size() - 44, 44), 0.3 * middle);
}

TEST(SynthParse, BadLinesNameTheFileLineAndWhatWasExpected) {
  struct Case { const char* recipe; const char* error; };
  const Case cases[] = {
      {"lenght 1\nvoice sine 440\n",
       "bad.synth:1: expected a keyword (length, rate, seed, normalize, loop, crossfade, voice, envelope, gain, "
       "lowpass, start, duration, notes), found 'lenght'"},
      {"# pop\nlength abc\nvoice sine 440\n", "bad.synth:2: expected a length in seconds (0.01 to 120), found 'abc'"},
      {"length 1\nrate 48000\nvoice sine 440\n", "bad.synth:2: expected a rate of 44100 or 22050, found '48000'"},
      {"length 1\nvoice saw 440\n", "bad.synth:2: expected a waveform (sine, triangle, square, noise), found 'saw'"},
      {"length 1\nvoice sine H4\n", "bad.synth:2: expected a frequency in Hz or a note name like C4, found 'H4'"},
      {"length 1\nvoice sine 660 ->\n",
       "bad.synth:2: expected a frequency in Hz or a note name like C4, found end of line"},
      {"length 1\nenvelope 0.01 0 1 0.1\nvoice sine 440\n",
       "bad.synth:2: expected a 'voice' line before 'envelope', found 'envelope'"},
      {"length 1\nvoice sine 440\n  envelope 0.01 0.1 1.5 0.1\n",
       "bad.synth:3: expected a sustain level (0 to 1), found '1.5'"},
      {"length 1\nvoice sine 440\n  envelope 0.01 0.1\n",
       "bad.synth:3: expected a sustain level (0 to 1), found end of line"},
      {"length 1\nvoice sine 440\n  gain 0.5 0.6\n", "bad.synth:3: expected end of line, found '0.6'"},
      {"length 1\nvoice sine 440\nnormalize 0 dB\n", "bad.synth:3: expected a peak in dB from -60 to -1, found '0'"},
      {"length 1\nvoice sine 440\nloop yes\n", "bad.synth:3: expected true or false, found 'yes'"},
      {"voice triangle\n  notes C4 X9 0.2\n",
       "bad.synth:2: expected a note name like C4 or G#5 (or _ for a rest), found 'X9'"},
      {"voice triangle\n  notes C4 E4\n",
       "bad.synth:2: expected a note length in seconds (0.01 to 10) after the notes, found 'E4'"},
      {"voice noise\n  notes C4 0.2\n",
       "bad.synth:2: expected notes on a sine, triangle or square voice, found 'notes' on noise"},
      {"length 1\nvoice sine\n", "bad.synth:2: expected a frequency or a 'notes' line for this voice, found neither"},
      {"voice sine 440\n", "bad.synth:1: expected a 'length' line or a duration for this voice, found neither"},
      {"length 1\n# nothing else\n", "bad.synth:2: expected at least one 'voice', found none"},
      {"rate 22050\nlength 1\nvoice sine 12000\n", "bad.synth:3: expected a frequency below 11025 Hz, found '12000'"},
      {"length 1\nvoice sine 440\nseed 1.5\n", "bad.synth:3: expected a whole seed from 0 to 4294967295, found '1.5'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recipe);
    synth::ParseResult r = synth::ParseRecipe(c.recipe, "bad.synth");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, c.error);
  }
}

TEST(SynthParse, ReadsEveryVoiceSetting) {
  synth::Recipe r = Parse(
      "# everything once\n"
      "length 0.4   # seconds\n"
      "rate 22050\nseed 9\nnormalize -6 dB\nloop true\ncrossfade 0.01\n"
      "voice square 660 -> C4 lowpass 1200\n"
      "  envelope 0.001 0.03 0.4 0.12\n  gain 0.6\n  start 0.05\n  duration 0.2\n"
      "voice triangle\n  notes C4 _ G4 0.1\n  lowpass 3000\n");
  // Both voices are indexed below, so a wrong count has to end the test here.
  ASSERT_EQ(r.voices.size(), 2u);
  EXPECT_EQ(r.rate, 22050);
  EXPECT_EQ(r.seed, 9u);
  EXPECT_DOUBLE_EQ(r.peakDb, -6.0);
  EXPECT_TRUE(r.loop);
  EXPECT_DOUBLE_EQ(r.crossfade, 0.01);
  const synth::VoiceRecipe& a = r.voices[0];
  EXPECT_EQ(a.wave, synth::Waveform::Square);
  EXPECT_DOUBLE_EQ(a.startHz, 660.0);
  EXPECT_NEAR(a.endHz, 261.63, 0.01);
  // The lowpass is read in two forms, at the end of the voice line here and on a line of its own
  // for the second voice.
  EXPECT_DOUBLE_EQ(a.lowpassHz, 1200.0);
  EXPECT_DOUBLE_EQ(a.envelope.attack, synth::kMinEdgeSeconds);  // raised: 1 ms would click
  EXPECT_DOUBLE_EQ(a.envelope.sustain, 0.4);
  EXPECT_DOUBLE_EQ(a.gain, 0.6);
  EXPECT_DOUBLE_EQ(a.start, 0.05);
  EXPECT_DOUBLE_EQ(a.duration, 0.2);
  const synth::VoiceRecipe& b = r.voices[1];
  // A rest keeps its place in the list as a frequency of 0, so three entries are expected, not
  // two.
  ASSERT_EQ(b.notes.size(), 3u);
  EXPECT_EQ(b.notes[1], 0.0);  // rest
  EXPECT_DOUBLE_EQ(b.noteLength, 0.1);
  EXPECT_DOUBLE_EQ(b.lowpassHz, 3000.0);
}

}  // namespace
