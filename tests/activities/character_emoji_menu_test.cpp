// The emoji menus of the four characters as their templates build them
// (scenes/templates/characters/), in the characters' lounge on the shipped assets
// (tests/data/content/characters_room.json), played with the finger: what the content decides is
// that a tap on a menu's button, choice or close button reaches it and not the character it sits on
// or the one beside it, and that each choice shows its face.

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <string>

#include "app/game_registry.h"
#include "characters/character_manager.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/test_world.h"
#include "platform/ui/rect_transform.h"
#include "shell/game_manager.h"
#include "support/game_run.h"

namespace {

constexpr const char* kRoomFile = PLAYHOUSE_TEST_DATA "/content/characters_room.json";
constexpr const char* kNames[] = {"Girl", "Boy", "Grandmother", "Toddler"};
constexpr const char* kChoices[] = {"Happy", "Love", "Stars", "Wink", "Surprised"};
constexpr float kBarPickUpY = -4.6f;  // carried straight up out of the open bar to here first

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

Vec2 At(const GameObject* o) {
  const Vec3 p = o->transform()->position();
  return {p.x, p.y};
}

class Lounge {
 public:
  Lounge() {
    StartNewRun();
    TestWorldOptions o;
    o.registerComponents = &RegisterGameComponents;
    tw = std::make_unique<TestWorld>(o);
    loaded = tw->LoadScene(kRoomFile);
    EXPECT_TRUE(loaded) << tw->loadErrors();
    if (!loaded) return;
    for (int i = 0; i < 4; ++i)
      characters[kNames[i]] = tw->Find("Main Camera/Character Bar/P" + std::to_string(i) + "/" + kNames[i]);
    tw->StepFrames(2);
    tw->StepSeconds(1);
    const Rect r = tw->Find("Canvas/Character Button")->GetComponent<RectTransform>()->screenRect();
    tw->Tap(ScreenPoint{r.x + r.width / 2, r.y + r.height / 2});
    tw->StepSeconds(1);
  }
  ~Lounge() {
    tw.reset();
    StartNewRun();
  }

  GameObject* Character(const std::string& name) { return characters.at(name); }
  GameObject* Part(const std::string& name, const std::string& path) {
    Transform* t = Character(name)->transform()->Find(path);
    EXPECT_NE(t, nullptr) << name << "/" << path;
    return t ? t->gameObject() : nullptr;
  }
  float Scale(const std::string& name, const std::string& path) { return Part(name, path)->transform()->localScale.x; }
  // Out of the bar (straight up first) and let go at `to`; returns once it has settled.
  void Carry(const std::string& name, Vec2 to) {
    const Vec2 from = At(Character(name));
    tw->FingerDown(WorldPoint{from.x, from.y});
    tw->StepFrames(2);
    tw->FingerMoveTo(WorldPoint{from.x, kBarPickUpY});
    tw->StepFrames(2);
    tw->FingerMoveTo(WorldPoint{to.x, to.y});
    tw->StepFrames(2);
    tw->FingerUp();
    tw->StepSeconds(0.6f);
  }
  // A tap where the part is drawn (a button's picture is centred on its object).
  void TapPart(const std::string& name, const std::string& path) {
    const Vec2 p = At(Part(name, path));
    tw->Tap(WorldPoint{p.x, p.y});
    tw->StepFrames(1);
  }

  std::unique_ptr<TestWorld> tw;
  bool loaded = false;
  std::map<std::string, GameObject*> characters;
};

// Each character, standing on the floor: its emoji button opens its menu, each choice puts on its
// face and shows on the button, and the close button closes it; the character never moves.
TEST(CharacterEmojiMenu, EveryCharactersMenuOpensChoosesEachFaceAndCloses) {
  for (const char* name : kNames) {
    SCOPED_TRACE(name);
    Lounge r;
    ASSERT_TRUE(r.loaded);
    r.Carry(name, {-2, -3.7f});
    const Vec2 standing = At(r.Character(name));
    for (const char* choice : kChoices) EXPECT_FLOAT_EQ(r.Scale(name, std::string("Emoji_Handler/") + choice), 0);

    r.TapPart(name, "Emoji_Handler");
    r.tw->StepSeconds(0.6f);
    ASSERT_TRUE(GameManager::isEmojo);
    EXPECT_TRUE(r.Character(name)->GetComponent<CharacterManager>()->is_check);
    for (const char* choice : kChoices) EXPECT_FLOAT_EQ(r.Scale(name, std::string("Emoji_Handler/") + choice), 1);

    for (const char* choice : kChoices) {
      SCOPED_TRACE(choice);
      r.TapPart(name, std::string("Emoji_Handler/") + choice);
      r.tw->StepSeconds(0.3f);
      EXPECT_FLOAT_EQ(r.Scale(name, std::string("Body/Head/Emojis/") + choice), 1);
      for (const char* other : kChoices) {
        if (std::string(other) != choice) {
          EXPECT_FLOAT_EQ(r.Scale(name, std::string("Body/Head/Emojis/") + other), 0);
        }
      }
      EXPECT_FALSE(r.Part(name, "Body/Head/Eyes")->activeSelf());
      EXPECT_EQ(r.Part(name, "Emoji_Handler")->GetComponent<SpriteRenderer>()->sprite.path(),
                "sprites/characters/shared/emoji_choice_" + Lower(choice) + ".svg");
    }

    r.TapPart(name, "emoji_close");
    r.tw->StepSeconds(1.1f);
    EXPECT_FALSE(GameManager::isEmojo);
    for (const char* choice : kChoices) EXPECT_FLOAT_EQ(r.Scale(name, std::string("Emoji_Handler/") + choice), 0);
    EXPECT_FLOAT_EQ(r.Scale(name, "Body/Head/Emojis/Surprised"), 1);  // the face stays
    EXPECT_NEAR(At(r.Character(name)).x, standing.x, 1e-4f);
    EXPECT_NEAR(At(r.Character(name)).y, standing.y, 1e-4f);
    EXPECT_EQ(r.Character(name)->transform()->parent(), nullptr);
  }
}

// Two characters side by side on the sofa: with the girl's menu open, her choices and her close
// button are hers, and the grandmother's emoji button does nothing.
TEST(CharacterEmojiMenu, SideBySideEachMenuAnswersOnlyForItsOwnCharacter) {
  Lounge r;
  ASSERT_TRUE(r.loaded);
  r.Carry("Girl", At(r.tw->Find("Sofa/Seat 1")));
  r.Carry("Grandmother", At(r.tw->Find("Sofa/Seat 2")));
  ASSERT_EQ(r.Character("Girl")->transform()->parent()->gameObject()->name, "Seat 1");
  ASSERT_EQ(r.Character("Grandmother")->transform()->parent()->gameObject()->name, "Seat 2");

  r.TapPart("Girl", "Emoji_Handler");
  r.tw->StepSeconds(0.6f);
  ASSERT_TRUE(r.Character("Girl")->GetComponent<CharacterManager>()->is_check);
  r.TapPart("Grandmother", "Emoji_Handler");
  r.tw->StepSeconds(0.6f);
  EXPECT_FALSE(r.Character("Grandmother")->GetComponent<CharacterManager>()->is_check);
  EXPECT_FLOAT_EQ(r.Scale("Grandmother", "Emoji_Handler/Happy"), 0);

  for (const char* choice : kChoices) {
    SCOPED_TRACE(choice);
    r.TapPart("Girl", std::string("Emoji_Handler/") + choice);
    r.tw->StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(r.Scale("Girl", std::string("Body/Head/Emojis/") + choice), 1);
  }
  EXPECT_TRUE(r.Part("Grandmother", "Body/Head/Eyes")->activeSelf());
  r.TapPart("Girl", "emoji_close");
  r.tw->StepSeconds(1.1f);
  EXPECT_FALSE(GameManager::isEmojo);
  EXPECT_EQ(r.Character("Girl")->transform()->parent()->gameObject()->name, "Seat 1");
  EXPECT_EQ(r.Character("Grandmother")->transform()->parent()->gameObject()->name, "Seat 2");

  // Now the grandmother's opens, and her close button beside the girl's emoji button is hers.
  r.TapPart("Grandmother", "Emoji_Handler");
  r.tw->StepSeconds(0.6f);
  EXPECT_TRUE(r.Character("Grandmother")->GetComponent<CharacterManager>()->is_check);
  r.TapPart("Grandmother", "emoji_close");
  r.tw->StepSeconds(1.1f);
  EXPECT_FALSE(r.Character("Grandmother")->GetComponent<CharacterManager>()->is_check);
  EXPECT_FALSE(GameManager::isEmojo);
}

}  // namespace
