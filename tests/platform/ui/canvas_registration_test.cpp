#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/object/lifecycle.h"
#include "platform/ui/canvas_set.h"
#include "platform/ui/ui_layout.h"
#include "support/allocation_counter.h"
#include "ui_fixture.h"

using namespace ui_test;

namespace {

constexpr Vec2 kCentre{kWidth / 2.0f, kHeight / 2.0f};
const Vec3 kPoked{7, 9, 0};

bool Listed(const Canvas* canvas) {
  const auto& all = CanvasSet::All();
  return std::find(all.begin(), all.end(), canvas) != all.end();
}

// A canvas with a red image covering it, laid out by the event system each frame.
struct Probe {
  explicit Probe(UiWorld& ui, const std::string& name = "Probe") {
    object = ui.MakeCanvas(name);
    canvas = object->GetComponent<Canvas>();
    ui.AddImage(ui.MakeStretched(name + " fill", object), kRed);
  }
  // Moves it off the screen's centre, where laying it out as a canvas of its own puts it.
  void Poke() { object->transform()->localPosition = kPoked; }
  // Whether the last frame laid it out as a canvas of its own; pokes it again for the next frame.
  bool CommittedAsRoot() {
    const bool committed = object->transform()->localPosition.xy() == kCentre;
    Poke();
    return committed;
  }
  GameObject* object;
  Canvas* canvas;
};

// Each way a canvas comes and goes, and whether the layout pass lays it out and the pointer hits
// it afterwards.
TEST(CanvasRegistrationTest, LayoutAndHitsFollowTheCanvasThroughItsLife) {
  struct Case {
    const char* name;
    std::function<void(UiWorld&, Probe&)> change;
    bool committed;
    bool hit;
  };
  const Case cases[] = {
      {"left alone", [](UiWorld&, Probe&) {}, true, true},
      // A disabled canvas is still laid out; it is neither drawn nor hit.
      {"component disabled", [](UiWorld&, Probe& p) { p.canvas->SetEnabled(false); }, true, false},
      {"disabled and enabled again",
       [](UiWorld& ui, Probe& p) {
         p.canvas->SetEnabled(false);
         ui.Frame();
         p.canvas->SetEnabled(true);
       },
       true, true},
      {"object deactivated", [](UiWorld&, Probe& p) { p.object->SetActive(false); }, false, false},
      {"parent deactivated",
       [](UiWorld& ui, Probe& p) {
         GameObject* holder = ui.scene().CreateGameObject("Holder");
         p.object->transform()->SetParent(holder->transform(), false);
         holder->SetActive(false);
       },
       false, false},
      {"reactivated",
       [](UiWorld& ui, Probe& p) {
         p.object->SetActive(false);
         ui.Frame();
         p.object->SetActive(true);
       },
       true, true},
      // Under another canvas it is part of that one: laid out as its child and hit through it.
      {"reparented under an enabled canvas",
       [](UiWorld& ui, Probe& p) { p.object->transform()->SetParent(ui.MakeCanvas("Host")->transform(), false); },
       false, true},
      // A disabled canvas above still makes it a nested one, and hides it.
      {"reparented under a disabled canvas",
       [](UiWorld& ui, Probe& p) {
         GameObject* host = ui.MakeCanvas("Host");
         host->GetComponent<Canvas>()->SetEnabled(false);
         p.object->transform()->SetParent(host->transform(), false);
       },
       false, false},
      {"reparented under a plain object",
       [](UiWorld& ui, Probe& p) {
         p.object->transform()->SetParent(ui.scene().CreateGameObject("Group")->transform(), false);
       },
       true, true},
      {"moved under a canvas and back out",
       [](UiWorld& ui, Probe& p) {
         p.object->transform()->SetParent(ui.MakeCanvas("Host")->transform(), false);
         ui.Frame();
         p.object->transform()->SetParent(nullptr, false);
       },
       true, true},
      {"its host canvas component destroyed",
       [](UiWorld& ui, Probe& p) {
         GameObject* host = ui.MakeCanvas("Host");
         p.object->transform()->SetParent(host->transform(), false);
         ui.Frame();
         Destroy(host->GetComponent<Canvas>());
       },
       true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiWorld ui;
    ui.MakeEventSystem();
    Probe probe(ui);
    ui.Frame();
    ASSERT_TRUE(probe.CommittedAsRoot());
    c.change(ui, probe);
    ui.Frame();
    ui.Frame();  // a destroy requested during the first frame takes effect at its end
    EXPECT_EQ(probe.CommittedAsRoot(), c.committed);
    Graphic* top = EventSystem::current()->RaycastTop(kCentre);
    EXPECT_EQ(top != nullptr && top->gameObject()->transform()->IsChildOf(probe.object->transform()), c.hit);
  }
}

TEST(CanvasRegistrationTest, ADestroyedCanvasLeavesTheListAndItsElementsAreNoLongerHit) {
  UiWorld ui;
  ui.MakeEventSystem();
  Probe object(ui, "Object");
  Probe component(ui, "Component");
  ui.Frame();
  ASSERT_TRUE(Listed(object.canvas));
  ASSERT_TRUE(Listed(component.canvas));

  Destroy(object.object);
  ui.Frame();
  EXPECT_FALSE(Listed(object.canvas));
  // The component alone: its object stays, outside any canvas, so nothing there is hit.
  Destroy(component.canvas);
  ui.Frame();  // still laid out: the destroy takes effect at the frame's end
  EXPECT_FALSE(Listed(component.canvas));
  EXPECT_EQ(EventSystem::current()->RaycastTop(kCentre), nullptr);
  component.Poke();
  ui.Frame();
  EXPECT_FALSE(component.CommittedAsRoot());
}

// A canvas on an object that starts inactive is listed once the object is first activated.
TEST(CanvasRegistrationTest, ACanvasCreatedInactiveJoinsWhenActivated) {
  UiWorld ui;
  ui.MakeEventSystem();
  GameObject* popup = ui.scene().CreateGameObject("Popup");
  popup->SetActive(false);
  popup->AddComponent<RectTransform>();
  auto* canvas = popup->AddComponent<Canvas>();
  ui.AddImage(ui.MakeStretched("Fill", popup), kGreen);
  ui.Frame();
  EXPECT_EQ(EventSystem::current()->RaycastTop(kCentre), nullptr);
  EXPECT_NE(popup->transform()->localPosition.xy(), kCentre);

  popup->SetActive(true);
  ui.Frame();
  EXPECT_TRUE(Listed(canvas));
  EXPECT_EQ(popup->transform()->localPosition.xy(), kCentre);
  ASSERT_NE(EventSystem::current()->RaycastTop(kCentre), nullptr);
  EXPECT_TRUE(Near(ui.PixelAt(240, 135), kGreen));
}

// Canvases of equal sorting lie in hierarchy order (later in front), whatever the order they awoke
// in; the persistent scene's come after the open scene's.
TEST(CanvasRegistrationTest, EqualCanvasesAreDrawnAndHitInHierarchyOrder) {
  UiWorld ui;
  ui.MakeEventSystem();
  GameObject* persistent = ui.world.persistentScene().CreateGameObject("Persistent");
  persistent->AddComponent<RectTransform>();
  persistent->AddComponent<Canvas>();
  ui.AddImage(ui.MakeStretched("Blue", persistent), kBlue);
  GameObject* first = ui.MakeCanvas("First");
  ui.AddImage(ui.MakeStretched("Red", first), kRed);
  GameObject* group = ui.scene().CreateGameObject("Group");
  GameObject* second = ui.MakeCanvas("Second");
  second->transform()->SetParent(group->transform(), false);
  ui.AddImage(ui.MakeStretched("Green", second), kGreen);
  auto topName = [] {
    Graphic* top = EventSystem::current()->RaycastTop(kCentre);
    return top ? top->gameObject()->name : std::string("none");
  };

  ui.Frame();
  EXPECT_EQ(topName(), "Blue");
  EXPECT_TRUE(Near(ui.PixelAt(240, 135), kBlue));

  persistent->GetComponent<Canvas>()->SetEnabled(false);
  ui.Frame();
  EXPECT_EQ(topName(), "Green");
  EXPECT_TRUE(Near(ui.PixelAt(240, 135), kGreen));

  // Moving the first canvas after the group puts it in front, though it awoke earlier.
  first->transform()->SetAsLastSibling();
  ui.Frame();
  EXPECT_EQ(topName(), "Red");
  EXPECT_TRUE(Near(ui.PixelAt(240, 135), kRed));

  // Deeper in the hierarchy does not mean in front: the group now comes first again.
  group->transform()->SetAsLastSibling();
  ui.Frame();
  EXPECT_EQ(topName(), "Green");

  // Steady frames with several canvases sorted by hierarchy allocate nothing.
  persistent->GetComponent<Canvas>()->SetEnabled(true);
  ui.Frames(2);
  CountAllocations count;
  ui.Frames(5);
  EXPECT_EQ(count.count(), 0u);
}

// The list serves every world: each world lays out and hits only the canvases of its own scenes,
// even one that awoke while the other world was the running one.
TEST(CanvasRegistrationTest, EachWorldSeesOnlyItsOwnCanvases) {
  UiWorld a;
  a.MakeEventSystem();
  UiWorld b;  // the running world from here on
  Probe inA(a, "InA");
  EXPECT_TRUE(CanvasSet::IsLiveRoot(*inA.canvas, a.world));
  EXPECT_FALSE(CanvasSet::IsLiveRoot(*inA.canvas, b.world));

  UiLayout::CommitAll(b.world);
  EXPECT_FALSE(inA.CommittedAsRoot());
  a.Frame();
  EXPECT_TRUE(inA.CommittedAsRoot());
  EXPECT_NE(EventSystem::current()->RaycastTop(kCentre), nullptr);
  b.Frame();
  EXPECT_TRUE(Near(a.PixelAt(240, 135), kRed));
  EXPECT_FALSE(Near(b.PixelAt(240, 135), kRed));
}

}  // namespace
