#include "ambient/destroy_clouds_script.h"

#include <algorithm>
#include <vector>

#include "ambient/car_spawner_script.h"
#include "ambient/cloud_animation.h"
#include "core/tag_names.h"
#include "platform/log/debug_log.h"
#include "platform/object/game_object.h"
#include "platform/object/lifecycle.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"

namespace {

template <class Spawner>
Spawner* SpawnerOnMainCamera() {
  Camera* camera = Camera::main();
  return camera ? camera->gameObject()->GetComponent<Spawner>() : nullptr;
}

// Takes out the very object that arrived. Clouds copied from templates standing at different x
// reach the end out of their creation order, so taking the oldest would be wrong: that cloud
// would stop being moved, frozen in the sky, while the list kept the destroyed one.
void RemoveFrom(std::vector<Ref<GameObject>>& list, GameObject* arrived) {
  const auto at = std::find(list.begin(), list.end(), Ref<GameObject>(arrived));
  if (at != list.end()) list.erase(at);
}

}  // namespace

void DestroyCloudsScript::OnTriggerEnter2D(Collider2D* other) {
  GameObject* arrived = other ? other->gameObject() : nullptr;
  if (!arrived) return;
  if (arrived->CompareTag(tags::Cloud)) {
    if (auto* sky = SpawnerOnMainCamera<CloudAnimation>()) RemoveFrom(sky->clouds, arrived);
    Destroy(arrived);
  } else if (arrived->CompareTag(tags::Car)) {
    Debug::Log(arrived->name);
    if (auto* road = SpawnerOnMainCamera<CarSpawnerScript>()) RemoveFrom(road->car, arrived);
    Destroy(arrived);
  }
}
