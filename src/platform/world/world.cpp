#include "platform/world/world.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "platform/ads/absent_ad_layer.h"
#include "platform/assets/asset_decoders.h"
#include "platform/assets/asset_store.h"
#include "platform/audio/audio_backend.h"
#include "platform/data/component_registry.h"
#include "platform/device/headless_device_services.h"
#include "platform/input/input.h"
#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/object/lifecycle.h"
#include "platform/object/scene.h"
#include "platform/object/transform.h"
#include "platform/prefs/preferences.h"
#include "platform/random/random.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/scheduler.h"
#include "platform/tween/tween_manager.h"
#include "platform/world/platform_registry.h"

namespace {
World* g_current = nullptr;
}  // namespace

World::World(WorldOptions options) : m_options(std::move(options)) {
  // The world and its object runtime are current together, made, framed and restored alike.
  m_previousCurrent = g_current;
  g_current = this;
  m_objects.Install();
  if (m_options.assetsDir.empty()) m_options.assetsDir = PLAYHOUSE_SOURCE_ASSETS;
  Random::InitState(m_options.seed);
  m_input = std::make_unique<Input>();
  m_scheduler = std::make_unique<Scheduler>();
  m_tweens = std::make_unique<TweenManager>();
  m_registry = std::make_unique<ComponentRegistry>();
  RegisterPlatformComponents(*m_registry);
  m_assets = std::make_unique<AssetStore>(m_options.assetsDir);
  InstallAssetDecoders(*m_assets);
  m_scenes = std::make_unique<SceneManager>(*this);
  m_prefs = std::make_unique<Preferences>(m_options.prefsPath);
  m_prefs->Load();
  m_device = std::make_unique<HeadlessDeviceServices>();
  m_ads = std::make_unique<AbsentAdLayer>();
}

World::~World() {
  // Scenes go first: their OnDestroy call-outs may still reach the services.
  m_objects.UnloadScenes();
  m_tweens->Clear();
  m_scheduler->Clear();
  if (m_prefs) m_prefs->Flush();
  m_objects.FreeScenes();
  m_audio.reset();
  g_current = m_previousCurrent;
  m_objects.Uninstall();
}

World& World::Current() {
  assert(g_current && "no world is running");
  return *g_current;
}

World* World::CurrentOrNull() { return g_current; }

void World::SetDevice(std::unique_ptr<DeviceServices> device) { if (device) m_device = std::move(device); }
void World::SetAds(std::unique_ptr<AdLayer> ads) { if (ads) m_ads = std::move(ads); }
void World::SetAudio(std::unique_ptr<AudioBackend> audio) { m_audio = std::move(audio); }
void World::SetPrefs(std::unique_ptr<Preferences> prefs) { if (prefs) m_prefs = std::move(prefs); }

void World::AddFrameSystem(FrameSystem* system) {
  if (std::find(m_frameSystems.begin(), m_frameSystems.end(), system) == m_frameSystems.end())
    m_frameSystems.push_back(system);
}

namespace {

// Systems may leave during the loop that advances them (the last particle system of a scene is
// destroyed by an animation event): their place is emptied then and the list compacted after.
void RemoveSystem(std::vector<FrameSystem*>& list, FrameSystem* system, bool advancing) {
  if (!advancing) {
    std::erase(list, system);
    return;
  }
  for (FrameSystem*& s : list)
    if (s == system) s = nullptr;
}

void AdvanceSystems(std::vector<FrameSystem*>& list, bool& advancing, float gameDt, float realDt) {
  advancing = true;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i]) list[i]->Advance(gameDt, realDt);
  advancing = false;
  std::erase(list, nullptr);
}

}  // namespace

void World::RemoveFrameSystem(FrameSystem* system) { RemoveSystem(m_frameSystems, system, m_advancingSystems); }

void World::AddInputSystem(FrameSystem* system) {
  if (std::find(m_inputSystems.begin(), m_inputSystems.end(), system) == m_inputSystems.end())
    m_inputSystems.push_back(system);
}

void World::RemoveInputSystem(FrameSystem* system) { RemoveSystem(m_inputSystems, system, m_advancingSystems); }

void World::ReplaceActiveScene(std::unique_ptr<Scene> scene) { m_objects.ReplaceActiveScene(std::move(scene)); }

void World::Frame(float realDeltaSeconds) {
  g_current = this;
  m_objects.MakeCurrent();
  TimeState& t = m_time;
  ++t.frameCount;
  t.unscaledDeltaTime = std::clamp(realDeltaSeconds, 0.0f, t.maximumDeltaTime);
  t.deltaTime = t.unscaledDeltaTime * std::max(t.timeScale, 0.0f);
  t.unscaledTime += t.unscaledDeltaTime;
  t.time += t.deltaTime;

  m_input->BeginFrame();

  t.fixedAccumulator += t.deltaTime;
  int steps = 0;
  while (t.fixedAccumulator >= t.fixedDeltaTime && steps < t.maxFixedStepsPerFrame) {
    t.fixedAccumulator -= t.fixedDeltaTime;
    ++steps;
    if (m_physics) {
      m_physics->Step(t.fixedDeltaTime);
      m_physics->DeliverContacts();
    }
  }
  // Steps beyond the limit are dropped, not owed: a slow frame never snowballs.
  if (steps == t.maxFixedStepsPerFrame) t.fixedAccumulator = std::min(t.fixedAccumulator, double(t.fixedDeltaTime));

  AdvanceSystems(m_inputSystems, m_advancingSystems, t.deltaTime, t.unscaledDeltaTime);
  m_objects.RunStarts();
  RunUpdates();
  m_scheduler->RunDue();
  m_tweens->Update(t.deltaTime, t.unscaledDeltaTime);
  AdvanceSystems(m_frameSystems, m_advancingSystems, t.deltaTime, t.unscaledDeltaTime);
  if (m_renderer) m_renderer->Render(*this);
  RunGUI();
  if (m_renderer) m_renderer->RenderOverlays(*this);
  m_objects.ApplyDestroys();
  m_scenes->ApplyPendingLoad();
  if (m_prefs->IsDirty()) m_prefs->Flush();
}

bool World::IsAnimating() const {
  if (m_tweens->activeCount() > 0 || m_scheduler->HasFrameWaits() || m_scenes->HasPendingLoad()) return true;
  if (m_input->touchCount() > 0 || m_input->GetMouseButton(0) || m_input->HasPendingEvents()) return true;
  if (m_physics && m_physics->HasMovingBodies()) return true;
  for (const FrameSystem* system : m_frameSystems)
    if (system && system->IsAnimating()) return true;
  return false;
}

double World::SecondsUntilNextTimer() const {
  const double real = m_scheduler->NextRealDue() - m_time.unscaledTime;
  double game = std::numeric_limits<double>::infinity();
  if (m_time.timeScale > 0) game = (m_scheduler->NextGameDue() - m_time.time) / m_time.timeScale;
  return std::max(0.0, std::min(real, game));
}

namespace {

// Hierarchy order: depth first, children in sibling order. Indexes, because Update may add
// children; a frame stamp keeps a reparented object from being updated twice in one frame.
// Subtrees with nothing to call are passed over only while the hierarchy is as it was when the
// scene worked that out: once a call-out changes it, the rest of the walk visits everything, as if
// nothing were ever passed over.
template <class F>
void WalkActive(Transform* t, F& visit, uint8_t own, uint64_t countedAt) {
  GameObject* go = t->gameObject();
  if (!go->activeSelf()) return;
  const bool exact = Transform::structureChanges() == countedAt;
  // The subtree's bit sits just above the object's own.
  if (exact && !(t->calloutFlags() & (own << 1))) return;
  if (!exact || (t->calloutFlags() & own)) {
    const auto& components = go->components();
    for (size_t i = 0; i < components.size(); ++i) visit(components[i].get());
  }
  const auto& children = t->children();
  for (size_t i = 0; i < children.size(); ++i) WalkActive(children[i], visit, own, countedAt);
}

template <class F>
void WalkScenes(const std::array<Scene*, 2>& scenes, F& visit, uint8_t own) {
  for (Scene* scene : scenes) {
    scene->RefreshCallouts();
    const uint64_t countedAt = scene->calloutsCountedAt();
    const bool needed = own == Transform::kOwnUpdate ? scene->mayNeedUpdate() : scene->mayNeedGUI();
    if (!needed && Transform::structureChanges() == countedAt) continue;
    const auto& roots = scene->rootTransforms();
    for (size_t i = 0; i < roots.size(); ++i) WalkActive(roots[i], visit, own, countedAt);
  }
}

}  // namespace

void World::RunUpdates() {
  const uint64_t frame = m_time.frameCount;
  auto update = [frame](Component* c) {
    if (c->hasNoUpdate() || !c->enabled() || !c->isStarted() || !Lifecycle::StampUpdate(c, frame)) return;
    c->Update();
  };
  WalkScenes(LoadedScenes(), update, Transform::kOwnUpdate);
}

void World::RunGUI() {
  auto gui = [](Component* c) {
    if (!c->hasNoGUI() && c->enabled() && c->isStarted()) c->OnGUI();
  };
  WalkScenes(LoadedScenes(), gui, Transform::kOwnGUI);
}
