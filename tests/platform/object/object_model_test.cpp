/*
 * Checks the object model that components build on: references, transforms, the hierarchy,
 * lookups, copying, events and the per-type instance pointer. The fixture supplies a World with an
 * empty live scene, so objects created in a test are active at once, and frames are run by hand
 * where something must be updated or freed. The small component types supply a base with derived
 * types, an interface, references of several kinds and an event listener.
 */
#include <gtest/gtest.h>

#include "platform/object/recorder.h"
#include "platform/object/event.h"
#include "platform/object/find.h"
#include "platform/object/instantiate.h"
#include "platform/object/lifecycle.h"
#include "platform/object/scene.h"
#include "platform/world/world.h"

namespace {

constexpr float kFrame = 1.0f / 60;

class Interactive : public Component {
  PLAYHOUSE_COMPONENT(Interactive)
 public:
  int value = 0;
  void Fields(FieldVisitor& v) override {
    // The base call visits the fields of Component too; an override that left it out would hide
    // them from the visitor.
    Component::Fields(v);
    v("value", value);
  }
};

// A derived type: lookups by the base type must find it.
class Special : public Interactive {
  PLAYHOUSE_COMPONENT(Special)
};

// An interface beside Component, as the UI's pointer handlers are, on a type derived from another.
struct Pressable {
  virtual ~Pressable() = default;
  virtual int Press() = 0;
};
class PressableSpecial : public Special, public Pressable {
  PLAYHOUSE_COMPONENT(PressableSpecial)
 public:
  int Press() override { return 7; }
};

// Holds references of every kind, to check that copies point at the right things.
class Linker : public Component {
  PLAYHOUSE_COMPONENT(Linker)
 public:
  Ref<GameObject> inside;
  Ref<Transform> insideTransform;
  Ref<Interactive> outside;
  std::vector<Ref<GameObject>> list;
  std::vector<float> numbers;
  Ref<Linker> self;
  // Not handed to the visitor in Fields, but filled in by Awake. The original wakes inside
  // AddComponent, before inside is set, and holds "(none)", so a copy that holds "Part" got it
  // from its own Awake.
  std::string seenInAwake;
  void Fields(FieldVisitor& v) override {
    Component::Fields(v);
    v("inside", inside);
    v("insideTransform", insideTransform);
    v("outside", outside);
    v("list", list);
    v("numbers", numbers);
    v("self", self);
  }
  void Awake() override { seenInAwake = inside ? inside->name : "(none)"; }
};

class ObjectModelTest : public ::testing::Test {
 protected:
  // The scene is live before a test creates anything, so components added afterwards wake inside
  // AddComponent.
  void SetUp() override { world.ReplaceActiveScene(std::make_unique<Scene>("fixture")); }
  Scene& scene() { return world.activeScene(); }
  World world;
};

TEST_F(ObjectModelTest, ReferencesReadAsMissingOnceTheTargetIsFreed) {
  GameObject* a = scene().CreateGameObject("A");
  auto* c = a->AddComponent<Interactive>();
  Ref<GameObject> objectRef = a;
  Ref<Interactive> componentRef = c;
  // A reference to a derived type converts to one of its base type; it must follow the same target
  // and go missing together with it.
  Ref<Component> baseRef = componentRef;
  Destroy(a);
  EXPECT_TRUE(objectRef) << "still there until the end of the frame";
  world.Frame(kFrame);
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(componentRef);
  EXPECT_FALSE(baseRef);
  // The freed slots are reused by new objects; the stale references must not see them.
  for (int i = 0; i < 8; ++i) scene().CreateGameObject("New")->AddComponent<Interactive>();
  EXPECT_EQ(objectRef.Get(), nullptr);
  EXPECT_EQ(componentRef.Get(), nullptr);
}

TEST_F(ObjectModelTest, CheckedCastBetweenReferenceTypes) {
  GameObject* a = scene().CreateGameObject("A");
  // The target is a Special, so the cast to its parent type Interactive succeeds and the cast to
  // the unrelated Linker gives an empty reference.
  Ref<Component> asBase = a->AddComponent<Special>();
  EXPECT_TRUE(Ref<Interactive>::Cast(asBase));
  EXPECT_FALSE(Ref<Linker>::Cast(asBase));
}

TEST_F(ObjectModelTest, WorldPositionThroughRotatedAndScaledParents) {
  GameObject* parent = scene().CreateGameObject("Parent");
  parent->transform()->localPosition = {10, 0, 0};
  parent->transform()->localRotation = 90;
  parent->transform()->localScale = {2, 2, 1};
  GameObject* child = scene().CreateGameObject("Child", parent->transform());
  child->transform()->localPosition = {1, 0, 0};
  // The local (1, 0) is scaled to (2, 0), turned 90 degrees counter-clockwise to (0, 2) and moved
  // by the parent's (10, 0), which gives (10, 2).
  const Vec3 p = child->transform()->position();
  EXPECT_NEAR(p.x, 10, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  EXPECT_FLOAT_EQ(child->transform()->rotation(), 90);
  EXPECT_FLOAT_EQ(child->transform()->lossyScale().x, 2);

  // Setting a world position runs the same steps backwards: (12, 4) less (10, 0) is (2, 4), turned
  // back by 90 degrees it is (4, -2), and halved it is (2, -1).
  child->transform()->SetPosition({12, 4, 0});
  EXPECT_NEAR(child->transform()->localPosition.x, 2, 1e-5);
  EXPECT_NEAR(child->transform()->localPosition.y, -1, 1e-5);
  const Vec3 back = parent->transform()->InverseTransformPoint(parent->transform()->TransformPoint({3, -7, 0}));
  EXPECT_NEAR(back.x, 3, 1e-5);
  EXPECT_NEAR(back.y, -7, 1e-5);
}

TEST_F(ObjectModelTest, ReparentingKeepsTheWorldPlaceOrTheLocalValues) {
  GameObject* table = scene().CreateGameObject("Table");
  table->transform()->localPosition = {5, 1, 0};
  table->transform()->localScale = {0.5f, 0.5f, 1};
  GameObject* cup = scene().CreateGameObject("Cup");
  cup->transform()->localPosition = {6, 2, 0};

  // With true the cup stays at (6, 2) in the world. It is one unit from the table on each axis,
  // which the table's scale of 0.5 turns into a local 2, and its local scale must double to keep
  // the world scale at 1.
  cup->transform()->SetParent(table->transform(), true);
  EXPECT_NEAR(cup->transform()->position().x, 6, 1e-5);
  EXPECT_NEAR(cup->transform()->position().y, 2, 1e-5);
  EXPECT_NEAR(cup->transform()->localPosition.x, 2, 1e-5);
  EXPECT_NEAR(cup->transform()->lossyScale().x, 1, 1e-5);

  // With false the local values stay and the world place changes instead: a local x of 2 without a
  // parent is a world x of 2. The cup joins the roots at the end of their list.
  cup->transform()->SetParent(nullptr, false);
  EXPECT_NEAR(cup->transform()->position().x, 2, 1e-5) << "local values kept";
  EXPECT_EQ(scene().rootTransforms().back(), cup->transform());

  // A parent cannot become its own descendant's child.
  cup->transform()->SetParent(table->transform());
  // The request is refused without a change, and the table stays a root. Accepting it would form a
  // loop that a walk up the parents could not leave.
  table->transform()->SetParent(cup->transform());
  EXPECT_EQ(table->transform()->parent(), nullptr);
}

TEST_F(ObjectModelTest, SiblingOrderDrivesChildLookupAndUpdateOrder) {
  Journal().clear();
  GameObject* shelf = scene().CreateGameObject("Shelf");
  for (const char* name : {"a", "b", "c"}) scene().CreateGameObject(name, shelf->transform())->AddComponent<Recorder>();
  Transform* c = shelf->transform()->GetChild(2);
  c->SetAsFirstSibling();
  EXPECT_EQ(c->GetSiblingIndex(), 0);
  EXPECT_EQ(shelf->transform()->GetChild(1)->gameObject()->name, "a");
  // The order is c, a, b at this point, so moving a to the end gives c, b, a.
  shelf->transform()->GetChild(1)->SetSiblingIndex(99);  // clamps to the end
  world.Frame(kFrame);
  // The first frame's entries include the Start calls; dropping them leaves only the Update calls
  // of the second frame to compare.
  Journal().clear();
  world.Frame(kFrame);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"c.Update", "b.Update", "a.Update"}));
  // Three children have the indexes 0 to 2; one past the last gives null.
  EXPECT_EQ(shelf->transform()->GetChild(3), nullptr);
}

TEST_F(ObjectModelTest, LookupsByTypeNameTagAndPath) {
  GameObject* room = scene().CreateGameObject("Room");
  GameObject* table = scene().CreateGameObject("Table", room->transform());
  table->tag = "Ground";
  GameObject* hidden = scene().CreateGameObject("Hidden", table->transform());
  auto* special = hidden->AddComponent<Special>();
  hidden->SetActive(false);

  // Asking an object directly ignores its active state, as does the path lookup from a Transform
  // below. The searches by type through children or the whole scene skip inactive objects unless
  // passed true.
  EXPECT_EQ(hidden->GetComponent<Interactive>(), special) << "base type finds the derived component";
  EXPECT_EQ(room->GetComponentInChildren<Interactive>(), nullptr) << "inactive children are skipped";
  EXPECT_EQ(room->GetComponentInChildren<Interactive>(true), special);
  std::vector<Interactive*> all;
  room->GetComponentsInChildren(all, true);
  EXPECT_EQ(all.size(), 1u);
  // The search begins at the object itself, so it finds that object's own Transform and not the
  // one of the table above it.
  EXPECT_EQ(special->GetComponentInParent<Transform>(), hidden->transform());

  EXPECT_EQ(GameObject::Find("Table"), table);
  EXPECT_EQ(GameObject::Find("Room/Table"), table);
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr) << "inactive objects are not found";
  EXPECT_EQ(GameObject::FindWithTag("Ground"), table);
  EXPECT_EQ(room->transform()->Find("Table/Hidden"), hidden->transform());
  EXPECT_EQ(FindObjectOfType<Interactive>(), nullptr);
  EXPECT_EQ(FindObjectOfType<Interactive>(true), special);
  hidden->SetActive(true);
  EXPECT_EQ(FindObjectOfType<Special>(), special);
}

TEST_F(ObjectModelTest, LookupsByTypeAnswerAlikeForEveryTypeAndEveryTimeAsked) {
  // Answers are learnt per concrete type: asking twice, in both orders of base and derived,
  // must give what a cast gives, never an answer learnt for another type.
  GameObject* plain = scene().CreateGameObject("Plain");
  auto* interactive = plain->AddComponent<Interactive>();
  GameObject* special = scene().CreateGameObject("Special");
  auto* specialComponent = special->AddComponent<Special>();
  GameObject* both = scene().CreateGameObject("Both");
  both->AddComponent<Interactive>();
  auto* pressable = both->AddComponent<PressableSpecial>();
  struct Case {
    const char* name;
    GameObject* object;
    Component* asInteractive;
    Component* asSpecial;
    // Held as its own pointer type because the Pressable part of an object with two bases lies at
    // another address than its Component part. Initialising it from a PressableSpecial pointer
    // makes that adjustment.
    Pressable* asPressable;
  };
  // The last object carries a plain Interactive, at index 1 of its components, followed by a
  // PressableSpecial. The lookup by base type must return the plain one, since it comes first,
  // while the lookups for Special and Pressable must pass over it.
  const Case cases[] = {
      {"a base type only", plain, interactive, nullptr, nullptr},
      {"a derived type", special, specialComponent, specialComponent, nullptr},
      {"the base first, then a derived type with an interface", both, both->components()[1].get(), pressable, pressable},
  };
  for (int round = 0; round < 2; ++round)
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << ", round " << round);
      EXPECT_EQ(c.object->GetComponent<Special>(), c.asSpecial);
      EXPECT_EQ(c.object->GetComponent<Interactive>(), c.asInteractive);
      EXPECT_EQ(c.object->GetComponent<Pressable>(), c.asPressable);
      EXPECT_EQ(c.object->GetComponent<Linker>(), nullptr);
      EXPECT_EQ(c.object->GetComponent<Transform>(), c.object->transform());
      std::vector<Interactive*> all;
      c.object->GetComponents(all);
      EXPECT_EQ(all.size(), c.object == both ? 2u : 1u);
    }
  EXPECT_EQ(both->GetComponent<Pressable>()->Press(), 7) << "an interface pointer is the right sub-object";
}

TEST_F(ObjectModelTest, InstantiateRemapsReferencesInsideTheCopyAndKeepsOthers) {
  GameObject* outsider = scene().CreateGameObject("Outsider");
  auto* outsideTarget = outsider->AddComponent<Interactive>();
  GameObject* tmpl = scene().CreateGameObject("Template");
  tmpl->transform()->localPosition = {3, 4, 0};
  GameObject* part = scene().CreateGameObject("Part", tmpl->transform());
  auto* linker = tmpl->AddComponent<Linker>();
  linker->inside = part;
  linker->insideTransform = part->transform();
  linker->outside = outsideTarget;
  // One entry lies inside the copied tree and one outside it, so a single list must have its first
  // entry remapped and its second kept.
  linker->list = {part, outsider};
  linker->numbers = {1.5f, 2.5f};
  linker->self = linker;
  part->AddComponent<Interactive>()->value = 42;

  GameObject* copy = Instantiate(tmpl);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name, "Template(Clone)");
  EXPECT_EQ(copy->transform()->position(), (Vec3{3, 4, 0}));
  auto* copied = copy->GetComponent<Linker>();
  ASSERT_NE(copied, nullptr);
  GameObject* copiedPart = copy->transform()->GetChild(0)->gameObject();
  EXPECT_NE(copiedPart, part);
  EXPECT_EQ(copied->inside.Get(), copiedPart);
  EXPECT_EQ(copied->insideTransform.Get(), copiedPart->transform());
  EXPECT_EQ(copied->outside.Get(), outsideTarget);
  ASSERT_EQ(copied->list.size(), 2u);
  EXPECT_EQ(copied->list[0].Get(), copiedPart);
  EXPECT_EQ(copied->list[1].Get(), outsider);
  EXPECT_EQ(copied->numbers, (std::vector<float>{1.5f, 2.5f}));
  EXPECT_EQ(copied->self.Get(), copied);
  EXPECT_EQ(copiedPart->GetComponent<Interactive>()->value, 42);
  EXPECT_EQ(copied->seenInAwake, "Part") << "Awake runs on a complete copy";
}

TEST_F(ObjectModelTest, InstantiateUnderAParentAndAtAPlace) {
  GameObject* tmpl = scene().CreateGameObject("Seed");
  tmpl->transform()->localPosition = {1, 1, 0};
  tmpl->SetActive(false);
  GameObject* bag = scene().CreateGameObject("Bag");
  bag->transform()->localPosition = {10, 0, 0};

  // With only a parent given, the template's local (1, 1) is kept and read under the bag: 10 + 1 =
  // 11.
  GameObject* under = Instantiate(tmpl, bag->transform());
  EXPECT_EQ(under->transform()->parent(), bag->transform());
  EXPECT_NEAR(under->transform()->position().x, 11, 1e-5);
  EXPECT_FALSE(under->activeSelf()) << "the copy keeps the template's active flag";

  // A position passed along with a parent is a world position: the bag at x 10 does not shift it,
  // so the copy's local x works out at -12.
  GameObject* placed = Instantiate(tmpl, Vec3{-2, 5, 0}, 0, bag->transform());
  EXPECT_NEAR(placed->transform()->position().x, -2, 1e-5);
  EXPECT_NEAR(placed->transform()->position().y, 5, 1e-5);
}

struct Listener : Component {
  PLAYHOUSE_COMPONENT(Listener)
 public:
  // Points at a vector owned by the test, which must set it before the first raise, because On
  // uses it without a check.
  std::vector<int>* out = nullptr;
  int id = 0;
  // Packs the listener and the value into one number, so 207 means listener 2 was given 7, and
  // both a wrong order and a wrong listener show up.
  void On(int v) { out->push_back(id * 100 + v); }
};

TEST_F(ObjectModelTest, EventsRaiseInOrderAndTolerateChangesWhileRaising) {
  std::vector<int> got;
  Event<int> e;
  auto* a = scene().CreateGameObject("a")->AddComponent<Listener>();
  auto* b = scene().CreateGameObject("b")->AddComponent<Listener>();
  a->out = b->out = &got;
  a->id = 1;
  b->id = 2;
  e.Add(a, &Listener::On);
  e.Add(b, &Listener::On);
  e.Add(a, &Listener::On);
  e.Remove(a, &Listener::On);  // the most recent equal one
  // Removing the later entry of a leaves a, then b, hence 107 and 207. Had the earlier one been
  // removed, the result would be 207 and 107.
  e.Raise(7);
  EXPECT_EQ(got, (std::vector<int>{107, 207}));

  // A listener that removes another and adds itself again while raising.
  got.clear();
  // The listener below is passed as a plain function pointer, which cannot carry captures, so it
  // reaches the event and its victim through statics.
  static Event<int>* current = nullptr;
  static Listener* victim = nullptr;
  current = &e;
  victim = b;
  e.Clear();
  e.Add(+[](int v) {
    // Only the raise with 1 changes the list. On the raise with 2 this listener does nothing, and
    // the entry added during the first raise answers with 202.
    if (v != 1) return;
    current->Remove(victim, &Listener::On);
    current->Add(victim, &Listener::On);
  });
  e.Add(b, &Listener::On);
  e.Raise(1);
  EXPECT_TRUE(got.empty()) << "removed during the raise: not called; added during it: waits";
  e.Raise(2);
  EXPECT_EQ(got, (std::vector<int>{202}));

  // A destroyed listener is skipped, never called through a dangling pointer.
  got.clear();
  e.Clear();
  e.Add(b, &Listener::On);
  Destroy(b->gameObject());
  // Destroy alone leaves the object in place until a frame ends, so one is run to free it while
  // the event still has the entry for b.
  world.Frame(kFrame);
  e.Raise(3);
  EXPECT_TRUE(got.empty());
}

}  // namespace

#include "platform/object/scene_singleton.h"

namespace {

// The base class takes the component type as its argument, so the static instance pointer belongs
// to Hub and is not shared with other singleton types.
class Hub : public Component, public SceneSingleton<Hub> {
  PLAYHOUSE_COMPONENT(Hub)
};

TEST(SceneSingletonTest, TheNewestIsTheInstanceAndAFreedOneNeverIs) {
  World world;
  world.ReplaceActiveScene(std::make_unique<Scene>("first"));
  Hub* first = world.activeScene().CreateGameObject("Hub")->AddComponent<Hub>();
  EXPECT_EQ(Hub::instance, first);
  auto next = std::make_unique<Scene>("second");
  // The second scene is not live yet; creating the component in it is enough to take over the
  // instance.
  Hub* second = next->CreateGameObject("Hub")->AddComponent<Hub>();
  EXPECT_EQ(Hub::instance, second) << "created last: the new scene's replaces the old one's";
  world.ReplaceActiveScene(std::move(next));  // frees the first: the instance stays the second
  EXPECT_EQ(Hub::instance, second);
  Destroy(second->gameObject());
  world.Frame(1.0f / 60);
  // It goes to null and does not fall back to the first Hub, which was freed along with its scene.
  EXPECT_EQ(Hub::instance, nullptr);
}

}  // namespace
