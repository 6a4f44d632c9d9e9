/*
 * Pins the order in which a World calls the methods of components, from Awake to OnDestroy.
 * Recorder components append "name.Method" to a shared Journal, and the tests compare the whole
 * list, clearing it between steps so that only the latest calls count. Objects wake as soon as
 * they are active in a live scene and start on the next frame; those destroyed during Update are
 * freed when that frame ends. Small local components create and destroy objects from inside
 * Update, to test changes to the scene during the walk.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/object/recorder.h"
#include "platform/object/lifecycle.h"
#include "platform/object/scene.h"
#include "platform/world/world.h"

namespace {

constexpr float kFrame = 1.0f / 60;

using Calls = std::vector<std::string>;

// A scene of two roots, the second with an inactive child, built before the scene goes live.
std::unique_ptr<Scene> TwoRootScene() {
  auto scene = std::make_unique<Scene>("fixture");
  GameObject* a = scene->CreateGameObject("A");
  a->AddComponent<Recorder>();
  GameObject* b = scene->CreateGameObject("B");
  b->AddComponent<Recorder>();
  GameObject* child = scene->CreateGameObject("C", b->transform());
  child->AddComponent<Recorder>();
  // Switched off after the component is added, which works because the scene is not live yet: in a
  // live scene C would already have woken in AddComponent.
  child->SetActive(false);
  return scene;
}

class LifecycleTest : public ::testing::Test {
 protected:
  // The journal outlives a single test, so calls recorded by an earlier one would turn up in the
  // first comparison.
  void SetUp() override { Journal().clear(); }
  World world;
};

TEST_F(LifecycleTest, SceneLoadWakesEveryObjectBeforeAnyStartAndStartsBeforeTheFirstUpdate) {
  world.ReplaceActiveScene(TwoRootScene());
  EXPECT_EQ(Journal(), (Calls{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
  Journal().clear();
  world.Frame(kFrame);
  EXPECT_EQ(Journal(), (Calls{"A.Start", "B.Start", "A.Update", "B.Update"}));
}

TEST_F(LifecycleTest, AnObjectActivatedLaterWakesAtOnceAndStartsNextFrame) {
  world.ReplaceActiveScene(TwoRootScene());
  world.Frame(kFrame);
  Journal().clear();

  // Roots keep their order of creation: index 1 is B, whose only child is C.
  GameObject* c = world.activeScene().rootTransforms()[1]->GetChild(0)->gameObject();
  c->SetActive(true);
  EXPECT_EQ(Journal(), (Calls{"C.Awake", "C.OnEnable"}));
  Journal().clear();
  world.Frame(kFrame);
  // Pending starts run before the first Update of the frame, so C starts ahead of A and B and is
  // then updated in the same frame, after its parent.
  EXPECT_EQ(Journal(), (Calls{"C.Start", "A.Update", "B.Update", "C.Update"}));
}

TEST_F(LifecycleTest, ActivationCascadesThroughChildrenButRespectsTheirOwnFlag) {
  auto scene = std::make_unique<Scene>("fixture");
  GameObject* parent = scene->CreateGameObject("P");
  parent->AddComponent<Recorder>();
  GameObject* on = scene->CreateGameObject("On", parent->transform());
  on->AddComponent<Recorder>();
  GameObject* off = scene->CreateGameObject("Off", parent->transform());
  off->AddComponent<Recorder>();
  off->SetActive(false);
  world.ReplaceActiveScene(std::move(scene));
  world.Frame(kFrame);
  Journal().clear();

  parent->SetActive(false);
  // Off gets no OnDisable, because its own flag kept it from ever being enabled.
  EXPECT_EQ(Journal(), (Calls{"P.OnDisable", "On.OnDisable"}));
  EXPECT_FALSE(on->activeInHierarchy());
  EXPECT_TRUE(on->activeSelf());
  Journal().clear();
  world.Frame(kFrame);
  EXPECT_TRUE(Journal().empty()) << "inactive objects are not updated";

  off->SetActive(true);  // still under an inactive parent: nothing runs yet
  EXPECT_TRUE(Journal().empty());
  parent->SetActive(true);
  // P and On woke earlier and are only enabled again. Off becomes active in the hierarchy for the
  // first time, so it gets Awake as well.
  EXPECT_EQ(Journal(), (Calls{"P.OnEnable", "On.OnEnable", "Off.Awake", "Off.OnEnable"}));
}

TEST_F(LifecycleTest, DisablingAComponentStopsItsUpdateAndEnablingStartsItOnce) {
  world.ReplaceActiveScene(std::make_unique<Scene>("empty"));
  GameObject* go = world.activeScene().CreateGameObject("G");
  auto* r = go->AddComponent<Recorder>();
  // In a live scene AddComponent wakes and enables at once, so this comes as the third call, with
  // Start still owed until the component is enabled again.
  r->SetEnabled(false);
  EXPECT_EQ(Journal(), (Calls{"G.Awake", "G.OnEnable", "G.OnDisable"}));
  Journal().clear();
  world.Frame(kFrame);
  EXPECT_TRUE(Journal().empty()) << "a component disabled before its first frame never starts";
  r->SetEnabled(true);
  world.Frame(kFrame);
  world.Frame(kFrame);
  EXPECT_EQ(Journal(), (Calls{"G.OnEnable", "G.Start", "G.Update", "G.Update"}));
}

// Destroys a target during its Update and records what it still sees.
class Destroyer : public Component {
  PLAYHOUSE_COMPONENT(Destroyer)

 public:
  Ref<GameObject> target;
  bool targetStillThereAfterDestroy = false;
  void Update() override {
    // From the second frame on the target is freed and the reference reads as missing, so there is
    // nothing to destroy.
    if (!target) return;
    Destroy(target.Get());
    // Read straight after the request: true shows that Destroy only marks the target and freeing
    // comes later.
    targetStillThereAfterDestroy = static_cast<bool>(target);
  }
};

TEST_F(LifecycleTest, DestroyDuringUpdateWaitsForTheEndOfTheFrame) {
  world.ReplaceActiveScene(std::make_unique<Scene>("empty"));
  Scene& scene = world.activeScene();
  GameObject* killer = scene.CreateGameObject("Killer");
  auto* d = killer->AddComponent<Destroyer>();
  GameObject* victim = scene.CreateGameObject("Victim");
  victim->AddComponent<Recorder>();
  GameObject* child = scene.CreateGameObject("VictimChild", victim->transform());
  child->AddComponent<Recorder>();
  d->target = victim;
  Ref<GameObject> childRef = child;
  world.Frame(kFrame);  // starts; the destroy happens in this frame's Update walk
  EXPECT_TRUE(d->targetStillThereAfterDestroy);
  EXPECT_FALSE(d->target) << "freed at the end of the frame";
  EXPECT_FALSE(childRef) << "children go with their parent";
  // Killer is updated first, yet Victim and its child still get their Update after the request. At
  // the end of the frame the whole tree is disabled before OnDestroy runs on any part of it.
  EXPECT_EQ(Journal(), (Calls{"Victim.Awake", "Victim.OnEnable", "VictimChild.Awake", "VictimChild.OnEnable",
                              "Victim.Start", "VictimChild.Start", "Victim.Update", "VictimChild.Update",
                              "Victim.OnDisable", "VictimChild.OnDisable", "Victim.OnDestroy", "VictimChild.OnDestroy"}));
  EXPECT_EQ(scene.objectCount(), 1u);
  world.Frame(kFrame);  // nothing left to touch: must not crash under the sanitizer
}

// Destroys itself, its own object and a sibling in one Update, several times over.
class SelfDestroyer : public Component {
  PLAYHOUSE_COMPONENT(SelfDestroyer)

 public:
  Ref<GameObject> other;
  void Update() override {
    Destroy(this);
    Destroy(gameObject());
    Destroy(gameObject());
    if (other) Destroy(other.Get());
  }
  void OnDestroy() override { Journal().push_back(gameObject()->name + ".SelfDestroyer.OnDestroy"); }
};

TEST_F(LifecycleTest, RepeatedDestroyRequestsInOneFrameRunOnDestroyOnce) {
  world.ReplaceActiveScene(std::make_unique<Scene>("empty"));
  Scene& scene = world.activeScene();
  GameObject* a = scene.CreateGameObject("A");
  GameObject* b = scene.CreateGameObject("B");
  // A and B point at each other, so each object can be asked to go three times in one frame, twice
  // by its own component and once by the other's. OnDestroy must still run once for each.
  a->AddComponent<SelfDestroyer>()->other = b;
  b->AddComponent<SelfDestroyer>()->other = a;
  world.Frame(kFrame);
  EXPECT_EQ(Journal(), (Calls{"A.SelfDestroyer.OnDestroy", "B.SelfDestroyer.OnDestroy"}));
  EXPECT_EQ(scene.objectCount(), 0u);
}

// Spawns a child every frame from Update: the walk must not trip over the growing list.
class Spawner : public Component {
  PLAYHOUSE_COMPONENT(Spawner)

 public:
  void Update() override {
    GameObject* spawned = gameObject()->scene()->CreateGameObject("Spawned", transform());
    spawned->AddComponent<Recorder>();
  }
};

TEST_F(LifecycleTest, ObjectsCreatedDuringUpdateStartOnTheNextFrame) {
  world.ReplaceActiveScene(std::make_unique<Scene>("empty"));
  world.activeScene().CreateGameObject("S")->AddComponent<Spawner>();
  world.Frame(kFrame);
  EXPECT_EQ(Journal(), (Calls{"Spawned.Awake", "Spawned.OnEnable"}));
  Journal().clear();
  world.Frame(kFrame);
  // The first child starts before the walk. The spawner then adds a second child in mid-walk, and
  // only the first is updated after it, because the second has not had its Start.
  EXPECT_EQ(Journal(), (Calls{"Spawned.Start", "Spawned.Awake", "Spawned.OnEnable", "Spawned.Update"}));
}

TEST_F(LifecycleTest, ReplacingTheSceneUnloadsTheOldOneButKeepsSurvivors) {
  world.ReplaceActiveScene(TwoRootScene());
  GameObject* a = world.activeScene().rootTransforms()[0]->gameObject();
  DontDestroyOnLoad(a);
  Ref<GameObject> aRef = a;
  // Marking A as a survivor has taken it out of the scene's root list, so B has moved from index 1
  // to index 0.
  Ref<GameObject> bRef = world.activeScene().rootTransforms()[0]->gameObject();
  Journal().clear();
  world.ReplaceActiveScene(std::make_unique<Scene>("next"));
  // C never woke (it was inactive), so it gets no OnDestroy either.
  EXPECT_EQ(Journal(), (Calls{"B.OnDisable", "B.OnDestroy"}));
  EXPECT_TRUE(aRef);
  EXPECT_FALSE(bRef);
  // Lookup by name still reaches an object that was kept across the change of scene.
  EXPECT_EQ(GameObject::Find("A"), a);
}

}  // namespace
