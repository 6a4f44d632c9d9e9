#pragma once
// The seams through which later systems join the frame loop without the loop knowing them.

#include <string_view>

class World;

// Physics: stepped in fixed steps of game time; contacts are delivered after each step.
class PhysicsStepper {
 public:
  virtual ~PhysicsStepper() = default;
  virtual void Step(float fixedDeltaSeconds) = 0;
  virtual void DeliverContacts() = 0;
  // Whether a body is moving: the next step changes where something is.
  virtual bool HasMovingBodies() const { return false; }
};

// Animators, particle systems and the like: advanced once per frame after the tweens.
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void Advance(float gameDeltaSeconds, float realDeltaSeconds) = 0;
  // Whether the next Advance may change something by itself (an animator playing, particles alive):
  // a window that waits while nothing changes keeps its frames coming meanwhile.
  virtual bool IsAnimating() const { return false; }
};

// Draws the world and the UI canvases; OnGUI overlays are called by the loop right after.
class FrameRenderer {
 public:
  virtual ~FrameRenderer() = default;
  virtual void Render(World& world) = 0;
  virtual void RenderOverlays(World& world) {}
  // Starts making the pictures of the scene `nameOrFile` before it opens (a loading screen's
  // frames); false when nothing is prepared.
  virtual bool PrepareScene(World& world, std::string_view nameOrFile) { return false; }
};
