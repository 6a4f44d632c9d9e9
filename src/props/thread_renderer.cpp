#include "props/thread_renderer.h"

#include <algorithm>
#include <memory>

#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/render/line_renderer.h"
#include "platform/world/frame_hooks.h"
#include "platform/world/world.h"

// The enabled threads of one world, refreshed once a frame after the tweens. One set per world,
// made by the first thread enabled there and gone with the last one disabled (at the latest when
// the world unloads its scenes), so it never outlives its world.
class ThreadLines : public FrameSystem {
 public:
  static ThreadLines& Join(World& world, ThreadRenderer* thread) {
    ThreadLines* set = nullptr;
    for (const auto& s : All())
      if (&s->m_world == &world) set = s.get();
    if (!set) {
      All().push_back(std::unique_ptr<ThreadLines>(new ThreadLines(world)));
      set = All().back().get();
      world.AddFrameSystem(set);
    }
    if (std::find(set->m_threads.begin(), set->m_threads.end(), thread) == set->m_threads.end())
      set->m_threads.push_back(thread);
    return *set;
  }

  void Leave(ThreadRenderer* thread) {
    const auto it = std::find(m_threads.begin(), m_threads.end(), thread);
    if (it == m_threads.end()) return;
    m_threads.erase(it);
    if (!m_threads.empty()) return;
    m_world.RemoveFrameSystem(this);
    auto& sets = All();
    for (size_t i = 0; i < sets.size(); ++i) {
      if (sets[i].get() != this) continue;
      sets.erase(sets.begin() + static_cast<std::ptrdiff_t>(i));  // deletes this: nothing may follow
      return;
    }
  }

  // Moving points and vertices calls no game code, so no thread joins or leaves during the walk.
  void Advance(float, float) override {
    for (size_t i = 0; i < m_threads.size(); ++i) m_threads[i]->FollowPoints();
  }

 private:
  explicit ThreadLines(World& world) : m_world(world) {}

  // Every world's set; a handful at most (tests may hold two worlds), so a list beats a map.
  static std::vector<std::unique_ptr<ThreadLines>>& All() {
    static std::vector<std::unique_ptr<ThreadLines>> sets;
    return sets;
  }

  World& m_world;
  std::vector<ThreadRenderer*> m_threads;  // each leaves before it dies
};

ThreadRenderer::~ThreadRenderer() {
  // OnDisable normally left already; a component freed without it must not stay in the set.
  if (m_lines) m_lines->Leave(this);
}

void ThreadRenderer::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("arrayOfThreadPoints", arrayOfThreadPoints);
  v("myThreadRenderer", myThreadRenderer);
  v("length", length);
}

void ThreadRenderer::OnEnable() {
  if (World* world = World::CurrentOrNull()) m_lines = &ThreadLines::Join(*world, this);
}

void ThreadRenderer::OnDisable() {
  if (ThreadLines* lines = m_lines) {
    m_lines = nullptr;
    lines->Leave(this);
  }
}

void ThreadRenderer::Start() {
  LineRenderer* line = GetComponent<LineRenderer>();
  myThreadRenderer = line;
  length = static_cast<int>(arrayOfThreadPoints.size());
  if (!line) return;
  // The vertices are the points' world positions; a line reading them in its own space would
  // draw the thread shifted by wherever the thread object stands.
  line->useWorldSpace = true;
  line->SetPositionCount(length);
  FollowPoints();
}

void ThreadRenderer::SetLastPointFollows(Transform* follow) { m_lastFollows = follow; }

void ThreadRenderer::FollowPoints() {
  LineRenderer* line = myThreadRenderer.Get();
  if (!line) return;
  const int count = std::min(length, static_cast<int>(arrayOfThreadPoints.size()));
  if (count == 0) return;
  const Transform* follow = m_lastFollows.Get();
  Transform* last = arrayOfThreadPoints[static_cast<size_t>(count - 1)].Get();
  if (follow && last) last->SetPosition(follow->position());
  for (int n = 0; n < count; ++n) {
    if (const Transform* point = arrayOfThreadPoints[static_cast<size_t>(n)].Get())
      line->SetPosition(n, point->position());
  }
}
