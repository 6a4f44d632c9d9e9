/*
 * Drives AddressOpener through a simulated device and checks when a web address is handed over and
 * when it is not. An accepted request either opens within the call or puts up a GrownUpGate panel,
 * whose button must be held for two seconds without a break. The tests press that button with
 * simulated finger input, step frames, then read the device's list of opened addresses, which
 * keeps growing through a test. Finger positions come from laid-out rectangles, so a frame has to
 * run between the request and the first touch. Later tests also check a callback that reports the
 * opening.
 */
#include "shell/address_opener.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/headless_device_services.h"
#include "platform/log/log_capture.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/object/transform.h"
#include "platform/scene/project_settings.h"
#include "platform/scene/scene_manager.h"
#include "platform/testing/test_world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/world/world.h"
#include "shell/grown_up_gate.h"
#include "shell/grown_up_gate_hold_button.h"

namespace {

// The settings' storeLinkForm up to its {id} mark; the two must stay in step, as the expected
// links are built by appending to this.
const char* const kStore = "https://store.example/apps/details?id=";
const std::string kAddress = "https://store.example/apps/details?id=com.playhouse.game";

// Settings as a project file writes them; `extra` goes in before the closing brace.
std::string SettingsJson(const std::string& extra) {
  return std::string(R"({ "applicationIdentifier": "com.playhouse.game",
    "storeLinkForm": "https://store.example/apps/details?id={id}", "designResolution": [1920, 1080],
    "scenes": [], "sortingLayers": ["Default", "Drag_Layer"], "physicsLayers": ["Default"],
    "tags": ["Untagged"])") +
         extra + "}";
}

// A parse failure marks the test as failed but still returns default settings, so the caller runs
// on instead of reading an empty result.
ProjectSettings Settings(const std::string& extra) {
  std::vector<std::string> errors;
  auto settings = ProjectSettings::Parse(SettingsJson(extra), "project.json", errors);
  EXPECT_TRUE(settings) << (errors.empty() ? "" : errors[0]);
  return settings ? *settings : ProjectSettings{};
}

class Clicks : public Component {
  PLAYHOUSE_COMPONENT(Clicks)

 public:
  void Clicked() { ++count; }
  int count = 0;
};

// A game scene with its own event system and a full-screen button on a canvas as far in front as a
// room's UI may put one: whatever reaches the game underneath the panel clicks it.
struct GameUnderneath {
  explicit GameUnderneath(World& world) {
    Scene& scene = world.activeScene();
    scene.CreateGameObject("EventSystem")->AddComponent<EventSystem>();
    GameObject* canvas = scene.CreateGameObject("Canvas");
    canvas->AddComponent<RectTransform>();
    auto* onTop = canvas->AddComponent<Canvas>();
    onTop->sortingLayerName = "Drag_Layer";  // the front-most layer
    onTop->sortingOrder = 1000;
    GameObject* button = scene.CreateGameObject("Big Button", canvas->transform());
    auto* rt = button->AddComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    // Anchors at opposite corners with a zero sizeDelta stretch the button over the whole canvas,
    // so a tap at any point would hit it.
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    button->AddComponent<Image>();
    clicks = button->AddComponent<Clicks>();
    button->AddComponent<Button>()->onClick.AddListener(clicks, &Clicks::Clicked);
  }
  // Points at the component on the scene's button; this struct does not own it, so it is good only
  // while that scene lives.
  Clicks* clicks = nullptr;
};

class AddressOpenerTest : public ::testing::Test {
 protected:
  void UseSettings(const std::string& extra) { tw.world().scenes().SetSettings(Settings(extra)); }

  // With nothing added, the ask setting is absent and reads as true, so a test starts in asking
  // mode unless it calls UseSettings itself.
  void SetUp() override { UseSettings(""); }

  // Reads the rectangle as last laid out. For a panel that has just been requested, step a frame
  // first, as AskFor does.
  static ScreenPoint CentreOf(Component* c) {
    const Vec2 at = c->gameObject()->GetComponent<RectTransform>()->screenRect().center();
    return {at.x, at.y};
  }
  // A live view of the device's list, not a copy. Tests that loop over cases note its size first
  // and compare against that.
  const std::vector<std::string>& opened() { return tw.device().OpenedURLs(); }
  // Puts the panel up and lets one frame lay it out.
  GrownUpGate* AskFor(const std::string& url) {
    AddressOpener::Open(url);
    tw.StepFrames(1);
    return GrownUpGate::current();
  }
  // The panel's objects are destroyed at the end of the frame it closed in.
  bool PanelObjectsLeft() { return tw.Find("Ask a grown-up") != nullptr; }

  TestWorld tw;
};

TEST_F(AddressOpenerTest, StoreLinkPercentEncodesTheIdentifierIntoTheForm) {
  struct Case {
    const char* name;
    std::string id;
    std::string want;
  };
  // Only letters, digits and the marks - _ . ~ pass through in these cases. The rest is encoded
  // byte by byte in UTF-8: the one character \xC3\xA9 becomes %C3%A9. A percent sign is encoded
  // once, so "100%" gives "100%25".
  const Case cases[] = {
      {"plain identifier", "com.playhouse.game", "com.playhouse.game"},
      {"unreserved marks kept", "a-b_c~d.e", "a-b_c~d.e"},
      {"spaces", "my game", "my%20game"},
      {"query characters", "a&b=c?d#e/f", "a%26b%3Dc%3Fd%23e%2Ff"},
      {"a percent sign itself", "100%", "100%25"},
      {"unicode as UTF-8 bytes", "caf\xC3\xA9 \xF0\x9F\x8E\x88", "caf%C3%A9%20%F0%9F%8E%88"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AddressOpener::StoreLink(c.id), kStore + c.want);
  }
}

TEST_F(AddressOpenerTest, TheSettingIsOptionalAndMustBeABoolean) {
  EXPECT_TRUE(Settings("").askGrownUpBeforeLeaving());
  EXPECT_TRUE(Settings(R"(, "askGrownUpBeforeLeaving": true)").askGrownUpBeforeLeaving());
  EXPECT_FALSE(Settings(R"(, "askGrownUpBeforeLeaving": false)").askGrownUpBeforeLeaving());

  std::vector<std::string> errors;
  // The text "no" must fail the parse rather than count as false; the error has to name the
  // setting's path and the values it accepts.
  EXPECT_FALSE(ProjectSettings::Parse(SettingsJson(R"(, "askGrownUpBeforeLeaving": "no")"), "project.json", errors));
  // Fatal on purpose: the lines below index errors[0].
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("/askGrownUpBeforeLeaving"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("true or false"), std::string::npos) << errors[0];
}

TEST_F(AddressOpenerTest, OnlyWebAddressesAreEverOpenedOrAskedFor) {
  // The refusal must not depend on the panel, so the same list runs with the setting on and off.
  for (bool ask : {true, false}) {
    SCOPED_TRACE(ask ? "asking" : "not asking");
    UseSettings(ask ? "" : R"(, "askGrownUpBeforeLeaving": false)");
    // Drops the first pass's messages, which would otherwise satisfy the log checks of the second.
    tw.log().Clear();
    // The scheme alone is not enough: an https address with a space in it is refused, and so is a
    // host without a scheme.
    const std::string refused[] = {"mailto:parents@example.org", "file:///etc/passwd", "javascript:alert(1)",
                                   "https://store.example/a b", "", "store.example/apps"};
    for (const std::string& url : refused) {
      AddressOpener::Open(url);
      tw.StepFrames(1);
      EXPECT_FALSE(AddressOpener::IsAsking()) << url;
      EXPECT_TRUE(tw.log().Contains("not a web address, not opened: " + url)) << url;
    }
    EXPECT_TRUE(opened().empty());
    EXPECT_FALSE(PanelObjectsLeft());
  }
}

TEST_F(AddressOpenerTest, WithTheSettingOffTheAddressOpensAtOnceWithoutAPanel) {
  UseSettings(R"(, "askGrownUpBeforeLeaving": false)");
  AddressOpener::Open(kAddress);
  // Checked before a frame is stepped: with the setting off, the opening happens inside Open
  // itself.
  EXPECT_EQ(opened(), std::vector<std::string>{kAddress});
  EXPECT_FALSE(AddressOpener::IsAsking());
  tw.StepFrames(1);
  EXPECT_FALSE(PanelObjectsLeft());
}

TEST_F(AddressOpenerTest, ATapOrAShortHoldOpensNothingAndEmptiesTheRing) {
  GrownUpGate* gate = AskFor(kAddress);
  ASSERT_NE(gate, nullptr);
  EXPECT_TRUE(opened().empty()) << "nothing opens before the hold";
  GrownUpGateHoldButton* hold = gate->holdButton();
  ASSERT_NE(hold, nullptr);
  const ScreenPoint on = CentreOf(hold);

  tw.Tap(on);
  // Longer than a full hold, so a press that went on counting after its release would show up here
  // as an opening.
  tw.StepSeconds(3);
  EXPECT_TRUE(opened().empty());
  EXPECT_TRUE(AddressOpener::IsAsking());

  tw.FingerDown(on);
  tw.StepSeconds(1.9f);
  // 1.9 s of the 2 s is about 0.95, close to full but not yet opening.
  EXPECT_GT(hold->progress(), 0.9f);
  Image* ring = hold->ring.Get();
  ASSERT_NE(ring, nullptr);
  EXPECT_FLOAT_EQ(ring->fillAmount, hold->progress());
  tw.FingerUp();
  tw.StepFrames(1);
  EXPECT_EQ(hold->progress(), 0) << "a release starts the count over";
  EXPECT_EQ(ring->fillAmount, 0);

  // Two short holds do not add up to a long one.
  tw.FingerDown(on);
  tw.StepSeconds(1.5f);
  tw.FingerUp();
  tw.StepFrames(1);
  EXPECT_TRUE(opened().empty());
  EXPECT_TRUE(AddressOpener::IsAsking());
}

TEST_F(AddressOpenerTest, SlidingOffTheButtonStartsTheHoldOver) {
  GrownUpGate* gate = AskFor(kAddress);
  ASSERT_NE(gate, nullptr);
  GrownUpGateHoldButton* hold = gate->holdButton();
  const ScreenPoint on = CentreOf(hold);
  tw.FingerDown(on);
  tw.StepSeconds(1.5f);
  // Far enough to leave the button while the finger stays down, so this tests a break in the hold
  // without a release.
  tw.FingerMoveTo(ScreenPoint{on.x, on.y + 400});
  tw.StepFrames(1);
  EXPECT_EQ(hold->progress(), 0);
  tw.FingerMoveTo(on);
  tw.StepSeconds(1.5f);
  EXPECT_TRUE(opened().empty()) << "1.5 s + 1.5 s with a break is not a 2 s hold";
  // 1.5 s + 0.6 s since the return is 2.1 s, past the limit. The count starts again when the
  // finger slides back, with no new press needed.
  tw.StepSeconds(0.6f);
  EXPECT_EQ(opened(), std::vector<std::string>{kAddress});
}

TEST_F(AddressOpenerTest, ATwoSecondHoldOpensOnceAndClosesThePanelEvenWhenPaused) {
  // At time scale 0 game time stands still, so the hold can complete only if it counts real time.
  for (float timeScale : {1.0f, 0.0f}) {
    SCOPED_TRACE(timeScale);
    // The first pass leaves its address in the list, so the second has to count from there.
    const size_t before = opened().size();
    tw.world().time().timeScale = timeScale;
    const double gameTimeBefore = tw.world().time().time;
    GrownUpGate* gate = AskFor(kAddress);
    ASSERT_NE(gate, nullptr);
    const ScreenPoint on = CentreOf(gate->holdButton());

    tw.FingerDown(on);
    // The press gets a frame of its own, so that the two steps after it bracket the limit: 1.95 s
    // is short of 2 s, and 2.05 s is past it.
    tw.StepFrames(1);  // the press
    tw.StepSeconds(1.95f);
    EXPECT_EQ(opened().size(), before) << "not yet";
    tw.StepSeconds(0.1f);
    // Fatal, because back() on an empty list is undefined.
    ASSERT_EQ(opened().size(), before + 1);
    EXPECT_EQ(opened().back(), kAddress);
    EXPECT_FALSE(AddressOpener::IsAsking());
    EXPECT_FALSE(PanelObjectsLeft());

    // Still holding where the button was: nothing more opens.
    tw.StepSeconds(2.5f);
    tw.FingerUp();
    tw.StepFrames(1);
    EXPECT_EQ(opened().size(), before + 1);
    if (timeScale == 0) {
      EXPECT_EQ(tw.world().time().time, gameTimeBefore) << "the game stayed paused";
    }
  }
}

TEST_F(AddressOpenerTest, TheCloseButtonAndTheBackKeyCloseWithoutOpening) {
  struct Case {
    const char* name;
    bool backKey;
  };
  for (const Case c : {Case{"close button", false}, Case{"back key", true}}) {
    SCOPED_TRACE(c.name);
    GrownUpGate* gate = AskFor(kAddress);
    ASSERT_NE(gate, nullptr);
    if (c.backKey) {
      tw.BackKey();
      // The key press is handled in the next frame, whereas Tap runs the frames it needs by
      // itself.
      tw.StepFrames(1);
    } else {
      tw.Tap(CentreOf(gate->closeButton()));
    }
    EXPECT_FALSE(AddressOpener::IsAsking());
    EXPECT_FALSE(PanelObjectsLeft());
    tw.StepSeconds(3);
    EXPECT_TRUE(opened().empty());
  }
}

TEST_F(AddressOpenerTest, TheBackKeyDuringAHoldClosesAndTheHoldOpensNothingLater) {
  GrownUpGate* gate = AskFor(kAddress);
  ASSERT_NE(gate, nullptr);
  tw.FingerDown(CentreOf(gate->holdButton()));
  tw.StepSeconds(1);
  tw.BackKey();
  // The finger is still down: 1 s + 2 s would be a full hold if the closed panel went on counting.
  tw.StepSeconds(2);
  EXPECT_FALSE(AddressOpener::IsAsking());
  EXPECT_TRUE(opened().empty());
}

TEST_F(AddressOpenerTest, TouchesOnThePanelDoNotReachTheGameUnderneath) {
  GameUnderneath game(tw.world());
  tw.StepFrames(1);
  const ScreenPoint corner{20, 20};  // on the shade, well off the card
  // Proves first that a tap here does reach the game's button; without this, an unchanged count
  // later would prove nothing.
  tw.Tap(corner);
  ASSERT_EQ(game.clicks->count, 1) << "the game's button works without the panel";

  GrownUpGate* gate = AskFor(kAddress);
  ASSERT_NE(gate, nullptr);
  // The panel must not bring a second event system when the scene already has one.
  EXPECT_EQ(EventSystem::current()->gameObject()->name, "EventSystem") << "the scene's event system routes";
  const ScreenPoint screenCentre{640, 360};
  // The shade, the middle of the screen and the hold button: all three must swallow the tap, and
  // none may close the panel.
  for (ScreenPoint at : {corner, screenCentre, CentreOf(gate->holdButton())}) {
    tw.Tap(at);
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject());
  }
  EXPECT_EQ(game.clicks->count, 1);
  EXPECT_TRUE(AddressOpener::IsAsking());

  tw.Tap(CentreOf(gate->closeButton()));
  EXPECT_EQ(game.clicks->count, 1) << "the close press is the panel's too";
  tw.Tap(corner);
  EXPECT_EQ(game.clicks->count, 2) << "the game gets touches again once the panel is gone";
}

TEST_F(AddressOpenerTest, WithoutAnEventSystemInTheSceneThePanelBringsItsOwn) {
  // The test world starts without an event system; the panel's own is what makes the tap below
  // work.
  ASSERT_EQ(EventSystem::current(), nullptr);
  GrownUpGate* gate = AskFor(kAddress);
  ASSERT_NE(gate, nullptr);
  ASSERT_NE(EventSystem::current(), nullptr);
  tw.Tap(CentreOf(gate->closeButton()));
  EXPECT_FALSE(AddressOpener::IsAsking());
  EXPECT_EQ(EventSystem::current(), nullptr) << "it leaves with the panel";
}

TEST_F(AddressOpenerTest, ASecondRequestReplacesTheAddressAndRestartsTheHold) {
  const std::string other = "https://example.org/parents";
  GrownUpGate* gate = AskFor(kAddress);
  ASSERT_NE(gate, nullptr);
  tw.FingerDown(CentreOf(gate->holdButton()));
  tw.StepSeconds(1.5f);
  // The same gate object comes back: the request reuses the open panel and swaps its address.
  EXPECT_EQ(AskFor(other), gate) << "one panel at a time";
  // The finger has not lifted. Had the earlier 1.5 s been kept, this would make 3 s and open the
  // new address on a hold begun for the old one.
  tw.StepSeconds(1.5f);
  EXPECT_TRUE(opened().empty()) << "the new address asks for a hold of its own";
  tw.StepSeconds(0.6f);
  EXPECT_EQ(opened(), std::vector<std::string>{other});
}

TEST_F(AddressOpenerTest, ASceneChangeClosesThePanel) {
  GrownUpGate* gate = AskFor(kAddress);
  ASSERT_NE(gate, nullptr);
  tw.FingerDown(CentreOf(gate->holdButton()));
  tw.StepSeconds(1);
  tw.SetScene(std::make_unique<Scene>("Next Room"));
  // Holds right after the scene is replaced, before another frame runs. The old gate pointer must
  // not be used from here on.
  EXPECT_FALSE(AddressOpener::IsAsking());
  tw.StepSeconds(2);
  EXPECT_TRUE(opened().empty());
  EXPECT_FALSE(PanelObjectsLeft());

  // A new request after the change gets a fresh panel.
  EXPECT_NE(AskFor(kAddress), nullptr);
}

// ---- Knowing that the address opened ---------------------------------------------------------

// Counts its calls and what had been opened at each.
struct OpenedCalls {
  // The callback keeps a pointer to this object and a reference to the list, so both must outlive
  // the request. The list is copied at the call, which shows whether the address was already in it
  // by then.
  std::function<void()> Callback(const std::vector<std::string>& opened) {
    return [this, &opened] {
      ++count;
      openedAtCall = opened;
    };
  }
  int count = 0;
  std::vector<std::string> openedAtCall;
};

TEST_F(AddressOpenerTest, TheOpenedCallbackRunsOnceRightAfterTheAddressOpens) {
  struct Case {
    const char* name;
    bool ask;
  };
  for (const Case c : {Case{"the setting off: at once", false}, Case{"a two-second hold", true}}) {
    SCOPED_TRACE(c.name);
    UseSettings(c.ask ? "" : R"(, "askGrownUpBeforeLeaving": false)");
    const size_t before = opened().size();
    OpenedCalls calls;
    // With the setting off the callback has already run when this returns; with it on, it waits
    // for the hold.
    AddressOpener::Open(kAddress, calls.Callback(opened()));
    if (c.ask) {
      EXPECT_EQ(calls.count, 0) << "not while asking";
      tw.StepFrames(1);
      tw.FingerDown(CentreOf(GrownUpGate::current()->holdButton()));
      tw.StepSeconds(1.9f);
      EXPECT_EQ(calls.count, 0) << "not before the hold is long enough";
      tw.StepSeconds(0.2f);
    }
    EXPECT_EQ(calls.count, 1);
    EXPECT_EQ(calls.openedAtCall.size(), before + 1) << "the address was handed over first";
    tw.StepSeconds(2.5f);  // still holding where the button was
    tw.FingerUp();
    tw.StepFrames(1);
    EXPECT_EQ(calls.count, 1);
    EXPECT_EQ(opened().size(), before + 1);
  }
}

TEST_F(AddressOpenerTest, TheOpenedCallbackNeverRunsWhenNothingOpens) {
  // The frame in which a two-second hold opens, counted from the finger's coming down.
  int holdFrames = 0;
  {
    GrownUpGate* gate = AskFor(kAddress);
    ASSERT_NE(gate, nullptr);
    tw.FingerDown(CentreOf(gate->holdButton()));
    // The frame limit keeps a hold that never opens from looping forever; the assertion after the
    // loop then reports it.
    while (opened().empty() && holdFrames < 600) {
      tw.StepFrames(1);
      ++holdFrames;
    }
    tw.FingerUp();
    tw.StepFrames(1);
    ASSERT_EQ(opened().size(), 1u);
  }

  enum class Way { CloseButton, BackKey, BackKeyInTheFrameTheHoldCompletes, SceneChange, NotAWebAddress };
  struct Case {
    const char* name;
    Way way;
  };
  const Case cases[] = {
      {"the close button", Way::CloseButton},
      {"the back key", Way::BackKey},
      {"the back key in the very frame the hold completes", Way::BackKeyInTheFrameTheHoldCompletes},
      {"a scene change", Way::SceneChange},
      {"a refused address", Way::NotAWebAddress},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = opened().size();
    OpenedCalls calls;
    AddressOpener::Open(c.way == Way::NotAWebAddress ? "mailto:parents@example.org" : kAddress,
                        calls.Callback(opened()));
    // One frame between request and press, as in AskFor, so that the measured holdFrames fits here
    // too.
    tw.StepFrames(1);
    GrownUpGate* gate = GrownUpGate::current();
    if (c.way == Way::NotAWebAddress) {
      EXPECT_EQ(gate, nullptr);
    } else {
      ASSERT_NE(gate, nullptr);
    }
    // The close button case needs the finger for its own tap, and a refused address has no gate to
    // press.
    if (c.way != Way::CloseButton && gate) tw.FingerDown(CentreOf(gate->holdButton()));
    switch (c.way) {
      case Way::CloseButton:
        tw.Tap(CentreOf(gate->closeButton()));
        break;
      case Way::BackKey:
        tw.StepSeconds(1);
        tw.BackKey();
        tw.StepFrames(1);
        break;
      case Way::BackKeyInTheFrameTheHoldCompletes:
        // Stops one frame short: had the hold opened in frame 121, this runs 120. The key press
        // and the hold's completion then fall in the same frame, and the key must win.
        tw.StepFrames(holdFrames - 1);
        ASSERT_TRUE(AddressOpener::IsAsking());
        tw.BackKey();
        tw.StepFrames(1);
        EXPECT_FALSE(AddressOpener::IsAsking());
        break;
      case Way::SceneChange:
        tw.StepSeconds(1);
        tw.SetScene(std::make_unique<Scene>("Next Room"));
        break;
      case Way::NotAWebAddress:
        break;
    }
    tw.StepSeconds(3);
    tw.FingerUp();
    tw.StepFrames(1);
    EXPECT_EQ(opened().size(), before);
    EXPECT_EQ(calls.count, 0);
    // The next request is answered with its own callback only.
    OpenedCalls next;
    // With asking off, Open answers at once, so a callback left over from the closed request would
    // run here and be counted.
    UseSettings(R"(, "askGrownUpBeforeLeaving": false)");
    AddressOpener::Open(kAddress, next.Callback(opened()));
    // Puts asking back for the next case, which needs the panel.
    UseSettings("");
    EXPECT_EQ(next.count, 1);
    EXPECT_EQ(calls.count, 0);
  }
}

TEST_F(AddressOpenerTest, ASecondRequestWhileAskingReplacesTheFirstsCallback) {
  OpenedCalls first, second;
  AddressOpener::Open(kAddress, first.Callback(opened()));
  tw.StepFrames(1);
  GrownUpGate* gate = GrownUpGate::current();
  ASSERT_NE(gate, nullptr);
  // Address and callback are replaced together: the first callback is dropped without being
  // called, even though the panel does open an address in the end.
  AddressOpener::Open("https://example.org/parents", second.Callback(opened()));
  EXPECT_EQ(GrownUpGate::current(), gate);
  tw.FingerDown(CentreOf(gate->holdButton()));
  tw.StepSeconds(2.2f);
  tw.FingerUp();
  tw.StepFrames(1);
  EXPECT_EQ(opened(), std::vector<std::string>{"https://example.org/parents"});
  EXPECT_EQ(first.count, 0);
  EXPECT_EQ(second.count, 1);
}

}  // namespace
