/*
 * Samples keyframe tracks and translates between animated properties and their names in files.
 * SampleTrack finds the neighbouring keys by binary search, so it relies on keys sorted by time.
 * Both name lookups walk one table, which keeps the two directions in agreement.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>

namespace {

struct PropertyName {
  AnimatedProperty property;
  const char* name;
};
// A property added to the enum needs a row here; without one it has no name and no name leads to
// it.
constexpr PropertyName kPropertyNames[] = {
    {AnimatedProperty::LocalPosition, "localPosition"}, {AnimatedProperty::LocalPositionX, "localPosition.x"},
    {AnimatedProperty::LocalPositionY, "localPosition.y"}, {AnimatedProperty::LocalRotation, "localRotation"},
    {AnimatedProperty::LocalScale, "localScale"},       {AnimatedProperty::LocalScaleX, "localScale.x"},
    {AnimatedProperty::LocalScaleY, "localScale.y"},    {AnimatedProperty::Sprite, "sprite"},
    {AnimatedProperty::Active, "active"},               {AnimatedProperty::ColorAlpha, "color.a"},
};

bool EndsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

}  // namespace

MethodArg AnimationEvent::Arg() const {
  MethodArg arg;
  arg.kind = argKind;
  arg.intValue = intValue;
  arg.floatValue = floatValue;
  arg.stringValue = stringValue;
  return arg;
}

std::string AnimationClip::NameFromPath(std::string_view path) {
  const size_t slash = path.rfind('/');
  std::string_view stem = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // The longer suffix is tried first: "lid_open.anim.json" also ends in ".json", and cutting only
  // that would leave "lid_open.anim".
  if (EndsWith(stem, ".anim.json"))
    stem.remove_suffix(10);
  else if (EndsWith(stem, ".json"))
    stem.remove_suffix(5);
  return std::string(stem);
}

AnimatedValue SampleTrack(const AnimationTrack& track, float time) {
  AnimatedValue out;
  const std::vector<AnimationKey>& keys = track.keys;
  // Without keys the result keeps its defaults: zeros, false and a null sprite pointer.
  if (keys.empty()) return out;
  // The first key later than `time`: the one before it holds (step) or starts the blend (linear).
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const AnimationKey& k) { return t < k.time; });
  const AnimationKey& a = next == keys.begin() ? keys.front() : *(next - 1);
  out.vector = a.vector;
  out.number = a.number;
  out.flag = a.flag;
  out.sprite = &a.sprite;
  if (track.interpolation == KeyInterpolation::Step || next == keys.begin() || next == keys.end()) return out;
  const AnimationKey& b = *next;
  // Flag and sprite stay those of `a`; only the vector and the number blend. With the number 10 at
  // 1 s and 20 at 3 s, time 1.5 gives f = 0.25 and 12.5.
  const float f = (time - a.time) / (b.time - a.time);  // keys are strictly ascending: no division by 0
  out.vector = Vec3::Lerp(a.vector, b.vector, f);
  out.number = a.number + (b.number - a.number) * f;
  return out;
}

const char* AnimatedPropertyName(AnimatedProperty property) {
  for (const PropertyName& p : kPropertyNames)
    if (p.property == property) return p.name;
  return nullptr;
}

bool AnimatedPropertyFromName(std::string_view name, AnimatedProperty& out) {
  for (const PropertyName& p : kPropertyNames)
    if (name == p.name) {
      out = p.property;
      return true;
    }
  return false;
}
