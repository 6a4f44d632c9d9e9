/*
 * Hands the core's component types to the registry it is given and, separately, clears the static
 * state that some of them keep.
 */
#include "core/core_registry.h"

#include "core/camera_controller.h"
#include "core/camera_controller1.h"
#include "core/enable_disable_items.h"
#include "core/interactable.h"
#include "core/interactable_event_handler.h"
#include "core/item_mover.h"
#include "core/main_script.h"
#include "core/placing_object_data.h"
#include "core/placing_object_data_event_handler.h"
#include "core/sort_order_manager.h"
#include "core/sort_order_script.h"
#include "core/sound_manager.h"
#include "platform/data/component_registry.h"

void RegisterCoreComponents(ComponentRegistry& registry) {
  registry.Add<MainScript>();
  registry.Add<CameraController>();
  registry.Add<CameraController1>();
  registry.Add<SoundManager>();
  registry.Add<Interactable>();
  registry.Add<PlacingObjectData>();
  registry.Add<PlacingObjectDataEventHandler>();
  registry.Add<SortOrderScript>();
  registry.Add<SortOrderManager>();
  registry.Add<ItemMover>();
  registry.Add<InteractableEventHandler>();
  registry.Add<EnableDisableItems>();
}

void ResetCoreForNewRun() {
  // Static members outlive the components that set them, so destroying a scene's objects leaves
  // them as they were. CameraController::stop, for one, would stay set from a drag cut short until
  // the next CameraController::Awake.
  CameraController::stop = false;
  CameraController1::stop = false;
  ItemMover::selectedItem.Reset();
  ItemMover::previousPosition = {};
}
