// Scene files: field values, references, includes, order, and the exact error of every class of
// broken file.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/assets/asset_types.h"
#include "platform/assets/asset_store.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/scene_path.h"
#include "platform/scene/scene_test_types.h"

using namespace scene_test;

namespace {

// Loads scenes from strings and from fixture files, then checks either the objects that were built
// or the exact error lines. A fixture holds a fresh world per test; Load passes scene text to it
// under the name "T", and Errors returns what that load reported. The tests go from single fields
// and object keys to references, includes and the overrides an include makes inside its template.
// Expected messages follow one pattern of source, JSON path, what was expected and what was found.
// Path parsing is tested by itself at the end.
class SceneLoaderTest : public ::testing::Test {
 protected:
  std::unique_ptr<World> world = MakeFixtureWorld();
  LogCapture log{/*quiet*/ true};

  bool Load(const std::string& json) { return world->scenes().LoadSceneFromString(json, "T"); }
  const std::vector<std::string>& Errors() { return world->scenes().lastErrors(); }
};

TEST_F(SceneLoaderTest, PlainFieldsOfEveryKindAreRead) {
  ASSERT_TRUE(Load(R"({
    "objects": [{ "name": "P", "components": [{
      "type": "Probe", "enabled": false, "flag": true, "count": -3, "speed": 2, "label": "hi", "mood": "Cross",
      "offset": [1.5, -2], "target": [1, 2], "tint": "#FF800040", "numbers": [4, 5, 6], "words": ["a", "b"],
      "sprite": "art/dot.svg", "sound": "sounds/beep.wav", "frames": ["art/dot.svg", null]
    }, { "type": "Probe", "target": [1, 2, 3], "tint": [0.25, 0.5, 1], "sprite": null, "sound": "" }] }]
  })")) << ::testing::PrintToString(Errors());
  std::vector<Probe*> probes;
  // Both components are of the same type, so they are fetched as a list, in the order the file
  // gives them.
  At(*world, "P")->GetComponents(probes);
  ASSERT_EQ(probes.size(), 2u);
  const Probe& p = *probes[0];
  EXPECT_FALSE(p.enabled());
  EXPECT_TRUE(p.flag);
  EXPECT_EQ(p.count, -3);
  // The file has the whole number 2; a float field accepts it without a decimal point.
  EXPECT_FLOAT_EQ(p.speed, 2);
  EXPECT_EQ(p.label, "hi");
  EXPECT_EQ(p.mood, Mood::Cross);
  EXPECT_EQ(p.offset, Vec2(1.5f, -2));
  // Two numbers are enough for a three-part vector: z becomes 0.
  EXPECT_EQ(p.target, Vec3(1, 2, 0));
  EXPECT_FLOAT_EQ(p.tint.r, 1);
  // The colour text is read as pairs of hex digits, FF 80 00 40. 80 is 128 and 40 is 64, each
  // divided by 255, so green is about 0.502 and alpha about 0.251.
  EXPECT_NEAR(p.tint.g, 128 / 255.0f, 1e-6);
  EXPECT_FLOAT_EQ(p.tint.b, 0);
  EXPECT_NEAR(p.tint.a, 64 / 255.0f, 1e-6);
  EXPECT_EQ(p.numbers, (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(p.words, (std::vector<std::string>{"a", "b"}));
  ASSERT_TRUE(p.sprite);
  EXPECT_EQ(p.sprite->path, "art/dot.svg");
  EXPECT_NE(dynamic_cast<const Sprite*>(p.sprite.get()), nullptr);
  ASSERT_TRUE(p.sound);
  EXPECT_EQ(p.sound.path(), "sounds/beep.wav");
  // A null in a list keeps its place as an empty entry, so two entries in the file stay two here.
  ASSERT_EQ(p.frames.size(), 2u);
  EXPECT_TRUE(p.frames[0] == p.sprite) << "one cached asset per file";
  EXPECT_FALSE(p.frames[1]);

  const Probe& q = *probes[1];
  // This component says nothing about "enabled", so it shows the default. Its colour has three
  // numbers, and the missing alpha becomes 1.
  EXPECT_TRUE(q.enabled());
  EXPECT_EQ(q.target, Vec3(1, 2, 3));
  EXPECT_EQ(q.tint, (Color{0.25f, 0.5f, 1, 1}));
  EXPECT_FALSE(q.sprite);
  EXPECT_FALSE(q.sound);
}

TEST_F(SceneLoaderTest, ObjectKeysSetNameTagLayerActiveAndLocalTransform) {
  ASSERT_TRUE(Load(R"({
    "objects": [{ "name": "Parent", "tag": "Ground", "layer": "TappableObject", "position": [1, 2, 3],
                  "rotation": 30, "scale": [2, 3],
                  "children": [{ "name": "Child", "active": false, "position": [0.5, 0], "scale": 0.5 }] }]
  })")) << ::testing::PrintToString(Errors());
  GameObject* parent = At(*world, "Parent");
  GameObject* child = At(*world, "Parent/Child");
  ASSERT_TRUE(parent && child);
  EXPECT_EQ(parent->tag, "Ground");
  // A layer is stored as its position in the project's physics layers: Default is 0,
  // InteractableObject 1 and TappableObject 2.
  EXPECT_EQ(parent->layer, 2);
  EXPECT_TRUE(parent->activeSelf());
  EXPECT_EQ(parent->transform()->localPosition, Vec3(1, 2, 3));
  EXPECT_FLOAT_EQ(parent->transform()->localRotation, 30);
  // The z that is left out becomes 1 for a scale but 0 for a position. A scale of 0 would flatten
  // the object.
  EXPECT_EQ(parent->transform()->localScale, Vec3(2, 3, 1));
  EXPECT_EQ(child->tag, "Untagged");
  EXPECT_EQ(child->layer, 0);
  EXPECT_FALSE(child->activeSelf());
  // Local values are stored as written; the parent's position, rotation and scale are not mixed
  // into them.
  EXPECT_EQ(child->transform()->localPosition, Vec3(0.5f, 0, 0));
  // A single number scales all three axes, z included, unlike the two-number form above.
  EXPECT_EQ(child->transform()->localScale, Vec3(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(world->activeScene().name(), "T");
}

TEST_F(SceneLoaderTest, HierarchyAndSiblingOrderFollowTheFile) {
  ASSERT_TRUE(world->scenes().LoadSceneNow("Alpha"));
  // Outline lists the objects parent first, with two spaces of indent per level, so one comparison
  // covers names, nesting and sibling order.
  EXPECT_EQ(Outline(world->activeScene()),
            (std::vector<std::string>{"A", "  A1", "  A2", "  A3", "    A3a", "B", "C"}));
  std::vector<Recorder*> recorders;
  At(*world, "B")->GetComponents(recorders);
  // Both components have the same type and differ in the enabled switch, which is how the test
  // tells the first from the second.
  ASSERT_EQ(recorders.size(), 2u);
  EXPECT_TRUE(recorders[0]->enabled());
  EXPECT_FALSE(recorders[1]->enabled()) << "components keep their file order";
}

TEST_F(SceneLoaderTest, ReferencesOfEveryKindResolveToTheirTargets) {
  ASSERT_TRUE(world->scenes().LoadSceneNow("rooms/references.json")) << ::testing::PrintToString(Errors());
  GameObject* table = At(*world, "Kitchen/Table");
  GameObject* later = At(*world, "Later");
  ASSERT_TRUE(table && later);
  // This object's name contains a '/', which separates names in a path, so the test finds it by
  // comparing the names of the table's children.
  GameObject* cup = nullptr;
  for (Transform* t : table->transform()->children())
    if (t->gameObject()->name == "Plate/Cup") cup = t->gameObject();
  ASSERT_NE(cup, nullptr);
  // The indices below rely on this order: 0 is the Transform, 1 the Base, 2 the Derived and 3 the
  // Probe. Adding a component to the table in the fixture file would shift them.
  const auto& tableComponents = table->components();  // Transform, Base, Derived, Probe

  const Linker* l = At(*world, "Wiring")->GetComponent<Linker>();
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->object.Get(), At(*world, "Kitchen/Table/Point 2"));
  // The same path form serves different field types. The field decides what is taken from the
  // object: the object itself, its Transform, or a component of the field's type.
  EXPECT_EQ(l->anchor.Get(), table->transform());
  EXPECT_EQ(l->base.Get(), tableComponents[2].get()) << "#Derived picks the Derived";
  // Derived is also a Base, so two components on the table fit this field. Without a type after
  // '#', the earlier one at index 1 wins; with "#Derived", the one at index 2 is picked.
  EXPECT_EQ(l->firstBase.Get(), tableComponents[1].get()) << "no #Type: the first component that fits";
  EXPECT_EQ(l->probe.Get(), tableComponents[3].get());
  EXPECT_EQ(l->any.Get(), later->GetComponent<Derived>()) << "a reference to an object later in the file";
  ASSERT_EQ(l->objects.size(), 4u);
  EXPECT_EQ(l->objects[0].Get(), At(*world, "Kitchen"));
  EXPECT_EQ(l->objects[1].Get(), cup) << "an escaped '/' is part of the name";
  // A null reference keeps its place in the list, so the entries after it do not move up.
  EXPECT_EQ(l->objects[2].Get(), nullptr);
  EXPECT_EQ(l->objects[3].Get(), later) << "a leading '/' is the scene root";
  ASSERT_EQ(l->bases.size(), 2u);
  EXPECT_EQ(l->bases[0].Get(), tableComponents[2].get());
  EXPECT_EQ(l->bases[1].Get(), later->GetComponent<Derived>()) << "#Base matches a component derived from Base";
  ASSERT_EQ(l->anchors.size(), 1u);
  EXPECT_EQ(l->anchors[0].Get(), At(*world, "Kitchen/Table/Point 2")->transform());
}

TEST_F(SceneLoaderTest, CommentsAreAllowedAnywhere) {
  // Covers a comment before the first brace, after the last one, between keys and inside an array,
  // where the parser must still see [1, 2].
  EXPECT_TRUE(Load(R"(// a line comment first
    { /* a block */ "objects": [ // after a bracket
        { "name": "A" /* between */, "position": [1, /* inside */ 2] }
      ] }
    // and a last one)")) << ::testing::PrintToString(Errors());
  ASSERT_NE(At(*world, "A"), nullptr);
  EXPECT_EQ(At(*world, "A")->transform()->localPosition, Vec3(1, 2, 0));
}

TEST_F(SceneLoaderTest, TemplateIncludedTwiceGetsOverridesAndItsOwnRelativeReferences) {
  ASSERT_TRUE(world->scenes().LoadSceneNow("rooms/includes.json")) << ::testing::PrintToString(Errors());
  // The template appears twice, as "Top Row" at the scene root and as "Inner Row" between two
  // siblings. Its children keep their names, so the two copies can be told apart by their parents
  // alone.
  EXPECT_EQ(Outline(world->activeScene()),
            (std::vector<std::string>{"Shared", "Top Row", "  Left", "  Right", "Middle", "  Before", "  Inner Row",
                                      "    Left", "    Right", "  After", "Watcher"}));
  GameObject* top = At(*world, "Top Row");
  GameObject* inner = At(*world, "Middle/Inner Row");
  ASSERT_TRUE(top && inner);

  EXPECT_EQ(top->transform()->localPosition, Vec3(0, 3, 0)) << "the include's position replaces the template's";
  EXPECT_TRUE(top->activeSelf());
  EXPECT_EQ(top->tag, "Untagged");
  // The two copies show both sides of the rule: a key written beside the include replaces the
  // template's value, and a key left out keeps it.
  EXPECT_EQ(inner->transform()->localPosition, Vec3(9, 9, 0)) << "no override: the template's own position";
  EXPECT_FALSE(inner->activeSelf());
  EXPECT_EQ(inner->tag, "Ground");
  EXPECT_EQ(inner->layer, 3);
  EXPECT_FLOAT_EQ(inner->transform()->localRotation, 90);
  EXPECT_EQ(inner->transform()->localScale, Vec3(2, 2, 2));

  // The same checks run on both copies. They would fail if a relative reference were resolved once
  // for the template and then shared, because one row would then point at the other row's
  // children.
  for (GameObject* row : {top, inner}) {
    SCOPED_TRACE(row->name);
    const Linker* l = row->GetComponent<Linker>();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->object.Get(), row->transform()->Find("Left")->gameObject()) << "./Left is this copy's Left";
    EXPECT_EQ(l->probe.Get(), row->transform()->Find("Right")->gameObject()->GetComponent<Probe>());
    EXPECT_EQ(l->anchor.Get(), row->transform()) << "\".\" is the inclusion's root";
    ASSERT_EQ(l->objects.size(), 2u);
    // Both rows expect the same "Shared" object, while their "./" references differ: a path
    // without "./" does not depend on where the template was included.
    EXPECT_EQ(l->objects[0].Get(), At(*world, "Shared")) << "a plain path starts at the scene root";
    EXPECT_EQ(l->objects[1].Get(), row);
  }
  const Linker* watcher = At(*world, "Watcher")->GetComponent<Linker>();
  // Here the template's root must be named as the include renamed it; the name in the template
  // file would not be found.
  EXPECT_EQ(watcher->object.Get(), At(*world, "Top Row/Left")) << "the scene reaches into an inclusion by its new name";
  ASSERT_EQ(watcher->objects.size(), 1u);
  EXPECT_EQ(watcher->objects[0].Get(), At(*world, "Middle/Inner Row/Right"));
}

TEST_F(SceneLoaderTest, SceneLevelIncludesBecomeTheFirstRoots) {
  ASSERT_TRUE(Load(R"({
    "include": ["templates/button_row.json", "templates/button_row.json"],
    "objects": [{ "name": "Shared" }]
  })")) << ::testing::PrintToString(Errors());
  // The scene-level includes come before the scene's own objects, in list order, and both roots
  // keep the template's name "Row".
  EXPECT_EQ(Outline(world->activeScene()),
            (std::vector<std::string>{"Row", "  Left", "  Right", "Row", "  Left", "  Right", "Shared"}));
  const auto& roots = world->activeScene().rootTransforms();
  // The roots are taken by index because two of them are called "Row", so a path could not say
  // which one is meant.
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const Linker* l = roots[i]->gameObject()->GetComponent<Linker>();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->object.Get(), roots[i]->GetChild(0)->gameObject());
    // "Shared" is the third root and stands after both rows, so the reference must be resolved
    // after the later objects exist.
    EXPECT_EQ(l->objects[0].Get(), roots[2]->gameObject());
  }
}

// Every class of broken file, with the exact line the loader reports.
TEST_F(SceneLoaderTest, EveryClassOfBrokenSceneNamesFilePlaceAndExpectation) {
  // Part of the expected text: a missing file is reported with its full path under this folder.
  const std::string assets = kFixtureAssets;
  struct Case {
    const char* name;
    std::string json;
    std::string error;
  };
  // Each scene holds one fault, because the loop compares the whole error list. Scenes that
  // include button_row.json also have an object "Shared", as the template refers to it and would
  // add an error of its own without it; this makes the include /objects/1. 3000000000 is a whole
  // number but exceeds the int limit of 2147483647, so it gets the same message as 1.5. In the
  // malformed text, four spaces, the object and the first comma fill 20 columns, which puts the
  // second comma at column 21.
  const Case cases[] = {
      {"unknown component type", R"({"objects":[{"name":"A","components":[{"type":"Mvoer"}]}]})",
       R"(<string:T>: /objects/0/components/0/type: expected a registered component type, found "Mvoer")"},
      {"Transform as a component", R"({"objects":[{"name":"A","components":[{"type":"Transform"}]}]})",
       R"(<string:T>: /objects/0/components/0/type: expected a component other than Transform (position, rotation and scale are object keys), found "Transform")"},
      {"component without a type", R"({"objects":[{"name":"A","components":[{"speed":1}]}]})",
       R"(<string:T>: /objects/0/components/0/type: expected a component type name, found none)"},
      {"unknown field", R"({"objects":[{"name":"A","components":[{"type":"Base","wieght":1}]}]})",
       R"(<string:T>: /objects/0/components/0/wieght: expected a field of Base (enabled, weight), found the key "wieght")"},
      {"float for an int", R"({"objects":[{"name":"A","components":[{"type":"Probe","count":1.5}]}]})",
       R"(<string:T>: /objects/0/components/0/count: expected a whole number (an int), found 1.5)"},
      {"int out of range", R"({"objects":[{"name":"A","components":[{"type":"Probe","count":3000000000}]}]})",
       R"(<string:T>: /objects/0/components/0/count: expected a whole number (an int), found 3000000000)"},
      {"string for a bool", R"({"objects":[{"name":"A","components":[{"type":"Probe","flag":"yes"}]}]})",
       R"(<string:T>: /objects/0/components/0/flag: expected true or false, found "yes")"},
      {"string for a float", R"({"objects":[{"name":"A","components":[{"type":"Probe","speed":"fast"}]}]})",
       R"(<string:T>: /objects/0/components/0/speed: expected a number, found "fast")"},
      {"number for a string", R"({"objects":[{"name":"A","components":[{"type":"Probe","label":5}]}]})",
       R"(<string:T>: /objects/0/components/0/label: expected a string, found 5)"},
      {"unknown enum value", R"({"objects":[{"name":"A","components":[{"type":"Probe","mood":"Angry"}]}]})",
       R"(<string:T>: /objects/0/components/0/mood: expected a scene_test::Mood name (Calm, Happy, Cross), found "Angry")"},
      {"short vector", R"({"objects":[{"name":"A","components":[{"type":"Probe","offset":[1]}]}]})",
       R"(<string:T>: /objects/0/components/0/offset: expected [x, y], found [1])"},
      {"colour out of range", R"({"objects":[{"name":"A","components":[{"type":"Probe","tint":[2,0,0]}]}]})",
       R"(<string:T>: /objects/0/components/0/tint: expected a colour: [r, g, b] or [r, g, b, a] from 0 to 1, or "#RRGGBB" or "#RRGGBBAA", found [2,0,0])"},
      {"bad list element", R"({"objects":[{"name":"A","components":[{"type":"Probe","numbers":[1,"two"]}]}]})",
       R"(<string:T>: /objects/0/components/0/numbers/1: expected a whole number (an int), found "two")"},
      {"dangling reference", R"({"objects":[{"name":"Room"},{"name":"L","components":[{"type":"Linker","object":"Room/Nothing"}]}]})",
       R"(<string:T>: /objects/1/components/0/object: expected a path to an object in the scene, found "Room/Nothing" (no object "Nothing" under "Room"))"},
      {"dangling root", R"({"objects":[{"name":"L","components":[{"type":"Linker","objects":["Nowhere"]}]}]})",
       R"(<string:T>: /objects/0/components/0/objects/0: expected a path to an object in the scene, found "Nowhere" (no object "Nowhere" at the scene root))"},
      {"no component of the field's type", R"({"objects":[{"name":"Room","components":[{"type":"Base"}]},{"name":"L","components":[{"type":"Linker","probe":"Room"}]}]})",
       R"(<string:T>: /objects/1/components/0/probe: expected a Probe component on "Room", found components Transform, Base)"},
      {"#Type missing on the object", R"({"objects":[{"name":"Room","components":[{"type":"Base"}]},{"name":"L","components":[{"type":"Linker","any":"Room#Probe"}]}]})",
       R"(<string:T>: /objects/1/components/0/any: expected a Probe component on "Room", found components Transform, Base)"},
      {"#Type that does not fit the field", R"({"objects":[{"name":"Room","components":[{"type":"Base"}]},{"name":"L","components":[{"type":"Linker","probe":"Room#Base"}]}]})",
       R"(<string:T>: /objects/1/components/0/probe: expected a reference to a Probe, found "Room#Base" (Base is not a Probe))"},
      {"unknown #Type", R"({"objects":[{"name":"Room"},{"name":"L","components":[{"type":"Linker","any":"Room#Bsae"}]}]})",
       R"(<string:T>: /objects/1/components/0/any: expected a registered component type after '#', found "Room#Bsae")"},
      {"#Type on an object field", R"({"objects":[{"name":"Room"},{"name":"L","components":[{"type":"Linker","object":"Room#Transform"}]}]})",
       R"(<string:T>: /objects/1/components/0/object: expected a path to an object without "#Type" (the field holds an object), found "Room#Transform")"},
      {"template path outside a template", R"({"objects":[{"name":"L","components":[{"type":"Linker","object":"./L"}]}]})",
       R"(<string:T>: /objects/0/components/0/object: expected a path from the scene root ("./" paths belong in included files), found "./L")"},
      {"reference that is not a string", R"({"objects":[{"name":"L","components":[{"type":"Linker","probe":3}]}]})",
       R"(<string:T>: /objects/0/components/0/probe: expected a path to a Probe, or null, found 3)"},
      {"empty name in a path", R"({"objects":[{"name":"L","components":[{"type":"Linker","object":"L//X"}]}]})",
       R"(<string:T>: /objects/0/components/0/object: expected a path to an object, found "L//X" (the path has an empty object name))"},
      {"missing asset", R"({"objects":[{"name":"A","components":[{"type":"Probe","sprite":"art/none.svg"}]}]})",
       R"(<string:T>: /objects/0/components/0/sprite: expected an existing sprite file (.svg or .png) under the assets folder, found "art/none.svg" (no file at )" +
           assets + "/art/none.svg)"},
      {"asset of the wrong kind", R"({"objects":[{"name":"A","components":[{"type":"Probe","frames":["sounds/beep.wav"]}]}]})",
       R"(<string:T>: /objects/0/components/0/frames/0: expected an existing sprite file (.svg or .png) under the assets folder, found "sounds/beep.wav" (sprite files end in .svg or .png))"},
      {"asset outside the assets folder", R"({"objects":[{"name":"A","components":[{"type":"Probe","sound":"../scenes/sounds/beep.wav"}]}]})",
       R"(<string:T>: /objects/0/components/0/sound: expected an existing audio clip file (.wav or .ogg) under the assets folder, found "../scenes/sounds/beep.wav" (the path climbs out of the assets folder))"},
      {"missing name", R"({"objects":[{"tag":"Ground"}]})",
       R"(<string:T>: /objects/0/name: expected a non-empty object name, found none)"},
      {"unknown tag", R"({"objects":[{"name":"A","children":[{"name":"B","tag":"Gorund"}]}]})",
       R"(<string:T>: /objects/0/children/0/tag: expected a tag listed in the project settings, found "Gorund")"},
      {"unknown layer", R"({"objects":[{"name":"A","layer":"Water"}]})",
       R"(<string:T>: /objects/0/layer: expected a physics layer of the project settings (Default, InteractableObject, TappableObject, UI), found "Water")"},
      {"unknown object key", R"({"objects":[{"name":"A","positon":[1,2]}]})",
       R"(<string:T>: /objects/0/positon: expected an object key (name, tag, layer, active, position, rotation, scale, components, children, include), found the key "positon")"},
      {"bad position", R"({"objects":[{"name":"A","position":[1,"2"]}]})",
       R"(<string:T>: /objects/0/position: expected [x, y] or [x, y, z], found [1,"2"])"},
      {"objects missing", R"({"name":"X"})", R"(<string:T>: /objects: expected an array of objects, found none)"},
      {"not an object at the top", R"([1, 2])",
       R"(<string:T>: /: expected a scene: { "name": ..., "objects": [...] }, found [1,2])"},
      {"malformed JSON", "{\n  \"objects\": [\n    { \"name\": \"A\" },,\n  ]\n}",
       "<string:T>: line 3, column 21: expected valid JSON, found syntax error while parsing value - unexpected ','; "
       "expected '[', '{', or a literal"},
      {"missing include file", R"({"objects":[{"include":"templates/none.json","name":"X"}]})",
       R"(<string:T>: /objects/0/include: expected an existing file under the assets folder, found "templates/none.json" (no file at )" +
           assets + "/templates/none.json)"},
      {"include that is not a .json path", R"({"include":["templates/cycle_a.txt"],"objects":[]})",
       R"(<string:T>: /include/0: expected a .json file path relative to the assets folder, found "templates/cycle_a.txt")"},
      {"include cycle", R"({"objects":[{"include":"templates/cycle_a.json"}]})",
       "templates/cycle_b.json: /objects/0/children/0/include: expected an include that does not lead back to a file "
       "being included, found the cycle templates/cycle_a.json -> templates/cycle_b.json -> templates/cycle_a.json"},
      {"unknown key next to an include", R"({"objects":[{"name":"Shared"},{"include":"templates/button_row.json","children":[]}]})",
       R"(<string:T>: /objects/1/children: expected a key of an include (include, name, tag, layer, active, position, rotation, scale, inside), found the key "children")"},
      {"include reaching an object the template lacks",
       R"({"objects":[{"name":"Shared"},{"include":"templates/button_row.json","inside":{"Middle":{"active":false}}}]})",
       R"(<string:T>: /objects/1/inside/Middle: expected the path of an object inside the included template, found "Middle" (no such object))"},
      {"include changing what only the template may say inside it",
       R"({"objects":[{"name":"Shared"},{"include":"templates/button_row.json","inside":{"Left":{"components":[]}}}]})",
       R"(<string:T>: /objects/1/inside/Left/components: expected a key of an object inside a template (tag, layer, active, position, rotation, scale, addComponents, addChildren), found the key "components")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, a line logged by an earlier case could satisfy the log check at the end of the
    // loop.
    log.Clear();
    EXPECT_FALSE(Load(c.json));
    EXPECT_EQ(Errors(), std::vector<std::string>{c.error});
    EXPECT_TRUE(log.Contains(c.error)) << "every problem goes to the debug log";
  }
}

TEST_F(SceneLoaderTest, AnIncludeCanSwitchOffOrMoveObjectsInsideItsTemplateByPath) {
  // The keys under "inside" are paths that start at the template's root, so it is "Left" and not
  // "Row/Left", although the include gives the root a name.
  ASSERT_TRUE(Load(R"({"objects":[{"name":"Shared"},
      {"include":"templates/button_row.json","name":"Row",
       "inside":{"Left":{"active":false},"Right":{"position":[4,0],"tag":"Ground"}}}]})"))
      << ::testing::PrintToString(Errors());
  EXPECT_FALSE(At(*world, "Row/Left")->activeSelf());
  EXPECT_EQ(At(*world, "Row/Right")->transform()->localPosition, Vec3(4, 0, 0));
  EXPECT_EQ(At(*world, "Row/Right")->tag, "Ground");
  EXPECT_TRUE(At(*world, "Row")->activeSelf()) << "the root keeps its own keys";
}

TEST_F(SceneLoaderTest, MalformedFileGivesLineAndColumn) {
  EXPECT_FALSE(world->scenes().LoadSceneNow("rooms/malformed.json"));
  ASSERT_EQ(Errors().size(), 1u);
  // Compares the start alone, which pins the place of the fault and leaves the parser's own
  // wording open.
  EXPECT_EQ(Errors()[0].rfind("rooms/malformed.json: line 4, column 20: expected valid JSON, found ", 0), 0u) << Errors()[0];
}

TEST_F(SceneLoaderTest, AllProblemsOfAFileAreReportedInFileOrder) {
  EXPECT_FALSE(Load(R"({
    "objects": [
      { "name": "A", "tag": "Nope", "components": [{ "type": "Probe", "count": "x", "label": 1 }] },
      { "name": "B", "components": [{ "type": "Linker", "object": "Missing" }, { "type": "Gone" }],
        "children": [{ "layer": 9 }] }
    ]
  })"));
  // Shows that reading goes on after a problem: object A gives three, and B's child gives one for
  // its missing name and one for its layer. References are resolved after the objects have been
  // read, so the dangling "Missing" comes last although its component stands before the child in
  // the file. "Gone" being unregistered does not stop the Linker next to it from being checked.
  EXPECT_EQ(Errors(), (std::vector<std::string>{
                          R"(<string:T>: /objects/0/tag: expected a tag listed in the project settings, found "Nope")",
                          R"(<string:T>: /objects/0/components/0/count: expected a whole number (an int), found "x")",
                          R"(<string:T>: /objects/0/components/0/label: expected a string, found 1)",
                          R"(<string:T>: /objects/1/components/1/type: expected a registered component type, found "Gone")",
                          R"(<string:T>: /objects/1/children/0/name: expected a non-empty object name, found none)",
                          R"(<string:T>: /objects/1/children/0/layer: expected a physics layer of the project settings (Default, InteractableObject, TappableObject, UI), found 9)",
                          R"(<string:T>: /objects/1/components/0/object: expected a path to an object in the scene, found "Missing" (no object "Missing" at the scene root))",
                      }));
}

TEST_F(SceneLoaderTest, ProblemsInsideATemplateNameTheTemplateFileOnce) {
  // A template with a dangling "./" path, included twice: one line, naming the template.
  EXPECT_FALSE(Load(R"({
    "objects": [
      { "include": "templates/button_row.json", "name": "One" },
      { "include": "templates/button_row.json", "name": "Two", "tag": "Sky" }
    ]
  })"));
  // The scene has no "Shared", so both copies of the template hit the same dangling path, yet it
  // is listed once. It comes after the tag error, since references are resolved after the objects
  // have been read.
  EXPECT_EQ(Errors(), (std::vector<std::string>{
                          R"(<string:T>: /objects/1/tag: expected a tag listed in the project settings, found "Sky")",
                          R"(templates/button_row.json: /objects/0/components/0/objects/0: expected a path to an object in the scene, found "Shared" (no object "Shared" at the scene root))",
                      }));
}

// The button row included once beside "Shared", with `inside` as its overrides.
std::string RowWithInside(const std::string& inside) {
  // The include is the second object, so errors in its overrides begin with /objects/1/inside. It
  // sets no name, and the template's root is found as "Row".
  return R"({"objects":[{"name":"Shared"},{"include":"templates/button_row.json","inside":)" + inside + "}]}";
}

TEST_F(SceneLoaderTest, AnIncludeSetsFieldsOfComponentsInsideItsTemplateByPathAndType) {
  struct Case {
    const char* name;
    std::string inside;
    // Gets the Linker on the row's root and the Probe on its Right child, the two components that
    // the overrides in this table change.
    std::function<void(const Linker&, const Probe&)> check;
  };
  // The key is an object path and a component type joined by '#', and "." stands for the
  // template's root. Fields that a case does not mention keep the template's values. A list is
  // replaced as a whole: the template's "objects" has two entries, and the override with one
  // leaves one.
  const Case cases[] = {
      {"plain fields of a child's component", R"({"Right#Probe":{"count":3,"label":"tuned","mood":"Happy","numbers":[4,5]}})",
       [](const Linker&, const Probe& p) {
         EXPECT_EQ(p.count, 3);
         EXPECT_EQ(p.label, "tuned");
         EXPECT_EQ(p.mood, Mood::Happy);
         EXPECT_EQ(p.numbers, (std::vector<int>{4, 5}));
       }},
      {"an asset and the enabled switch", R"({"Right#Probe":{"sprite":"art/dot.svg","enabled":false}})",
       [](const Linker&, const Probe& p) {
         EXPECT_EQ(p.sprite.path(), "art/dot.svg");
         EXPECT_NE(p.sprite.get(), nullptr);
         EXPECT_FALSE(p.enabled());
       }},
      {"a reference on the root, resolved from the including scene's root", R"({".#Linker":{"object":"Shared"}})",
       [this](const Linker& l, const Probe& p) {
         EXPECT_EQ(l.object.Get(), At(*world, "Shared"));
         EXPECT_EQ(l.probe.Get(), &p) << "a field left alone keeps the template's value";
         EXPECT_EQ(l.objects.size(), 2u);
       }},
      {"null over the template's reference", R"({".#Linker":{"object":null}})",
       [](const Linker& l, const Probe&) { EXPECT_EQ(l.object.Get(), nullptr); }},
      {"a list of references replaced whole", R"({".#Linker":{"objects":["Shared"]}})",
       [this](const Linker& l, const Probe&) {
         ASSERT_EQ(l.objects.size(), 1u);
         EXPECT_EQ(l.objects[0].Get(), At(*world, "Shared"));
       }},
      {"object keys and fields side by side", R"({"Left":{"active":false},"Right#Probe":{"speed":2.5}})",
       [this](const Linker&, const Probe& p) {
         EXPECT_FALSE(At(*world, "Row/Left")->activeSelf());
         EXPECT_FLOAT_EQ(p.speed, 2.5f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Loading again replaces the scene of the case before, so overrides do not pile up. The
    // components are looked up anew below for the same reason, as pointers into the old scene are
    // no longer valid.
    ASSERT_TRUE(Load(RowWithInside(c.inside))) << ::testing::PrintToString(Errors());
    const Linker* linker = At(*world, "Row")->GetComponent<Linker>();
    const Probe* probe = At(*world, "Row/Right")->GetComponent<Probe>();
    ASSERT_TRUE(linker && probe);
    c.check(*linker, *probe);
  }
}

TEST_F(SceneLoaderTest, AnIncludeCanGiveObjectsInsideItsTemplateComponentsAndChildrenOfItsOwn) {
  // "Left" and "Right#Probe" are separate keys of one "inside": a plain path takes object keys and
  // additions, a path with a type takes fields. Paths in the added parts are written from the
  // scene root, so they say "Row/Right" where the key says "Right".
  ASSERT_TRUE(Load(R"({"objects":[{"name":"Shared"},
      {"include":"templates/button_row.json","name":"Row",
       "inside":{"Left":{"addComponents":[{"type":"Linker","object":"Shared","probe":"Row/Right"}],
                         "addChildren":[{"name":"Extra","position":[0,2],"components":[{"type":"Probe","count":7}]}]},
                 "Right#Probe":{"count":2}}}]})"))
      << ::testing::PrintToString(Errors());
  const Linker* added = At(*world, "Row/Left")->GetComponent<Linker>();
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->object.Get(), At(*world, "Shared")) << "paths resolve from the including scene's root";
  EXPECT_EQ(added->probe.Get(), At(*world, "Row/Right")->GetComponent<Probe>());
  const GameObject* extra = At(*world, "Row/Left/Extra");
  ASSERT_NE(extra, nullptr);
  // This is the world position, unlike the localPosition read elsewhere. Extra's own [0, 2] is
  // added to where Left stands in the scene, (8, 9), which gives (8, 11). Had the position been
  // taken as a world position, it would be (0, 2).
  EXPECT_EQ(extra->transform()->position(), Vec3(8, 11, 0)) << "placed under its new parent";
  EXPECT_EQ(extra->GetComponent<Probe>()->count, 7);
  EXPECT_EQ(At(*world, "Row/Right")->GetComponent<Probe>()->count, 2) << "what the template built stays";

  // Mistakes in what is added are the including file's, at their place.
  EXPECT_FALSE(Load(RowWithInside(R"({"Left":{"addComponents":[{"type":"Gone"}],"addChildren":{"name":"X"}}})")));
  // The two faults are independent and both are listed: the unknown type at its index in
  // addComponents, and addChildren for being an object where an array is needed.
  EXPECT_EQ(Errors(), (std::vector<std::string>{
                          R"(<string:T>: /objects/1/inside/Left/addComponents/0/type: expected a registered component type, found "Gone")",
                          R"(<string:T>: /objects/1/inside/Left/addChildren: expected an array of objects, found {"name":"X"})",
                      }));
}

TEST_F(SceneLoaderTest, EveryMistakeInAnIncludesOverridesNamesTheIncludingFileAndPlace) {
  struct Case {
    const char* name;
    std::string json;
    std::string error;
  };
  // The unknown-field message lists what Probe accepts, "enabled" first and then its fields in
  // this order. A field added to Probe must be added here as well.
  const std::string probeFields =
      "enabled, flag, count, speed, label, mood, offset, target, tint, numbers, words, sprite, sound, frames";
  // The place in an error is a JSON pointer, in which a '/' inside a key is written ~1; the key
  // "/Row/Right#Probe" therefore shows as ~1Row~1Right#Probe. A path is judged by the file it is
  // written in, so "./Left" is refused in the scene even though it sets a field inside a template.
  // The last three cases use a template with two top-level objects: without a single root it
  // cannot hang under a parent, take a position or be named by ".".
  const Case cases[] = {
      {"no such object", RowWithInside(R"({"Middle#Probe":{"count":1}})"),
       R"(<string:T>: /objects/1/inside/Middle#Probe: expected the path of an object inside the included template, found "Middle#Probe" (no such object))"},
      {"a path from the scene root", RowWithInside(R"({"/Row/Right#Probe":{"count":1}})"),
       R"(<string:T>: /objects/1/inside/~1Row~1Right#Probe: expected the path of an object inside the included template, found "/Row/Right#Probe" (the path starts at the include, not at the scene root))"},
      {"no such component on it", RowWithInside(R"({"Left#Probe":{"count":1}})"),
       R"(<string:T>: /objects/1/inside/Left#Probe: expected a Probe component on "Left", found components Transform)"},
      {"an unregistered type", RowWithInside(R"({"Right#Prob":{"count":1}})"),
       R"(<string:T>: /objects/1/inside/Right#Prob: expected a registered component type after '#', found "Right#Prob")"},
      {"the Transform", RowWithInside(R"({"Right#Transform":{"localPosition":[1,2]}})"),
       R"(<string:T>: /objects/1/inside/Right#Transform: expected a component other than Transform (position, rotation and scale are object keys), found "Right#Transform")"},
      {"fields that are not an object", RowWithInside(R"({"Right#Probe":3})"),
       R"(<string:T>: /objects/1/inside/Right#Probe: expected an object of Probe fields: { "field": value, ... }, found 3)"},
      {"an unknown field", RowWithInside(R"({"Right#Probe":{"cuont":1}})"),
       R"(<string:T>: /objects/1/inside/Right#Probe/cuont: expected a field of Probe ()" + probeFields + R"(), found the key "cuont")"},
      {"the wrong kind of value", RowWithInside(R"({"Right#Probe":{"count":"three"}})"),
       R"(<string:T>: /objects/1/inside/Right#Probe/count: expected a whole number (an int), found "three")"},
      {"the wrong kind in a list", RowWithInside(R"({".#Linker":{"objects":["Shared",4]}})"),
       R"(<string:T>: /objects/1/inside/.#Linker/objects/1: expected a path to an object, or null, found 4)"},
      {"a dangling reference", RowWithInside(R"({".#Linker":{"object":"Nowhere"}})"),
       R"(<string:T>: /objects/1/inside/.#Linker/object: expected a path to an object in the scene, found "Nowhere" (no object "Nowhere" at the scene root))"},
      {"a \"./\" path written in the scene's own file", RowWithInside(R"({".#Linker":{"object":"./Left"}})"),
       R"(<string:T>: /objects/1/inside/.#Linker/object: expected a path from the scene root ("./" paths belong in included files), found "./Left")"},
      {"several top-level objects under a parent",
       R"({"objects":[{"name":"Shared"},{"name":"P","children":[{"include":"templates/two_roots.json"}]}]})",
       R"(<string:T>: /objects/1/children/0/include: expected an include of a template with one root object here (one with several top-level objects goes at a scene's top level), found "templates/two_roots.json" (2 top-level objects))"},
      {"a root key next to several top-level objects",
       R"({"objects":[{"name":"Shared"},{"include":"templates/two_roots.json","position":[1,2]}]})",
       R"(<string:T>: /objects/1/position: expected only "inside" next to an include of a template with several top-level objects (it has no root to change), found the key "position")"},
      {"\".\" among several top-level objects",
       R"({"objects":[{"name":"Shared"},{"include":"templates/two_roots.json","inside":{".#Linker":{"object":null}}}]})",
       R"(<string:T>: /objects/1/inside/.#Linker: expected the path of an object inside the included template, found ".#Linker" (the template has several top-level objects, so "." names none of them))"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    EXPECT_FALSE(Load(c.json));
    EXPECT_EQ(Errors(), std::vector<std::string>{c.error});
    EXPECT_TRUE(log.Contains(c.error)) << "every problem goes to the debug log";
  }
}

TEST_F(SceneLoaderTest, ATemplateWithSeveralTopLevelObjectsIsSplicedInWhereItIsIncluded) {
  // With several top-level objects there is no root to start from, so the keys under "inside"
  // begin with the name of one of them, and "Lamp/Row/Right" goes on into the template nested in
  // Lamp. "Shared" is needed here too, because that nested button row refers to it.
  ASSERT_TRUE(Load(R"({"objects":[{"name":"Shared"},
      {"include":"templates/two_roots.json",
       "inside":{"Lamp#Probe":{"count":5},"Lamp/Row/Right#Probe":{"label":"deep"},"Hub#Linker":{"anchor":"Shared"},
                 "Lamp/Row":{"position":[0,1]}}},
      {"name":"Last"}]})"))
      << ::testing::PrintToString(Errors());
  // Hub and Lamp take the place of the include, between "Shared" and "Last", with no extra object
  // around them.
  EXPECT_EQ(Outline(world->activeScene()),
            (std::vector<std::string>{"Shared", "Hub", "Lamp", "  Row", "    Left", "    Right", "Last"}));
  const Linker* hub = At(*world, "Hub")->GetComponent<Linker>();
  // Works because the template's objects land at the scene's top level; the plain path "Lamp"
  // finds its sibling there.
  EXPECT_EQ(hub->object.Get(), At(*world, "Lamp")) << "the template's own paths start at the scene root";
  EXPECT_EQ(hub->probe.Get(), At(*world, "Lamp")->GetComponent<Probe>());
  // The override names an object, but the field holds a Transform, so the Transform of "Shared" is
  // stored.
  EXPECT_EQ(hub->anchor.Get(), At(*world, "Shared")->transform());
  EXPECT_EQ(At(*world, "Lamp")->GetComponent<Probe>()->count, 5);
  EXPECT_EQ(At(*world, "Lamp/Row/Right")->GetComponent<Probe>()->label, "deep") << "reaching into a nested include";
  EXPECT_EQ(At(*world, "Lamp/Row")->transform()->localPosition, Vec3(0, 1, 0));
  const Linker* row = At(*world, "Lamp/Row")->GetComponent<Linker>();
  EXPECT_EQ(row->object.Get(), At(*world, "Lamp/Row/Left")) << "the nested template's \"./\" paths start at it";

  // As a scene-level include too, before the scene's own objects.
  ASSERT_TRUE(Load(R"({"include":["templates/two_roots.json"],"objects":[{"name":"Shared"}]})"))
      << ::testing::PrintToString(Errors());
  EXPECT_EQ(Outline(world->activeScene()),
            (std::vector<std::string>{"Hub", "Lamp", "  Row", "    Left", "    Right", "Shared"}));
}

TEST(ScenePathTest, ParsesNamesEscapesTypeAndTemplateRoot) {
  struct Case {
    const char* text;
    bool ok;
    bool fromTemplate;
    std::vector<std::string> names;
    const char* type;  // null: no "#Type"
  };
  // In C++ text "\\" is one backslash, so the third case reads Plate\/Cup/Dish\#1/Back\\slash and
  // gives three names, with the escaped characters kept in them. "." means the template root at
  // the start of a path alone: "A/./B" fails, and "\\./A" escapes it into an object really named
  // ".". ".#Probe" is a type on the root and is accepted, while "#Probe" names no object. A
  // trailing '/', '#' or backslash leaves something unfinished and is refused.
  const Case cases[] = {
      {"Kitchen/Table/Point 2", true, false, {"Kitchen", "Table", "Point 2"}, nullptr},
      {"Kitchen/Table#BoxCollider2D", true, false, {"Kitchen", "Table"}, "BoxCollider2D"},
      {"Plate\\/Cup/Dish\\#1/Back\\\\slash", true, false, {"Plate/Cup", "Dish#1", "Back\\slash"}, nullptr},
      {"/Kitchen", true, false, {"Kitchen"}, nullptr},
      {"./Button", true, true, {"Button"}, nullptr},
      {".", true, true, {}, nullptr},
      {".#Probe", true, true, {}, "Probe"},
      {"\\./A", true, false, {".", "A"}, nullptr},
      {"", false, false, {}, nullptr},
      {"A/", false, false, {}, nullptr},
      {"A/./B", false, false, {}, nullptr},
      {"A#", false, false, {}, nullptr},
      {"A#B#C", false, false, {}, nullptr},
      {"A\\", false, false, {}, nullptr},
      {"#Probe", false, false, {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ScenePath p;
    std::string error;
    ASSERT_EQ(ScenePath::Parse(c.text, p, error), c.ok) << error;
    // For a refused path the test asks for some error text without pinning its wording, and does
    // not look at the parsed result.
    if (!c.ok) {
      EXPECT_FALSE(error.empty());
      continue;
    }
    EXPECT_EQ(p.fromTemplateRoot, c.fromTemplate);
    EXPECT_EQ(p.names, c.names);
    // The flag is checked for both outcomes; the type's name is compared when there is one, since
    // c.type may be null.
    EXPECT_EQ(p.hasComponentType, c.type != nullptr);
    if (c.type) {
      EXPECT_EQ(p.componentType, c.type);
    }
  }
  // The reverse of parsing: '/' and '#' get a backslash, so the result can be used as one name in
  // a path, as "Plate\\/Cup" is in the table above.
  EXPECT_EQ(ScenePath::EscapeName("Plate/Cup#2"), "Plate\\/Cup\\#2");
}

}  // namespace
