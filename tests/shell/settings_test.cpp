/*
 * Drives two settings panels through their buttons and checks what the player would see and hear.
 * The larger one, SettingScript, runs in a scene built as JSON in one of three control styles;
 * opening it stops game time and silences the room but not the music, and closing it applies the
 * sound settings. The simpler one, SettingHandler, sits in the main menu and silences everything
 * through the audio listener. Sound, music and vibration choices live in GameManager's static
 * state, which is why several tests load a second scene and expect it to start with them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pref_keys.h"
#include "menus_fixture.h"
#include "platform/ads/recording_ad_layer.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/device/headless_device_services.h"
#include "platform/object/scene.h"
#include "platform/prefs/preferences.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/world/world.h"
#include "shell/setting_script.h"

namespace {

using menus_test::MenusTest;
using menus_test::Press;
using menus_test::Shown;

// Selects which style flag SettingScript gets and whether the two volume controls are buttons or
// sliders.
enum class Style { Sprite, Bar, Slider };

const char* StyleName(Style s) { return s == Style::Sprite ? "sprite" : s == Style::Bar ? "bar" : "slider"; }

// The paths are the same in all three styles, so a test can address a control without knowing
// which kind it is.
constexpr const char* kPanel = "Canvas/SettingPanel";
constexpr const char* kSound = "Canvas/SettingPanel/SoundBar/Control";
constexpr const char* kMusic = "Canvas/SettingPanel/MusicBar/Control";

// A room with the settings panel in `style`: the scene's own looping sound "Radio", the sound
// service with its loop playing, the background music, a character button the blocker dims, and a
// counting rating pop-up that is due (its 1.55 s wait is game time).
std::string SettingsScene(Style style) {
  const bool slider = style == Style::Slider;
  // Builds the sound or the music control. `changed` is the slider's handler, and for the button
  // styles it also tells which of the two controls is meant: OnChangingSoundValue gives
  // SoundButtonPressed, anything else MusicButtonPressed.
  auto control = [&](const char* changed) {
    if (slider)
      return std::string(R"({ "name": "Control", "components": [
          { "type": "RectTransform", "sizeDelta": [300, 40] }, { "type": "Image" },
          { "type": "Slider", "onValueChangedTargets": ["Canvas/SettingPanel#SettingScript"],
            "onValueChangedMethods": [")") + changed + R"("] } ] })";
    const char* pressed = std::string(changed) == "OnChangingSoundValue" ? "SoundButtonPressed" : "MusicButtonPressed";
    return std::string(R"({ "name": "Control", "components": [
        { "type": "RectTransform", "sizeDelta": [80, 50] }, { "type": "Image" },
        { "type": "Button", "onClickTargets": ["Canvas/SettingPanel#SettingScript"], "onClickMethods": [")") +
           pressed + R"("] } ] })";
  };
  // Builds a panel button whose click goes to the given method of SettingScript. The opening and
  // closing buttons both use SettingButtonPressed, so that method has to tell from its own state
  // which way to switch.
  auto button = [](const char* name, int x, int y, const char* method) {
    return std::string(R"({ "name": ")") + name + R"(", "components": [
        { "type": "RectTransform", "anchoredPosition": [)" + std::to_string(x) + ", " + std::to_string(y) +
           R"(], "sizeDelta": [100, 60] }, { "type": "Image" },
        { "type": "Button", "onClickTargets": ["Canvas/SettingPanel#SettingScript"], "onClickMethods": [")" +
           method + R"("] } ] })";
  };
  // Exactly one of the three flags is set; the other two are left out of the JSON.
  std::string styleFlags = style == Style::Sprite ? R"("isSpriteBased": true)"
                           : style == Style::Bar  ? R"("isBarBased": true)"
                                                  : R"("isSliderBased": true)";
  // The panel is active in the JSON and has to hide itself, while RatePopUp starts inactive.
  // CharacterButton starts dark grey, so a white one later proves that something coloured it.
  // PlayButton and ExitBanner have no picture or button because just their being shown or hidden
  // is tested.
  return std::string(R"({ "objects": [
    { "name": "EventSystem", "components": [{ "type": "EventSystem" }] },
    { "name": "Hub", "components": [
        { "type": "EnableDisableItems", "buttons": ["Canvas/CharacterButton", "Canvas/Toy"] } ] },
    { "name": "SoundManager", "components": [
        { "type": "SoundManager", "effectSource": "SoundManager/Effects", "loopSource": "SoundManager/Loop" } ],
      "children": [
        { "name": "Effects", "components": [{ "type": "AudioSource", "playOnAwake": false }] },
        { "name": "Loop", "components": [
            { "type": "AudioSource", "clip": "sounds/hold_loop.wav", "loop": true, "playOnAwake": true }] } ] },
    { "name": "BGMusic", "components": [
        { "type": "AudioSource", "clip": "sounds/hum_loop.wav", "loop": true, "playOnAwake": true } ] },
    { "name": "Radio", "components": [
        { "type": "AudioSource", "clip": "sounds/hum_loop.wav", "loop": true, "playOnAwake": true } ] },
    { "name": "RateUs", "components": [
        { "type": "RateUsScript", "rateUsPopUp": "Canvas/RatePopUp", "isCounterBased": true,
          "hasCharacterButton": false } ] },
    { "name": "Canvas", "components": [{ "type": "RectTransform" }, { "type": "Canvas" }],
      "children": [
        { "name": "SettingsButton", "components": [
            { "type": "RectTransform", "anchoredPosition": [-500, 280], "sizeDelta": [100, 80] }, { "type": "Image" },
            { "type": "Button", "onClickTargets": ["Canvas/SettingPanel#SettingScript"],
              "onClickMethods": ["SettingButtonPressed"] } ] },
        { "name": "CharacterButton", "components": [
            { "type": "RectTransform", "anchoredPosition": [-500, -280], "sizeDelta": [100, 80] },
            { "type": "Image", "color": [0.3, 0.3, 0.3, 1] }, { "type": "Button" } ] },
        { "name": "Toy", "components": [
            { "type": "RectTransform", "anchoredPosition": [-300, -280], "sizeDelta": [100, 80] },
            { "type": "Image" }, { "type": "Button" } ] },
        { "name": "PlayButton", "components": [{ "type": "RectTransform", "anchoredPosition": [0, -280] }] },
        { "name": "ExitBanner", "components": [{ "type": "RectTransform", "anchoredPosition": [500, -280] }] },
        { "name": "RatePopUp", "active": false, "components": [{ "type": "RectTransform" }] },
        { "name": "SettingPanel", "components": [
            { "type": "RectTransform", "sizeDelta": [1000, 600] },
            { "type": "SettingScript", )") +
         styleFlags + R"(,
              "soundButton": ")" + kSound + R"(", "musicButton": ")" + kMusic + R"(",
              "crossButton": "Canvas/SettingPanel/Cross", "vibrateButton": "Canvas/SettingPanel/Vibrate",
              "homeButton": "Canvas/SettingPanel/Home", "playButton": "Canvas/PlayButton",
              "soundOnPlay": "sounds/tap.wav", "exitPopUp": "Canvas/ExitBanner",
              "soundSprite": ["sprites/on.svg", "sprites/off.svg"],
              "musicSprite": ["sprites/on.svg", "sprites/off.svg"],
              "vibrateSprite": ["sprites/off.svg", "sprites/on.svg"] } ],
          "children": [
            { "name": "SoundBar", "components": [
                { "type": "RectTransform", "anchoredPosition": [-250, 100], "sizeDelta": [300, 60] } ],
              "children": [ )" +
         control("OnChangingSoundValue") + R"( ] },
            { "name": "MusicBar", "components": [
                { "type": "RectTransform", "anchoredPosition": [-250, -50], "sizeDelta": [300, 60] } ],
              "children": [ )" +
         control("OnChangingMusicValue") + R"( ] },
            )" + button("Vibrate", 250, 100, "VibrationButtonPressed") + R"(,
            )" + button("Home", 250, -50, "HomeButtonPressed") + R"(,
            )" + button("Cross", 450, 250, "SettingButtonPressed") + R"( ] } ] } ] })";
}

// Opens the built scene and wraps the lookups that the tests repeat. The helpers search by path on
// each call, because a test may open several rooms and a pointer kept from an earlier one would
// not belong to the new scene.
class SettingsTest : public MenusTest {
 protected:
  void OpenRoom(Style style, const char* sceneName = "2-Kitchen") {
    ASSERT_TRUE(tw->LoadSceneJson(SettingsScene(style), sceneName)) << tw->loadErrors();
    // One frame lets the components start, which hides the panel and applies the stored settings
    // before a test looks at them.
    tw->StepFrames(1);
  }
  // The settings button opens the panel; its close button closes it.
  void TogglePanel() {
    // Picks the button from the panel's current state, so two calls in a row open and then close
    // it.
    Press(*tw, settings()->settingPopUpEnabled ? "Canvas/SettingPanel/Cross" : "Canvas/SettingsButton");
  }
  SettingScript* settings() { return tw->Find(kPanel)->GetComponent<SettingScript>(); }
  // The name may be the object that holds the source, such as Radio, or the path of a clip, such
  // as sounds/tap.wav.
  bool Audible(const char* source) { return tw->audio().IsAudible(source); }
  float Heard(const char* source) { return tw->audio().AudibleVolume(source); }
  Image* ImageOf(const char* path) { return tw->Find(path)->GetComponent<Image>(); }
  // The bar style shows its state by moving the control: x is 44 when on and 160 when off.
  Vec2 Knob(const char* path) { return tw->Find(path)->GetComponent<RectTransform>()->anchoredPosition; }
  const std::string& SpriteOf(const char* path) { return ImageOf(path)->sprite.path(); }
  // A tap at `fraction` of the way along the slider at `path`.
  void Slide(const char* path, float fraction) {
    // The rectangle is already in screen units, so the point needs no conversion. For a slider
    // from x = 100 with a width of 200, a fraction of 0.25 taps at x = 150.
    const Rect r = tw->Find(path)->GetComponent<RectTransform>()->screenRect();
    tw->Tap(ScreenPoint{r.x + r.width * fraction, r.y + r.height / 2});
  }
};

TEST_F(SettingsTest, OpeningPausesAndSilencesTheRoomButNotTheMusicAndClosingBringsItBack) {
  for (Style style : {Style::Sprite, Style::Bar, Style::Slider}) {
    SCOPED_TRACE(StyleName(style));
    OpenRoom(style);
    ASSERT_FALSE(Shown(*tw, kPanel)) << "the panel hides itself at the start";
    ASSERT_TRUE(Audible("Radio"));
    // Forgets the calls made while the scene started, so the lists below hold just those of
    // opening and closing.
    tw->ads().Clear();

    TogglePanel();
    EXPECT_TRUE(Shown(*tw, kPanel));
    EXPECT_TRUE(settings()->settingPopUpEnabled);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(GameManager::gamePaused);
    EXPECT_FALSE(Audible("Radio"));
    EXPECT_FALSE(Audible("Loop")) << "the sound service's loop falls silent too";
    EXPECT_TRUE(Audible("BGMusic"));
    EXPECT_FALSE(Shown(*tw, "Canvas/ExitBanner"));
    EXPECT_TRUE(Shown(*tw, "Canvas/PlayButton")) << "only the main menu hides Play";
    // The toy is on the list of the Hub's EnableDisableItems, which blocks the room's buttons
    // while the panel is open.
    EXPECT_FALSE(tw->Find("Canvas/Toy")->GetComponent<Button>()->IsInteractable());
    EXPECT_EQ(tw->ads().Calls(), (std::vector<std::string>{"ShowBanner"}));

    TogglePanel();
    EXPECT_FALSE(Shown(*tw, kPanel));
    EXPECT_FALSE(settings()->settingPopUpEnabled);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(GameManager::gamePaused);
    EXPECT_TRUE(Audible("Radio"));
    EXPECT_TRUE(Audible("Loop"));
    EXPECT_TRUE(Shown(*tw, "Canvas/ExitBanner"));
    EXPECT_TRUE(tw->Find("Canvas/Toy")->GetComponent<Button>()->IsInteractable());
    // The scene gave this button a dark grey, so white here is the work of closing the panel.
    EXPECT_EQ(ImageOf("Canvas/CharacterButton")->color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(tw->ads().Calls(), (std::vector<std::string>{"ShowBanner", "HideBanner"})) << "a room hides it";
  }
}

// The objects are the same as in a room and the scene name alone differs, so the name is what
// decides about the banner and the Play button.
TEST_F(SettingsTest, ClosingInTheMenuOrTheSelectionKeepsTheBannerAndTheMenuHidesPlayMeanwhile) {
  struct Case {
    const char* scene;
    bool playHidden;
  };
  const Case cases[] = {{"0-Main Menu", true}, {"1-Selection", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    OpenRoom(Style::Sprite, c.scene);
    tw->ads().Clear();
    TogglePanel();
    EXPECT_EQ(Shown(*tw, "Canvas/PlayButton"), !c.playHidden);
    TogglePanel();
    EXPECT_TRUE(Shown(*tw, "Canvas/PlayButton"));
    // The second call comes from closing: the banner is asked for again where a room would hide
    // it.
    EXPECT_EQ(tw->ads().Calls(), (std::vector<std::string>{"ShowBanner", "ShowBanner"}));
  }
}

TEST_F(SettingsTest, SoundOffThenOnWhileOpenPlaysOnlyTheConfirmationUntilThePanelCloses) {
  struct Case {
    Style style;
  };
  // The slider style is left out because its control has no on and off button to press.
  for (const Case& c : {Case{Style::Sprite}, Case{Style::Bar}}) {
    SCOPED_TRACE(StyleName(c.style));
    // Puts sound and music back to their defaults, so a case does not depend on how the one before
    // it ended.
    GameManager::record = GameRecord{};
    OpenRoom(c.style);
    TogglePanel();

    Press(*tw, kSound);  // off
    EXPECT_FALSE(GameManager::soundState);
    EXPECT_FALSE(Audible("Loop"));
    // The source for single effects is turned down as well as the loop, so a later one-shot would
    // not be heard either.
    EXPECT_FLOAT_EQ(tw->Find("SoundManager/Effects")->GetComponent<AudioSource>()->volume, 0.0f);
    if (c.style == Style::Sprite) {
      EXPECT_EQ(SpriteOf(kSound), "sprites/off.svg");
      // The scene makes the control 80 by 50, so 96 by 48 can come from nothing but the new
      // sprite. The on sprite is 64 wide, so the size has to be set again at each switch.
      EXPECT_NEAR(ImageOf(kSound)->rectTransform()->size().x, 96, 0.5) << "at the sprite's native size";
      EXPECT_NEAR(ImageOf(kSound)->rectTransform()->size().y, 48, 0.5);
    } else {
      EXPECT_EQ(Knob(kSound), Vec2(160, -4));
      EXPECT_TRUE(tw->log().Contains("here"));
    }

    // Cleared so that the count below covers just the press that switches the sound on.
    tw->audio().Clear();
    Press(*tw, kSound);  // on again
    EXPECT_TRUE(GameManager::soundState);
    EXPECT_TRUE(Audible("sounds/tap.wav")) << "the confirmation is heard";
    EXPECT_EQ(tw->audio().Count(AudioEvent::OneShot, "Effects"), 1);
    // Switching the sound on changes the setting, but the room's sources wait for the panel to
    // close. The confirmation is an exception because it plays through the sound service's Effects
    // source.
    EXPECT_FALSE(Audible("Radio")) << "the room stays silent while the panel is open";
    EXPECT_FALSE(Audible("Loop"));
    if (c.style == Style::Sprite) {
      EXPECT_EQ(SpriteOf(kSound), "sprites/on.svg");
      EXPECT_NEAR(ImageOf(kSound)->rectTransform()->size().x, 64, 0.5);
    } else {
      EXPECT_EQ(Knob(kSound), Vec2(44, -4));
    }

    TogglePanel();
    EXPECT_TRUE(Audible("Radio"));
    EXPECT_TRUE(Audible("Loop"));
  }
}

TEST_F(SettingsTest, WithSoundOffEveryEffectStaysSilentAfterClosingAndInTheNextScene) {
  OpenRoom(Style::Bar);
  TogglePanel();
  Press(*tw, kSound);
  // Closing normally brings the room's sounds back, so this is where a switched-off sound could
  // wrongly return.
  TogglePanel();
  EXPECT_FALSE(Audible("Radio"));
  EXPECT_FALSE(Audible("Loop"));
  EXPECT_TRUE(Audible("BGMusic"));

  OpenRoom(Style::Bar);  // the next room starts with the record's settings
  EXPECT_FALSE(GameManager::soundState);
  EXPECT_FALSE(Audible("Radio"));
  EXPECT_FALSE(Audible("Loop"));
  EXPECT_TRUE(Audible("BGMusic"));
  // The bar is in the off position without a press, so the start placed it from the stored state.
  // The music bar stays at its on position because the two settings are separate.
  EXPECT_EQ(Knob(kSound), Vec2(160, -4));
  EXPECT_EQ(Knob(kMusic), Vec2(44, -4));
}

TEST_F(SettingsTest, TheMusicButtonSwitchesTheMusicAtOnce) {
  // Set before the scene opens, since the start hands this volume to the music source. A value
  // other than 1 shows that switching back on restores the volume and not just full loudness.
  GameManager::bgMusicVolume = 0.6f;
  OpenRoom(Style::Sprite);
  EXPECT_NEAR(Heard("BGMusic"), 0.6f, 1e-4) << "the start gives it the record's volume";
  TogglePanel();

  Press(*tw, kMusic);
  EXPECT_FALSE(GameManager::musicState);
  EXPECT_FALSE(Audible("BGMusic"));
  EXPECT_EQ(SpriteOf(kMusic), "sprites/off.svg");
  EXPECT_TRUE(GameManager::soundState) << "sound is not touched";

  Press(*tw, kMusic);
  EXPECT_TRUE(GameManager::musicState);
  EXPECT_NEAR(Heard("BGMusic"), 0.6f, 1e-4);
  EXPECT_EQ(SpriteOf(kMusic), "sprites/on.svg");

  // Leaves the music off on purpose, so that the next room has a stored state to start from.
  Press(*tw, kMusic);
  TogglePanel();
  OpenRoom(Style::Sprite);
  EXPECT_FALSE(Audible("BGMusic")) << "the next scene starts with the music off";
  EXPECT_EQ(SpriteOf(kMusic), "sprites/off.svg");
}

TEST_F(SettingsTest, TheSoundSliderIsHeardOnClosingTheMusicSliderAtOnce) {
  OpenRoom(Style::Slider);
  TogglePanel();

  Slide(kSound, 0.25f);
  // The tap lands only near a quarter of the way, hence the tolerance. Later checks compare with
  // the stored value and not with 0.25 or 0.75, so they can be strict.
  EXPECT_NEAR(GameManager::soundValue, 0.25f, 0.02f);
  EXPECT_FALSE(Audible("Radio")) << "nothing changes while the panel is open";
  Slide(kMusic, 0.75f);
  EXPECT_NEAR(GameManager::musicValue, 0.75f, 0.02f);
  // The music keeps playing while the panel is open, so its new volume can be checked straight
  // away; the room's sounds are silent until closing.
  EXPECT_NEAR(Heard("BGMusic"), GameManager::musicValue, 1e-4) << "the music follows at once";

  TogglePanel();
  EXPECT_NEAR(Heard("Radio"), GameManager::soundValue, 1e-4);
  EXPECT_NEAR(Heard("Loop"), GameManager::soundValue, 1e-4) << "the sound service follows the slider";
  EXPECT_NEAR(Heard("BGMusic"), GameManager::musicValue, 1e-4);

  // The next scene's sliders and sources start from the record.
  const float sound = GameManager::soundValue, music = GameManager::musicValue;
  // The two values were copied beforehand, so the new scene is compared with what the player left,
  // even if loading it writes to GameManager.
  OpenRoom(Style::Slider);
  EXPECT_FLOAT_EQ(tw->Find(kSound)->GetComponent<Slider>()->value, sound);
  EXPECT_FLOAT_EQ(tw->Find(kMusic)->GetComponent<Slider>()->value, music);
  EXPECT_NEAR(Heard("Radio"), sound, 1e-4);
  EXPECT_NEAR(Heard("BGMusic"), music, 1e-4);
}

TEST_F(SettingsTest, TheVibrationButtonVibratesOnceWhenSwitchedBackOn) {
  OpenRoom(Style::Sprite);
  TogglePanel();
  Press(*tw, "Canvas/SettingPanel/Vibrate");
  // The flag is stored as a negative: true means that vibration is off.
  EXPECT_TRUE(GameManager::disableVibration);
  EXPECT_EQ(tw->device().VibrationCount(), 0);
  // The scene lists this pair with the off picture first, the reverse of the sound and music
  // pairs, and the order matters to which one is shown.
  EXPECT_EQ(SpriteOf("Canvas/SettingPanel/Vibrate"), "sprites/off.svg");

  Press(*tw, "Canvas/SettingPanel/Vibrate");
  EXPECT_FALSE(GameManager::disableVibration);
  EXPECT_EQ(tw->device().VibrationCount(), 1);
  EXPECT_EQ(SpriteOf("Canvas/SettingPanel/Vibrate"), "sprites/on.svg");

  // Switched off, then the next scene: its panel shows the switch as it was left.
  Press(*tw, "Canvas/SettingPanel/Vibrate");
  OpenRoom(Style::Sprite);
  EXPECT_EQ(SpriteOf("Canvas/SettingPanel/Vibrate"), "sprites/off.svg");
}

TEST_F(SettingsTest, HomeLeavesForTheMenuWithTheControlsOffAndTheAdArmedByTheNetwork) {
  const bool networks[] = {true, false};
  for (bool network : networks) {
    SCOPED_TRACE(network ? "network" : "no network");
    GameManager::record = GameRecord{};
    // Both values are set away from their resting state, so the checks after Home show that it
    // clears them.
    GameManager::isEmojo = true;
    GameManager::touch_count = 1;
    // The network state has to be set before Home is pressed, because that press decides whether
    // an advertisement is due in the menu.
    tw->device().SetNetworkReachable(network);
    OpenRoom(Style::Sprite);
    TogglePanel();

    Press(*tw, "Canvas/SettingPanel/Home");
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(GameManager::gamePaused);
    EXPECT_FALSE(GameManager::isEmojo);
    EXPECT_EQ(GameManager::touch_count, 0);
    EXPECT_EQ(GameManager::showAdsOnHome, network);
    for (const char* control : {"Canvas/SettingPanel/Cross", "Canvas/SettingPanel/Home",
                                "Canvas/SettingPanel/Vibrate", kSound, kMusic}) {
      // Selectable is the common type of the controls, so one lookup serves all five paths, and
      // the trace names the one that fails.
      SCOPED_TRACE(control);
      EXPECT_FALSE(tw->Find(control)->GetComponent<Selectable>()->IsInteractable());
    }
    // The toy was already blocked when the panel opened. Home unpauses the game but must not hand
    // the room back while the scene is being left.
    EXPECT_FALSE(tw->Find("Canvas/Toy")->GetComponent<Button>()->IsInteractable());

    Press(*tw, "Canvas/SettingPanel/Cross");
    EXPECT_TRUE(settings()->settingPopUpEnabled) << "the panel is not closed on the way out";
    // Home has set the time scale back to 1, so waits in game time run on during these 2 s and the
    // loading screen can come up.
    tw->StepSeconds(2.0f);
    EXPECT_EQ(tw->world().scenes().activeSceneName(), "LoadingScene");
  }
}

// On the way home nothing of the panel may be pressed again, its back button included when it has
// one.
TEST_F(SettingsTest, HomeMakesThePanelsBackButtonUnpressable) {
  OpenRoom(Style::Sprite);
  // The built scene has no back button, so the test makes one as a child of the panel.
  GameObject* back = tw->world().activeScene().CreateGameObject("Back", tw->Find(kPanel)->transform());
  auto* rt = back->AddComponent<RectTransform>();
  rt->anchoredPosition = {-450, 250};
  rt->sizeDelta = {100, 60};
  back->AddComponent<Image>();
  Button* backButton = back->AddComponent<Button>();
  // Assigned before the panel opens, so SettingScript knows the button by the time Home is
  // pressed.
  settings()->backBtn = back;
  TogglePanel();
  // Pressable first, so the check at the end shows a change made by Home and not a button that
  // never worked.
  ASSERT_TRUE(backButton->IsInteractable());
  Press(*tw, "Canvas/SettingPanel/Home");
  EXPECT_FALSE(backButton->IsInteractable());
}

// Closing the panel gives the character bar's button its full colour back even when the blocker,
// which found it switched off, leaves it off (and so would leave it dimmed).
TEST_F(SettingsTest, ClosingGivesTheCharacterButtonItsColourBackWhateverTheBlockerDoes) {
  OpenRoom(Style::Sprite);
  Button* character = tw->Find("Canvas/CharacterButton")->GetComponent<Button>();
  // Switched off before the panel opens, so this is the state that the blocker finds and later
  // puts back.
  character->interactable = false;
  TogglePanel();
  EXPECT_NE(ImageOf("Canvas/CharacterButton")->color, (Color{1, 1, 1, 1})) << "dimmed while the panel is open";
  TogglePanel();
  EXPECT_EQ(ImageOf("Canvas/CharacterButton")->color, (Color{1, 1, 1, 1}));
  // Colour and pressability are restored separately: the button ends up white but still cannot be
  // pressed.
  EXPECT_FALSE(character->interactable) << "the blocker keeps it as it found it";
}

TEST_F(SettingsTest, WhileOpenGameTimeStandsStill) {
  RateUsScript::iterationCounter = 0;  // the rating pop-up is due 1.55 s of game time after the start
  OpenRoom(Style::Bar);
  TogglePanel();
  // Read after the panel has opened, when the clock should already stand still, so the comparison
  // can be exact.
  const float gameTime = Time::time();
  // Over three times the pop-up's wait of 1.55 s, so it would be showing if the wait ran on real
  // time.
  tw->StepSeconds(5);
  EXPECT_EQ(Time::time(), gameTime);
  EXPECT_FALSE(Shown(*tw, "Canvas/RatePopUp")) << "its wait stands still with the game";

  TogglePanel();
  // About 1 s of the 1.55 s has now passed in game time. The second step brings it to about 2 s,
  // past the moment when the pop-up is due.
  tw->StepSeconds(1.0f);
  EXPECT_FALSE(Shown(*tw, "Canvas/RatePopUp"));
  tw->StepSeconds(1.0f);
  EXPECT_TRUE(Shown(*tw, "Canvas/RatePopUp"));
}

// ---- The simple panel of the main menu ---------------------------------------------------------

class SettingHandlerTest : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    // The base SetUp must come first because it provides `tw`, and the preference must be written
    // before the menu opens and reads it.
    tw->prefs().SetInt(pref_keys::AdsPopUp, 1);
    Open("0-Main Menu");
  }
};

TEST_F(SettingHandlerTest, OpenSilencesAndPausesEverythingCloseBringsItBack) {
  ASSERT_TRUE(tw->audio().IsAudible("BGMusic"));
  Press(*tw, "Canvas/Settings");
  EXPECT_TRUE(Shown(*tw, "Canvas/SetPanel"));
  EXPECT_TRUE(SettingHandler::isDrag);
  // This panel turns down the listener, which everything is heard through, whereas SettingScript
  // silences single sources and leaves the music on.
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
  EXPECT_FALSE(tw->audio().IsAudible("BGMusic")) << "the listener silences even the music";
  EXPECT_EQ(Time::timeScale(), 0.0f);
  // The flag is false while the back key does nothing and true again after closing, so go by these
  // values and not by the name.
  EXPECT_FALSE(GameManager::stopEscacpe);
  // The key is pressed with the panel still open; one frame gives the exit pop-up the chance to
  // appear if the key were heard.
  tw->BackKey();
  tw->StepFrames(1);
  EXPECT_FALSE(Shown(*tw, "Canvas/ExitPopBg")) << "the back key is off while it is open";

  Press(*tw, "Canvas/SetPanel/Cross");
  EXPECT_FALSE(Shown(*tw, "Canvas/SetPanel"));
  EXPECT_FALSE(SettingHandler::isDrag);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
  EXPECT_TRUE(tw->audio().IsAudible("BGMusic"));
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_TRUE(GameManager::stopEscacpe);
}

// Home is the other way out of this panel. It has to undo the pause and the silence just as the
// cross does, because both are global and would follow the player into the next scene.
TEST_F(SettingHandlerTest, HomeUnpausesAndRestoresTheSound) {
  Press(*tw, "Canvas/Settings");
  Press(*tw, "Canvas/SetPanel/Home");
  EXPECT_TRUE(GameManager::homeBtn);
  EXPECT_FALSE(SettingHandler::isDrag);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
