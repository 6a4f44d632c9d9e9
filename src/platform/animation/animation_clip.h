#pragma once
// An animation asset: keyframe tracks on an object's descendants and events at times. Loaded from
// `*.anim.json` files by animation_clip_loader.h; played by an Animator, which names its states
// after the clips (`name`, the file's stem).

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset_ref.h"
#include "platform/data/method_visitor.h"
#include "platform/math/vec.h"

// What a track writes on its target.
enum class AnimatedProperty {
  LocalPosition,   // [x, y] (z kept) or [x, y, z]
  LocalPositionX,
  LocalPositionY,
  LocalRotation,   // degrees about z, interpolated as plain numbers (no shortest turn)
  LocalScale,      // s (all axes), [x, y] (z kept) or [x, y, z]
  LocalScaleX,
  LocalScaleY,
  Sprite,          // the first SpriteRenderer's sprite
  Active,          // the target object's own active flag
  ColorAlpha,      // alpha of the first colour target (SpriteRenderer, UI image)
};

enum class KeyInterpolation { Linear, Step };

struct AnimationKey {
  float time = 0;  // seconds from the clip's start
  // The value, by the track's property: vectors use `vector`; numbers `number`; flags `flag`.
  Vec3 vector;
  float number = 0;
  bool flag = false;
  AssetRef<Sprite> sprite;  // sprite tracks: loaded with the clip
};

struct AnimationTrack {
  std::string path;  // target relative to the animator's object, '/'-separated; "" is the object itself
  AnimatedProperty property = AnimatedProperty::LocalPosition;
  KeyInterpolation interpolation = KeyInterpolation::Linear;
  bool writesZ = true;  // vector properties: false when the keys give only x and y
  std::vector<AnimationKey> keys;  // at least one, times ascending within [0, length]
};

struct AnimationEvent {
  float time = 0;  // seconds from the clip's start, within [0, length]
  std::string method;
  MethodArgKind argKind = MethodArgKind::None;
  int intValue = 0;      // also set from a float argument (truncated)
  float floatValue = 0;  // also set from an int argument
  std::string stringValue;

  // Views into this event: valid while the clip lives.
  MethodArg Arg() const;
};

struct AnimationClip : AssetBase {
  std::string name;  // the state name: the file's stem ("lid_open" for anims/lid_open.anim.json)
  float length = 0;  // seconds
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;  // ascending by time

  // "anims/lid_open.anim.json" -> "lid_open"; ".json" alone is dropped too.
  static std::string NameFromPath(std::string_view path);
};

// One track's value at one time: the member its property uses.
struct AnimatedValue {
  Vec3 vector;
  float number = 0;
  bool flag = false;
  const AssetRef<Sprite>* sprite = nullptr;  // into the clip's key (or a captured pose)
};

// Before the first key: the first key's value; after the last: the last's. Step tracks hold each
// key's value until the next key's time; linear ones blend between neighbouring keys.
AnimatedValue SampleTrack(const AnimationTrack& track, float time);

// "localPosition.x" and the like; null for an unknown property.
const char* AnimatedPropertyName(AnimatedProperty property);
bool AnimatedPropertyFromName(std::string_view name, AnimatedProperty& out);
