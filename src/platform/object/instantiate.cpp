/*
 * Copies an object tree in two passes. The first creates the objects and components and records
 * which original handle became which copy; the second copies the component fields and redirects
 * references through that table. The copy's root stays inactive until fields, parent and placement
 * are set, so the callbacks see a finished tree. The overloads differ in the parent and in the
 * placement step they pass to CopyOf.
 */
#include "platform/object/instantiate.h"

#include <unordered_map>
#include <vector>

#include "platform/data/field_copy.h"
#include "platform/object/game_object.h"
#include "platform/object/lifecycle.h"
#include "platform/object/object_runtime.h"
#include "platform/object/scene.h"
#include "platform/object/transform.h"

namespace {

struct HandleHash {
  size_t operator()(HandleId id) const { return (size_t(id.index) << 32) ^ id.generation; }
};
using RemapTable = std::unordered_map<HandleId, HandleId, HandleHash>;

struct Pair {
  GameObject* original;
  GameObject* copy;
};

// Builds the copy's objects and empty components; fields are copied once every copy exists.
GameObject* CopyTree(GameObject* original, Scene& scene, Transform* parent, RemapTable& remap, std::vector<Pair>& pairs) {
  GameObject* copy = scene.CreateGameObject(original->name, parent);
  // The root stays inactive while built, so no call-out runs on a half-made copy.
  if (!parent) copy->SetActive(false);
  copy->tag = original->tag;
  copy->layer = original->layer;
  remap[original->Handle()] = copy->Handle();
  // The component loop below starts at index 1, so the transform needs its own entry here.
  remap[original->transform()->Handle()] = copy->transform()->Handle();
  Transform* t = copy->transform();
  t->localPosition = original->transform()->localPosition;
  t->localRotation = original->transform()->localRotation;
  t->localScale = original->transform()->localScale;
  pairs.push_back({original, copy});
  const auto& components = original->components();
  for (size_t i = 1; i < components.size(); ++i) {
    // Added while the copy's root is inactive, so nothing wakes before its fields are in.
    Component* c = copy->AddComponent(components[i]->CreateSameType());
    c->SetEnabled(components[i]->enabled());
    remap[components[i]->Handle()] = c->Handle();
  }
  for (Transform* child : original->transform()->children()) {
    GameObject* childCopy = CopyTree(child->gameObject(), scene, t, remap, pairs);
    // With the copy's root inactive this sets just the child's own flag, and no callbacks follow.
    childCopy->SetActive(child->gameObject()->activeSelf());
  }
  return copy;
}

template <class Place>
GameObject* CopyOf(GameObject* original, Transform* parent, Place&& place) {
  if (!original || original->isDestroyRequested()) return nullptr;
  Scene* scene = parent ? parent->gameObject()->scene() : nullptr;
  if (!scene) {
    ObjectRuntime* runtime = ObjectRuntime::CurrentOrNull();
    scene = runtime ? &runtime->activeScene() : original->scene();
  }

  RemapTable remap;
  std::vector<Pair> pairs;
  // Built as a root even when a parent is given: the parent may lie inside the original, whose
  // child lists are being walked and must not grow meanwhile.
  GameObject* copy = CopyTree(original, *scene, nullptr, remap, pairs);
  auto remapId = [&remap](HandleId id) {
    auto it = remap.find(id);
    // A handle missing from the table points outside the copied tree and is kept as it is.
    return it == remap.end() ? id : it->second;
  };
  for (const Pair& p : pairs) {
    const auto& from = p.original->components();
    const auto& to = p.copy->components();
    for (size_t i = 1; i < from.size() && i < to.size(); ++i) CopyFields(*from[i], *to[i], remapId);
  }
  copy->transform()->SetParent(parent, false);
  place(copy->transform());
  // Awake and OnEnable run now, on a complete copy in its place.
  copy->SetActive(original->activeSelf());
  return copy;
}

}  // namespace

GameObject* Instantiate(GameObject* original) {
  if (!original) return nullptr;
  const Transform* from = original->transform();
  const Vec3 position = from->position();
  const float rotation = from->rotation();
  const Vec3 scale = from->lossyScale();
  GameObject* copy = CopyOf(original, nullptr, [&](Transform* t) {
    t->gameObject()->name += "(Clone)";
    // The copy is a root here, so local values are world values: an original at (1, 0, 0) under an
    // unrotated, unscaled parent at (10, 0, 0) gives (11, 0, 0).
    t->localPosition = position;
    t->localRotation = rotation;
    t->localScale = scale;
  });
  return copy;
}

GameObject* Instantiate(GameObject* original, Transform* parent, bool worldPositionStays) {
  if (!original) return nullptr;
  if (!parent) return Instantiate(original);
  const Transform* from = original->transform();
  return CopyOf(original, parent, [&](Transform* t) {
    t->gameObject()->name += "(Clone)";
    // Otherwise the copied local values stand, now relative to the new parent. The scale stays
    // local in both cases.
    if (worldPositionStays) {
      t->SetPosition(from->position());
      t->SetRotation(from->rotation());
    }
  });
}

GameObject* Instantiate(GameObject* original, Vec3 position, float rotation, Transform* parent) {
  if (!original) return nullptr;
  return CopyOf(original, parent, [&](Transform* t) {
    t->gameObject()->name += "(Clone)";
    // Parenting is already done, so position and rotation hold in world terms under a parent too.
    // The scale remains the original's local one.
    t->SetPosition(position);
    t->SetRotation(rotation);
  });
}
