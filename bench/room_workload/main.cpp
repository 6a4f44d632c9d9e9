// The room workload: N box props in one room, one of them held by a finger and dragged along a
// fixed path; every frame the finger picks the top-most prop under it, every tenth frame a drop
// casts a ray down, puts a floor prop where it lands and renumbers the floor props' draw orders by
// height. Everything goes through the engine: scene objects with transforms, box colliders, sprite
// renderers and a kinematic body, the frame loop, the physics queries. It prints one result line
// whose checksums prove the same work was done as by any other implementation of the workload.
//
// The workload is written for a screen whose y points down; this world's y points up, so every y
// is negated on its way into the engine and back.
//
//   ROOM_N (400)  ROOM_WARMUP (100)  ROOM_FRAMES (2000)  ROOM_RENDER=1: draw into a 1280x720 canvas

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/assets/asset_store.h"
#include "platform/log/log_capture.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/object/transform.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/offscreen_canvas.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_renderer.h"
#include "platform/world/engine_systems.h"
#include "platform/world/world.h"

namespace {

constexpr double kFloorY = 7.2;
constexpr int kGround = 50;
constexpr double kFingerRadius = 0.1;
constexpr int kDragZ = 4096;

int EnvInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

struct Lcg {
  uint32_t state = 12345;
  double Next() {
    state = state * 1664525u + 1013904223u;
    return state / 4294967296.0;
  }
};

struct Prop {
  double x, y, hw, hh;  // y down, as the workload is written
  int z;
  GameObject* object;
  SpriteRenderer* sprite;
};

struct Vec2d {
  double x, y;
};

Vec2d Path(int f) {
  const double t = f / 60.0;
  return {6.4 + 5.6 * std::sin(0.9 * t), 3.6 + 3.0 * std::sin(1.3 * t + 0.5)};
}

Vec3 ToWorld(double x, double y) { return {static_cast<float>(x), static_cast<float>(-y), 0}; }

// Seconds of this thread's CPU time, from the kernel's scheduler accounting.
double ThreadCpuSeconds() {
  std::ifstream sched("/proc/self/sched");
  std::string line;
  while (std::getline(sched, line))
    if (line.rfind("se.sum_exec_runtime", 0) == 0) return std::atof(line.substr(line.find(':') + 1).c_str()) / 1000.0;
  return 0;
}

// Seconds of the whole process's CPU time (utime + stime).
double ProcessCpuSeconds() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 3; fields >> field; ++i) {
    if (i == 14) utime = std::atol(field.c_str());
    if (i == 15) {
      stime = std::atol(field.c_str());
      break;
    }
  }
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double Now() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec + ts.tv_nsec * 1e-9;
}

bool InBox(const Prop& p, double x, double y) { return std::abs(x - p.x) <= p.hw && std::abs(y - p.y) <= p.hh; }

}  // namespace

int main() {
  const int n = EnvInt("ROOM_N", 400), warmup = EnvInt("ROOM_WARMUP", 100), measured = EnvInt("ROOM_FRAMES", 2000);
  const bool render = EnvInt("ROOM_RENDER", 0) == 1;
  if (n <= kGround) {
    std::fprintf(stderr, "room_workload: ROOM_N must be at least %d\n", kGround + 1);
    return 2;
  }

  LogCapture quiet(true);
  World world;
  EngineSystems systems(world);
  std::unique_ptr<OffscreenCanvas> canvas;
  std::unique_ptr<WorldRenderer> renderer;
  if (render) {
    canvas = std::make_unique<OffscreenCanvas>(1280, 720);
    renderer = std::make_unique<WorldRenderer>(*canvas);
    world.SetRenderer(renderer.get());
  }
  world.ReplaceActiveScene(std::make_unique<Scene>("room workload"));
  Scene& scene = world.activeScene();

  // One shared picture for every prop, drawn at the prop's size.
  AssetRef<Sprite> picture;
  std::string error;
  picture.Assign("sprites/rooms/sandbox/crate.svg", world.assets().Load(AssetKind::Sprite, "sprites/rooms/sandbox/crate.svg", &error));
  if (picture.IsEmpty()) std::fprintf(stderr, "room_workload: %s\n", error.c_str());

  Lcg rnd;
  std::vector<Prop> props(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double ux = rnd.Next(), uy = rnd.Next(), uw = rnd.Next(), uh = rnd.Next();
    Prop& p = props[static_cast<size_t>(i)];
    const double w = 0.3 + 0.7 * uw, h = 0.3 + 0.7 * uh;
    p.hw = w / 2;
    p.hh = h / 2;
    p.x = 0.5 + 11.8 * ux;
    p.y = (i >= 1 && i <= kGround) ? 5.5 + 1.4 * uy : 0.5 + 6.2 * uy;
    if (i == 0) {
      const Vec2d start = Path(0);
      p.x = start.x;
      p.y = start.y;
    }
    p.z = i == 0 ? kDragZ : i;
    p.object = scene.CreateGameObject("Prop " + std::to_string(i));
    p.object->transform()->localPosition = ToWorld(p.x, p.y);
    p.object->AddComponent<BoxCollider2D>()->size = {static_cast<float>(w), static_cast<float>(h)};
    if (i == 0) p.object->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    p.sprite = p.object->AddComponent<SpriteRenderer>();
    p.sprite->sprite = picture;
    p.sprite->drawMode = SpriteDrawMode::Sliced;  // a picture without borders: stretched to the size
    p.sprite->size = {static_cast<float>(w), static_cast<float>(h)};
  }

  std::vector<int> ground(kGround);
  for (int i = 0; i < kGround; ++i) ground[static_cast<size_t>(i)] = i + 1;
  auto sortGround = [&] {
    auto key = [&](int i) { return std::make_pair(props[static_cast<size_t>(i)].y, i); };
    for (int i = 0; i < kGround - 1; ++i)
      for (int j = 0; j < kGround - 1 - i; ++j)
        if (key(ground[static_cast<size_t>(j)]) > key(ground[static_cast<size_t>(j + 1)]))
          std::swap(ground[static_cast<size_t>(j)], ground[static_cast<size_t>(j + 1)]);
    for (int i = 0; i < kGround; ++i) props[static_cast<size_t>(ground[static_cast<size_t>(i)])].z = i;
  };
  sortGround();
  for (const Prop& p : props) p.sprite->sortingOrder = p.z;

  // The collider of each prop, to turn query results back into prop numbers.
  std::vector<Collider2D*> overlaps;
  std::vector<RaycastHit2D> hits;
  auto indexOf = [&](Collider2D* c) {
    return std::atoi(c->gameObject()->name.c_str() + 5);  // "Prop N"
  };

  long long sumPick = 0, nPick = 0, sumHits = 0, sumDrop = 0, nDropHit = 0, drops = 0;
  double workSeconds = 0, wallStart = 0, cpuStart = 0, processStart = 0;
  int k = 0;
  for (int f = 0; f < warmup + measured; ++f) {
    if (f == warmup) {
      wallStart = Now();
      cpuStart = ThreadCpuSeconds();
      processStart = ProcessCpuSeconds();
      workSeconds = 0;
    }
    const double workStart = Now();
    const Vec2d p = Path(f);

    // (a) drag: the held prop follows the finger.
    props[0].x = p.x;
    props[0].y = p.y;
    props[0].object->transform()->SetPosition(ToWorld(p.x, p.y));

    // (b) pick: the engine's query over a circle covering the finger's box, then the exact
    // closed-disc test (the query's shapes carry a skin).
    Physics2D::OverlapCircleAll({static_cast<float>(p.x), static_cast<float>(-p.y)},
                                static_cast<float>(kFingerRadius * 1.5), overlaps);
    int best = -1, count = 0;
    for (Collider2D* c : overlaps) {
      const int i = indexOf(c);
      if (i == 0) continue;
      const Prop& q = props[static_cast<size_t>(i)];
      const double dx = std::max(std::abs(p.x - q.x) - q.hw, 0.0), dy = std::max(std::abs(p.y - q.y) - q.hh, 0.0);
      if (dx * dx + dy * dy > kFingerRadius * kFingerRadius) continue;
      ++count;
      if (best < 0 || q.z > props[static_cast<size_t>(best)].z) best = i;
    }
    sumHits += count;
    sumPick += best + 1;
    nPick += best >= 0;

    // (c) drop: every tenth frame a floor prop lands where a ray down from the finger first hits.
    if (f % 10 == 9) {
      const int g = 1 + (k % kGround);
      Physics2D::RaycastAll({static_cast<float>(p.x), static_cast<float>(-p.y)}, {0, -1}, hits,
                            static_cast<float>(kFloorY - p.y));
      int hid = -1;
      double landY = kFloorY;
      for (const RaycastHit2D& hit : hits) {
        const int i = indexOf(hit.collider);
        if (i == 0 || i == g || InBox(props[static_cast<size_t>(i)], p.x, p.y)) continue;
        hid = i;
        landY = -hit.point.y;
        break;
      }
      sumDrop += hid + 1;
      nDropHit += hid >= 0;
      Prop& moved = props[static_cast<size_t>(g)];
      moved.x = p.x;
      moved.y = landY - moved.hh;
      moved.object->transform()->SetPosition(ToWorld(moved.x, moved.y));
      sortGround();
      for (int i = 0; i < kGround; ++i) {
        const Prop& q = props[static_cast<size_t>(ground[static_cast<size_t>(i)])];
        q.sprite->sortingOrder = q.z;
      }
      ++k;
      ++drops;
    }
    workSeconds += Now() - workStart;

    // (d) one frame of the loop: the physics step and, in render mode, the drawing.
    world.Frame(1.0f / 60);
  }
  const double wall = Now() - wallStart, cpu = ThreadCpuSeconds() - cpuStart, processCpu = ProcessCpuSeconds() - processStart;

  long long orderCk = 0;
  for (int i = 0; i < kGround; ++i) orderCk += static_cast<long long>(i + 1) * ground[static_cast<size_t>(i)];
  std::printf(
      "ROOM_RESULT engine=playhouse n=%d frames=%d wall_us=%.2f cpu_us=%.2f proc_cpu_us=%.2f work_us=%.2f "
      "sum_pick=%lld n_pick=%lld sum_hits=%lld sum_drop=%lld n_drop_hit=%lld drops=%lld order_ck=%lld\n",
      n, measured, wall * 1e6 / measured, cpu * 1e6 / measured, processCpu * 1e6 / measured, workSeconds * 1e6 / measured,
      sumPick, nPick, sumHits, sumDrop, nDropHit, drops, orderCk);
  world.SetRenderer(nullptr);
  return 0;
}
