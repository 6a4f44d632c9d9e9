/*
 * Keeps one list of enabled cameras for the whole process, picks the main one for a world, and
 * converts between world and screen coordinates. Cameras join the list in OnEnable and leave it in
 * OnDisable or on destruction; MainIn ranks those that qualify by tag, then by scene and sibling
 * order. The conversions build a new ScreenView through ViewFor on each call, from the transform
 * and the current world's device size, so no cached view has to be refreshed after a move or a
 * resize.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/device/device_services.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/object/transform.h"
#include "platform/world/world.h"

namespace {

// Every camera enabled in the hierarchy, in any world. Few (usually one), so main() filters and
// orders them instead of walking the scene.
std::vector<Camera*>& EnabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

// Does nothing when the camera is not listed, so OnDisable and the destructor can both call it.
void Forget(Camera* camera) {
  auto& cameras = EnabledCameras();
  cameras.erase(std::remove(cameras.begin(), cameras.end(), camera), cameras.end());
}

// The scene's position among the world's loaded scenes, or -1 when it belongs to another world.
int SceneRank(World& world, const Scene* scene) {
  const auto scenes = world.LoadedScenes();
  for (size_t i = 0; i < scenes.size(); ++i)
    if (scenes[i] == scene) return static_cast<int>(i);
  return -1;
}

constexpr int kMaxDepth = 64;

// Sibling indices from the root down: hierarchy order is their lexicographic order.
int PathOf(const Transform* t, std::array<int, kMaxDepth>& path) {
  std::array<int, kMaxDepth> reversed{};
  int depth = 0;
  // Climbing yields leaf-to-root order, so the loop below turns it round: the third child of the
  // second root is read as 2, 1 and stored as 1, 2. The depth test keeps the writes inside the
  // fixed array.
  for (; t && depth < kMaxDepth; t = t->parent()) reversed[depth++] = t->GetSiblingIndex();
  for (int i = 0; i < depth; ++i) path[i] = reversed[depth - 1 - i];
  return depth;
}

bool PrecedesInHierarchy(World& world, const Camera* a, const Camera* b) {
  const int sceneA = SceneRank(world, a->gameObject()->scene());
  const int sceneB = SceneRank(world, b->gameObject()->scene());
  // Sibling indices compare only within one scene, so different scenes are settled by their load
  // position first.
  if (sceneA != sceneB) return sceneA < sceneB;
  std::array<int, kMaxDepth> pa{}, pb{};
  const int da = PathOf(a->transform(), pa);
  const int db = PathOf(b->transform(), pb);
  for (int i = 0; i < std::min(da, db); ++i)
    if (pa[i] != pb[i]) return pa[i] < pb[i];
  return da < db;  // an ancestor comes before its descendants
}

}  // namespace

Camera::~Camera() { Forget(this); }

void Camera::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("orthographicSize", orthographicSize);
  v("backgroundColor", backgroundColor);
  v("pillarBoxColor", pillarBoxColor);
}

// Sorting the two lets callers pass the edges in either order and keeps shownLeft <= shownRight.
void Camera::LimitShownX(float left, float right) {
  m_hasShownLimit = true;
  m_shownLeft = std::min(left, right);
  m_shownRight = std::max(left, right);
}

void Camera::OnEnable() {
  auto& cameras = EnabledCameras();
  // The search keeps a camera from being listed twice.
  if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void Camera::OnDisable() { Forget(this); }

Camera* Camera::main() {
  World* world = World::CurrentOrNull();
  return world ? MainIn(*world) : nullptr;
}

Camera* Camera::MainIn(World& world) {
  Camera* best = nullptr;
  bool bestTagged = false;
  for (Camera* camera : EnabledCameras()) {
    GameObject* object = camera->gameObject();
    if (!object || object->isDestroyRequested() || !camera->isActiveAndEnabled()) continue;
    // A camera of another world is dropped here, so the ranks compared in PrecedesInHierarchy are
    // never -1.
    if (SceneRank(world, object->scene()) < 0) continue;
    const bool tagged = object->CompareTag("MainCamera");
    // A tagged camera beats an untagged one wherever it sits; hierarchy order decides only between
    // two of the same kind. The result therefore does not depend on the order in which cameras
    // were enabled.
    if (!best || (tagged && !bestTagged) || (tagged == bestTagged && PrecedesInHierarchy(world, camera, best))) {
      best = camera;
      bestTagged = tagged;
    }
  }
  return best;
}

int Camera::pixelWidth() const {
  World* world = World::CurrentOrNull();
  const int w = world ? world->device().ScreenWidth() : 0;
  // The fallback covers a missing world and a zero size alike; with the one in pixelHeight it
  // keeps aspect from dividing by zero.
  return w > 0 ? w : 1280;
}

int Camera::pixelHeight() const {
  World* world = World::CurrentOrNull();
  const int h = world ? world->device().ScreenHeight() : 0;
  return h > 0 ? h : 720;
}

float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

ScreenView Camera::ViewFor(int widthPixels, int heightPixels) const {
  ScreenView view(widthPixels, heightPixels, transform()->position().xy());
  // A zero or negative size would give a view without height, so 5 takes its place.
  view.orthographicSize = orthographicSize > 0 ? orthographicSize : 5;
  return view;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const ScreenView view = ViewFor(pixelWidth(), pixelHeight());
  const Vec2 screen = view.WorldToScreen(world.xy());
  // Depth is relative to the camera: with the camera at z -10, a point at z 0 gets 10, and
  // ScreenToWorldPoint turns that 10 back into 0.
  return {screen.x, screen.y, world.z - transform()->position().z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const ScreenView view = ViewFor(pixelWidth(), pixelHeight());
  const Vec2 world = view.ScreenToWorld(screen.xy());
  return {world.x, world.y, transform()->position().z + screen.z};
}

Bounds2D Camera::ViewBounds() const {
  const WorldRect r = ViewFor(pixelWidth(), pixelHeight()).VisibleWorld();
  return {{r.left, r.bottom}, {r.right, r.top}};
}
