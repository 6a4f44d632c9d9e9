/*
 * Renders a Recipe by adding its voices into one buffer of doubles and scaling that to 16-bit
 * samples at the end. RenderRecipe sizes the buffer and calls RenderVoice for each voice, which
 * splits it into segments and, sample by sample, passes noise or an oscillator through the filter,
 * envelope and gain. Voices share only the buffer, so each has its own noise and filter state. The
 * loop blend must come before the peak is measured, because it changes the samples.
 */
#include "synth/synth_voice.h"

#include <algorithm>
#include <cmath>

namespace synth {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Harmonics above this are left out: the art direction wants no harsh highs.
constexpr double kBrightestHarmonicHz = 9000.0;

// xorshift32: tiny, and identical on every platform, unlike std's distributions.
class NoiseSource {
 public:
  // A zero state would stay zero through the shifts and give a constant, so seed 0 is swapped for
  // a fixed non-zero value.
  explicit NoiseSource(std::uint32_t seed) : m_state(seed != 0 ? seed : 0x6d2b79f5u) {}
  double Next() {
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    // The state runs from 1 to 4294967295, so the result lies just above -1 up to 1.
    return static_cast<double>(m_state) / 2147483647.5 - 1.0;
  }

 private:
  std::uint32_t m_state;
};

// RBJ biquad low-pass, Q = 1/sqrt(2) (no resonant peak).
class LowPass {
 public:
  LowPass(double cutoffHz, int rate) {
    if (cutoffHz <= 0.0) return;
    m_active = true;
    // Holding the cut-off below half the rate keeps `w` under pi: 20000 Hz at a rate of 22050
    // becomes 9922.5 Hz.
    double w = 2.0 * kPi * std::min(cutoffHz, 0.45 * rate) / rate;
    double alpha = std::sin(w) / (2.0 * std::sqrt(0.5));
    double a0 = 1.0 + alpha;
    m_b0 = (1.0 - std::cos(w)) / 2.0 / a0;
    m_b1 = (1.0 - std::cos(w)) / a0;
    m_b2 = m_b0;
    m_a1 = -2.0 * std::cos(w) / a0;
    m_a2 = (1.0 - alpha) / a0;
  }
  double Process(double x) {
    if (!m_active) return x;
    double y = m_b0 * x + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
    m_x2 = m_x1; m_x1 = x; m_y2 = m_y1; m_y1 = y;
    return y;
  }

 private:
  bool m_active = false;
  double m_b0 = 1, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
  double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

// Additive, so the square and triangle carry no aliasing; `phase` is in cycles.
double Oscillator(Waveform wave, double phase, double hz, int rate) {
  const double x = 2.0 * kPi * phase;
  if (wave == Waveform::Sine) return std::sin(x);
  const double limit = std::min(kBrightestHarmonicHz, 0.45 * rate);
  // At 440 Hz the limit of 9000 gives 20, so odd harmonics 1 to 19 are summed. Above 9000 Hz the
  // division gives 0, and max keeps the fundamental.
  const int top = std::max(1, static_cast<int>(limit / hz));
  double sum = 0.0;
  for (int k = 1; k <= top; k += 2) {
    if (wave == Waveform::Triangle) {
      // The sign alternates over the odd harmonics: k = 1, 3, 5 gives plus, minus, plus.
      sum += ((k / 2) % 2 == 0 ? 1.0 : -1.0) * std::sin(k * x) / (static_cast<double>(k) * k);
    } else {
      // Lanczos sigma softens the overshoot at the edges.
      double s = static_cast<double>(k) / (top + 2);
      double sigma = std::sin(kPi * s) / (kPi * s);
      sum += sigma * std::sin(k * x) / k;
    }
  }
  return wave == Waveform::Triangle ? sum * 8.0 / (kPi * kPi) : sum * 4.0 / kPi;
}

struct Segment {
  double start = 0.0;     // seconds into the clip
  double seconds = 0.0;
  double fromHz = 0.0;
  double toHz = 0.0;      // 0 Hz with a tonal wave = rest
};

std::vector<Segment> Segments(const VoiceRecipe& v, double clipSeconds) {
  std::vector<Segment> out;
  if (!v.notes.empty()) {
    for (std::size_t i = 0; i < v.notes.size(); ++i) {
      out.push_back({v.start + v.noteLength * static_cast<double>(i), v.noteLength, v.notes[i], v.notes[i]});
    }
    return out;
  }
  // clipSeconds includes a loop's overhang, so a voice without a duration sounds on through it and
  // gives the cross-fade something to blend. A voice starting at or after the end gives no
  // segment.
  double seconds = v.duration > 0.0 ? v.duration : clipSeconds - v.start;
  if (seconds > 0.0) out.push_back({v.start, seconds, v.startHz, v.endHz});
  return out;
}

void RenderVoice(const VoiceRecipe& v, std::uint32_t seed, int rate, std::vector<double>& mix) {
  const double clipSeconds = static_cast<double>(mix.size()) / rate;
  NoiseSource noise(seed);
  // Made once per voice, so filter state carries over from note to note.
  LowPass filter(v.lowpassHz, rate);
  for (const Segment& seg : Segments(v, clipSeconds)) {
    if (v.wave != Waveform::Noise && seg.fromHz <= 0.0) continue;
    const long first = std::lround(seg.start * rate);
    const long count = std::lround(seg.seconds * rate);
    double phase = 0.0;  // each note starts at zero phase so its first sample is silent
    for (long i = 0; i < count && first + i < static_cast<long>(mix.size()); ++i) {
      const double t = static_cast<double>(i) / rate;
      double sample = 0.0;
      if (v.wave == Waveform::Noise) {
        sample = noise.Next();
      } else {
        // Equal times give equal pitch ratios: a glide from 200 to 800 Hz passes 400 Hz halfway.
        const double hz = seg.fromHz * std::pow(seg.toHz / seg.fromHz, t / seg.seconds);
        sample = Oscillator(v.wave, phase, hz, rate);
        // Adds up the phase step by step, because hz changes during a glide. Dropping whole cycles
        // is inaudible, as each harmonic is a whole multiple of the phase.
        phase += hz / rate;
        phase -= std::floor(phase);
      }
      mix[static_cast<std::size_t>(first + i)] +=
          v.gain * EnvelopeLevel(v.envelope, t, seg.seconds) * filter.Process(sample);
    }
  }
}

}  // namespace

double EnvelopeLevel(const Envelope& e, double t, double noteSeconds) {
  auto held = [&e](double at) {
    if (at < e.attack) return at / e.attack;
    if (at < e.attack + e.decay) return 1.0 + (e.sustain - 1.0) * (at - e.attack) / e.decay;
    return e.sustain;
  };
  if (t < 0.0 || t >= noteSeconds) return 0.0;
  const double releaseStart = std::max(0.0, noteSeconds - e.release);
  if (t < releaseStart) return held(t);
  const double releaseSeconds = noteSeconds - releaseStart;
  // Fades from the level reached when the release starts, not from the sustain level. With attack
  // 0.1, release 0.1 and a note of 0.15, the fade starts at 0.05 from level 0.5.
  return held(releaseStart) * (1.0 - (t - releaseStart) / releaseSeconds);
}

std::vector<std::int16_t> RenderRecipe(const Recipe& recipe) {
  const std::size_t total = static_cast<std::size_t>(std::lround(recipe.length * recipe.rate));
  // A loop renders past its end; that overhang is faded into the head, so the last sample runs
  // straight on into the first.
  const std::size_t overhang =
      recipe.loop ? std::min(total / 2, static_cast<std::size_t>(std::lround(recipe.crossfade * recipe.rate))) : 0;
  std::vector<double> mix(total + overhang, 0.0);
  for (std::size_t i = 0; i < recipe.voices.size(); ++i) {
    // Gives each voice a different seed, so two noise voices do not play the same samples.
    // Reordering voices changes their noise.
    const std::uint32_t voiceSeed = recipe.seed ^ (0x9e3779b9u * static_cast<std::uint32_t>(i + 1));
    RenderVoice(recipe.voices[i], voiceSeed, recipe.rate, mix);
  }
  for (std::size_t i = 0; i < overhang; ++i) {
    // w rises from 0 towards 1, so sample 0 is wholly mix[total], the one that follows the last
    // sample kept.
    const double w = 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(overhang));
    mix[i] = mix[i] * w + mix[total + i] * (1.0 - w);
  }
  mix.resize(total);

  double peak = 0.0;
  for (double s : mix) peak = std::max(peak, std::fabs(s));
  std::vector<std::int16_t> out(total, 0);
  // Silence would otherwise divide by zero below.
  if (peak <= 0.0) return out;
  // The parser caps peakDb at -1, so the scaled peak stays inside 16 bits: -3 dB puts it at about
  // 23197.
  const double scale = std::pow(10.0, recipe.peakDb / 20.0) * 32767.0 / peak;
  for (std::size_t i = 0; i < total; ++i) out[i] = static_cast<std::int16_t>(std::lround(mix[i] * scale));
  return out;
}

}  // namespace synth
