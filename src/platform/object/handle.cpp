/*
 * Maps handles to live objects through one table. Constructing an Object takes a slot, and
 * destroying it gives the slot back with a raised generation, so Resolve returns null for handles
 * from the slot's earlier use.
 */
#include "platform/object/handle.h"

#include <cassert>
#include <vector>

namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
  uint32_t nextFree = 0;
};

struct Table {
  std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 stays empty: the null handle
  // 0 means no free slot, which works because slot 0 is never handed out.
  uint32_t firstFree = 0;
};

Table& TheTable() {
  static Table table;
  return table;
}

}  // namespace

HandleId HandleTable::Register(Object* object) {
  Table& t = TheTable();
  uint32_t index;
  if (t.firstFree != 0) {
    index = t.firstFree;
    t.firstFree = t.slots[index].nextFree;
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.emplace_back();
  }
  Slot& slot = t.slots[index];
  slot.object = object;
  slot.nextFree = 0;
  return {index, slot.generation};
}

void HandleTable::Release(HandleId id) {
  Table& t = TheTable();
  if (id.index == 0 || id.index >= t.slots.size()) return;
  Slot& slot = t.slots[id.index];
  assert(slot.generation == id.generation);
  if (slot.generation != id.generation) return;
  slot.object = nullptr;
  // When {5, 1} is released, slot 5 moves to generation 2: its next user gets {5, 2}, and {5, 1}
  // no longer resolves.
  ++slot.generation;
  slot.nextFree = t.firstFree;
  t.firstFree = id.index;
}

Object* HandleTable::Resolve(HandleId id) {
  const Table& t = TheTable();
  if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
  const Slot& slot = t.slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

Object::Object() : m_handle(HandleTable::Register(this)) {}

// Runs after the derived destructors, so the handle still resolves while they work.
Object::~Object() { HandleTable::Release(m_handle); }
