/*
 * Registers the script checks for an object's rotation, animator state, sprite colour and alpha. A
 * check returns an empty string for a match and otherwise a message with the expected and found
 * values, or the component that is absent. The checks don't report a malformed number or colour
 * themselves; that is left to the validator registered beside them.
 */
#include "platform/script/engine_expectations.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/math/color_hex.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/script/expect_properties.h"

namespace {

constexpr float kTolerance = 0.01f;  // degrees, and colour channels from 0 to 1

// The small extra lets a difference of 0.01 pass when float rounding lands just above it.
bool Near(float a, float b) { return std::fabs(a - b) <= kTolerance + 1e-5f; }

std::string Num(float v) {
  char buffer[48];
  // Values that round to zero are printed as plain zero, so -0.004 gives "0.00" and not "-0.00".
  std::snprintf(buffer, sizeof buffer, "%.2f", std::fabs(v) < 0.005f ? 0.0f : v);
  return buffer;
}

std::string ValidateNumber(const std::string& v) {
  std::vector<float> numbers;
  return ParseNumbers(v, numbers) && numbers.size() == 1 ? "" : "expected one number, got \"" + v + "\"";
}

std::string CheckRotation(const ExpectContext& c) {
  const float want = std::strtof(c.value.c_str(), nullptr);
  const float found = c.object.transform()->rotation();
  // 350 and -10 are one angle.
  const float apart = std::remainder(found - want, 360.0f);
  // The remainder lies between -180 and 180, so the tolerance also holds across the wrap: 359.995
  // against 0 leaves -0.005 and passes.
  if (Near(apart, 0)) return "";
  return "expected " + Num(want) + ", found " + Num(found);
}

std::string CheckAnimator(const ExpectContext& c) {
  const Animator* animator = c.object.GetComponent<Animator>();
  if (!animator) return "no animator on " + c.path;
  // A script writes "none" to expect an animator without a current state.
  const std::string found = animator->currentState().empty() ? "none" : animator->currentState();
  if (found == c.value) return "";
  return "expected " + c.value + ", found " + found;
}

std::string CheckColor(const ExpectContext& c) {
  const SpriteRenderer* sprite = c.object.GetComponent<SpriteRenderer>();
  if (!sprite) return "no sprite renderer on " + c.path;
  Color want{1, 1, 1, 1};
  const int channels = ParseHexColor(c.value, want);
  const Color& found = sprite->color;
  bool ok = Near(found.r, want.r) && Near(found.g, want.g) && Near(found.b, want.b);
  // Alpha counts only when the script wrote it: "#ff0000" matches a red sprite at any alpha.
  if (channels == 4) ok = ok && Near(found.a, want.a);
  if (ok) return "";
  const std::string shown = HexColor(found, channels == 4);
  return "expected " + c.value + ", found " + shown;
}

std::string CheckAlpha(const ExpectContext& c) {
  const SpriteRenderer* sprite = c.object.GetComponent<SpriteRenderer>();
  if (!sprite) return "no sprite renderer on " + c.path;
  const float want = std::strtof(c.value.c_str(), nullptr);
  if (Near(sprite->color.a, want)) return "";
  return "expected " + Num(want) + ", found " + Num(sprite->color.a);
}

}  // namespace

void RegisterEngineExpectations() {
  static bool registered = false;
  // Later calls do nothing, so the properties are registered once.
  if (registered) return;
  registered = true;
  RegisterExpectProperty("rotation", CheckRotation, ValidateNumber);
  RegisterExpectProperty("animator", CheckAnimator);  // state names are file stems: spaces allowed
  RegisterExpectProperty("color", CheckColor, [](const std::string& v) {
    Color color;
    return ParseHexColor(v, color) ? "" : "expected #rrggbb or #rrggbbaa, got \"" + v + "\"";
  });
  RegisterExpectProperty("alpha", CheckAlpha, ValidateNumber);
}
