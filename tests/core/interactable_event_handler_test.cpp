/*
 * Exercises an effect that runs while an item is held: the item turns to a set angle, its
 * particles play and a sound is heard, and letting go undoes it. The fixture loads a scene with
 * one such item. The tests press at the item's world position, step time, and then read the
 * rotation, the particle system and the recorded audio.
 */
#include "core/interactable_event_handler.h"

#include <gtest/gtest.h>

#include <string>

#include "core/interactable.h"
#include "core/item_mover.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/data/component_registry.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/particles/particle_system.h"
#include "support/core_room.h"

namespace held_effect_test {

// A draggable that stays where it is let go, so only the held effect moves it.
class StayPut : public Interactable {
  PLAYHOUSE_COMPONENT(StayPut)

 public:
  void InteractedWith() override {}
};

// StayPut is named in the scene text, so it must be in the registry before SetUp loads that scene.
void Register(ComponentRegistry& registry) {
  core_room::RegisterRoomComponents(registry);
  registry.Add<StayPut>();
}

// A salt shaker standing at 10° that turns to 120° while held, with grains and a shaking sound.
constexpr const char* kScene = R"({ "objects": [
    { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
      "components": [{ "type": "Camera", "orthographicSize": 5 }] },
    { "name": "Background", "scale": [24, 10],
      "components": [{ "type": "SpriteRenderer", "sprite": "sprites/tile.svg", "sortingOrder": -100 }] },
    { "name": "Hub", "components": [
        { "type": "MainScript", "bgTransform": "Background" }, { "type": "ItemMover" } ] },
    { "name": "SoundManager", "components": [
        { "type": "SoundManager", "effectSource": "SoundManager/Effects", "loopSource": "SoundManager/Loop" } ],
      "children": [
        { "name": "Effects", "components": [{ "type": "AudioSource", "playOnAwake": false }] },
        { "name": "Loop", "components": [{ "type": "AudioSource", "loop": true, "playOnAwake": false }] } ] },
    { "name": "Shaker", "position": [1, 1], "rotation": 10,
      "components": [
        { "type": "StayPut" },
        { "type": "InteractableEventHandler", "rotationAngle": 120, "grainPS": "Shaker/Grains",
          "soundToPlay": "sounds/hold_loop.wav" },
        { "type": "SortOrderScript" },
        { "type": "BoxCollider2D", "size": [0.6, 0.6] },
        { "type": "SpriteRenderer", "sprite": "sprites/item.svg" } ],
      "children": [
        { "name": "Grains", "components": [{ "type": "ParticleSystem", "playOnAwake": false }] } ] }
  ] })";

class InteractableEventHandlerTest : public ::testing::Test {
 protected:
  InteractableEventHandlerTest() : tw(Options()) {}
  static TestWorldOptions Options() {
    TestWorldOptions o = core_room::RoomWorldOptions();
    o.registerComponents = &Register;
    return o;
  }
  void SetUp() override {
    ASSERT_TRUE(tw.LoadSceneJson(kScene, "shaker"));
    tw.StepFrames(1);
    shaker = tw.Find("Shaker")->transform();
    grains = tw.Find("Shaker/Grains")->GetComponent<ParticleSystem>();
  }

  TestWorld tw;
  Transform* shaker = nullptr;
  ParticleSystem* grains = nullptr;
};

TEST_F(InteractableEventHandlerTest, TurnsShakesAndSoundsWhileHeldAndComesBackAfter) {
  // The handler takes its return angle from the object's rotation in the scene, as no initialAngle
  // is set there.
  EXPECT_FLOAT_EQ(tw.Find("Shaker")->GetComponent<InteractableEventHandler>()->initialAngle, 10);
  tw.FingerDown(WorldPoint{1, 1});
  tw.StepFrames(1);
  ASSERT_EQ(ItemMover::selectedItem.Get(), tw.Find("Shaker"));
  tw.StepSeconds(0.25f);
  // The bounds leave half a degree at either end, so a turn that jumps straight to 120 or has not
  // begun fails.
  EXPECT_GT(shaker->rotation(), 10.5f);
  EXPECT_LT(shaker->rotation(), 119.5f);  // a 0.5 s turn
  // 0.25 + 0.3 = 0.55 s of holding, just past the 0.5 s turn.
  tw.StepSeconds(0.3f);
  EXPECT_NEAR(shaker->rotation(), 120, 1e-3f);
  EXPECT_TRUE(grains->isPlaying());
  EXPECT_TRUE(tw.audio().IsPlaying("sounds/hold_loop.wav"));

  tw.FingerUp();
  tw.StepSeconds(0.1f);  // the release, then the end effect
  EXPECT_FALSE(grains->isPlaying());
  EXPECT_FALSE(tw.audio().IsPlaying("sounds/hold_loop.wav"));
  // By now 0.35 s have passed since the finger went up, so the way back must be shorter than the
  // 0.5 s way out.
  tw.StepSeconds(0.25f);
  EXPECT_NEAR(shaker->rotation(), 10, 1e-3f);
}

TEST_F(InteractableEventHandlerTest, ADisabledHandlerDoesNothing) {
  tw.Find("Shaker")->GetComponent<InteractableEventHandler>()->SetEnabled(false);
  tw.FingerDown(WorldPoint{1, 1});
  // Longer than the 0.5 s turn, so a handler still at work would have reached 120 by now.
  tw.StepSeconds(0.6f);
  // The item must really be held, or the checks for no effect would pass for the wrong reason.
  ASSERT_EQ(ItemMover::selectedItem.Get(), tw.Find("Shaker"));
  EXPECT_NEAR(shaker->rotation(), 10, 1e-3f);
  EXPECT_FALSE(grains->isPlaying());
  // Counts starts over the whole run, so a sound that began and ended in between would also be
  // caught.
  EXPECT_EQ(tw.audio().Count(AudioEvent::Play, "sounds/hold_loop.wav"), 0);
  tw.FingerUp();
  tw.StepSeconds(0.1f);
}

}  // namespace held_effect_test
