/*
 * Adds the drawing components to the given registry on every call and, on the first call only,
 * plugs the layer and order checks into the script's expectations. Each check finds the object's
 * renderer, compares one sorting setting with the expected value, and returns an empty string for
 * a match or a message for a mismatch.
 */
#include "platform/render/render_registry.h"

#include <cstdlib>
#include <string>

#include "platform/data/component_registry.h"
#include "platform/object/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/renderer_2d.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"
#include "platform/script/expect_properties.h"

namespace {

// The object's first sprite renderer, else its first 2D renderer of any kind.
const Renderer2D* RendererOf(const GameObject& object) {
  if (const auto* sprite = object.GetComponent<SpriteRenderer>()) return sprite;
  return object.GetComponent<Renderer2D>();
}

std::string CheckLayer(const ExpectContext& c) {
  const Renderer2D* renderer = RendererOf(c.object);
  if (!renderer) return "no sprite renderer on " + c.path;
  // Compares the configured name, not the resolved index: an unknown layer drawn on "Default"
  // still reports its own name.
  if (renderer->sortingLayerName == c.value) return "";
  return "expected " + c.value + ", found " + renderer->sortingLayerName;
}

std::string CheckOrder(const ExpectContext& c) {
  const Renderer2D* renderer = RendererOf(c.object);
  if (!renderer) return "no sprite renderer on " + c.path;
  // Validated as a whole number when the script was parsed.
  const long want = std::strtol(c.value.c_str(), nullptr, 10);
  // Numbers are compared, not texts, so "+3" would match order 3.
  if (renderer->sortingOrder == want) return "";
  return "expected " + c.value + ", found " + std::to_string(renderer->sortingOrder);
}

void RegisterExpectations() {
  // The validators stay the built-in ones: keep them by taking them from the placeholders.
  const ExpectProperty* layer = FindExpectProperty("layer");
  const ExpectProperty* order = FindExpectProperty("order");
  // Copied out before either name is registered again, so nothing below reads through the old
  // entries; a missing entry gives an empty validator.
  ExpectValidateFn validateLayer = layer ? layer->validate : ExpectValidateFn{};
  ExpectValidateFn validateOrder = order ? order->validate : ExpectValidateFn{};
  RegisterExpectProperty("layer", CheckLayer, std::move(validateLayer));
  RegisterExpectProperty("order", CheckOrder, std::move(validateOrder));
}

}  // namespace

void RegisterRenderComponents(ComponentRegistry& registry) {
  registry.Add<Camera>();
  registry.Add<SpriteRenderer>();
  registry.Add<SpriteMask>();
  // The static's initialiser runs once per process, so a second registry gets its components
  // without registering the readers again.
  static const bool expectationsRegistered = (RegisterExpectations(), true);
  (void)expectationsRegistered;
}
