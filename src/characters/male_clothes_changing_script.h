#pragma once
// A wardrobe that shows one cloth of a row at a time. A tap (the item mover's activity protocol)
// shows the next or the previous cloth of its first row; dressing a male character with the shown
// cloth moves it on to the next one (ShowNextCloth, called by the cloth).
//
// Which cloth counts as shown is class-level state, kept for the whole run across scene loads:
// every wardrobe that starts appends its rows to the two lists, and only their first entries are
// read or changed, so the wardrobe that started first in the run decides. A new run starts them
// empty (ResetCharactersForNewRun).

#include <vector>

#include "core/activity.h"
#include "platform/assets/asset_ref.h"
#include "platform/audio/audio_clip.h"
#include "platform/object/handle.h"
#include "platform/object/scene_singleton.h"

class Transform;

class MaleClothesChangingScript : public Activity, public SceneSingleton<MaleClothesChangingScript> {
  PLAYHOUSE_COMPONENT(MaleClothesChangingScript)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  void Start() override;

  // Touch-begin on the wardrobe: locks the camera, plays tapSound and, with direction 1 or 0,
  // shows the next or the previous cloth. Touch-end: unlocks the camera.
  void StartActivity() override;
  void StopActivity() override;
  // The next cloth, wrapping after the last; no sound, the camera untouched.
  void ShowNextCloth();

  // Configured.
  std::vector<Ref<GameObject>> clothesParentList;  // rows; each row's children are its clothes
  int direction = 1;  // 1: a tap shows the next cloth; 0: the previous; else only the sound
  AssetRef<AudioClip> tapSound;

  // Per row started since the run began: the index of its shown cloth, and its number of clothes.
  static inline std::vector<int> startingPointOfEachList;
  static inline std::vector<int> maxCountOfEachList;

 private:
  // Hides the shown cloth and shows its neighbour one step forward (+1) or back (−1), wrapping.
  void Step(int by);
  // Cloth `index` of the first row as the room built it, while it is at home in the row; null
  // when there is none or it is out (dragged, or lying in an area).
  GameObject* ClothAtHome(int index) const;

  // The first row's clothes as the room built them: one taken out leaves its slot, so the others
  // keep their numbers while it is away.
  std::vector<Ref<Transform>> m_firstRow;
};
