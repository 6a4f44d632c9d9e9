/*
 * Reads animation clips through the asset store, or straight from JSON text, and checks both the
 * parsed clip and the exact wording of each refusal. The fixture owns one store with the sprite
 * and clip loaders installed, and the file-based tests reach it through Load. Tests of single
 * rules skip the disk and hand short JSON texts to ParseAnimationClip, which still takes the store
 * and collects its messages in a vector. Sampling is tested on a track built by hand, and name
 * derivation needs no store at all. Error texts are compared whole, so a change of wording in the
 * loader has to be made here too.
 */
#include "platform/animation/animation_clip_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/asset_store.h"
#include "platform/render/sprite_loader.h"

namespace {

// PLAYHOUSE_TEST_DATA has to expand to a string literal, since it is joined to the next one at
// compile time.
const std::string kAssets = PLAYHOUSE_TEST_DATA "/animation";

// GoogleTest builds a new fixture for each TEST_F, so a store and whatever it has loaded are not
// shared between tests.
class ClipLoaderTest : public ::testing::Test {
 protected:
  ClipLoaderTest() : store(kAssets) {
    // Clips with sprite keys load their sprites through this same store, so both loaders go in
    // before the first Load.
    InstallSpriteLoader(store);
    InstallAnimationLoader(store);
  }
  // An empty result means failure. The error text then holds all the faults found, joined with ";
  // " when there are several.
  std::shared_ptr<const AnimationClip> Load(const std::string& path, std::string* error = nullptr) {
    return store.Load<AnimationClip>(path, error);
  }

  AssetStore store;
};

TEST_F(ClipLoaderTest, ReadsEveryPartOfAClipFile) {
  std::string error;
  auto clip = Load("anims/slide.anim.json", &error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->name, "slide");
  // The path stays as it was given to Load, relative to the assets folder, without the folder
  // itself in front.
  EXPECT_EQ(clip->path, "anims/slide.anim.json");
  EXPECT_EQ(clip->length, 1);
  EXPECT_FALSE(clip->loop);
  ASSERT_EQ(clip->tracks.size(), 1u);
  const AnimationTrack& track = clip->tracks[0];
  EXPECT_EQ(track.path, "Lid");
  EXPECT_EQ(track.property, AnimatedProperty::LocalPosition);
  EXPECT_EQ(track.interpolation, KeyInterpolation::Linear);
  EXPECT_FALSE(track.writesZ) << "keys of [x, y] leave z alone";
  ASSERT_EQ(track.keys.size(), 2u);
  EXPECT_EQ(track.keys[1].time, 1);
  // The z of 0 here is only filler for a key of [x, y]; writesZ is what tells it from a z of 0
  // that was really given.
  EXPECT_EQ(track.keys[1].vector, Vec3(1, 0, 0));
  ASSERT_EQ(clip->events.size(), 3u);
  EXPECT_EQ(clip->events[1].method, "Hit");
  EXPECT_EQ(clip->events[1].argKind, MethodArgKind::Int);
  EXPECT_EQ(clip->events[1].intValue, 3);
  // An argument of 3 fills both intValue and floatValue, while argKind still says Int.
  EXPECT_EQ(clip->events[1].floatValue, 3) << "an int argument also reaches operations taking a float";
  EXPECT_EQ(clip->events[0].argKind, MethodArgKind::None);

  auto lid = Load("anims/lid_open.anim.json", &error);
  ASSERT_TRUE(lid) << error;
  ASSERT_EQ(lid->tracks.size(), 2u);
  EXPECT_EQ(lid->tracks[0].interpolation, KeyInterpolation::Step) << "sprite keys always step";
  // This has to stop the test on failure, because the lines below dereference the sprite.
  ASSERT_TRUE(lid->tracks[0].keys[1].sprite);
  // path() belongs to the reference and ->path to the loaded sprite; checking both catches a
  // reference that names a file but holds the wrong asset.
  EXPECT_EQ(lid->tracks[0].keys[1].sprite.path(), "art/lid_open.svg");
  EXPECT_EQ(lid->tracks[0].keys[1].sprite->path, "art/lid_open.svg");
  EXPECT_GT(lid->tracks[0].keys[1].sprite->image.widthPixels, 0) << "the sprite was decoded by the store's loader";

  auto rise = Load("anims/rise.anim.json", &error);
  ASSERT_TRUE(rise) << error;
  EXPECT_EQ(rise->tracks[2].keys[1].vector, Vec3(2, 3, 0));
  EXPECT_FALSE(rise->tracks[2].writesZ);

  std::vector<std::string> errors;
  // The file name passed here need not exist on disk, as the text itself is the input.
  auto grow = ParseAnimationClip(
      "{\"length\": 1, \"tracks\": [{\"path\": \"\", \"property\": \"localScale\", "
      "\"keys\": [{\"t\": 0, \"v\": 2}, {\"t\": 1, \"v\": [1, 2, 3]}]}]}",
      "grow.anim.json", store, errors);
  // The streamed errors[0] is evaluated only when the assertion fails, so the empty vector of a
  // good parse is not indexed.
  ASSERT_TRUE(grow) << errors[0];
  EXPECT_EQ(grow->tracks[0].keys[0].vector, Vec3(2, 2, 2)) << "a number scales every axis";
  // Both key forms give a z: the number 2 becomes (2, 2, 2) and [1, 2, 3] brings its own. That
  // makes the track write z, unlike the [x, y] tracks above.
  EXPECT_TRUE(grow->tracks[0].writesZ);
}

// The keys are 10 at 0.2 s, 30 at 0.6 s and -10 at 1 s, so the track rises and then falls, with
// time left free before the first key.
TEST_F(ClipLoaderTest, SamplingBlendsLinearKeysAndHoldsStepKeysAndTheEnds) {
  AnimationTrack track;
  track.property = AnimatedProperty::LocalRotation;
  // The first element fixes the list's type as a pair of floats; the bare braces after it convert
  // to that type.
  for (auto [t, v] : {std::pair{0.2f, 10.0f}, {0.6f, 30.0f}, {1.0f, -10.0f}}) {
    AnimationKey k;
    k.time = t;
    k.number = v;
    track.keys.push_back(k);
  }
  struct Case {
    float time, linear, step;
  };
  // Linear at 0.4 is halfway from 0.2 to 0.6, so 10 + 0.5 * 20 = 20, and at 0.8 halfway from 30 to
  // -10, so 10. Step keeps the earlier key in both places (10 and 30) and switches exactly at a
  // key's own time, as 0.6 shows. Times 0 and 5 lie outside the keys and give the first and last
  // values.
  const Case cases[] = {{0, 10, 10}, {0.2f, 10, 10}, {0.4f, 20, 10}, {0.6f, 30, 30}, {0.8f, 10, 30}, {1, -10, -10}, {5, -10, -10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    track.interpolation = KeyInterpolation::Linear;
    EXPECT_NEAR(SampleTrack(track, c.time).number, c.linear, 1e-4);
    track.interpolation = KeyInterpolation::Step;
    EXPECT_NEAR(SampleTrack(track, c.time).number, c.step, 1e-4);
  }
}

TEST_F(ClipLoaderTest, BrokenFilesNameTheFileThePlaceAndWhatWasExpected) {
  struct Case {
    const char* file;
    const char* error;
  };
  // A message reads as file, place, what was expected and what was found. Text that is not valid
  // JSON is placed by line and column, other faults by a path with indices from 0, so
  // /tracks/0/keys/1/v is the value of the first track's second key. The missing sprite's message
  // contains the full disk path, which is why the macro is spliced into it. The last case shows
  // that parsing goes on after a fault: three are reported, in order, from one file.
  const Case cases[] = {
      {"broken/malformed.anim.json",
       "broken/malformed.anim.json: line 3, column 15: expected valid JSON, found syntax error while parsing value - "
       "unexpected '}'; expected '[', '{', or a literal"},
      {"broken/unknown_property.anim.json",
       "broken/unknown_property.anim.json: /tracks/0/property: expected one of localPosition, localPosition.x, "
       "localPosition.y, localRotation, localScale, localScale.x, localScale.y, sprite, active, color.a, found "
       "\"localPositon\""},
      {"broken/wrong_key_type.anim.json",
       "broken/wrong_key_type.anim.json: /tracks/0/keys/1/v: expected true or false, found 1"},
      {"broken/missing_sprite.anim.json",
       "broken/missing_sprite.anim.json: /tracks/0/keys/0/v: expected an existing sprite file (.svg or .png) under "
       "the assets folder, found \"art/lid_gone.svg\" (no file at " PLAYHOUSE_TEST_DATA "/animation/art/lid_gone.svg)"},
      {"broken/events_out_of_order.anim.json",
       "broken/events_out_of_order.anim.json: /events/1/t: expected a time not before the previous event's 0.5, "
       "found 0.2"},
      {"broken/event_beyond_length.anim.json",
       "broken/event_beyond_length.anim.json: /events/0/t: expected a time from 0 to the clip's length 1, found 1.5"},
      {"broken/several.anim.json",
       "broken/several.anim.json: /speed: expected a clip key (length, loop, tracks, events), found the key \"speed\"; "
       "broken/several.anim.json: /tracks/0/keys/1/t: expected a time after the previous key's 0.5, found 0.25; "
       "broken/several.anim.json: /tracks/0/keys/1/v: expected [x, y] like the track's first key, found [1,0,0]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Declared inside the loop so that a message left by one case cannot satisfy the next.
    std::string error;
    EXPECT_FALSE(Load(c.file, &error));
    EXPECT_EQ(error, c.error);
  }
}

TEST_F(ClipLoaderTest, EveryValueIsCheckedAgainstItsProperty) {
  // Small texts through the parser: each gives exactly the one line shown.
  struct Case {
    // Used only to label a failure through SCOPED_TRACE.
    const char* name;
    const char* json;
    const char* error;
  };
  // The number cases fail at different stages. 1e400 is beyond a double, so reading the JSON
  // itself fails and the place is a column: 12 is where the number starts. 1e39 fits a double but
  // not a float, whose largest value is about 3.4e38, so it is refused later, by the check of that
  // value, and printed back as 1e+39. A missing value is reported as "found none", and a fault of
  // the whole document is placed at "/".
  const Case cases[] = {
      {"not an object", "[1]", "t.anim.json: /: expected an animation clip: { \"length\": seconds, \"tracks\": [...], "
                               "\"events\": [...] }, found [1]"},
      {"no length", "{}", "t.anim.json: /length: expected the clip's length in seconds (a number from 0 up), found none"},
      {"negative length", "{\"length\": -1}",
       "t.anim.json: /length: expected the clip's length in seconds (a number from 0 up), found -1"},
      {"loop not a flag", "{\"length\": 1, \"loop\": \"yes\"}", "t.anim.json: /loop: expected true or false, found \"yes\""},
      {"empty name in a path",
       "{\"length\": 1, \"tracks\": [{\"path\": \"Lid//Knob\", \"property\": \"localRotation\", \"keys\": [{\"t\": 0, \"v\": 1}]}]}",
       "t.anim.json: /tracks/0/path: expected a path of object names separated by '/' from the animator's object "
       "(\"\" for the object itself), found \"Lid//Knob\""},
      {"no keys", "{\"length\": 1, \"tracks\": [{\"path\": \"\", \"property\": \"localRotation\", \"keys\": []}]}",
       "t.anim.json: /tracks/0/keys: expected a non-empty array of keys { \"t\": seconds, \"v\": value }, found []"},
      {"key past the end",
       "{\"length\": 1, \"tracks\": [{\"path\": \"\", \"property\": \"localRotation\", \"keys\": [{\"t\": 2, \"v\": 1}]}]}",
       "t.anim.json: /tracks/0/keys/0/t: expected a time from 0 to the clip's length 1, found 2"},
      {"position as a number",
       "{\"length\": 1, \"tracks\": [{\"path\": \"\", \"property\": \"localPosition\", \"keys\": [{\"t\": 0, \"v\": 1}]}]}",
       "t.anim.json: /tracks/0/keys/0/v: expected [x, y] or [x, y, z], found 1"},
      {"alpha above 1",
       "{\"length\": 1, \"tracks\": [{\"path\": \"\", \"property\": \"color.a\", \"keys\": [{\"t\": 0, \"v\": 2}]}]}",
       "t.anim.json: /tracks/0/keys/0/v: expected an alpha from 0 to 1, found 2"},
      {"a number past a double", "{\"length\": 1e400}",
       "t.anim.json: line 1, column 12: expected a number a double can hold, found 1e400"},
      {"a rotation past a float",
       "{\"length\": 1, \"tracks\": [{\"path\": \"\", \"property\": \"localRotation\", \"keys\": [{\"t\": 0, \"v\": 1e39}]}]}",
       "t.anim.json: /tracks/0/keys/0/v: expected a number from -1000000 to 1000000, found 1e+39"},
      {"a position too far for the physics",
       "{\"length\": 1, \"tracks\": [{\"path\": \"\", \"property\": \"localPosition\", \"keys\": [{\"t\": 0, \"v\": [1e30, 0]}]}]}",
       "t.anim.json: /tracks/0/keys/0/v: expected [x, y] or [x, y, z], found [1e+30,0]"},
      {"a length past a float", "{\"length\": 1e39}",
       "t.anim.json: /length: expected the clip's length in seconds (a number from 0 up), found 1e+39"},
      {"number as text",
       "{\"length\": 1, \"tracks\": [{\"path\": \"\", \"property\": \"localScale.y\", \"keys\": [{\"t\": 0, \"v\": \"2\"}]}]}",
       "t.anim.json: /tracks/0/keys/0/v: expected a number, found \"2\""},
      {"blended sprites",
       "{\"length\": 1, \"tracks\": [{\"path\": \"\", \"property\": \"sprite\", \"interpolation\": \"linear\", "
       "\"keys\": [{\"t\": 0, \"v\": \"art/lid_open.svg\"}]}]}",
       "t.anim.json: /tracks/0/interpolation: expected \"step\" (sprite keys switch, they do not blend), found \"linear\""},
      {"unknown interpolation",
       "{\"length\": 1, \"tracks\": [{\"path\": \"\", \"property\": \"localRotation\", \"interpolation\": \"cubic\", "
       "\"keys\": [{\"t\": 0, \"v\": 1}]}]}",
       "t.anim.json: /tracks/0/interpolation: expected \"linear\" or \"step\", found \"cubic\""},
      {"two tracks on one property",
       "{\"length\": 1, \"tracks\": [{\"path\": \"\", \"property\": \"localRotation\", \"keys\": [{\"t\": 0, \"v\": 1}]}, "
       "{\"path\": \"\", \"property\": \"localRotation\", \"keys\": [{\"t\": 0, \"v\": 2}]}]}",
       "t.anim.json: /tracks/1/property: expected one track per path and property (track 0 already animates it), "
       "found \"localRotation\""},
      {"event without a method", "{\"length\": 1, \"events\": [{\"t\": 0}]}",
       "t.anim.json: /events/0/method: expected the name of an operation, found none"},
      {"event argument of another type", "{\"length\": 1, \"events\": [{\"t\": 0, \"method\": \"A\", \"argument\": [1]}]}",
       "t.anim.json: /events/0/argument: expected an int, a float or a string, found [1]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> errors;
    EXPECT_FALSE(ParseAnimationClip(c.json, "t.anim.json", store, errors));
    // Exactly one message is required, so a fault reported twice fails as well. ASSERT also leaves
    // the test before errors[0] is read from an empty vector, which skips the remaining cases. The
    // condition in the streamed text guards that same empty vector.
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors[0] + " / " + errors.back());
    EXPECT_EQ(errors[0], c.error);
  }
}

TEST_F(ClipLoaderTest, EventArgumentsKeepTheirKindAndEqualTimesAreAllowed) {
  std::vector<std::string> errors;
  auto clip = ParseAnimationClip(
      "{\"length\": 2, \"events\": [{\"t\": 1, \"method\": \"A\", \"argument\": 2.5}, "
      "{\"t\": 1, \"method\": \"B\", \"argument\": \"lid_open\"}, {\"t\": 2, \"method\": \"C\", \"argument\": -4}]}",
      "anims/x.anim.json", store, errors);
  ASSERT_TRUE(clip) << errors[0];
  // The name is taken from the path argument, though no such file is read.
  EXPECT_EQ(clip->name, "x");
  ASSERT_EQ(clip->events.size(), 3u);
  // Events A and B share the time 1 and stay in the order of the text; C sits exactly on the
  // clip's length, which is allowed too.
  EXPECT_EQ(clip->events[0].argKind, MethodArgKind::Float);
  EXPECT_EQ(clip->events[0].floatValue, 2.5f);
  EXPECT_EQ(clip->events[1].argKind, MethodArgKind::String);
  // Read through Arg() instead of the event's own field, so a value lost on the way into the
  // argument is noticed.
  EXPECT_EQ(clip->events[1].Arg().stringValue, "lid_open");
  EXPECT_EQ(clip->events[2].argKind, MethodArgKind::Int);
  EXPECT_EQ(clip->events[2].Arg().intValue, -4);
}

TEST_F(ClipLoaderTest, AFloatArgumentAtTheEdgeOfAnIntKeepsItsIntValue) {
  // Rounded to a float first, 2147483647.0 becomes 2^31, which no int holds.
  std::vector<std::string> errors;
  auto clip = ParseAnimationClip(
      "{\"length\": 1, \"events\": [{\"t\": 0, \"method\": \"A\", \"argument\": 2147483647.0}, "
      "{\"t\": 1, \"method\": \"B\", \"argument\": -2147483600.5}]}",
      "anims/x.anim.json", store, errors);
  ASSERT_TRUE(clip) << errors[0];
  ASSERT_EQ(clip->events.size(), 2u);
  // The decimal point makes it a float argument even though the value is whole.
  EXPECT_EQ(clip->events[0].argKind, MethodArgKind::Float);
  EXPECT_EQ(clip->events[0].Arg().intValue, 2147483647);
  // The fraction is cut off towards zero. Floats just below 2^31 are 128 apart, so going through a
  // float would have given -2147483648 instead.
  EXPECT_EQ(clip->events[1].Arg().intValue, -2147483600);
}

// Both ".anim.json" and a plain ".json" are dropped along with any folders, and a space in the
// name is kept.
TEST(AnimationClipName, IsTheFileStem) {
  EXPECT_EQ(AnimationClip::NameFromPath("anims/lid_open.anim.json"), "lid_open");
  EXPECT_EQ(AnimationClip::NameFromPath("lid_open.json"), "lid_open");
  EXPECT_EQ(AnimationClip::NameFromPath("a/b/Stand Pose.anim.json"), "Stand Pose");
}

}  // namespace
