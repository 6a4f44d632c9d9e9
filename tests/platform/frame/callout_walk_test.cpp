#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/object/game_object.h"
#include "platform/object/lifecycle.h"
#include "platform/object/scene.h"
#include "platform/object/transform.h"
#include "platform/world/world.h"

// The frame's Update and OnGUI walks pass over subtrees with nothing to call. These tests change
// the hierarchy around such subtrees, between frames and in the middle of a walk, and check that
// every component is still called exactly as a walk over everything would call it.

namespace {

constexpr float kFrame = 1.0f / 60;

std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// Notes its Update and OnGUI; its Update may also act on the scene.
class Caller : public Component {
  PLAYHOUSE_COMPONENT(Caller)

 public:
  std::function<void()> onUpdate;
  void Update() override {
    Calls().push_back(gameObject()->name + ".Update");
    if (onUpdate) std::exchange(onUpdate, nullptr)();
  }
  void OnGUI() override { Calls().push_back(gameObject()->name + ".OnGUI"); }
};

// Has neither: the walks learn that and pass over objects holding only these.
class Quiet : public Component {
  PLAYHOUSE_COMPONENT(Quiet)
};

class CalloutWalkTest : public ::testing::Test {
 public:  // the cases' changes reach the fixture
  void SetUp() override {
    world.ReplaceActiveScene(std::make_unique<Scene>("walk"));
    first = Make("First", nullptr)->AddComponent<Caller>();
    // A room of quiet furniture: once the walks know Quiet, nothing under it is visited.
    room = Make("Room", nullptr);
    shelf = Make("Shelf", room->transform());
    Make("Drawer", shelf->transform());
    last = Make("Last", nullptr)->AddComponent<Caller>();
    Settle();
  }

  GameObject* Make(const char* name, Transform* parent) {
    GameObject* go = world.activeScene().CreateGameObject(name, parent);
    go->AddComponent<Quiet>();
    return go;
  }

  // Frames enough for every Start and for the walks to learn which types have nothing to call.
  void Settle() {
    for (int i = 0; i < 3; ++i) world.Frame(kFrame);
    Calls().clear();
  }

  std::vector<std::string> OneFrame() {
    Calls().clear();
    world.Frame(kFrame);
    return Calls();
  }

  World world;
  Caller* first = nullptr;
  Caller* last = nullptr;
  GameObject* room = nullptr;
  GameObject* shelf = nullptr;
};

TEST_F(CalloutWalkTest, QuietSubtreesAreSkippedWithoutChangingWhoIsCalled) {
  EXPECT_EQ(OneFrame(), (std::vector<std::string>{"First.Update", "Last.Update", "First.OnGUI", "Last.OnGUI"}));
}

TEST_F(CalloutWalkTest, AComponentBroughtIntoAQuietSubtreeIsCalledInHierarchyOrder) {
  struct Case {
    const char* name;
    std::function<void(CalloutWalkTest&)> change;
  };
  const Case cases[] = {
      {"added to an object in it",
       [](CalloutWalkTest& t) { t.world.activeScene().CreateGameObject("Toy", t.shelf->transform())->AddComponent<Caller>(); }},
      {"a root moved under it",
       [](CalloutWalkTest& t) {
         GameObject* toy = t.world.activeScene().CreateGameObject("Toy");
         toy->AddComponent<Caller>();
         t.world.Frame(kFrame);  // started as a root, after Last
         toy->transform()->SetParent(t.shelf->transform());
       }},
      {"its object made active again",
       [](CalloutWalkTest& t) {
         GameObject* toy = t.world.activeScene().CreateGameObject("Toy", t.shelf->transform());
         toy->AddComponent<Caller>();
         t.world.Frame(kFrame);
         toy->SetActive(false);
         t.world.Frame(kFrame);
         toy->SetActive(true);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.change(*this);
    world.Frame(kFrame);  // its Start, where it has not run yet
    EXPECT_EQ(OneFrame(), (std::vector<std::string>{"First.Update", "Toy.Update", "Last.Update", "First.OnGUI",
                                                    "Toy.OnGUI", "Last.OnGUI"}));
  }
}

TEST_F(CalloutWalkTest, AnUpdateThatChangesTheHierarchyIsFollowedByTheRestOfTheWalk) {
  // First's Update moves a started caller from after the quiet room to under its shelf, which the
  // walk reaches next: it is called there this very frame, as by a walk of everything.
  GameObject* toy = world.activeScene().CreateGameObject("Toy");
  toy->AddComponent<Caller>();
  toy->transform()->SetSiblingIndex(2);  // First, Room, Toy, Last
  Settle();
  first->onUpdate = [&] { toy->transform()->SetParent(shelf->transform()); };
  EXPECT_EQ(OneFrame(), (std::vector<std::string>{"First.Update", "Toy.Update", "Last.Update", "First.OnGUI",
                                                  "Toy.OnGUI", "Last.OnGUI"}));

  // A caller made under the quiet room in an Update waits for its Start, as any new one does.
  first->onUpdate = [&] { world.activeScene().CreateGameObject("Late", room->transform())->AddComponent<Caller>(); };
  EXPECT_EQ(OneFrame(), (std::vector<std::string>{"First.Update", "Toy.Update", "Last.Update", "First.OnGUI",
                                                  "Toy.OnGUI", "Last.OnGUI"}));
  EXPECT_EQ(OneFrame(), (std::vector<std::string>{"First.Update", "Toy.Update", "Late.Update", "Last.Update",
                                                  "First.OnGUI", "Toy.OnGUI", "Late.OnGUI", "Last.OnGUI"}));
}

TEST_F(CalloutWalkTest, DestroyingTheOnlyCallerOfASubtreeLeavesTheOthersCalled) {
  GameObject* toy = world.activeScene().CreateGameObject("Toy", shelf->transform());
  toy->AddComponent<Caller>();
  Settle();
  Destroy(toy);
  world.Frame(kFrame);
  EXPECT_EQ(OneFrame(), (std::vector<std::string>{"First.Update", "Last.Update", "First.OnGUI", "Last.OnGUI"}));
}

}  // namespace
