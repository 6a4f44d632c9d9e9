#pragma once
// `expect-sound CLIP` and `expect-no-sound` over the recording audio output's log (headless runs
// and tests; a window's mixer keeps none). Each check looks at the plays (main clips and
// one-shots) since the last sound check: expect-sound passes on the first play of CLIP there and
// moves past it, so two plays in order take two checks and no play counts twice; expect-no-sound
// passes when there is none and moves past them all.

#include <cstddef>
#include <string>

class AudioBackend;

class SoundChecks {
 public:
  // "" when passed, otherwise the failure after "FILE:LINE: ". `output` may be null.
  std::string ExpectSound(AudioBackend* output, const std::string& clip);
  std::string ExpectNoSound(AudioBackend* output);

 private:
  size_t m_seen = 0;  // records of the log already looked at
};
