/*
 * Runs particle systems in a headless world and checks them through particle counts, ages,
 * velocities and world positions, without drawing. Most tests configure a system, step simulated
 * time and compare with values that can be worked out by hand; the shape tests call Emit instead
 * and look at the particles before any frame has moved them. Table-driven tests share one world,
 * so each case destroys its object and steps a frame before the next begins. Random values follow
 * the world's seed, which keeps the measured spreads repeatable.
 */
#include "platform/particles/particle_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/object/instantiate.h"
#include "platform/object/lifecycle.h"
#include "platform/particles/particle_fixture.h"
#include "platform/particles/particle_system_set.h"

namespace {

// Signed angle that turns `a` onto `b`, counterclockwise positive, from -180 to 180. The vectors
// need not be unit length, since cross and dot scale alike.
float AngleDegrees(Vec2 a, Vec2 b) {
  const float cross = a.x * b.y - a.y * b.x;
  const float dot = a.x * b.x + a.y * b.y;
  return std::atan2(cross, dot) / kDegToRad;
}

// Gives 1e9 for an empty system, which would pass any "at least" check, so callers also check that
// particles remain.
float MinAge(const ParticleSystem& ps) {
  float age = 1e9f;
  for (int i = 0; i < ps.particleCount(); ++i) age = std::min(age, ps.GetParticle(i).age);
  return age;
}

TEST_F(ParticleTest, EmitsAtItsRateAndInItsBursts) {
  struct Case {
    const char* name;
    float rate;
    // Each burst is a time within the cycle, in seconds, and a particle count.
    std::vector<Vec2> bursts;
    float lifetime;
    float duration;
    float seconds;
    int want;
    int tolerance;
  };
  // A steady rate gives rate times the shorter of run time and lifetime, 30 * 0.5 = 15 in the
  // third case, give or take the one particle due around the last frame. Bursts are exact: the
  // last case starts cycles at 0, 1 and 2 s within 2.5 s, so 3 * 4 = 12, and the 10 s lifetime
  // keeps them all.
  const Case cases[] = {
      {"10 per second for a second", 10, {}, 5, 5, 1, 10, 1},
      {"10 per second living 1 s, long after the start", 10, {}, 1, 5, 3, 10, 1},
      {"30 per second living 0.5 s", 30, {}, 0.5f, 5, 2, 15, 1},
      {"two bursts and no rate", 0, {{0, 7}, {0.5f, 3}}, 5, 5, 1, 10, 0},
      {"a burst not reached yet", 0, {{0, 7}, {1.5f, 3}}, 5, 5, 1, 7, 0},
      {"each looping cycle bursts again", 0, {{0, 4}}, 10, 1, 2.5f, 12, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParticleSystem* ps = AddSystem([&](ParticleSystem& s) {
      s.rateOverTime = c.rate;
      s.bursts = c.bursts;
      s.startLifetime = c.lifetime;
      s.duration = c.duration;
    });
    StepSeconds(c.seconds);
    EXPECT_NEAR(ps->particleCount(), c.want, c.tolerance);
    EXPECT_TRUE(ps->isPlaying());
    Destroy(ps->gameObject());
    test.StepFrames(1);  // the destroy is applied; the next case starts alone
  }
}

TEST_F(ParticleTest, ParticlesEndWithTheirLifetimeAndFreezeWhileTheGameIsPaused) {
  ParticleSystem* ps = AddSystem([](ParticleSystem& s) {
    s.rateOverTime = 0;
    s.bursts = {{0, 5}};
    s.startLifetime = 0.5f;
  });
  StepSeconds(0.4f);
  ASSERT_EQ(ps->particleCount(), 5);
  EXPECT_NEAR(ps->GetParticle(0).age, 0.4f, 0.02f);
  world().time().timeScale = 0;
  // Longer than the 0.5 s lifetime, so particles that aged during the pause would be gone.
  StepSeconds(1);
  EXPECT_EQ(ps->particleCount(), 5);
  EXPECT_NEAR(ps->GetParticle(0).age, 0.4f, 0.02f);
  world().time().timeScale = 1;
  StepSeconds(0.2f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isAlive()) << "a looping system keeps playing with no particles";
}

TEST_F(ParticleTest, StopEndsEmissionWhileLiveParticlesFinish) {
  ParticleSystem* ps = AddSystem([](ParticleSystem& s) {
    s.rateOverTime = 20;
    s.startLifetime = 1;
  });
  StepSeconds(1.5f);
  const int live = ps->particleCount();
  EXPECT_NEAR(live, 20, 1);
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->isAlive());
  // The 20 live particles were born over the last second; half a second after Stop, the older half
  // of them has expired.
  StepSeconds(0.5f);
  EXPECT_LT(ps->particleCount(), live);
  EXPECT_GT(ps->particleCount(), 0);
  EXPECT_GE(MinAge(*ps), 0.49f) << "nothing was emitted after Stop";
  // Now 1.1 s since Stop, past the 1 s lifetime of even the youngest. isAlive holds while a system
  // plays or still has particles, and here neither is true.
  StepSeconds(0.6f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isAlive());

  ps->Play();
  StepSeconds(0.5f);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_NEAR(ps->particleCount(), 10, 1);
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isPlaying()) << "Clear removes particles, not the playing";
}

TEST_F(ParticleTest, ANonLoopingSystemStopsAfterItsDuration) {
  ParticleSystem* ps = AddSystem([](ParticleSystem& s) {
    s.duration = 1;
    s.looping = false;
    s.rateOverTime = 10;
    s.startLifetime = 0.5f;
  });
  StepSeconds(0.9f);
  EXPECT_TRUE(ps->isPlaying());
  ps->Play();  // already playing: no restart
  // The total is 1.1 s, past the duration of 1. Had Play restarted the clock, it would stand at
  // about 0.2 and the system would still be playing.
  StepSeconds(0.2f);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->isAlive()) << "the last particles still fly";
  EXPECT_GE(MinAge(*ps), 0.09f) << "nothing was emitted after the duration ran out";
  StepSeconds(0.6f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isAlive());

  ps->Play();  // plays the duration again from its start
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->time(), 0);
  StepSeconds(0.5f);
  EXPECT_NEAR(ps->particleCount(), 5, 1);
}

TEST_F(ParticleTest, GravityPullsParticlesDownInTheWorldWhateverTheFrame) {
  struct Case {
    const char* name;
    ParticleSystemSimulationSpace space;
    float rotation;
    float gravity;
    float fall;  // world units after one second
  };
  // The falls are half of 9.81 times the gravity factor after one second: 4.905, and 2.45 at half
  // gravity. In local space the pull has to be turned into the object's frame; without that, the
  // particle of the quarter-turned object would drift along world +x.
  const Case cases[] = {
      {"world space", ParticleSystemSimulationSpace::World, 0, 1, 4.905f},
      {"local space, object turned a quarter", ParticleSystemSimulationSpace::Local, 90, 1, 4.905f},
      {"local space, upside down, half gravity", ParticleSystemSimulationSpace::Local, 180, 0.5f, 2.45f},
      {"no gravity", ParticleSystemSimulationSpace::World, 30, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParticleSystem* ps = AddSystem(
        [&](ParticleSystem& s) {
          s.rateOverTime = 0;
          s.bursts = {{0, 1}};
          s.startSpeed = 0;
          s.radius = 0;
          s.startLifetime = 5;
          s.gravityModifier = c.gravity;
          s.simulationSpace = c.space;
        },
        {1, 2, 0}, c.rotation);
    StepSeconds(1);
    ASSERT_EQ(ps->particleCount(), 1);
    const Vec2 at = ps->ParticleWorldPosition(0);
    EXPECT_NEAR(at.x, 1, 1e-3f);
    // The tolerance grows with the fall, to about 0.15 for 4.905, because motion in steps of 1/60
    // s departs a little from the exact formula.
    EXPECT_NEAR(at.y, 2 - c.fall, 0.05f + 0.02f * c.fall);
    Destroy(ps->gameObject());
    test.StepFrames(1);
  }
}

TEST_F(ParticleTest, ConeDirectionsStayWithinItsAngleAroundTheObjectsUp) {
  ParticleSystem* ps = AddSystem(
      [](ParticleSystem& s) {
        s.rateOverTime = 0;
        s.shapeType = ParticleSystemShapeType::Cone;
        s.angle = 20;
        s.radius = 0.5f;
        s.startSpeed = 3;
        s.simulationSpace = ParticleSystemSimulationSpace::World;
      },
      {0, 0, 0}, 30);
  ps->Emit(200);
  ASSERT_EQ(ps->particleCount(), 200);
  // Up turned counterclockwise by 30 degrees, about (-0.5, 0.866). The object stands at the
  // origin, so world positions can be measured against this axis directly.
  const Vec2 axis{-std::sin(30 * kDegToRad), std::cos(30 * kDegToRad)};
  float lowest = 0, highest = 0;
  for (int i = 0; i < ps->particleCount(); ++i) {
    const ParticleSystem::Particle& p = ps->GetParticle(i);
    const float off = AngleDegrees(axis, p.velocity);
    EXPECT_LE(std::fabs(off), 20.01f);
    EXPECT_NEAR(p.velocity.Length(), 3, 1e-4f);
    lowest = std::min(lowest, off);
    highest = std::max(highest, off);
    // Starts on the base: across the axis, within the radius.
    EXPECT_NEAR(p.position.x * axis.x + p.position.y * axis.y, 0, 1e-4f);
    EXPECT_LE(p.position.Length(), 0.5001f);
  }
  EXPECT_LT(lowest, -17) << "the flow spreads to both sides";
  EXPECT_GT(highest, 17);
}

TEST_F(ParticleTest, CircleStartsInsideItsDiscAndFliesOutwards) {
  ParticleSystem* ps = AddSystem([](ParticleSystem& s) {
    s.rateOverTime = 0;
    s.shapeType = ParticleSystemShapeType::Circle;
    s.radius = 1.5f;
    s.startSpeed = 1;
  });
  ps->Emit(200);
  int innerHalfOfTheArea = 0;
  for (int i = 0; i < ps->particleCount(); ++i) {
    const ParticleSystem::Particle& p = ps->GetParticle(i);
    EXPECT_LE(p.position.Length(), 1.5001f);
    EXPECT_LT(std::fabs(AngleDegrees(p.position, p.velocity)), 0.01f);
    // A circle of radius 1.5 / sqrt(2), about 1.06, covers half the disc, so an even spread puts
    // about 100 of the 200 inside. Picking the radius evenly instead would put about 141 there and
    // fail the upper bound.
    if (p.position.Length() < 1.5f / std::sqrt(2.0f)) ++innerHalfOfTheArea;
  }
  EXPECT_GT(innerHalfOfTheArea, 70) << "spread evenly over the area, not bunched at the rim";
  EXPECT_LT(innerHalfOfTheArea, 130) << "nor at the centre";
}

// Builds a separate world for each call and returns copies of the positions, as the world and its
// system end with the function.
std::vector<Vec2> PositionsAfterASecond(uint64_t seed) {
  ParticleWorld run(seed);
  ParticleSystem* ps = run.AddSystem([](ParticleSystem& s) {
    s.rateOverTime = 30;
    s.shapeType = ParticleSystemShapeType::Circle;
    s.gravityModifier = 0.3f;
  });
  run.StepSeconds(1);
  std::vector<Vec2> out;
  for (int i = 0; i < ps->particleCount(); ++i) out.push_back(ps->ParticleWorldPosition(i));
  return out;
}

TEST(ParticleSeedTest, TheSameSeedGivesTheSameParticles) {
  const std::vector<Vec2> first = PositionsAfterASecond(7);
  // Two empty lists would also be equal, so this makes sure there is something to compare.
  ASSERT_GE(first.size(), 25u);
  EXPECT_EQ(PositionsAfterASecond(7), first);
  EXPECT_NE(PositionsAfterASecond(8), first);
}

TEST_F(ParticleTest, NeverHoldsMoreThanMaxParticles) {
  ParticleSystem* ps = AddSystem([](ParticleSystem& s) {
    s.maxParticles = 5;
    s.rateOverTime = 100;
    s.startLifetime = 5;
  });
  StepSeconds(1);
  EXPECT_EQ(ps->particleCount(), 5);
  ps->Emit(50);
  EXPECT_EQ(ps->particleCount(), 5);
  ps->maxParticles = 3;
  // A lowered cap reaches particles that are already alive by the next frame, which drops the
  // surplus.
  test.StepFrames(1);
  EXPECT_EQ(ps->particleCount(), 3);
  ps->maxParticles = 0;
  test.StepFrames(1);
  EXPECT_EQ(ps->particleCount(), 0);
  ps->Emit(4);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, LocalParticlesMoveWithTheObjectAndWorldOnesStay) {
  const ParticleSystemSimulationSpace spaces[] = {ParticleSystemSimulationSpace::Local,
                                                  ParticleSystemSimulationSpace::World};
  for (ParticleSystemSimulationSpace space : spaces) {
    SCOPED_TRACE(space == ParticleSystemSimulationSpace::Local ? "local" : "world");
    ParticleSystem* ps = AddSystem([&](ParticleSystem& s) {
      s.rateOverTime = 0;
      s.bursts = {{0, 1}};
      s.startSpeed = 1;
      s.radius = 0;
      s.angle = 0;
      s.simulationSpace = space;
    });
    // Emits the burst while the object still stands unturned at the origin, so that the move below
    // comes after the particle's birth.
    test.StepFrames(1);
    ps->transform()->localPosition = {3, 0, 0};
    ps->transform()->localRotation = -90;  // local up now points along world +x
    StepSeconds(0.5f);
    const Vec2 at = ps->ParticleWorldPosition(0);
    if (space == ParticleSystemSimulationSpace::Local) {
      // Half a second at speed 1 along the turned up, starting from x = 3. The world particle
      // keeps its old origin and direction and ends at (0, 0.5). The tolerance of 0.02 has room
      // for the first frame's extra travel, 1/60 or about 0.017.
      EXPECT_NEAR(at.x, 3.5f, 0.02f);
      EXPECT_NEAR(at.y, 0, 0.02f);
    } else {
      EXPECT_NEAR(at.x, 0, 0.02f);
      EXPECT_NEAR(at.y, 0.5f, 0.02f);
    }
    Destroy(ps->gameObject());
    test.StepFrames(1);
  }
}

TEST_F(ParticleTest, PlaysOnlyWhileEnabledAndTheWorldSetLivesWhileAnySystemDoes) {
  ParticleSystem* a = AddSystem([](ParticleSystem& s) { s.playOnAwake = false; });
  EXPECT_FALSE(a->isPlaying());
  // The set exists although its one system is not playing: being enabled is enough to join it.
  ParticleSystemSet* set = ParticleSystemSet::Find(world());
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(&set->world(), &world());
  ParticleSystem* b = AddSystem(nullptr);
  EXPECT_TRUE(b->isPlaying());
  EXPECT_EQ(set->systemCount(), 2);

  a->gameObject()->SetActive(false);
  a->Play();
  EXPECT_FALSE(a->isPlaying()) << "an inactive object's system cannot play";
  StepSeconds(0.5f);
  EXPECT_EQ(a->particleCount(), 0);
  EXPECT_GT(b->particleCount(), 0);

  // With `a` already inactive, `b` is the last enabled system, so `set` must not be used after
  // this line.
  b->gameObject()->SetActive(false);
  EXPECT_EQ(ParticleSystemSet::Find(world()), nullptr) << "the last one out removes the set";
  EXPECT_EQ(b->particleCount(), 0) << "a deactivated system shows nothing";
  StepSeconds(0.2f);

  b->gameObject()->SetActive(true);
  EXPECT_TRUE(b->isPlaying()) << "plays on awake at every enabling";
  ASSERT_NE(ParticleSystemSet::Find(world()), nullptr);
  b->CallMethod("Stop");
  EXPECT_FALSE(b->isPlaying());
  b->CallMethod("Play");
  EXPECT_TRUE(b->isPlaying());
  // Takes effect only at the end of a frame, so time has to be stepped before the set can be seen
  // to go.
  Destroy(b->gameObject());
  StepSeconds(0.1f);
  EXPECT_EQ(ParticleSystemSet::Find(world()), nullptr);
}

TEST_F(ParticleTest, ReadsEveryFieldFromASceneFile) {
  ASSERT_TRUE(test.LoadScene("Fountain"));
  GameObject* go = test.Find("Fountain");
  ASSERT_NE(go, nullptr);
  auto* ps = go->GetComponent<ParticleSystem>();
  ASSERT_NE(ps, nullptr);
  EXPECT_EQ(ps->sortingLayerName, "Character_Layer");
  EXPECT_EQ(ps->sortingLayerIndex(), 2);
  EXPECT_EQ(ps->sortingOrder, 3);
  EXPECT_FLOAT_EQ(ps->duration, 2.5f);
  EXPECT_FALSE(ps->looping);
  EXPECT_FALSE(ps->playOnAwake);
  EXPECT_FLOAT_EQ(ps->startLifetime, 0.75f);
  EXPECT_FLOAT_EQ(ps->startSpeed, 4);
  EXPECT_FLOAT_EQ(ps->startSize, 0.3f);
  EXPECT_NEAR(ps->startColor.b, 1, 1e-6f);
  EXPECT_NEAR(ps->startColor.a, 0.8f, 1e-6f);
  EXPECT_FLOAT_EQ(ps->gravityModifier, 0.5f);
  EXPECT_EQ(ps->maxParticles, 40);
  EXPECT_EQ(ps->simulationSpace, ParticleSystemSimulationSpace::World);
  EXPECT_FLOAT_EQ(ps->rateOverTime, 25);
  EXPECT_EQ(ps->bursts, (std::vector<Vec2>{{0, 12}, {1.5f, 6}}));
  EXPECT_EQ(ps->shapeType, ParticleSystemShapeType::Circle);
  EXPECT_FLOAT_EQ(ps->radius, 0.4f);
  EXPECT_FLOAT_EQ(ps->angle, 15);
  EXPECT_EQ(ps->colorOverLifetimeEnd, (Color{1, 1, 1, 0}));
  EXPECT_FLOAT_EQ(ps->sizeOverLifetimeEnd, 0.5f);
  ASSERT_TRUE(ps->sprite);
  EXPECT_EQ(ps->sprite.path(), "art/green_square.svg");

  EXPECT_FALSE(ps->isPlaying());
  ps->Play();
  test.StepFrames(1);
  // One frame at 25 per second adds at most one particle, and the burst of 6 waits until 1.5 s, so
  // the count is 12 or 13.
  EXPECT_GE(ps->particleCount(), 12) << "the burst at 0";

  auto* line = test.Find("Thread")->GetComponent<LineRenderer>();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->positionCount(), 3);
  EXPECT_EQ(line->GetPosition(2), Vec3(3, 2, 0));
}

TEST_F(ParticleTest, ACopyKeepsTheSettingsButNotTheParticles) {
  ParticleSystem* ps = AddSystem([](ParticleSystem& s) {
    s.rateOverTime = 50;
    s.angle = 12;
    s.bursts = {{0.25f, 2}};
  });
  StepSeconds(0.5f);
  ASSERT_GT(ps->particleCount(), 0);
  GameObject* copy = Instantiate(ps->gameObject());
  auto* twin = copy->GetComponent<ParticleSystem>();
  ASSERT_NE(twin, nullptr);
  EXPECT_FLOAT_EQ(twin->angle, 12);
  EXPECT_EQ(twin->bursts, ps->bursts);
  // Read before any frame has run, so particles found here could only have come from the original.
  EXPECT_EQ(twin->particleCount(), 0);
  EXPECT_TRUE(twin->isPlaying());
  StepSeconds(0.5f);
  EXPECT_GT(twin->particleCount(), 0);
}

}  // namespace
