#include "stress/stress_run.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/game_registry.h"
#include "core/interactable.h"
#include "core/main_script.h"
#include "platform/input/input.h"
#include "platform/log/log_capture.h"
#include "platform/object/find.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/prefs/preferences.h"
#include "platform/scene/scene_manager.h"
#include "platform/script/input_recorder.h"
#include "platform/testing/test_world.h"
#include "platform/time/scheduler.h"
#include "platform/tween/tween_manager.h"
#include "platform/world/world.h"
#include "stress/child_player.h"
#include "stress/play_invariants.h"

namespace {

using Clock = std::chrono::steady_clock;

// Far above what any scene keeps at once; a count past these grows without end.
constexpr size_t kMostTweens = 2000;
constexpr size_t kMostRoutines = 4000;
constexpr size_t kMostObjectsOverLoad = 2000;  // objects beyond those the scene opened with
// How long a drop may take to settle: a pour runs about 6.5 s, a fall 0.5 s.
constexpr float kLongestSettleSeconds = 12;
constexpr int kGesturesAway = 25;

long ResidentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * 4096 / (1024 * 1024);
}

// Counts what is fed into the input seam and passes it on to the recorder.
class EventCounter : public InputObserver {
 public:
  explicit EventCounter(InputObserver& next) : m_next(next) {}
  void OnInputFed(const InputEvent& event) override {
    ++events;
    m_next.OnInputFed(event);
  }
  void OnBeginFrame() override {
    ++frames;
    m_next.OnBeginFrame();
  }
  long long events = 0, frames = 0;

 private:
  InputObserver& m_next;
};

uint64_t VisitSeed(uint64_t seed, long long visit) {
  // splitmix64: neighbouring visits get unrelated seeds.
  uint64_t z = seed + 0x9e3779b97f4a7c15ull * static_cast<uint64_t>(visit + 1);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

bool InARoom() { return FindObjectOfType<MainScript>() != nullptr; }

// The first draggable of the open room that is lost, described; "" when none is.
std::string FirstLost() {
  if (!InARoom()) return "";
  std::vector<Interactable*> items;
  FindObjectsOfType(items);
  for (const Interactable* item : items) {
    const std::string why = play_invariants::Lost(*item);
    if (why.empty()) continue;
    const Vec3 at = item->transform()->position();
    const Transform* parent = item->transform()->parent();
    std::ostringstream out;
    out << item->gameObject()->name << " is lost (" << why << ") at " << at.x << " " << at.y << " in "
        << (parent ? parent->gameObject()->name : std::string("the room")) << "; scale "
        << item->transform()->lossyScale().x << " (started " << item->originalScale.x << "), home "
        << (item->initParent.Get() ? item->initParent.Get()->gameObject()->name : std::string("the room")) << " at "
        << item->originalPosition.x << " " << item->originalPosition.y
        << (item->isAllowToDrag ? "" : ", not draggable now");
    return out.str();
  }
  return "";
}

class Visit {
 public:
  Visit(const StressOptions& options, StressReport& report, SceneFigures& figures, uint64_t seed)
      : m_options(options), m_report(report), m_figures(figures), m_seed(seed) {}

  // False when the visit failed (the report says why).
  bool Play(const std::string& scene, long long eventBudget);

 private:
  bool Fail(const std::string& what);
  void Frame();
  bool Settle();
  std::string Unbounded();

  const StressOptions& m_options;
  StressReport& m_report;
  SceneFigures& m_figures;
  uint64_t m_seed;
  TestWorld* m_tw = nullptr;
  InputRecorder* m_recorder = nullptr;
  std::string m_scene;
  int m_gesture = 0;
  const char* m_lastGesture = "";
  size_t m_objectsAtLoad = 0;
  size_t m_logChecked = 0;
};

bool Visit::Fail(const std::string& what) {
  std::ostringstream out;
  out << "stress: " << what << "\n  in " << m_scene << " (now " << m_tw->world().scenes().activeSceneName()
      << "), gesture " << m_gesture << " (" << m_lastGesture << "), visit seed " << m_seed << ", run seed "
      << m_options.seed;
  m_report.passed = false;
  m_report.failure = out.str();
  m_recorder->End();
  std::string text = "# stress failure: " + what + "\n# " + m_lastGesture + " at gesture " +
                     std::to_string(m_gesture) + "\n# replay: playhouse --headless --seed " + std::to_string(m_seed) +
                     " --script THIS_FILE (first launch already seen: AdsPopUp 1, ConsentSet 1)\n" +
                     m_recorder->text();
  const std::string file = m_options.failureFolder + "/stress-failure-" + std::to_string(m_seed) + ".txt";
  std::ofstream save(file);
  save << text;
  if (save) m_report.replayFile = file;
  m_report.failures.push_back(m_report.failure + (save ? "\n  replay script: " + file : std::string()));
  return false;
}

// One frame, timed.
void Visit::Frame() {
  const Clock::time_point start = Clock::now();
  m_tw->StepFrame();
  const double took = std::chrono::duration<double>(Clock::now() - start).count();
  m_report.longestFrameSeconds = std::max(m_report.longestFrameSeconds, took);
}

// Runs frames until every draggable of a room is somewhere it may be left, at most
// kLongestSettleSeconds; true when it got there.
bool Visit::Settle() {
  const int chunk = 6;
  const int most = static_cast<int>(kLongestSettleSeconds / m_tw->frameSeconds());
  // The drop resolves 0.05 s after the release: the first look comes after that.
  for (int frames = 0; frames < most; frames += chunk) {
    for (int i = 0; i < chunk; ++i) Frame();
    // The settings are open and the game is paused: the drop resolves once they close, and is
    // looked at after a later drop or at the end of the visit.
    if (m_tw->world().time().timeScale == 0) return true;
    if (m_tw->world().scenes().HasPendingLoad() || !InARoom()) return true;
    if (FirstLost().empty()) return true;
  }
  return false;
}

std::string Visit::Unbounded() {
  World& world = m_tw->world();
  if (world.tweens().activeCount() > kMostTweens)
    return std::to_string(world.tweens().activeCount()) + " tweens running";
  const size_t routines = world.scheduler().runningCount() + world.scheduler().pendingCallCount();
  if (routines > kMostRoutines) return std::to_string(routines) + " routines and delayed calls waiting";
  const size_t objects = world.activeScene().objectCount();
  if (objects > m_objectsAtLoad + kMostObjectsOverLoad)
    return std::to_string(objects) + " objects in the scene, which opened with " + std::to_string(m_objectsAtLoad);
  return "";
}

bool Visit::Play(const std::string& scene, long long eventBudget) {
  m_scene = scene;
  ResetGameForNewRun();
  TestWorldOptions o;
  o.registerComponents = &RegisterGameComponents;
  o.seed = m_seed;
  o.quietLog = !m_options.verbose;
  TestWorld tw(o);
  m_tw = &tw;
  // A device that has seen the privacy note, so the fingers are not held at it on every visit.
  tw.prefs().SetInt("AdsPopUp", 1);
  tw.prefs().SetInt("ConsentSet", 1);
  InputRecorder recorder(tw.world());
  m_recorder = &recorder;
  if (!tw.LoadScene(scene)) {
    m_report.passed = false;
    m_report.failure = "stress: " + scene + " does not load:\n" + tw.loadErrors();
    m_report.failures.push_back(m_report.failure);
    return false;
  }
  tw.StepFrame();
  m_objectsAtLoad = tw.world().activeScene().objectCount();
  recorder.Begin();
  EventCounter counter(recorder);
  tw.input().SetObserver(&counter);
  ChildPlayer child(tw, m_seed, m_options.touchHz);
  ++m_figures.visits;

  bool ok = true;
  std::string openScene = scene;
  int awayGestures = 0;
  for (m_gesture = 0; m_gesture < m_options.gesturesPerVisit && counter.events < eventBudget; ++m_gesture) {
    m_lastGesture = child.PlayGesture();
    ++m_figures.gestures;
    if (child.droppedSomething()) ++m_figures.drops;
    if (child.droppedSomething() && !Settle()) {
      ok = Fail(FirstLost() + ", still after " + std::to_string(static_cast<int>(kLongestSettleSeconds)) +
                " s to settle");
      break;
    }
    const std::vector<LogLine>& lines = tw.log().Lines();
    for (; m_logChecked < lines.size(); ++m_logChecked)
      if (lines[m_logChecked].level == LogLevel::Error) break;
    if (m_logChecked < lines.size()) {
      ok = Fail("an error was logged: " + lines[m_logChecked].text);
      break;
    }
    // The log is checked as it grows; what was read need not be kept.
    if (lines.size() > 10000) {
      tw.log().Clear();
      m_logChecked = 0;
    }
    if (const std::string why = Unbounded(); !why.empty()) {
      ok = Fail(why);
      break;
    }
    if (m_options.stallSeconds > 0 && m_report.longestFrameSeconds > m_options.stallSeconds) {
      ok = Fail("a frame took " + std::to_string(m_report.longestFrameSeconds) + " s");
      break;
    }
    if (m_options.maxResidentMb > 0) {
      const long mb = ResidentMb();
      m_report.peakResidentMb = std::max(m_report.peakResidentMb, mb);
      if (mb > m_options.maxResidentMb) {
        ok = Fail(std::to_string(mb) + " MB resident, over the cap of " + std::to_string(m_options.maxResidentMb));
        break;
      }
    }
    // A scene change through the real buttons goes through the loading screen; play goes on in
    // whatever scene the child reached, whose own size is the new measure.
    if (tw.world().scenes().activeSceneName() != openScene) {
      openScene = tw.world().scenes().activeSceneName();
      m_objectsAtLoad = tw.world().activeScene().objectCount();
    }
    // A while in the scene the child found, then the visit's own scene opens afresh.
    if (openScene != scene && ++awayGestures > kGesturesAway) break;
  }
  if (ok) {
    // At the end, the settings closed if they are open, everything is held to the rules once more.
    if (tw.world().time().timeScale == 0) {
      tw.BackKey();
      for (int i = 0; i < 3; ++i) Frame();
    }
    m_lastGesture = "the end of the visit";
    if (!Settle() && tw.world().time().timeScale != 0)
      ok = Fail(FirstLost() + ", still after " + std::to_string(static_cast<int>(kLongestSettleSeconds)) +
                " s to settle");
  }
  m_figures.events += counter.events;
  m_figures.frames += counter.frames;
  tw.input().SetObserver(nullptr);
  if (ok) recorder.End();
  m_report.peakResidentMb = std::max(m_report.peakResidentMb, ResidentMb());
  ResetGameForNewRun();
  return ok;
}

}  // namespace

std::vector<std::string> ShippedScenes() {
  return {"Splash", "0-Main Menu", "1-Selection", "2-Kitchen", "3-Bedroom", "4-Lounge", "5-Rooftop", "6-yard", "playground"};
}

StressReport RunStress(const StressOptions& options) {
  StressReport report;
  const std::vector<std::string> scenes = options.scenes.empty() ? ShippedScenes() : options.scenes;
  for (const std::string& scene : scenes) report.scenes.push_back(SceneFigures{scene});
  const Clock::time_point start = Clock::now();
  const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
  for (long long visit = 0;; ++visit) {
    const long long played = [&] {
      long long n = 0;
      for (const SceneFigures& f : report.scenes) n += f.events;
      return n;
    }();
    if (options.events > 0 && played >= options.events) break;
    if (options.seconds > 0 && elapsed() >= options.seconds) break;
    SceneFigures& figures = report.scenes[static_cast<size_t>(visit) % report.scenes.size()];
    const long long budget = options.events > 0 ? options.events - played : (1LL << 62);
    Visit v(options, report, figures, VisitSeed(options.seed, visit));
    const bool ok = v.Play(figures.scene, budget);
    if (options.verbose)
      std::fprintf(stderr, "stress: visit %lld of %s: %lld events so far, %.1f s\n", visit, figures.scene.c_str(),
                   played, elapsed());
    if (!ok && !options.keepGoing) break;
  }
  report.seconds = elapsed();
  for (const SceneFigures& f : report.scenes) {
    report.events += f.events;
    report.frames += f.frames;
    report.gestures += f.gestures;
    report.drops += f.drops;
  }
  return report;
}
