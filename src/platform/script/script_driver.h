#pragma once
// What the input-script runner drives: a world stepped one frame at a time, scene loading, the
// captured debug log and screenshots. The headless TestWorld is one driver; the windowed game loop
// implements the same interface for `playhouse --script FILE`.

#include <string>

class LogCapture;
class World;

class ScriptDriver {
 public:
  virtual ~ScriptDriver() = default;

  virtual World& world() = 0;
  // Runs one frame of `frameSeconds()` (a windowed driver also pumps its window and presents).
  virtual void StepFrame() = 0;
  // Real seconds each frame advances; fixed while a script runs, so every run is the same.
  virtual float frameSeconds() const = 0;
  // Opens a scene by catalogue name or file now, between frames. On failure returns false and puts
  // the loader's errors, one per line, in `errors`.
  virtual bool LoadScene(const std::string& nameOrFile, std::string& errors) = 0;
  // The debug log since the driver started; `expect-log` consumes it.
  virtual LogCapture& log() = 0;
  // Writes a screenshot of the current frame to `file`. The seam for the renderer: until one is
  // attached this fails with "no renderer is attached", so a `shot` never passes silently.
  virtual bool Screenshot(const std::string& file, std::string& error) {
    error = "no renderer is attached";
    return false;
  }
};
