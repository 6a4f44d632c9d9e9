#include "platform/particles/particle_system.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/particles/particle_shape.h"
#include "platform/particles/particle_system_set.h"
#include "platform/render/render_context.h"
#include "platform/render/sprite_texture_cache.h"
#include "platform/world/world.h"

namespace {

constexpr float kMinDuration = 0.05f;  // seconds: a shorter cycle would wrap many times a frame
// A frame is at most 0.1 s of game time, so this many cycles per step only matters for a
// duration changed to something absurd; the guard keeps the loop finite.
constexpr int kMaxCyclesPerStep = 16;

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Uint8 ToByte(float c) { return static_cast<Uint8>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); }

// The picture of particles without a sprite: a white dot that fades out towards its rim. Made
// once per process; each renderer's texture cache rasterises it at the screen's density.
const Sprite& SoftDot() {
  static const std::shared_ptr<Sprite> dot = [] {
    auto s = std::make_shared<Sprite>();
    s->path = "(soft particle dot)";
    s->image.format = ImageFormat::Svg;
    s->image.bytes =
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)svg"
        R"svg(<defs><radialGradient id="g" cx="32" cy="32" r="32" gradientUnits="userSpaceOnUse">)svg"
        R"svg(<stop offset="0" stop-color="#ffffff" stop-opacity="1"/>)svg"
        R"svg(<stop offset="0.45" stop-color="#ffffff" stop-opacity="0.85"/>)svg"
        R"svg(<stop offset="1" stop-color="#ffffff" stop-opacity="0"/>)svg"
        R"svg(</radialGradient></defs><circle cx="32" cy="32" r="32" fill="url(#g)"/></svg>)svg";
    s->image.widthPixels = 64;
    s->image.heightPixels = 64;
    s->image.serial = NextImageSerial();
    s->pixelsPerUnit = 64;
    return s;
  }();
  return *dot;
}

}  // namespace

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() {
  // OnDisable normally left already; a component freed without it must not stay in the set.
  if (m_set) m_set->Leave(this);
}

void ParticleSystem::Fields(FieldVisitor& v) {
  Renderer2D::Fields(v);
  v("duration", duration);
  v("looping", looping);
  v("playOnAwake", playOnAwake);
  v("startLifetime", startLifetime);
  v("startSpeed", startSpeed);
  v("startSize", startSize);
  v("startColor", startColor);
  v("gravityModifier", gravityModifier);
  v("maxParticles", maxParticles);
  v("simulationSpace", simulationSpace);
  v("rateOverTime", rateOverTime);
  v("bursts", bursts);
  v("shapeType", shapeType);
  v("radius", radius);
  v("angle", angle);
  v("colorOverLifetimeStart", colorOverLifetimeStart);
  v("colorOverLifetimeEnd", colorOverLifetimeEnd);
  v("sizeOverLifetimeEnd", sizeOverLifetimeEnd);
  v("sprite", sprite);
}

void ParticleSystem::Methods(MethodVisitor& v) {
  v("Play", this, &ParticleSystem::Play);
  v("Stop", this, &ParticleSystem::Stop);
  v("Clear", this, &ParticleSystem::Clear);
}

void ParticleSystem::Awake() { ResizePool(); }

void ParticleSystem::OnEnable() {
  if (World* world = World::CurrentOrNull()) m_set = &ParticleSystemSet::Join(*world, this);
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  if (ParticleSystemSet* set = m_set) {
    m_set = nullptr;
    set->Leave(this);
  }
  m_playing = false;
  Clear();
}

void ParticleSystem::Play() {
  // Only a system that is simulated can play (as an inactive object's cannot): content plays
  // whole hierarchies, active parts and inactive alike.
  if (!m_set || m_playing) return;
  m_playing = true;
  m_time = 0;
  m_emitCarry = 0;
}

void ParticleSystem::Stop() { m_playing = false; }

void ParticleSystem::Clear() { m_count = 0; }

void ParticleSystem::Emit(int count) {
  if (static_cast<int>(m_particles.size()) != std::max(maxParticles, 0)) ResizePool();
  const Placement at = CurrentPlacement();
  const Vec2 gravity = GravityIn(at);
  for (int i = 0; i < count && m_count < static_cast<int>(m_particles.size()); ++i) EmitOne(0, at, gravity);
}

void ParticleSystem::ResizePool() {
  const size_t size = static_cast<size_t>(std::max(maxParticles, 0));
  m_particles.resize(size);
  m_count = std::min(m_count, static_cast<int>(size));
  m_vertices.reserve(4 * size);
  m_indices.reserve(6 * size);
}

ParticleSystem::Placement ParticleSystem::CurrentPlacement() const {
  Placement at;
  if (const Transform* t = transform()) {
    at.origin = t->position().xy();
    const float r = t->rotation() * kDegToRad;
    at.cos = std::cos(r);
    at.sin = std::sin(r);
  }
  return at;
}

Vec2 ParticleSystem::GravityIn(const Placement& at) const {
  const Vec2 pull{0, -kGravity * gravityModifier};
  return simulationSpace == ParticleSystemSimulationSpace::World ? pull : at.Unrotate(pull);
}

Vec2 ParticleSystem::WorldPositionOf(const Particle& p, const Placement& at) const {
  return simulationSpace == ParticleSystemSimulationSpace::Local ? at.ToWorld(p.position) : p.position;
}

Vec2 ParticleSystem::ParticleWorldPosition(int index) const {
  return WorldPositionOf(GetParticle(index), CurrentPlacement());
}

float ParticleSystem::ParticleSize(int index) const {
  const Particle& p = GetParticle(index);
  const float f = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
  return startSize * (1 + (sizeOverLifetimeEnd - 1) * f);
}

Color ParticleSystem::ParticleColor(int index) const {
  const Particle& p = GetParticle(index);
  const float f = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
  return Multiply(startColor, Color::Lerp(colorOverLifetimeStart, colorOverLifetimeEnd, f));
}

void ParticleSystem::EmitOne(float ageSeconds, const Placement& at, Vec2 gravity) {
  if (m_count >= static_cast<int>(m_particles.size())) return;
  const ParticleStart start = SampleParticleShape({shapeType, radius, angle});
  Particle p;
  p.lifetime = std::max(startLifetime, 0.0f);
  if (ageSeconds >= p.lifetime) return;  // emitted early in a long step and already over
  Vec2 position = start.position;
  Vec2 velocity = start.direction * startSpeed;
  if (simulationSpace == ParticleSystemSimulationSpace::World) {
    position = at.ToWorld(position);
    velocity = at.Rotate(velocity);
  }
  // Emitted part-way through the step: it has flown for the rest of it.
  p.position = position + velocity * ageSeconds + gravity * (0.5f * ageSeconds * ageSeconds);
  p.velocity = velocity + gravity * ageSeconds;
  p.age = ageSeconds;
  m_particles[static_cast<size_t>(m_count++)] = p;
}

void ParticleSystem::Simulate(float deltaSeconds) {
  if (static_cast<int>(m_particles.size()) != std::max(maxParticles, 0)) ResizePool();  // allocates once per change
  if (!(deltaSeconds > 0)) return;

  const Placement at = CurrentPlacement();
  const Vec2 g = GravityIn(at);
  for (int i = 0; i < m_count;) {
    Particle& p = m_particles[static_cast<size_t>(i)];
    p.age += deltaSeconds;
    if (p.age >= p.lifetime) {
      p = m_particles[static_cast<size_t>(--m_count)];  // the last live one takes its place
      continue;
    }
    p.velocity += g * deltaSeconds;
    p.position += p.velocity * deltaSeconds;
    ++i;
  }

  // Emission over [m_time, m_time + deltaSeconds) of the cycle, wrapping into the next cycle when
  // looping. Each particle is aged by the part of the step after its own emission moment.
  const float cycle = std::max(duration, kMinDuration);
  float left = deltaSeconds;
  for (int round = 0; m_playing && left > 0 && round < kMaxCyclesPerStep; ++round) {
    const float from = std::min(m_time, cycle);
    const bool reachesEnd = left >= cycle - from;
    const float segment = reachesEnd ? cycle - from : left;
    const float to = reachesEnd ? cycle : from + segment;
    const float after = left - segment;  // seconds of the step after this segment

    // Beyond the pool's room emission is dropped, so the loops stop there (a huge rate or burst
    // costs nothing extra).
    const int room = static_cast<int>(m_particles.size());
    for (const Vec2& burst : bursts) {
      if (burst.x < from || burst.x >= to) continue;
      const float count = std::round(burst.y);
      for (int k = 0; k < count && m_count < room; ++k) EmitOne(to - burst.x + after, at, g);
    }
    if (rateOverTime > 0) {
      const float owed = m_emitCarry + rateOverTime * segment;
      const float whole = std::floor(owed);
      for (int j = 1; j <= whole && m_count < room; ++j) {
        const float moment = from + (j - m_emitCarry) / rateOverTime;
        EmitOne(std::max(to - moment, 0.0f) + after, at, g);
      }
      m_emitCarry = owed - whole;
    }

    left -= segment;
    m_time = to;
    if (reachesEnd) {
      if (looping) {
        m_time = 0;
      } else {
        m_playing = false;
      }
    }
  }
}

Bounds2D ParticleSystem::bounds() const {
  const Placement placement = CurrentPlacement();
  if (m_count == 0) return {placement.origin, placement.origin};
  const Vec2 first = WorldPositionOf(m_particles[0], placement);
  Bounds2D box{first, first};
  for (int i = 0; i < m_count; ++i) {
    const Vec2 at = WorldPositionOf(m_particles[static_cast<size_t>(i)], placement);
    const float half = std::fabs(ParticleSize(i)) * 0.5f;
    box.Encapsulate(at - Vec2{half, half});
    box.Encapsulate(at + Vec2{half, half});
  }
  return box;
}

void ParticleSystem::Draw(RenderContext& context) {
  if (!context.renderer || m_count == 0) return;
  const Sprite& picture = sprite ? *sprite.get() : SoftDot();
  // Without a picture (it failed to load; the cache logged why) the particles are plain squares.
  const CachedTexture texture = context.textures.Get(picture, context.pixelsPerUnit);
  const float aspect = picture.image.widthPixels > 0 && picture.image.heightPixels > 0
                           ? static_cast<float>(picture.image.heightPixels) / static_cast<float>(picture.image.widthPixels)
                           : 1.0f;

  const Placement placement = CurrentPlacement();
  m_vertices.resize(static_cast<size_t>(4 * m_count));
  for (int i = 0; i < m_count; ++i) {
    const Vec2 c = context.view.WorldToCanvas(WorldPositionOf(m_particles[static_cast<size_t>(i)], placement));
    const float hx = ParticleSize(i) * context.pixelsPerUnit * 0.5f;
    const float hy = hx * aspect;
    const Color k = ParticleColor(i);
    const SDL_Color colour{ToByte(k.r), ToByte(k.g), ToByte(k.b), ToByte(k.a)};
    SDL_Vertex* q = &m_vertices[static_cast<size_t>(4 * i)];
    q[0] = SDL_Vertex{{c.x - hx, c.y - hy}, colour, {0, 0}};  // canvas y runs down: this is the top-left
    q[1] = SDL_Vertex{{c.x + hx, c.y - hy}, colour, {1, 0}};
    q[2] = SDL_Vertex{{c.x + hx, c.y + hy}, colour, {1, 1}};
    q[3] = SDL_Vertex{{c.x - hx, c.y + hy}, colour, {0, 1}};
  }
  const size_t indexCount = static_cast<size_t>(6 * m_count);
  if (m_indices.size() < indexCount) {
    const size_t built = m_indices.size() / 6;
    m_indices.resize(std::max(indexCount, 6 * m_particles.size()));
    for (size_t s = built; s < m_indices.size() / 6; ++s) {
      const int a = static_cast<int>(4 * s);
      int* t = &m_indices[6 * s];
      t[0] = a; t[1] = a + 1; t[2] = a + 2;
      t[3] = a; t[4] = a + 2; t[5] = a + 3;
    }
  }

  context.out().Geometry(texture.texture, m_vertices.data(), static_cast<int>(m_vertices.size()), m_indices.data(),
                         static_cast<int>(indexCount));
}
