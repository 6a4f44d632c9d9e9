/*
 * Makes the UI component types known to a registry and connects the UI to input scripts.
 * RegisterUiComponents adds the types on every call, but registers the press point provider and
 * the expectations only once.
 */
#include "platform/ui/ui_registry.h"

#include <optional>

#include "platform/data/component_registry.h"
#include "platform/object/game_object.h"
#include "platform/script/press_point.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_expectations.h"
#include "platform/ui/ui_layout.h"

namespace {

// UI elements are pressed at the centre of their rectangle, in screen pixels.
std::optional<PointerPoint> UiPressPoint(GameObject& object) {
  const RectTransform* rt = object.GetComponent<RectTransform>();
  // Without a RectTransform or a canvas above it, an object gives no point.
  if (!rt || !UiLayout::RootCanvasOf(object.transform())) return std::nullopt;
  const Vec2 c = rt->screenRect().center();
  return PointerPoint(ScreenPoint{c.x, c.y});
}

}  // namespace

void RegisterUiComponents(ComponentRegistry& registry) {
  registry.Add<Canvas>();
  registry.Add<RectTransform>();
  registry.Add<RectMask2D>();
  registry.Add<Image>();
  registry.Add<Text>();
  registry.Add<Button>();
  registry.Add<Slider>();
  registry.Add<Scrollbar>();
  registry.Add<ScrollRect>();
  registry.Add<EventSystem>();
  // The registry is passed in, so each one needs its own component types. The two registrations
  // below take no registry and are shared by the process, so the flag keeps a second call from
  // adding them again.
  static bool pressPointRegistered = false;
  if (!pressPointRegistered) {
    pressPointRegistered = true;
    RegisterPressPointProvider(UiPressPoint);
    RegisterUiExpectations();
  }
}
