/*
 * Turns recipe text into a Recipe in one pass over the lines, followed by checks that need the
 * whole text. ParseRecipe splits each line into words, and a LineReader hands them out and
 * range-checks numbers, while lines that shape a voice change the last one in the list. The first
 * complaint ends the parse with ok still false, so the Recipe is complete only when ok is true.
 * The fit of frequencies to the sample rate, the pitch of tonal voices and the default clip length
 * wait until the last line, since later lines can change them.
 */
#include "synth/recipe_parser.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace synth {
namespace {

// The unsigned char casts matter because isspace is undefined for negative char values. Carriage
// returns count as space, so CRLF text gives the same words.
std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    std::size_t begin = i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    // Trailing space leaves an empty run here; without the test it would become an empty word.
    if (i > begin) words.emplace_back(line.substr(begin, i - begin));
  }
  return words;
}

// Accepts a word only if strtod uses all of it, so "12x" is refused. errno is cleared first
// because strtod sets it on a range error but never resets it. The finite test stops "inf" and
// "nan", which strtod reads; a NaN would slip through the lo/hi comparisons in Number.
std::optional<double> ToNumber(const std::string& word) {
  if (word.empty()) return std::nullopt;
  errno = 0;
  char* end = nullptr;
  double value = std::strtod(word.c_str(), &end);
  if (errno != 0 || end != word.c_str() + word.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Walks one line's words, remembering the first complaint with the file and line it came from.
class LineReader {
 public:
  // Takes its own copy of the words, so ParseRecipe can still quote its vector in messages. The
  // file name and error string are held by reference and must outlive the reader.
  LineReader(std::vector<std::string> words, const std::string& file, int line, std::string& error)
      : m_words(std::move(words)), m_file(file), m_line(line), m_error(error) {}

  bool AtEnd() const { return m_next >= m_words.size(); }
  // Neither Peek nor Take checks the index, so callers must test AtEnd first.
  const std::string& Peek() const { return m_words[m_next]; }
  std::string Take() { return m_words[m_next++]; }

  // Returns false in every case so that callers can report and fail in one expression. It quotes
  // the next untaken word, so call it before taking the word at fault.
  bool Fail(const std::string& expected) {
    std::string found = AtEnd() ? "end of line" : "'" + Peek() + "'";
    m_error = m_file + ":" + std::to_string(m_line) + ": expected " + expected + ", found " + found;
    return false;
  }

  // Both bounds are inclusive. On failure neither `out` nor the position changes, so a default in
  // the recipe survives and Fail quotes the right word.
  bool Number(const std::string& expected, double lo, double hi, double& out) {
    if (AtEnd()) return Fail(expected);
    std::optional<double> value = ToNumber(Peek());
    if (!value || *value < lo || *value > hi) return Fail(expected);
    out = *value;
    ++m_next;
    return true;
  }

  // A frequency in Hz or a note name, below the Nyquist limit of `rate`.
  bool Frequency(int rate, double& out) {
    const std::string expected = "a frequency in Hz or a note name like C4";
    if (AtEnd()) return Fail(expected);
    std::optional<double> value = ToNumber(Peek());
    if (!value) value = NoteFrequency(Peek());
    // Both ends are excluded: at a rate of 44100, 22050 Hz itself is refused.
    if (!value || *value <= 0.0 || *value >= rate / 2.0) return Fail(expected);
    out = *value;
    ++m_next;
    return true;
  }

  bool End() { return AtEnd() ? true : Fail("end of line"); }

 private:
  std::vector<std::string> m_words;
  std::size_t m_next = 0;
  const std::string& m_file;
  int m_line;
  std::string& m_error;
};

bool ParseWave(const std::string& word, Waveform& out) {
  if (word == "sine") out = Waveform::Sine;
  else if (word == "triangle") out = Waveform::Triangle;
  else if (word == "square") out = Waveform::Square;
  else if (word == "noise") out = Waveform::Noise;
  else return false;
  return true;
}

// Returns 0 for a voice with no end of its own. A real end cannot be 0, because note lengths and
// durations are at least 0.01. Notes win over a duration, as they do in Segments: start 0.5 with
// four notes of 0.25 ends at 1.5.
double VoiceEnd(const VoiceRecipe& v) {
  if (!v.notes.empty()) return v.start + v.noteLength * static_cast<double>(v.notes.size());
  if (v.duration > 0.0) return v.start + v.duration;
  return 0.0;
}

}  // namespace

// Counts semitones from A4 and raises 2 to that count over 12. For "Bb3", B is 11, the flat makes
// it 10, and (3 - 4) * 12 + 10 - 9 gives -11, about 233.08 Hz. Semitones count from C because
// octave numbers change at C, not at A.
std::optional<double> NoteFrequency(std::string_view name) {
  if (name.size() < 2 || name.size() > 4) return std::nullopt;
  static constexpr int kSemitoneFromC[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int semitone = kSemitoneFromC[letter - 'A'];
  std::size_t i = 1;
  if (name[i] == '#') { ++semitone; ++i; }
  else if (name[i] == 'b') { --semitone; ++i; }
  bool negative = i < name.size() && name[i] == '-';
  if (negative) ++i;
  // Exactly one digit must remain. The length test comes first because for a name like "C-" `i` is
  // already past the end.
  if (i + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) return std::nullopt;
  int octave = (name[i] - '0') * (negative ? -1 : 1);
  int fromA4 = (octave - 4) * 12 + semitone - 9;
  return 440.0 * std::pow(2.0, fromA4 / 12.0);
}

ParseResult ParseRecipe(std::string_view text, const std::string& fileName) {
  ParseResult result;
  Recipe& recipe = result.recipe;
  bool lengthGiven = false;
  int lineNumber = 0;
  std::size_t pos = 0;
  // Frequencies are checked against the rate, which may be written after the voices: keep the
  // lines of the voice frequencies and check them at the end.
  struct FrequencyUse { int line; std::string word; double hz; };
  std::vector<FrequencyUse> frequencies;

  // The <= lets empty text, and the empty piece after a final newline, pass through once as a
  // line. Setting pos to eol + 1 then takes it beyond the size and ends the loop.
  while (pos <= text.size()) {
    std::size_t eol = text.find('\n', pos);
    if (eol == std::string_view::npos) eol = text.size();
    std::string_view raw = text.substr(pos, eol - pos);
    pos = eol + 1;
    ++lineNumber;
    std::size_t hash = raw.find('#');
    if (hash != std::string_view::npos) raw = raw.substr(0, hash);
    std::vector<std::string> words = SplitWords(raw);
    if (words.empty()) continue;

    LineReader in(words, fileName, lineNumber, result.error);
    const std::string keyword = in.Take();
    // Fetched afresh for each line, because adding a voice can move the vector's elements and
    // leave an older pointer dangling.
    VoiceRecipe* voice = recipe.voices.empty() ? nullptr : &recipe.voices.back();
    const bool voiceLine = keyword == "envelope" || keyword == "gain" || keyword == "lowpass" ||
                           keyword == "start" || keyword == "duration" || keyword == "notes";
    // This early exit is what lets the branches below use `voice` without a null test.
    if (voiceLine && voice == nullptr) {
      result.error = fileName + ":" + std::to_string(lineNumber) + ": expected a 'voice' line before '" +
                     keyword + "', found '" + keyword + "'";
      return result;
    }
    bool ok = true;
    // Ranges are generous but keep a child's ears and the file size in mind.
    if (keyword == "length") {
      ok = in.Number("a length in seconds (0.01 to 120)", 0.01, 120.0, recipe.length) && in.End();
      lengthGiven = true;
    } else if (keyword == "rate") {
      const std::string word = in.AtEnd() ? "" : in.Peek();
      // Compares the text, not the value, so "44100.0" is refused and stoi only sees one of two
      // known words.
      if (word == "44100" || word == "22050") {
        recipe.rate = std::stoi(in.Take());
        ok = in.End();
      } else {
        ok = in.Fail("a rate of 44100 or 22050");
      }
    } else if (keyword == "seed") {
      double seed = 0;
      // A double holds every 32-bit whole number exactly, so the whole-number test and the cast
      // below lose nothing.
      ok = in.Number("a whole seed from 0 to 4294967295", 0, 4294967295.0, seed);
      if (ok && seed != std::floor(seed)) {
        // Number has already taken the word, so Fail would quote the one after it; the message
        // uses words[1] instead.
        result.error = fileName + ":" + std::to_string(lineNumber) +
                       ": expected a whole seed from 0 to 4294967295, found '" + words[1] + "'";
        ok = false;
      }
      recipe.seed = static_cast<std::uint32_t>(seed);
      ok = ok && in.End();
    } else if (keyword == "normalize") {
      ok = in.Number("a peak in dB from -60 to -1", -60.0, -1.0, recipe.peakDb);
      if (ok && !in.AtEnd() && (in.Peek() == "dB" || in.Peek() == "db")) in.Take();
      ok = ok && in.End();
    } else if (keyword == "loop") {
      if (!in.AtEnd() && (in.Peek() == "true" || in.Peek() == "false")) {
        recipe.loop = in.Take() == "true";
        ok = in.End();
      } else {
        ok = in.Fail("true or false");
      }
    } else if (keyword == "crossfade") {
      ok = in.Number("a cross-fade in seconds (0.001 to 1)", 0.001, 1.0, recipe.crossfade) && in.End();
    } else if (keyword == "voice") {
      VoiceRecipe v;
      v.line = lineNumber;
      if (in.AtEnd() || !ParseWave(in.Peek(), v.wave)) {
        ok = in.Fail("a waveform (sine, triangle, square, noise)");
      } else {
        in.Take();
        // A tonal voice may leave out its frequency when a 'notes' line follows. Looking for
        // "lowpass" keeps `voice square lowpass 800` from being read as a bad frequency. Noise
        // skips this block, so a number after it is refused by End.
        if (v.wave != Waveform::Noise && !in.AtEnd() && in.Peek() != "lowpass") {
          std::string word = in.Peek();
          // Checks against the higher of the two rates, since a later line may still set the rate.
          // 12000 Hz passes here but fails in the final loop if the rate is 22050, where the limit
          // is 11025.
          ok = in.Frequency(44100, v.startHz);
          if (ok) frequencies.push_back({lineNumber, word, v.startHz});
          // Equal ends make the glide ratio 1, which RenderVoice plays as a steady pitch.
          v.endHz = v.startHz;
          if (ok && !in.AtEnd() && in.Peek() == "->") {
            in.Take();
            word = in.AtEnd() ? "" : in.Peek();
            ok = in.Frequency(44100, v.endHz);
            if (ok) frequencies.push_back({lineNumber, word, v.endHz});
          }
        }
        if (ok && !in.AtEnd() && in.Peek() == "lowpass") {
          in.Take();
          ok = in.Number("a cut-off in Hz (20 to 20000)", 20.0, 20000.0, v.lowpassHz);
        }
        ok = ok && in.End();
      }
      recipe.voices.push_back(v);
    } else if (keyword == "envelope") {
      Envelope& e = voice->envelope;
      ok = in.Number("an attack in seconds (0 to 10)", 0.0, 10.0, e.attack) &&
           in.Number("a decay in seconds (0 to 10)", 0.0, 10.0, e.decay) &&
           in.Number("a sustain level (0 to 1)", 0.0, 1.0, e.sustain) &&
           in.Number("a release in seconds (0 to 10)", 0.0, 10.0, e.release) && in.End();
      // EnvelopeLevel divides by the attack, so a written 0 must not reach it.
      e.attack = std::max(e.attack, kMinEdgeSeconds);
      e.release = std::max(e.release, kMinEdgeSeconds);
    } else if (keyword == "gain") {
      ok = in.Number("a gain (0 to 4)", 0.0, 4.0, voice->gain) && in.End();
    } else if (keyword == "lowpass") {
      ok = in.Number("a cut-off in Hz (20 to 20000)", 20.0, 20000.0, voice->lowpassHz) && in.End();
    } else if (keyword == "start") {
      ok = in.Number("a start in seconds (0 to 120)", 0.0, 120.0, voice->start) && in.End();
    } else if (keyword == "duration") {
      ok = in.Number("a duration in seconds (0.01 to 120)", 0.01, 120.0, voice->duration) && in.End();
    } else if (keyword == "notes") {
      // Depends on the wave, which is known by now because the 'voice' line comes first.
      if (voice->wave == Waveform::Noise) {
        result.error = fileName + ":" + std::to_string(lineNumber) +
                       ": expected notes on a sine, triangle or square voice, found 'notes' on noise";
        return result;
      }
      voice->notes.clear();
      // Every word but the last is a note; the last is the per-note length.
      if (words.size() < 3) {
        const std::string expected = words.size() == 1 ? "a note name like C4 or G#5"
                                                        : "a note length in seconds (0.01 to 10) after the notes";
        result.error = fileName + ":" + std::to_string(lineNumber) + ": expected " + expected +
                       ", found end of line";
        ok = false;
      } else {
        // Leaves the last word for the length: `notes C4 _ E4 0.25` stores about 261.63, 0 and
        // 329.63 here.
        for (std::size_t w = 1; ok && w + 1 < words.size(); ++w) {
          double hz = 0.0;
          // A rest keeps hz at 0, which RenderVoice skips, and is not added to the frequency
          // checks.
          if (words[w] != "_") {
            std::optional<double> value = NoteFrequency(words[w]);
            if (!value) {
              result.error = fileName + ":" + std::to_string(lineNumber) +
                             ": expected a note name like C4 or G#5 (or _ for a rest), found '" + words[w] + "'";
              ok = false;
              break;
            }
            hz = *value;
            frequencies.push_back({lineNumber, words[w], hz});
          }
          voice->notes.push_back(hz);
        }
        if (ok) {
          // If the length was forgotten, the last note name lands here and is refused as a number.
          std::optional<double> len = ToNumber(words.back());
          if (!len || *len < 0.01 || *len > 10.0) {
            result.error = fileName + ":" + std::to_string(lineNumber) +
                           ": expected a note length in seconds (0.01 to 10) after the notes, found '" +
                           words.back() + "'";
            ok = false;
          } else {
            voice->noteLength = *len;
          }
        }
      }
    } else {
      result.error = fileName + ":" + std::to_string(lineNumber) +
                     ": expected a keyword (length, rate, seed, normalize, loop, crossfade, voice, envelope, "
                     "gain, lowpass, start, duration, notes), found '" + keyword + "'";
      ok = false;
    }
    if (!ok) return result;
  }

  // The rate is final now; each entry keeps its own line, so the message points at the frequency
  // and not at the rate.
  for (const FrequencyUse& f : frequencies) {
    if (f.hz >= recipe.rate / 2.0) {
      result.error = fileName + ":" + std::to_string(f.line) + ": expected a frequency below " +
                     std::to_string(recipe.rate / 2) + " Hz, found '" + f.word + "'";
      return result;
    }
  }
  for (const VoiceRecipe& v : recipe.voices) {
    // A tonal voice still at 0 Hz with no notes would render as silence, so it is refused.
    if (v.wave != Waveform::Noise && v.startHz == 0.0 && v.notes.empty()) {
      result.error = fileName + ":" + std::to_string(v.line) +
                     ": expected a frequency or a 'notes' line for this voice, found neither";
      return result;
    }
  }
  const int lastLine = std::max(lineNumber - (text.empty() || text.back() == '\n' ? 1 : 0), 1);
  if (recipe.voices.empty()) {
    result.error = fileName + ":" + std::to_string(lastLine) + ": expected at least one 'voice', found none";
    return result;
  }
  if (!lengthGiven) {
    for (const VoiceRecipe& v : recipe.voices) {
      double end = VoiceEnd(v);
      // An open-ended voice lasts until the clip ends, so it cannot help to decide where that is.
      if (end == 0.0) {
        result.error = fileName + ":" + std::to_string(v.line) +
                       ": expected a 'length' line or a duration for this voice, found neither";
        return result;
      }
      // The clip runs to the end of the latest voice: ends at 1.5 and 2.0 give 2.0 seconds.
      recipe.length = std::max(recipe.length, end);
    }
  }
  result.ok = true;
  return result;
}

}  // namespace synth
