/*
 * Steps through a row of clothes by switching its children active and inactive. Start records
 * which child is active and keeps handles to the first row's children. Taps and ShowNextCloth both
 * end in Step, which moves the shared index and then updates the clothes still parented to the
 * row. Step does nothing until a Start has filled both lists.
 */
#include "characters/male_clothes_changing_script.h"

#include "core/camera_controller.h"
#include "core/sound_manager.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"

void MaleClothesChangingScript::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("clothesParentList", clothesParentList);
  v("direction", direction);
  v("tapSound", tapSound);
}

void MaleClothesChangingScript::Methods(MethodVisitor& v) {
  v("StartActivity", this, &MaleClothesChangingScript::StartActivity);
  v("StopActivity", this, &MaleClothesChangingScript::StopActivity);
  v("ShowNextCloth", this, &MaleClothesChangingScript::ShowNextCloth);
}

void MaleClothesChangingScript::Start() {
  for (const Ref<GameObject>& ref : clothesParentList) {
    const GameObject* row = ref.Get();
    if (!row) continue;
    const Transform* clothes = row->transform();
    maxCountOfEachList.push_back(clothes->childCount());
    for (int i = 0; i < clothes->childCount(); ++i) {
      // If several clothes are active, the first in child order counts as shown.
      if (clothes->GetChild(i)->gameObject()->activeSelf()) {
        startingPointOfEachList.push_back(i);
        break;
      }
    }
  }
  m_firstRow.clear();
  if (const GameObject* row = clothesParentList.empty() ? nullptr : clothesParentList.front().Get()) {
    for (Transform* cloth : row->transform()->children()) m_firstRow.emplace_back(cloth);
  }
}

void MaleClothesChangingScript::StartActivity() {
  // The lock holds until StopActivity; the start table marks this type as remembered, so the end
  // of the touch releases it.
  CameraController::stop = true;
  if (SoundManager* sound = SoundManager::instance) sound->PlayEffect(tapSound);
  if (direction == 1) {
    Step(+1);
  } else if (direction == 0) {
    Step(-1);
  }
}

void MaleClothesChangingScript::StopActivity() { CameraController::stop = false; }

void MaleClothesChangingScript::ShowNextCloth() { Step(+1); }

void MaleClothesChangingScript::Step(int by) {
  if (startingPointOfEachList.empty() || maxCountOfEachList.empty()) return;
  const int n = maxCountOfEachList.front();
  if (n <= 0) return;
  const int s = startingPointOfEachList.front();
  int next = s + by;
  // With 4 clothes, index 3 stepped by +1 gives 4 and wraps to 0; index 0 stepped by -1 gives -1
  // and wraps to 3.
  if (next >= n) next = 0;
  if (next < 0) next = n - 1;
  startingPointOfEachList.front() = next;
  // Every other cloth at home is hidden, not only the one the index named: the index belongs to
  // the run, and a room opened again shows its own first cloth, which would otherwise stay shown
  // beside the next.
  for (int i = 0; i < static_cast<int>(m_firstRow.size()); ++i) {
    // A cloth that is out comes back null and keeps its active state, so stepping cannot hide one
    // being dragged or worn elsewhere.
    if (GameObject* cloth = ClothAtHome(i)) cloth->SetActive(i == next);
  }
}

GameObject* MaleClothesChangingScript::ClothAtHome(int index) const {
  if (index < 0 || index >= static_cast<int>(m_firstRow.size()) || clothesParentList.empty()) return nullptr;
  Transform* cloth = m_firstRow[static_cast<size_t>(index)].Get();
  const GameObject* row = clothesParentList.front().Get();
  // The parent alone decides, so a changed sibling order does not matter.
  if (!cloth || !row || cloth->parent() != row->transform()) return nullptr;
  return cloth->gameObject();
}
