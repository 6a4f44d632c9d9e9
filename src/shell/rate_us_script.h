#pragma once
// The rating pop-up of the rooms: offered at every fourth start of a counting scene (the counter is
// class-level and not saved) until the store page has opened, which is remembered for good in
// "IsWeRated". Without network it is not offered and stays due; likewise when the child is already
// leaving the scene (SceneTransitionUnderway) or another panel has paused the game as it would
// come: the counter stays at 0, so the next counting start offers it. While it is up the game is paused.

#include <string>

#include "platform/object/component.h"
#include "platform/object/handle.h"
#include "platform/object/scene_singleton.h"

class GameObject;
class Image;

class RateUsScript : public Component, public SceneSingleton<RateUsScript> {
  PLAYHOUSE_COMPONENT(RateUsScript)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  void Start() override;

  // Dims the scene over 0.5 s (the game paused, the scene blocked), then shows the pop-up and
  // stops game time. Neither step happens while a scene transition is underway; nothing happens
  // while the game is already paused.
  void ShowRateUsPopUp();
  void HideRateUs();
  // Rate now: the store page, then never again; if the page does not open (the grown-up check
  // closed), offered again after afterHowMuchIteration more counting starts.
  void rateUsButton();
  void WillRateUsLaterButton();  // offered again after afterHowMuchIteration more counting starts
  void Update() override;        // the back key (back_key.h)

  // The pop-up is shown, or on its way (the room dimming under it).
  bool IsUp() const;
  // "Later" for a pop-up that is up, also one still on its way: the dimming stops where it is and
  // fades back, and the pop-up does not come.
  void Later();

  // Counting scene starts still to pass before the pop-up is offered; 3 at program start.
  static inline int iterationCounter = 3;

  // Configured.
  Ref<Image> blackTexture;  // the dimming layer; catches touches while the pop-up is up
  Ref<GameObject> rateUsPopUp;
  bool isCounterBased = false;
  std::string rateUsLink;  // the application identifier sent to the store
  bool hasCharacterButton = true;
  bool waitForFewMoments = true;  // show 1.55 s of game time after the start instead of at once
  int afterHowMuchIteration = 3;

 private:
  bool m_coming = false;  // dimming towards the pop-up
};
