// The object runtime as the world drives it: where in the frame queued destroys and Starts take
// effect, which runtime is current when worlds overlap, and what the object model does with none.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/object/find.h"
#include "platform/object/instantiate.h"
#include "platform/object/lifecycle.h"
#include "platform/object/object_runtime.h"
#include "platform/object/recorder.h"
#include "platform/object/scene.h"
#include "platform/world/world.h"

namespace {

constexpr float kFrame = 1.0f / 60;

using Calls = std::vector<std::string>;

// Failure traces print the number, from 0 for BetweenFrames to 6 for OnGUI. A new phase also has
// to join the array the test loops over.
enum class Phase { BetweenFrames, InputSystem, Start, Update, FrameSystem, Render, OnGUI };

// Asks for its target's destruction in the call-out of one phase.
class DestroyAsker : public Component {
  PLAYHOUSE_COMPONENT(DestroyAsker)

 public:
  Phase phase = Phase::Update;
  Ref<GameObject> target;
  void Start() override { AskIn(Phase::Start); }
  void Update() override { AskIn(Phase::Update); }
  void OnGUI() override { AskIn(Phase::OnGUI); }
  // The component's own call-outs reach this directly, while the input system, frame system and
  // renderer reach it through lambdas the test installs. The Ref turns false once its object is
  // destroyed, so a later call cannot pass on a dead pointer.
  void AskIn(Phase now) {
    if (now == phase && target) Destroy(target.Get());
  }
};

class CallbackSystem : public FrameSystem {
 public:
  // Must be set before the world runs a frame, because calling an empty std::function throws.
  std::function<void()> advance;
  void Advance(float, float) override { advance(); }
};

// The last word before the frame's destroys: RenderOverlays runs right before them.
class OverlayProbe : public FrameRenderer {
 public:
  std::function<void()> render;
  Ref<GameObject> watched;
  bool watchedAtOverlays = false;
  void Render(World&) override { render(); }
  // Sampled here because after the frame the Ref can only tell that the target is gone, not when
  // it went.
  void RenderOverlays(World&) override { watchedAtOverlays = static_cast<bool>(watched); }
};

// Each phase gets a new world and two frames: the first gets the target's Start out of the way,
// the second is the one that must hold the destroy back.
TEST(ObjectRuntimeFrameTest, ADestroyAskedInAnyPhaseWaitsForTheEndOfThatFrame) {
  const Phase phases[] = {Phase::BetweenFrames, Phase::InputSystem, Phase::Start, Phase::Update,
                          Phase::FrameSystem,   Phase::Render,      Phase::OnGUI};
  for (Phase phase : phases) {
    SCOPED_TRACE(static_cast<int>(phase));
    World world;
    GameObject* target = world.activeScene().CreateGameObject("Target");
    target->AddComponent<Recorder>();
    world.Frame(kFrame);  // the target has started

    // Made now, so its Start runs in the frame under test.
    auto* asker = world.activeScene().CreateGameObject("Asker")->AddComponent<DestroyAsker>();
    asker->phase = phase;
    asker->target = target;
    // `now` is captured by value because it is a parameter that ends when askFrom returns; `asker`
    // lives as long as the lambdas are used, so a reference is enough.
    auto askFrom = [&](Phase now) { return [&, now] { asker->AskIn(now); }; };
    CallbackSystem input, late;
    input.advance = askFrom(Phase::InputSystem);
    late.advance = askFrom(Phase::FrameSystem);
    OverlayProbe probe;
    probe.render = askFrom(Phase::Render);
    probe.watched = target;
    world.AddInputSystem(&input);
    world.AddFrameSystem(&late);
    world.SetRenderer(&probe);
    // AskIn is never called with BetweenFrames, so this request is made directly, and it still has
    // to wait for the end of the next frame.
    if (phase == Phase::BetweenFrames) Destroy(target);

    Journal().clear();
    world.Frame(kFrame);
    EXPECT_TRUE(probe.watchedAtOverlays) << "still there at the last call-out of the frame";
    EXPECT_FALSE(probe.watched) << "gone once the frame ends";
    // The single Target.Update shows that a request made before the update phase does not cost the
    // target its last Update.
    EXPECT_EQ(Journal(), (Calls{"Target.Update", "Target.OnDisable", "Target.OnDestroy"}));

    // The probe and both systems are declared after the world and so die before it; unhooking them
    // first leaves the world no dangling pointers.
    world.SetRenderer(nullptr);
    world.RemoveFrameSystem(&late);
    world.RemoveInputSystem(&input);
  }
}

// In its first Update, makes a component and has it destroyed before that component's first frame:
// added to `host` and destroyed alone, or (no host) on a new object destroyed with it.
class ShortLived : public Component {
  PLAYHOUSE_COMPONENT(ShortLived)

 public:
  Ref<GameObject> host;
  bool made = false;
  void Update() override {
    if (made) return;
    made = true;
    if (host) {
      // AddComponent has already run Awake and OnEnable by now, so only the queued Start is at
      // stake.
      Destroy(host->AddComponent<Recorder>());
    } else {
      GameObject* go = gameObject()->scene()->CreateGameObject("X");
      go->AddComponent<Recorder>();
      Destroy(go);
    }
  }
};

TEST(ObjectRuntimeFrameTest, AStartQueuedForAComponentDestroyedBeforeItsFirstFrameNeverRuns) {
  enum class How { ComponentInUpdate, ObjectInUpdate, ObjectBetweenFramesAppliedAtOnce };
  struct Case {
    const char* name;
    How how;
  };
  const Case cases[] = {{"a component added and destroyed in one Update", How::ComponentInUpdate},
                        {"an object created and destroyed in one Update", How::ObjectInUpdate},
                        {"an object destroyed between frames, destroys applied", How::ObjectBetweenFramesAppliedAtOnce}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Journal().clear();
    World world;
    if (c.how == How::ObjectBetweenFramesAppliedAtOnce) {
      GameObject* go = world.activeScene().CreateGameObject("X");
      go->AddComponent<Recorder>();
      Destroy(go);
      // Frees the object before any frame has run, so a Start still queued for it would have no
      // component left to run on.
      world.ApplyDestroys();
    } else {
      auto* maker = world.activeScene().CreateGameObject("Maker")->AddComponent<ShortLived>();
      // The host is also called X, since Recorder writes its object's name when it has no label;
      // one expected journal then fits all three cases.
      if (c.how == How::ComponentInUpdate) maker->host = world.activeScene().CreateGameObject("X");
    }
    // The maker acts in the first frame; the other two would expose a Start that had stayed
    // queued.
    for (int i = 0; i < 3; ++i) world.Frame(kFrame);
    EXPECT_EQ(Journal(), (Calls{"X.Awake", "X.OnEnable", "X.OnDisable", "X.OnDestroy"}));
  }
}

TEST(ObjectRuntimeCurrentTest, ASecondWorldsRuntimeReplacesTheFirstsAndHandsItBack) {
  ASSERT_EQ(ObjectRuntime::CurrentOrNull(), nullptr) << "no world is left over from another test";
  Journal().clear();
  auto first = std::make_unique<World>();
  // Has no Recorder, so everything in the journal below comes from the second world.
  first->activeScene().CreateGameObject("First");
  EXPECT_EQ(&ObjectRuntime::Current(), &first->objects());
  {
    World second;
    EXPECT_EQ(&ObjectRuntime::Current(), &second.objects());
    EXPECT_EQ(GameObject::Find("First"), nullptr) << "lookups see the current world's scenes only";
    // Queued with the second's runtime: only the second's frame starts it.
    second.activeScene().CreateGameObject("Second")->AddComponent<Recorder>();
    // Drops the Awake and OnEnable that AddComponent caused, leaving just what the frames do.
    Journal().clear();

    first->Frame(kFrame);
    EXPECT_EQ(&ObjectRuntime::Current(), &first->objects()) << "a frame makes its world's runtime current";
    EXPECT_EQ(World::CurrentOrNull(), first.get());
    EXPECT_NE(GameObject::Find("First"), nullptr);
    EXPECT_EQ(GameObject::Find("Second"), nullptr);
    EXPECT_TRUE(Journal().empty()) << "the first world's frame ran the second's Start";

    second.Frame(kFrame);
    EXPECT_EQ(&ObjectRuntime::Current(), &second.objects());
    EXPECT_EQ(Journal(), (Calls{"Second.Start", "Second.Update"}));
  }
  EXPECT_EQ(&ObjectRuntime::Current(), &first->objects()) << "the runtime current before the second comes back";
  EXPECT_EQ(World::CurrentOrNull(), first.get());

  GameObject* survivor = GameObject::Find("First");
  ASSERT_NE(survivor, nullptr);
  Ref<GameObject> ref = survivor;
  Destroy(survivor);
  EXPECT_TRUE(ref) << "deferred again, by the first world's runtime";
  first->Frame(kFrame);
  EXPECT_FALSE(ref);

  first.reset();
  EXPECT_EQ(ObjectRuntime::CurrentOrNull(), nullptr);
}

TEST(ObjectRuntimeAbsentTest, WithNoWorldDestroyActsAtOnceAndNothingIsFoundOrMoved) {
  ASSERT_EQ(ObjectRuntime::CurrentOrNull(), nullptr) << "no world is left over from another test";
  Scene scene("loose");
  scene.Awaken();
  GameObject* a = scene.CreateGameObject("A");
  a->AddComponent<Recorder>();
  EXPECT_EQ(GameObject::Find("A"), nullptr);
  EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);

  GameObject* copy = Instantiate(a);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->scene(), &scene) << "a copy with no open scene to go to stays beside its original";
  DontDestroyOnLoad(a);
  EXPECT_EQ(a->scene(), &scene);

  Ref<GameObject> ref = a;
  Journal().clear();
  // From here on `a` dangles and only `ref` may be asked. The copy is not destroyed, so the
  // journal holds A's calls alone.
  Destroy(a);
  EXPECT_FALSE(ref) << "freed at once";
  EXPECT_EQ(Journal(), (Calls{"A.OnDisable", "A.OnDestroy"}));
}

}  // namespace
