#pragma once
// Where sound goes: the SDL2_mixer output in a window, a recorder headless and in tests.

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
};
