/*
 * Plays random touch gestures on the open scene by feeding finger events to the world's input and
 * stepping frames between them. PlayGesture rolls one number to choose a gesture, asks Draggables,
 * Tappables or Buttons for the targets of that moment, and hands a picked one to Drag or Tap,
 * which return once their frames have run. The random choices share one generator, m_rng, so
 * adding or removing a draw changes the later gestures of the same seed.
 */
#include "stress/child_player.h"

#include <algorithm>
#include <cmath>

#include "core/interactable.h"
#include "platform/input/input.h"
#include "platform/object/find.h"
#include "platform/object/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/bounds_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/test_world.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace {

constexpr int kSecondFinger = 1;

// The 4-pixel margin is strict: on a screen 100 pixels wide, x must lie between 4 and 96, both
// excluded.
bool OnScreen(Vec2 px, const ScreenMapping& screen) {
  return px.x > 4 && px.y > 4 && px.x < static_cast<float>(screen.widthPixels) - 4 &&
         px.y < static_cast<float>(screen.heightPixels) - 4;
}

}  // namespace

ChildPlayer::ChildPlayer(TestWorld& tw, uint64_t seed, float touchHz)
    : m_tw(tw), m_rng(seed), m_touchHz(std::max(touchHz, 1.0f)) {}

Vec2 ChildPlayer::AnyPixel() {
  const ScreenMapping screen = m_tw.screen();
  return {Uniform(0, static_cast<float>(screen.widthPixels)), Uniform(0, static_cast<float>(screen.heightPixels))};
}

std::vector<Vec2> ChildPlayer::Draggables() {
  const ScreenMapping screen = m_tw.screen();
  std::vector<Interactable*> items;
  FindObjectsOfType(items);
  std::vector<Vec2> out;
  for (const Interactable* item : items) {
    // Taken where it is drawn, as a child sees it; a thing without a picture by its collider.
    Vec2 centre;
    if (const SpriteRenderer* sprite = item->GetComponentInChildren<SpriteRenderer>())
      centre = sprite->bounds().center();
    else if (const Collider2D* collider = item->GetComponent<Collider2D>())
      centre = collider->bounds().center();
    else
      continue;
    const Vec2 px = screen.WorldToScreen(centre);
    if (OnScreen(px, screen)) out.push_back(px);
  }
  return out;
}

std::vector<Vec2> ChildPlayer::Tappables() {
  const ScreenMapping screen = m_tw.screen();
  std::vector<Collider2D*> colliders;
  FindObjectsOfType(colliders);
  std::vector<Vec2> out;
  for (const Collider2D* collider : colliders) {
    if (!collider->enabled() || collider->GetComponent<Interactable>()) continue;
    const Vec2 px = screen.WorldToScreen(collider->bounds().center());
    if (OnScreen(px, screen)) out.push_back(px);
  }
  return out;
}

std::vector<Vec2> ChildPlayer::Buttons() {
  std::vector<Button*> buttons;
  FindObjectsOfType(buttons);
  std::vector<Vec2> out;
  for (const Button* button : buttons) {
    if (!button->IsInteractable()) continue;
    const RectTransform* rect = button->GetComponent<RectTransform>();
    if (!rect) continue;
    const Rect r = rect->screenRect();
    out.push_back({r.x + r.width / 2, r.y + r.height / 2});
  }
  return out;
}

// On an empty list this leaves `out` untouched and draws no random number; the guard also keeps
// size() - 1 from wrapping round. The second finger relies on it to keep its random pixel when
// nothing can be dragged.
bool ChildPlayer::PickFrom(const std::vector<Vec2>& from, Vec2& out) {
  if (from.empty()) return false;
  out = from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(m_rng)];
  return true;
}

void ChildPlayer::Frames(int n) {
  for (int i = 0; i < n; ++i) m_tw.StepFrame();
}

void ChildPlayer::Drag(Vec2 from, Vec2 to, float seconds, int bends, const std::function<void()>& midway) {
  Input& input = m_tw.input();
  std::vector<Vec2> path{from};
  for (int i = 0; i < bends; ++i) path.push_back(AnyPixel());
  path.push_back(to);
  input.FingerDown(0, from);
  Frames(1);
  const int frames = std::max(1, static_cast<int>(std::lround(seconds / m_tw.frameSeconds())));
  // Reports per frame from the panel's rate; a rate below the frame rate reports every few frames.
  const float perFrame = m_touchHz * m_tw.frameSeconds();
  const int samples = std::max(1, static_cast<int>(std::lround(perFrame * static_cast<float>(frames))));
  const float legs = static_cast<float>(path.size() - 1);
  int fed = 0;
  bool midwayDone = false;
  for (int frame = 1; frame <= frames; ++frame) {
    // Spreads the reports evenly by whole-number division; on the last frame `due` equals
    // `samples`, so none is left over. With 30 frames and 60 samples, two are fed before each
    // frame; with 15 samples, `due` runs 0, 1, 1, 2, so every second frame gets one.
    const int due = samples * frame / frames;
    for (; fed < due; ++fed) {
      const float t = static_cast<float>(fed + 1) / static_cast<float>(samples) * legs;
      // Each leg takes an equal share of the samples whatever its length. With two bends there are
      // 3 legs, and t = 1.5 is halfway along leg 1. The last sample has t = 3, which the clamp
      // turns into leg 2 with u = 1: it lands on `to` instead of reading past the path.
      const size_t leg = std::min(static_cast<size_t>(t), path.size() - 2);
      const float u = t - static_cast<float>(leg);
      input.FingerMove(0, path[leg] + (path[leg + 1] - path[leg]) * u);
    }
    Frames(1);
    // With 5 frames this fires after frame 3, with a single frame after that one. Frames stepped
    // inside `midway` are not counted by this loop, so they lengthen the carry beyond `seconds`.
    if (midway && !midwayDone && frame * 2 >= frames) {
      midwayDone = true;
      midway();
    }
  }
  input.FingerUp(0, to);
  Frames(1);
  // Set by every drag, even one begun on an empty spot, so it tells of a release and does not
  // prove that something was carried.
  m_dropped = true;
}

void ChildPlayer::Tap(Vec2 at, int fingerId) {
  m_tw.input().FingerDown(fingerId, at);
  Frames(1);
  m_tw.input().FingerUp(fingerId, at);
  Frames(1);
}

const char* ChildPlayer::PlayGesture() {
  m_dropped = false;
  Vec2 at;
  const float kind = Uniform(0, 1);
  // The thresholds rise, so a gesture that finds no target falls through to later ones. A roll of
  // 0.30 with nothing to drag tries a prop, then a button, and at last becomes a double tap, which
  // can do without a target.
  if (kind < 0.40f && PickFrom(Draggables(), at)) {
    // Carried somewhere at a child's speed, sometimes wandering on the way.
    Drag(at, AnyPixel(), Uniform(0.1f, 1.5f), Chance(0.3f) ? 1 + static_cast<int>(Uniform(0, 3)) : 0);
    if (Chance(0.15f)) Tap(AnyPixel());  // touching again before the drop has resolved
    return "drag a thing";
  }
  if (kind < 0.48f && PickFrom(Draggables(), at)) {
    Drag(at, at + Vec2{Uniform(-400, 400), Uniform(-300, 300)}, Uniform(0.02f, 0.1f));
    return "flick";
  }
  if (kind < 0.60f && PickFrom(Tappables(), at)) {
    Tap(at);
    return "tap a prop";
  }
  if (kind < 0.68f && PickFrom(Buttons(), at)) {
    Tap(at);
    return "press a button";
  }
  if (kind < 0.73f) {
    const Vec2 p = PickFrom(Tappables(), at) ? at : AnyPixel();
    Tap(p);
    Tap(p);
    return "double tap";
  }
  if (kind < 0.80f) {
    Drag(AnyPixel(), AnyPixel(), Uniform(0.05f, 0.8f));
    return "drag anywhere";
  }
  if (kind < 0.87f) {
    Tap(AnyPixel());
    return "tap anywhere";
  }
  if (kind < 0.91f && PickFrom(Draggables(), at)) {
    // A second finger while the first carries something: the game follows the first.
    Drag(at, AnyPixel(), Uniform(0.3f, 1.0f), 0, [this] {
      Vec2 other = AnyPixel();
      if (Chance(0.5f)) PickFrom(Draggables(), other);
      m_tw.input().FingerDown(kSecondFinger, other);
      Frames(2);
      m_tw.input().FingerMove(kSecondFinger, AnyPixel());
      Frames(2);
      m_tw.input().FingerUp(kSecondFinger, AnyPixel());
      Frames(1);
    });
    return "second finger";
  }
  if (kind < 0.93f && PickFrom(Draggables(), at)) {
    // The settings opened with another finger while a thing is carried.
    Drag(at, AnyPixel(), Uniform(0.3f, 1.0f), 0, [this] {
      // Looked up only now, halfway through the carry. Without an active button the tap is skipped
      // and the gesture stays a plain drag, though it keeps its name.
      const GameObject* settings = GameObject::Find("Settings Button");
      const RectTransform* rect = settings && settings->activeInHierarchy() ? settings->GetComponent<RectTransform>() : nullptr;
      if (!rect) return;
      const Rect r = rect->screenRect();
      Tap({r.x + r.width / 2, r.y + r.height / 2}, kSecondFinger);
    });
    return "settings mid-drag";
  }
  if (kind < 0.95f && PickFrom(Draggables(), at)) {
    // The window loses focus while a thing is carried: the seam lets go as a release.
    Drag(at, AnyPixel(), Uniform(0.3f, 1.0f), 0, [this] { m_tw.input().FocusLost(); });
    return "focus lost mid-drag";
  }
  if (kind < 0.97f) {
    m_tw.BackKey();
    Frames(1);
    return "back key";
  }
  // Nothing for a while: timers, clouds and waiting characters run on.
  Frames(static_cast<int>(Uniform(1, 12) / m_tw.frameSeconds()));
  return "idle";
}
