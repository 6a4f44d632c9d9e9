#pragma once
// Reads a sound recipe: a few lines of text that the synthesiser turns into a WAV clip.
//
// One statement per line; '#' starts a comment; indentation is cosmetic. Keywords:
//   length SECONDS          clip length; optional when every voice has notes or a duration
//   rate 44100|22050        sample rate in Hz (default 44100)
//   seed N                  noise seed (default 1); same recipe and seed give the same bytes
//   normalize DB [dB]       peak level in dBFS, between -60 and -1 (default -3)
//   loop true|false         a loop cross-fades its tail into its head so the end meets the start
//   crossfade SECONDS       length of that cross-fade (default 0.02)
//   voice WAVE [FREQ [-> FREQ]] [lowpass HZ]
//                           starts a voice; WAVE is sine, triangle, square (band-limited) or noise;
//                           FREQ is in Hz or a note name (A4 = 440, C4, G#5, Bb3); '->' glides
//                           exponentially over the voice; noise takes no FREQ
// Lines that shape the latest voice:
//   envelope A D S R        attack, decay, release in seconds, sustain level 0..1; attack and
//                           release are raised to at least 4 ms so nothing clicks
//   gain G                  linear gain, 0..4 (default 1)
//   lowpass HZ              biquad low-pass at HZ (0 = off)
//   start SECONDS           offset of the voice in the clip (default 0)
//   duration SECONDS        how long the voice sounds (default: to the end of the clip)
//   notes N1 N2 ... LEN     a melody: each note (or '_' for a rest) lasts LEN seconds and gets
//                           its own envelope; replaces the voice's FREQ
// Several voices sound together, so a chord is one voice per note.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace synth {

enum class Waveform { Sine, Triangle, Square, Noise };

// Times in seconds; sustain is a level 0..1.
struct Envelope {
  double attack = 0.004;
  double decay = 0.0;
  double sustain = 1.0;
  double release = 0.004;
};

struct VoiceRecipe {
  Waveform wave = Waveform::Sine;
  double startHz = 0.0;          // 0 for noise or when notes are given
  double endHz = 0.0;            // equals startHz unless a glide was written
  std::vector<double> notes;     // Hz per note, 0 for a rest
  double noteLength = 0.0;       // seconds per note
  Envelope envelope;
  double gain = 1.0;
  double lowpassHz = 0.0;        // 0 = no filter
  double start = 0.0;            // seconds into the clip
  double duration = 0.0;         // seconds; 0 = until the clip ends
  int line = 0;                  // where the voice was declared, for messages
};

struct Recipe {
  double length = 0.0;  // seconds; filled from the voices when not written
  int rate = 44100;
  std::uint32_t seed = 1;
  double peakDb = -3.0;
  bool loop = false;
  double crossfade = 0.02;
  std::vector<VoiceRecipe> voices;
};

struct ParseResult {
  bool ok = false;
  Recipe recipe;
  std::string error;  // "FILE:LINE: expected ..., found ..." when !ok
};

// Shortest attack and release a recipe may ask for; shorter values are raised to this.
inline constexpr double kMinEdgeSeconds = 0.004;

ParseResult ParseRecipe(std::string_view text, const std::string& fileName);

// Equal temperament, A4 = 440 Hz; "C4", "G#5", "Bb3". Empty when the name is not a note.
std::optional<double> NoteFrequency(std::string_view name);

}  // namespace synth
