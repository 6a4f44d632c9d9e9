/*
 * A press looks up the tagged objects afresh and rewrites the sorting layer of each one's line; a
 * tagged object without a line is passed over.
 */
#include "props/thread_handler.h"

#include "core/layer_names.h"
#include "core/tag_names.h"
#include "platform/object/game_object.h"
#include "platform/render/line_renderer.h"

void PutThreadsOnLayer(const char* layer, std::vector<GameObject*>& scratch) {
  scratch.clear();
  GameObject::FindGameObjectsWithTag(tags::Thread, scratch);
  for (GameObject* thread : scratch) {
    if (LineRenderer* line = thread->GetComponent<LineRenderer>()) line->sortingLayerName = layer;
  }
}

void ThreadHandler::OnMouseDown() { PutThreadsOnLayer(sorting_layers::DragLayer, m_threads); }
