#pragma once
// Simple sprite particles: emitted over time and in bursts from a circle or a cone, flying
// straight under optional gravity, fading and shrinking over their lifetime. Advanced in game time
// by the world's ParticleSystemSet; drawn by the world renderer in sorting order.

#include <vector>

#include "platform/assets/asset_ref.h"
#include "platform/math/vec.h"
#include "platform/particles/particle_modes.h"
#include "platform/render/renderer_2d.h"
#include "platform/render/sprite.h"

class ParticleSystemSet;
struct SDL_Vertex;

class ParticleSystem : public Renderer2D {
  PLAYHOUSE_COMPONENT(ParticleSystem)

 public:
  // One live particle, in the simulation space's frame: the system's (position and rotation, not
  // scale) for Local, the world's for World.
  struct Particle {
    Vec2 position;   // world units
    Vec2 velocity;   // world units per second
    float age = 0;   // seconds of game time since it was emitted
    float lifetime = 1;
  };

  // World units per s² at gravityModifier 1: the pull of the physics world's default gravity.
  static constexpr float kGravity = 9.81f;

  ParticleSystem();
  ~ParticleSystem() override;

  void Fields(FieldVisitor& v) override;
  // "Play", "Stop" and "Clear", for animation events and delayed calls.
  void Methods(MethodVisitor& v) override;
  void Awake() override;
  // Joins the world's ParticleSystemSet; plays when playOnAwake is set.
  void OnEnable() override;
  // Leaves the set, stops and clears: an inactive object shows no particles.
  void OnDisable() override;

  void Draw(RenderContext& context) override;
  // Every live particle's square; none: an empty box at the object's position.
  Bounds2D bounds() const override;

  // Starts emitting from the start of the duration; does nothing while already playing (live
  // particles stay either way), nor on a disabled system or an inactive object, which is not
  // simulated (playOnAwake plays it when it is enabled).
  void Play();
  // Stops emitting; live particles fly on until their lifetime ends.
  void Stop();
  // Removes every live particle at once; playing goes on.
  void Clear();
  // Emits `count` particles now, playing or not, as far as maxParticles allows.
  void Emit(int count);

  // Emitting: from Play until Stop, or until the duration runs out when not looping.
  bool isPlaying() const { return m_playing; }
  // Playing, or particles are still alive.
  bool isAlive() const { return m_playing || m_count > 0; }
  int particleCount() const { return m_count; }
  // Seconds of game time into the current duration.
  float time() const { return m_time; }
  // 0 <= index < particleCount(); the order changes as particles die.
  const Particle& GetParticle(int index) const { return m_particles[static_cast<size_t>(index)]; }
  // A live particle's position in world units.
  Vec2 ParticleWorldPosition(int index) const;
  // A live particle's size (world units) and colour after the over-lifetime modules.
  float ParticleSize(int index) const;
  Color ParticleColor(int index) const;

  // Advances by `deltaSeconds` of game time: ages, moves and removes particles, then emits. The
  // world's ParticleSystemSet calls it once a frame while the system is enabled and active.
  void Simulate(float deltaSeconds);

  // Configured: main module.
  float duration = 5;          // seconds of game time of one emission cycle (at least 0.05)
  bool looping = true;         // start the next cycle when one ends
  bool playOnAwake = true;     // play whenever the system becomes enabled
  float startLifetime = 1;     // seconds
  float startSpeed = 2;        // world units per second
  float startSize = 0.2f;      // world units across
  Color startColor;
  float gravityModifier = 0;   // multiples of kGravity, pulling towards world -y
  int maxParticles = 200;      // live particles at most; emission beyond it is dropped
  ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
  // Emission.
  float rateOverTime = 10;     // particles per second of game time while playing
  std::vector<Vec2> bursts;    // (time in seconds into the cycle, count) each, once per cycle
  // Shape.
  ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
  float radius = 1;            // world units
  float angle = 25;            // cone: degrees either side of the object's local up
  // Colour and size over lifetime: multipliers of startColor and startSize, running linearly from
  // emission to the end of the lifetime.
  Color colorOverLifetimeStart;
  Color colorOverLifetimeEnd;
  float sizeOverLifetimeEnd = 1;
  // The picture of each particle, drawn startSize wide with its aspect; empty: a soft round dot.
  AssetRef<Sprite> sprite;

 private:
  // The system's frame in the world: its object's position and rotation (scale is not used).
  struct Placement {
    Vec2 origin;
    float cos = 1, sin = 0;
    Vec2 Rotate(Vec2 v) const { return {v.x * cos - v.y * sin, v.x * sin + v.y * cos}; }
    Vec2 Unrotate(Vec2 v) const { return {v.x * cos + v.y * sin, -v.x * sin + v.y * cos}; }
    Vec2 ToWorld(Vec2 local) const { return origin + Rotate(local); }
  };
  Placement CurrentPlacement() const;
  Vec2 GravityIn(const Placement& at) const;  // world units per s² in the simulation space
  Vec2 WorldPositionOf(const Particle& p, const Placement& at) const;
  void ResizePool();
  void EmitOne(float ageSeconds, const Placement& at, Vec2 gravity);

  std::vector<Particle> m_particles;  // the pool: sized to maxParticles, live ones first
  int m_count = 0;
  bool m_playing = false;
  float m_time = 0;                   // seconds into the current cycle
  float m_emitCarry = 0;              // fraction of the next particle owed by rateOverTime
  ParticleSystemSet* m_set = nullptr;  // while enabled and active
  std::vector<SDL_Vertex> m_vertices;  // drawing scratch, grown to the pool once
  std::vector<int> m_indices;
};
