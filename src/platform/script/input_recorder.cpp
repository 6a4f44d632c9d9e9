/*
 * Turns the events fed into a world's input into script text, held in memory until Save writes it
 * out. Begin writes the header and attaches the recorder as observer; after that frames are
 * counted, and each event line is preceded by the count since the last one. End detaches and
 * writes the remaining count. The world is held by reference and must outlive a running recording.
 */
#include "platform/script/input_recorder.h"

#include <SDL.h>

#include <cstdio>
#include <string>

#include "platform/device/device_services.h"
#include "platform/object/scene.h"
#include "platform/world/world.h"

namespace {

// %.9g gives back the same float when parsed; whole pixels print without a point.
std::string Pixels(float v) {
  // 640 gives "640px" and 0.1f gives "0.100000001px".
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.9gpx", double(v));
  return buffer;
}

}  // namespace

InputRecorder::~InputRecorder() {
  // Leaves the input alone if another observer has taken this one's place since.
  if (m_recording && m_world.input().observer() == this) m_world.input().SetObserver(nullptr);
}

void InputRecorder::Begin() {
  // Replaces the text, so a second Begin drops the earlier recording.
  m_text = "# recorded input: events in pixels, wait-frames between them\n";
  // A catalogue name travels between machines; a file path only where the file is.
  const Scene& scene = m_world.activeScene();
  const bool byName = scene.buildIndex() >= 0 || scene.path().empty();
  m_text += "scene " + (byName ? scene.name() : scene.path()) + "\n";
  // Pixels mean a place only with the window they were taken in; a replay at another size moves
  // them (script_parser.h). The default size goes unsaid, so recordings made at it read as before.
  const int w = m_world.device().ScreenWidth(), h = m_world.device().ScreenHeight();
  if (w != 1280 || h != 720) m_text += "window " + std::to_string(w) + " " + std::to_string(h) + "\n";
  m_framesSinceEvent = 0;
  m_recordedFinger = -1;
  m_skippedEvents = 0;
  m_recording = true;
  // Attached last, once the header and counters are ready for the first event.
  m_world.input().SetObserver(this);
}

void InputRecorder::End() {
  // A repeated call must not add the closing lines again.
  if (!m_recording) return;
  if (m_world.input().observer() == this) m_world.input().SetObserver(nullptr);
  m_recording = false;
  WriteWait();
  if (m_skippedEvents > 0)
    m_text += "# " + std::to_string(m_skippedEvents) + " events of other fingers were not recorded\n";
}

void InputRecorder::WriteWait() {
  // Nothing is written for zero frames, so two events of one frame stand on adjacent lines and
  // replay without a frame between them.
  if (m_framesSinceEvent > 0) m_text += "wait-frames " + std::to_string(m_framesSinceEvent) + "\n";
  m_framesSinceEvent = 0;
}

void InputRecorder::WriteLine(const char* command, const Vec2* pixels) {
  WriteWait();
  m_text += command;
  if (pixels) m_text += " " + Pixels(pixels->x) + " " + Pixels(pixels->y);
  m_text += "\n";
}

// A case that returns has written its line; one that breaks falls out to the skipped count.
void InputRecorder::OnInputFed(const InputEvent& e) {
  if (!m_recording) return;
  switch (e.kind) {
    case InputEventKind::FingerDown:
      // Another finger is skipped while one is held. Once that one lifts, the id is -1 again and
      // the next finger down is recorded, whichever it is.
      if (m_recordedFinger >= 0 && m_recordedFinger != e.fingerId) break;
      m_recordedFinger = e.fingerId;
      return WriteLine("finger-down", &e.pixels);
    case InputEventKind::FingerMove:
      if (e.fingerId != m_recordedFinger) break;
      return WriteLine("finger-move", &e.pixels);
    case InputEventKind::FingerUp:
    case InputEventKind::FingerCancel:
      if (e.fingerId != m_recordedFinger) break;
      m_recordedFinger = -1;
      if (e.kind == InputEventKind::FingerUp) return WriteLine("finger-up", &e.pixels);
      return WriteLine("finger-cancel", nullptr);
    case InputEventKind::MouseButton: return WriteLine(e.down ? "mouse-down" : "mouse-up", &e.pixels);
    case InputEventKind::MouseMove: return WriteLine("mouse-move", &e.pixels);
    case InputEventKind::BackKey: return WriteLine("back-key", nullptr);
    case InputEventKind::FocusLost:
      // Lets go of the finger without an up event, so that the next finger down is taken.
      m_recordedFinger = -1;
      return WriteLine("focus-lost", nullptr);
  }
  ++m_skippedEvents;
}

bool InputRecorder::Save(const std::string& path, std::string& error) const {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
  if (!file) {
    error = "cannot write " + path + " (" + SDL_GetError() + ")";
    return false;
  }
  // With an item size of 1 the result is a byte count, and anything short of the full size is a
  // failure.
  const bool ok = SDL_RWwrite(file, m_text.data(), 1, m_text.size()) == m_text.size();
  // The error text is read before the close, which could change it.
  if (!ok) error = "cannot write " + path + " (" + SDL_GetError() + ")";
  SDL_RWclose(file);
  return ok;
}
