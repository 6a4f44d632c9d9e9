#pragma once
// Writes what is fed into a world's input seam as an input script that replays it exactly
// (`--record FILE`): one feed-only line per event (`finger-down 640px 360px`, `mouse-up ...`,
// `back-key`, `focus-lost`) and `wait-frames N` for the frames between. Pixels, not world units:
// they are what the player touched, and they replay bit for bit. Only one finger is recorded:
// the first that comes down while no recorded finger is held; the game reads only the first touch.

#include <string>

#include "platform/input/input.h"

class World;

class InputRecorder : public InputObserver {
 public:
  explicit InputRecorder(World& world) : m_world(world) {}
  ~InputRecorder() override;
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // Attaches to the world's input and writes `scene` with the open scene's catalogue name (its file
  // when it is not in the catalogue). Call it right after that scene's first frame: a replay's
  // `scene` opens it and runs its first frame.
  void Begin();
  // Detaches and writes the frames since the last event, so a replay runs as many frames.
  void End();
  bool recording() const { return m_recording; }

  const std::string& text() const { return m_text; }
  // Writes text() through SDL; false with the reason on failure.
  bool Save(const std::string& path, std::string& error) const;

  void OnInputFed(const InputEvent& event) override;
  void OnBeginFrame() override { ++m_framesSinceEvent; }

 private:
  void WriteWait();
  void WriteLine(const char* command, const Vec2* pixels);

  World& m_world;
  bool m_recording = false;
  std::string m_text;
  int m_framesSinceEvent = 0;
  int m_recordedFinger = -1;  // the backend's id of the finger being recorded, or -1
  int m_skippedEvents = 0;    // events of other fingers
};
