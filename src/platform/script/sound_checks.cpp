/*
 * Answers the script's sound checks from the list of records kept by the recording audio output.
 * Both checks share m_seen, the index of the first record not yet checked: ExpectSound moves it
 * just past the play it found, ExpectNoSound to the end of the list. With any other output both
 * fail with a message.
 */
#include "platform/script/sound_checks.h"

#include <vector>

#include "platform/audio/recording_audio_backend.h"

namespace {

const char* kNoRecorder = "sound checks need the recording audio output (a headless run)";

bool IsPlay(const AudioRecord& r) { return r.event == AudioEvent::Play || r.event == AudioEvent::OneShot; }

// "tap.wav on Cup, chime.ogg on SoundManager" for the plays from `from` on.
std::string Plays(const std::vector<AudioRecord>& records, size_t from) {
  std::string out;
  for (size_t i = from; i < records.size(); ++i)
    if (IsPlay(records[i])) out += (out.empty() ? "" : ", ") + records[i].clip + " on " + records[i].source;
  return out;
}

}  // namespace

std::string SoundChecks::ExpectSound(AudioBackend* output, const std::string& clip) {
  const std::string head = "expect-sound " + clip + ": ";
  auto* recorder = dynamic_cast<RecordingAudioBackend*>(output);
  if (!recorder) return head + kNoRecorder;
  const std::vector<AudioRecord>& records = recorder->records();
  if (m_seen > records.size()) m_seen = 0;  // the log was cleared: all of it is new
  // With plays a, b and c recorded, expecting b skips a and sets m_seen to 2, leaving c for the
  // next check. If nothing matches, m_seen stays put and the message can list the plays.
  for (size_t i = m_seen; i < records.size(); ++i) {
    if (!IsPlay(records[i]) || records[i].clip != clip) continue;
    m_seen = i + 1;
    return "";
  }
  const std::string played = Plays(records, m_seen);
  return head + "no play of " + clip + " since the last sound check (" +
         (played.empty() ? std::string("nothing played") : "played: " + played) + ")";
}

std::string SoundChecks::ExpectNoSound(AudioBackend* output) {
  auto* recorder = dynamic_cast<RecordingAudioBackend*>(output);
  if (!recorder) return std::string("expect-no-sound: ") + kNoRecorder;
  const std::vector<AudioRecord>& records = recorder->records();
  if (m_seen > records.size()) m_seen = 0;
  const std::string played = Plays(records, m_seen);
  // Moved only after Plays has read the old position, and moved on failure too, so the same plays
  // are not reported twice.
  m_seen = records.size();
  if (played.empty()) return "";
  return "expect-no-sound: expected no sound since the last sound check, found " + played;
}
