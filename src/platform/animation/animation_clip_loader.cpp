/*
 * Turns the JSON text of one animation clip into an AnimationClip, or into a list of errors that
 * name the place and what was expected there. The function registered with the asset store reads
 * the file, the text is parsed into a JSON document, and a ClipReader walks that: length and loop
 * first, then tracks, then events. The length has to come first because key and event times are
 * checked against it. The walk goes on after a problem where more can still be checked, yet a
 * single problem makes the result null. Sprites named by keys are loaded from the same store on
 * the way.
 */
#include "platform/animation/animation_clip_loader.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>

#include "platform/assets/asset_file.h"
#include "platform/assets/asset_store.h"
#include "platform/scene/field_value_reader.h"
#include "platform/scene/json_source.h"

using nlohmann::json;

namespace {

// Used in error text only. The names accepted are those AnimatedPropertyFromName knows, so a new
// property has to be added in both places.
const char* const kPropertyList =
    "localPosition, localPosition.x, localPosition.y, localRotation, localScale, localScale.x, localScale.y, "
    "sprite, active, color.a";

// A number within ±largest: what a clip writes into a transform is held to what a scene file may
// write there, so no clip moves an object out of the physics' reach. 1e39 is a double, not a float.
bool Within(const json& x, double largest) { return x.is_number() && std::fabs(x.get<double>()) <= largest; }

// The largest value a clip may give the property, as the scene loader limits it.
double LargestFor(AnimatedProperty p) {
  switch (p) {
    case AnimatedProperty::LocalPosition:
    case AnimatedProperty::LocalPositionX:
    case AnimatedProperty::LocalPositionY: return FieldValueReader::kLargestPosition;
    case AnimatedProperty::LocalScale:
    case AnimatedProperty::LocalScaleX:
    case AnimatedProperty::LocalScaleY: return FieldValueReader::kLargestScale;
    // Serves the rotation. ReadValue checks alpha against 0 to 1 itself and does not ask for a
    // limit for sprites and flags.
    default: return FieldValueReader::kLargestRotation;
  }
}

// Seconds: a clip longer than this is a mistake, and times beyond it lose every fraction as floats.
constexpr double kLongestClip = 1e6;

// A sprite or a flag has no value halfway between two keys, so these tracks can only switch.
bool IsStepOnly(AnimatedProperty p) { return p == AnimatedProperty::Sprite || p == AnimatedProperty::Active; }

// Checks one clip document, collecting every problem; the clip is usable only if none was found.
class ClipReader {
 public:
  // The reader keeps references to all three arguments, so they must outlive it. It is meant for
  // one Read, since the length found there stays in the members.
  ClipReader(const std::string& file, AssetStore& assets, std::vector<std::string>& errors)
      : m_file(file), m_assets(assets), m_errors(errors) {}

  std::shared_ptr<AnimationClip> Read(const json& root) {
    // The caller's list may already hold errors from elsewhere; success is judged by whether this
    // read added to it, not by whether the list is empty.
    const size_t errorsBefore = m_errors.size();
    auto clip = std::make_shared<AnimationClip>();
    clip->path = m_file;
    clip->name = AnimationClip::NameFromPath(m_file);
    if (!root.is_object()) {
      Fail("", "an animation clip: { \"length\": seconds, \"tracks\": [...], \"events\": [...] }", &root);
      return nullptr;
    }
    CheckKeys(root, "", {"length", "loop", "tracks", "events"}, "a clip key");

    const auto length = root.find("length");
    // Within also accepts negative numbers down to the limit, hence the separate test against 0. A
    // length of 0 is allowed.
    if (length == root.end() || !Within(*length, kLongestClip) || length->get<double>() < 0) {
      Fail("/length", "the clip's length in seconds (a number from 0 up)", length == root.end() ? nullptr : &*length);
      m_length = INFINITY;  // keys and events are still checked, against no upper limit
    } else {
      clip->length = length->get<float>();
      // As a float, 0.03 is about 0.0299999993, so a last key written at 0.03 would count as past
      // the end if compared with that.
      m_length = length->get<double>();  // as written: 0.03 as a float is not 0.03 as a double
      m_lengthText = JsonSource::Describe(*length);
    }

    if (auto loop = root.find("loop"); loop != root.end()) {
      if (loop->is_boolean())
        clip->loop = loop->get<bool>();
      else
        Fail("/loop", "true or false", &*loop);
    }

    if (auto tracks = root.find("tracks"); tracks != root.end()) {
      if (!tracks->is_array()) {
        Fail("/tracks", "an array of tracks", &*tracks);
      } else {
        for (size_t i = 0; i < tracks->size(); ++i) ReadTrack((*tracks)[i], JsonSource::Child("/tracks", i), *clip);
      }
    }
    if (auto events = root.find("events"); events != root.end()) {
      if (!events->is_array()) {
        Fail("/events", "an array of events", &*events);
      } else {
        // Carried from event to event so that ReadTime can compare neighbours; null means there is
        // no earlier accepted time.
        const json* previous = nullptr;
        for (size_t i = 0; i < events->size(); ++i)
          ReadEvent((*events)[i], JsonSource::Child("/events", i), previous, *clip);
      }
    }
    // An unknown key is enough to end here, even when every track and event was itself accepted.
    if (m_errors.size() != errorsBefore) return nullptr;
    return clip;
  }

 private:
  // A null `found` stands for a value that is absent from the document.
  void Fail(const std::string& pointer, std::string_view expected, const json* found) {
    m_errors.push_back(JsonSource::Error(m_file, pointer, expected, JsonSource::Describe(found)));
  }
  // For findings that are not just a JSON value, such as an unknown key's name or the reason a
  // sprite did not load.
  void Fail(const std::string& pointer, std::string_view expected, std::string_view found) {
    m_errors.push_back(JsonSource::Error(m_file, pointer, expected, found));
  }

  // `entry` must be an object, since the iterator's key() needs one; the callers test that first.
  // Nothing is returned: each unknown key adds its own error, and the count taken in Read then
  // rejects the clip.
  void CheckKeys(const json& entry, const std::string& pointer, std::initializer_list<const char*> keys,
                 std::string_view what) {
    std::string list;
    for (const char* k : keys) list += std::string(list.empty() ? "" : ", ") + k;
    for (auto it = entry.begin(); it != entry.end(); ++it) {
      if (std::find_if(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; }) != keys.end()) continue;
      Fail(JsonSource::Child(pointer, it.key()), std::string(what) + " (" + list + ")", "the key " + JsonSource::Quote(it.key()));
    }
  }

  // A time within [0, length], after (or, with `allowEqual`, not before) the previous one.
  bool ReadTime(const json& entry, const std::string& pointer, const json*& previous, bool allowEqual,
                const char* previousWhat, float& out) {
    // On failure `previous` and `out` stay as they were, so one bad time is reported once and the
    // next entry is compared with the last accepted time.
    const std::string at = JsonSource::Child(pointer, "t");
    const auto t = entry.find("t");
    if (t == entry.end() || !t->is_number()) {
      Fail(at, "a time in seconds", t == entry.end() ? nullptr : &*t);
      return false;
    }
    const double value = t->get<double>();
    // Compared as doubles, like the length. After a bad length m_length is infinite, so only
    // negative times fail here, and the empty m_lengthText selects the message without an upper
    // limit.
    if (value < 0 || value > m_length) {
      Fail(at, m_lengthText.empty() ? std::string("a time from 0 up") : "a time from 0 to the clip's length " + m_lengthText,
           &*t);
      return false;
    }
    if (previous) {
      const double before = previous->get<double>();
      // Keys must strictly ascend, since two keys at one time would leave the value there
      // undecided. Events may share a time: 0.5 followed by 0.5 passes for events and fails for
      // keys.
      if (allowEqual ? value < before : value <= before) {
        Fail(at, std::string(allowEqual ? "a time not before " : "a time after ") + previousWhat + " " +
                     JsonSource::Describe(*previous),
             &*t);
        return false;
      }
    }
    // Points into the parsed document, which therefore has to stay alive and unchanged until the
    // walk is over.
    previous = &*t;
    out = t->get<float>();
    return true;
  }

  // Problems are noted in `ok` so that one pass reports as many as possible. Only an entry that is
  // no object, an unknown property or unusable keys end the track early.
  void ReadTrack(const json& entry, const std::string& pointer, AnimationClip& clip) {
    if (!entry.is_object()) {
      Fail(pointer, "a track: { \"path\": ..., \"property\": ..., \"keys\": [...] }", &entry);
      return;
    }
    CheckKeys(entry, pointer, {"path", "property", "keys", "interpolation"}, "a track key");
    AnimationTrack track;
    bool ok = true;

    const auto path = entry.find("path");
    if (path == entry.end() || !path->is_string() || !IsObjectPath(path->get_ref<const std::string&>())) {
      Fail(JsonSource::Child(pointer, "path"),
           "a path of object names separated by '/' from the animator's object (\"\" for the object itself)",
           path == entry.end() ? nullptr : &*path);
      ok = false;
    } else {
      track.path = path->get<std::string>();
    }

    const auto property = entry.find("property");
    if (property == entry.end() || !property->is_string() ||
        !AnimatedPropertyFromName(property->get_ref<const std::string&>(), track.property)) {
      Fail(JsonSource::Child(pointer, "property"), std::string("one of ") + kPropertyList,
           property == entry.end() ? nullptr : &*property);
      return;  // the keys cannot be read without knowing their type
    }

    // The default depends on the property, so this can only be set once the property is known; an
    // explicit "interpolation" may then override it for the properties that blend.
    track.interpolation = IsStepOnly(track.property) ? KeyInterpolation::Step : KeyInterpolation::Linear;
    if (auto interpolation = entry.find("interpolation"); interpolation != entry.end()) {
      const std::string at = JsonSource::Child(pointer, "interpolation");
      if (IsStepOnly(track.property)) {
        // "step" is redundant here but accepted. A value of another type, such as a number, also
        // compares unequal and is reported.
        if (*interpolation != "step") {
          Fail(at, "\"step\" (" + property->get<std::string>() + " keys switch, they do not blend)", &*interpolation);
          ok = false;
        }
      } else if (*interpolation == "linear") {
        track.interpolation = KeyInterpolation::Linear;
      } else if (*interpolation == "step") {
        track.interpolation = KeyInterpolation::Step;
      } else {
        Fail(at, "\"linear\" or \"step\"", &*interpolation);
        ok = false;
      }
    }

    const std::string keysAt = JsonSource::Child(pointer, "keys");
    const auto keys = entry.find("keys");
    if (keys == entry.end() || !keys->is_array() || keys->empty()) {
      Fail(keysAt, "a non-empty array of keys { \"t\": seconds, \"v\": value }", keys == entry.end() ? nullptr : &*keys);
      return;
    }
    const json* previous = nullptr;
    int axes = 0;  // of the first vector key
    for (size_t i = 0; i < keys->size(); ++i) {
      const json& k = (*keys)[i];
      const std::string at = JsonSource::Child(keysAt, i);
      if (!k.is_object()) {
        Fail(at, "a key: { \"t\": seconds, \"v\": value }", &k);
        ok = false;
        continue;
      }
      CheckKeys(k, at, {"t", "v"}, "a key field");
      AnimationKey key;
      // The call stands before `&& ok` on purpose: the other way round, the first failure would
      // skip the remaining checks and hide their errors. The same holds for the value on the next
      // line.
      ok = ReadTime(k, at, previous, false, "the previous key's", key.time) && ok;
      ok = ReadValue(k, JsonSource::Child(at, "v"), track.property, axes, key) && ok;
      // A key that failed is appended too, with default values in place of what could not be read;
      // it goes no further, because `ok` is false by then and the whole track is dropped.
      track.keys.push_back(std::move(key));
    }
    // Stays true for three axes, which includes a scale given as one number, and for properties
    // that have no vector, where `axes` is still 0.
    track.writesZ = axes != 2;

    // Two tracks for the same path and property would both write the same value, and the result
    // would depend on their order. The comparison runs over the tracks accepted so far.
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
      if (clip.tracks[i].path != track.path || clip.tracks[i].property != track.property) continue;
      Fail(JsonSource::Child(pointer, "property"), "one track per path and property (track " + std::to_string(i) +
                                                       " already animates it)",
           &*property);
      ok = false;
      break;
    }
    if (ok) clip.tracks.push_back(std::move(track));
  }

  // Takes one name per round. For "lid/hinge" the first spans 0 to 3 and the second starts at 4
  // and runs to the end, giving true. For "a/" the second starts at 2, which is also the end, so
  // it is empty and gives false.
  static bool IsObjectPath(const std::string& path) {
    if (path.empty()) return true;
    size_t start = 0;
    for (;;) {
      const size_t slash = path.find('/', start);
      const size_t end = slash == std::string::npos ? path.size() : slash;
      if (end == start) return false;  // an empty name: "a//b", "/a", "a/"
      if (slash == std::string::npos) return true;
      start = slash + 1;
    }
  }

  // axes: 0 until the track's first vector key sets it to 2 or 3; later keys must match.
  bool ReadValue(const json& entry, const std::string& at, AnimatedProperty property, int& axes, AnimationKey& key) {
    const auto it = entry.find("v");
    // Null when "v" is missing; each case below tests for that before looking at the value.
    const json* v = it == entry.end() ? nullptr : &*it;
    switch (property) {
      case AnimatedProperty::LocalPosition:
      case AnimatedProperty::LocalScale: {
        const bool scale = property == AnimatedProperty::LocalScale;
        const char* expected = scale ? "a number or [x, y] or [x, y, z]" : "[x, y] or [x, y, z]";
        float n[3] = {0, 0, 0};
        int count = 0;
        const double largest = LargestFor(property);
        // A single number scales all three axes and counts as three: 2 becomes {2, 2, 2} and may
        // share a track with [2, 2, 1], but not with [2, 2].
        if (v && scale && Within(*v, largest)) {
          n[0] = n[1] = n[2] = v->get<float>();
          count = 3;
        } else if (v && v->is_array() && (v->size() == 2 || v->size() == 3) &&
                   std::all_of(v->begin(), v->end(), [&](const json& x) { return Within(x, largest); })) {
          count = static_cast<int>(v->size());
          for (int i = 0; i < count; ++i) n[i] = (*v)[i].get<float>();
        } else {
          Fail(at, expected, v);
          return false;
        }
        // The track has one writesZ flag for all its keys. An [x, y] key leaves z at 0 in the
        // vector, and mixed with three-axis keys that 0 would be blended in and written as if it
        // had been asked for.
        if (axes != 0 && count != axes) {
          Fail(at, std::string(axes == 2 ? "[x, y]" : scale ? "a number or [x, y, z]" : "[x, y, z]") +
                       " like the track's first key",
               v);
          return false;
        }
        // Set only after the key has passed, so a malformed first key does not decide the count
        // for those after it.
        axes = count;
        key.vector = {n[0], n[1], n[2]};
        return true;
      }
      case AnimatedProperty::LocalPositionX:
      case AnimatedProperty::LocalPositionY:
      case AnimatedProperty::LocalRotation:
      case AnimatedProperty::LocalScaleX:
      case AnimatedProperty::LocalScaleY:
        if (!v || !Within(*v, LargestFor(property))) {
          // A number out of range is told the limits; a missing value or another type is only told
          // that a number is needed.
          Fail(at, v && v->is_number() ? "a number from -" + std::to_string(static_cast<long long>(LargestFor(property))) +
                                             " to " + std::to_string(static_cast<long long>(LargestFor(property)))
                                       : std::string("a number"),
               v);
          return false;
        }
        key.number = v->get<float>();
        return true;
      case AnimatedProperty::ColorAlpha:
        if (!v || !v->is_number() || v->get<double>() < 0 || v->get<double>() > 1) {
          Fail(at, "an alpha from 0 to 1", v);
          return false;
        }
        key.number = v->get<float>();
        return true;
      case AnimatedProperty::Active:
        if (!v || !v->is_boolean()) {
          Fail(at, "true or false", v);
          return false;
        }
        key.flag = v->get<bool>();
        return true;
      case AnimatedProperty::Sprite: {
        if (!v || !v->is_string() || v->get_ref<const std::string&>().empty()) {
          Fail(at, "the path of a sprite relative to the assets folder", v);
          return false;
        }
        const std::string& path = v->get_ref<const std::string&>();
        std::string why;
        // Loaded while the clip is being read, so a missing sprite is reported with the key that
        // names it and fails the clip now instead of during playback.
        std::shared_ptr<AssetBase> sprite = m_assets.Load(AssetKind::Sprite, path, &why);
        if (!sprite) {
          Fail(at, std::string("an existing sprite file (") + AssetStore::KindExtensions(AssetKind::Sprite) +
                       ") under the assets folder",
               JsonSource::Describe(v) + " (" + why + ")");
          return false;
        }
        // The key holds the sprite together with its path.
        key.sprite.Assign(path, std::move(sprite));
        return true;
      }
    }
    // Each property listed in the enum returns inside the switch; a newly added one without a case
    // would end here, failing its track without an error text.
    return false;
  }

  void ReadEvent(const json& entry, const std::string& pointer, const json*& previous, AnimationClip& clip) {
    if (!entry.is_object()) {
      Fail(pointer, "an event: { \"t\": seconds, \"method\": \"Name\" }", &entry);
      return;
    }
    CheckKeys(entry, pointer, {"t", "method", "argument"}, "an event key");
    AnimationEvent event;
    // ReadTime gets `true` for equal times, so several events can fire at one moment, kept in the
    // order of the file.
    bool ok = ReadTime(entry, pointer, previous, true, "the previous event's", event.time);

    const auto method = entry.find("method");
    // Only a non-empty string is required; whether any component offers a method of that name is
    // not checked here.
    if (method == entry.end() || !method->is_string() || method->get_ref<const std::string&>().empty()) {
      Fail(JsonSource::Child(pointer, "method"), "the name of an operation", method == entry.end() ? nullptr : &*method);
      ok = false;
    } else {
      event.method = method->get<std::string>();
    }

    if (auto arg = entry.find("argument"); arg != entry.end()) {
      // Unsigned values are compared as unsigned first: 18446744073709551615 read as a long long
      // would become -1 and pass the range test. Integers outside the int range match no branch
      // below and are reported.
      const bool isInt = arg->is_number_unsigned()
                             ? arg->get<unsigned long long>() <= static_cast<unsigned long long>(INT_MAX)
                             : arg->is_number_integer() && arg->get<long long>() >= INT_MIN && arg->get<long long>() <= INT_MAX;
      if (isInt) {
        event.argKind = MethodArgKind::Int;
        event.intValue = arg->get<int>();
        event.floatValue = static_cast<float>(event.intValue);
      } else if (arg->is_number_float() && Within(*arg, static_cast<double>(INT_MAX))) {
        // Decided by how the number is written: 3 is an int argument, 3.0 a float one. Both
        // members are filled either way, so 2.7 gives the float 2.7 and the int 2.
        event.argKind = MethodArgKind::Float;
        event.floatValue = arg->get<float>();
        // From the double, which the range check bounds: the float of 2147483647.0 is 2^31, no int.
        event.intValue = static_cast<int>(arg->get<double>());
      } else if (arg->is_string()) {
        event.argKind = MethodArgKind::String;
        event.stringValue = arg->get<std::string>();
      } else {
        Fail(JsonSource::Child(pointer, "argument"), "an int, a float or a string", &*arg);
        ok = false;
      }
    }
    if (ok) clip.events.push_back(std::move(event));
  }

  const std::string& m_file;
  AssetStore& m_assets;
  std::vector<std::string>& m_errors;
  // The length as written, or infinity if it was unusable; ReadTime's upper limit.
  double m_length = 0;
  // The length as error messages quote it; empty exactly when no usable length was read.
  std::string m_lengthText;
};

}  // namespace

// `file` is not opened here: it names the clip, becomes its path and appears in the errors, so
// text from any source can be parsed.
std::shared_ptr<AnimationClip> ParseAnimationClip(std::string_view text, const std::string& file, AssetStore& assets,
                                                  std::vector<std::string>& errors) {
  // Lives until Read has returned, as the reader keeps pointers into it between entries.
  json root;
  if (!JsonSource::Parse(text, file, root, errors)) return nullptr;
  return ClipReader(file, assets, errors).Read(root);
}

// `fullPath` is where the file is opened; `file` is the name the clip and its errors carry. An
// unreadable file adds one error and gives null.
std::shared_ptr<AnimationClip> LoadAnimationClipFile(const std::string& fullPath, const std::string& file,
                                                     AssetStore& assets, std::vector<std::string>& errors) {
  std::string text;
  if (!AssetFile::Read(fullPath, text)) {
    errors.push_back(JsonSource::Error(file, "", "a readable animation clip file", "none at " + fullPath));
    return nullptr;
  }
  return ParseAnimationClip(text, file, assets, errors);
}

// Must run before the store is asked for a clip through this loader. The loader goes back to the
// same store for the sprites, so that store's Load is entered again from within it.
void InstallAnimationLoader(AssetStore& store) {
  AssetStore* assets = &store;  // the store owns this loader, so it outlives it
  store.SetLoader(AssetKind::AnimationClip,
                  [assets](const std::string& fullPath, const std::string& path, std::string* error)
                      -> std::shared_ptr<AssetBase> {
                    std::vector<std::string> errors;
                    std::shared_ptr<AnimationClip> clip = LoadAnimationClipFile(fullPath, path, *assets, errors);
                    // The store takes one string, so the collected errors are joined with "; ",
                    // replacing what the string held. With a null `error` they are dropped and
                    // only the null result tells of the failure.
                    if (!clip && error) {
                      error->clear();
                      for (const std::string& line : errors) *error += (error->empty() ? "" : "; ") + line;
                    }
                    return clip;
                  });
}
