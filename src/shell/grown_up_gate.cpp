/*
 * Builds a panel in code that opens a web address only after a completed hold. Show either
 * retargets the panel that is up or creates one, stores the address and callback, and has Build
 * lay out the shade, card, hold button and close button. The hold button's onHeld leads to
 * OpenAndClose, while the close button leads to Close. Both ways out pass through m_closing, which
 * lets only the first of them act.
 */
#include "shell/grown_up_gate.h"

#include <climits>
#include <utility>

#include "platform/device/web_address.h"
#include "platform/object/game_object.h"
#include "platform/object/lifecycle.h"
#include "platform/object/scene.h"
#include "platform/object/transform.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"
#include "shell/back_key.h"
#include "shell/grown_up_gate_art.h"
#include "shell/grown_up_gate_hold_button.h"

namespace {

constexpr Color kShade{0.18f, 0.12f, 0.22f, 0.6f};
constexpr Color kWords{0.42f, 0.29f, 0.18f, 1};
constexpr const char* kHintText = "Ask a grown-up: hold the button for 2 seconds";

// An element centred on `anchor` of its parent, sizes and offsets in canvas units.
GameObject* Element(Scene& scene, const char* name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size) {
  // Both anchors are the same point, so sizeDelta is the element's full size and does not depend
  // on the parent's size.
  GameObject* go = scene.CreateGameObject(name, parent->transform());
  auto* rt = go->AddComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = anchor;
  rt->anchoredPosition = position;
  rt->sizeDelta = size;
  return go;
}

// The anchors span the parent's corners and sizeDelta adds nothing, so the element keeps exactly
// its parent's size.
GameObject* Stretched(Scene& scene, const char* name, GameObject* parent) {
  GameObject* go = scene.CreateGameObject(name, parent->transform());
  auto* rt = go->AddComponent<RectTransform>();
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 1};
  rt->sizeDelta = {0, 0};
  return go;
}

// Decoration passes false for catchesPresses so that it cannot take a press meant for the control
// beneath it.
Image* Picture(GameObject* go, GrownUpGatePicture picture, bool catchesPresses) {
  auto* image = go->AddComponent<Image>();
  image->sprite = GrownUpGateSprite(picture);
  image->raycastTarget = catchesPresses;
  return image;
}

}  // namespace

GrownUpGate* GrownUpGate::Show(const std::string& url, std::function<void()> onOpened) {
  // A second request reuses the panel, and the hold restarts so that time held for the old address
  // cannot open the new one. A panel already closing is not found here, so a request in the same
  // frame builds a fresh one.
  if (GrownUpGate* up = current()) {
    up->m_url = url;
    up->m_onOpened = std::move(onOpened);
    if (GrownUpGateHoldButton* hold = up->holdButton()) hold->ResetHold();
    return up;
  }
  World* world = World::CurrentOrNull();
  if (!world) return nullptr;
  GameObject* root = world->activeScene().CreateGameObject("Ask a grown-up");
  auto* gate = root->AddComponent<GrownUpGate>();
  gate->m_url = url;
  // Address and callback are in place before Build connects the hold button that will use them.
  gate->m_onOpened = std::move(onOpened);
  gate->Build();
  return gate;
}

GrownUpGateHoldButton* GrownUpGate::holdButton() const { return m_hold.Get(); }
Button* GrownUpGate::closeButton() const { return m_close.Get(); }

void GrownUpGate::Update() { BackKey::Step(*this); }

void GrownUpGate::Close() {
  if (m_closing) return;
  // Set at once, so that current() stops returning this panel even while its object still exists.
  m_closing = true;
  Destroy(gameObject());
}

void GrownUpGate::OpenAndClose() {
  if (m_closing) return;
  // Closed first: should the opener hand control elsewhere, nothing of the panel is left half-done.
  const std::string url = m_url;
  // Address and callback move into locals, so the steps after Close need nothing from the panel's
  // members.
  const std::function<void()> onOpened = std::move(m_onOpened);
  Close();
  // The callback runs only if the address was opened, and an empty one is skipped because calling
  // an empty std::function throws.
  if (WebAddress::Open(url) && onOpened) onOpened();
}

void GrownUpGate::Build() {
  World& world = World::Current();
  Scene& scene = *gameObject()->scene();
  GameObject* root = gameObject();
  root->AddComponent<RectTransform>();
  auto* canvas = root->AddComponent<Canvas>();
  // In front of every canvas a scene may carry: the last sorting layer, the highest order.
  const auto& layers = world.scenes().settings().sortingLayers();
  if (!layers.empty()) canvas->sortingLayerName = layers.back();
  canvas->sortingOrder = INT_MAX;
  // Without an event system nothing would route the presses; this one goes with the panel.
  if (!EventSystem::current()) root->AddComponent<EventSystem>();

  // The shade takes every press that misses the card, so nothing underneath gets it.
  auto* shade = Stretched(scene, "Shade", root)->AddComponent<Image>();
  shade->color = kShade;

  GameObject* card = Element(scene, "Card", root, {0.5f, 0.5f}, {0, 0}, {760, 600});
  Picture(card, GrownUpGatePicture::Panel, true);

  Picture(Element(scene, "Hint", card, {0.5f, 0.5f}, {-40, 160}, {360, 220}), GrownUpGatePicture::Hint, false);

  auto* words = Element(scene, "Words", card, {0.5f, 0.5f}, {0, 8}, {620, 80})->AddComponent<Text>();
  words->text = kHintText;
  words->fontSize = 30;
  words->color = kWords;
  words->alignment = TextAnchor::MiddleCenter;
  // The words reach from -32 to 48 vertically and the hold button from -265 to -25, so they
  // overlap by 7 units; without this the text could take presses there.
  words->raycastTarget = false;

  GameObject* holdObject = Element(scene, "Hold", card, {0.5f, 0.5f}, {0, -145}, {240, 240});
  Picture(holdObject, GrownUpGatePicture::HoldButton, true);
  // The ring is a child stretched over the button, so its arc stays on the button's track at any
  // button size. It catches no presses, which leaves them to the button.
  Image* ring = Picture(Stretched(scene, "Ring", holdObject), GrownUpGatePicture::HoldRing, false);
  ring->fillMethod = ImageFillMethod::Radial360;
  ring->fillOrigin = 2;  // from the top, clockwise like a clock hand
  ring->fillClockwise = true;
  ring->fillAmount = 0;
  auto* hold = holdObject->AddComponent<GrownUpGateHoldButton>();
  hold->pressedColor = {0.94f, 0.9f, 0.84f, 1};  // a light press: the track must stay warm, not grey
  hold->ring = ring;
  hold->onHeld.AddListener(this, &GrownUpGate::OpenAndClose);
  m_hold = hold;

  // Anchored to the card's top right corner: a centre 70 units in and a half size of 55 leave a 15
  // unit margin on both sides.
  GameObject* closeObject = Element(scene, "Close", card, {1, 1}, {-70, -70}, {110, 110});
  Picture(closeObject, GrownUpGatePicture::CloseButton, true);
  auto* close = closeObject->AddComponent<Button>();
  close->onClick.AddListener(this, &GrownUpGate::Close);
  m_close = close;
}
