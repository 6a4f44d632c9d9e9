#pragma once
// Weak references to engine objects: an index into a process-wide slot table plus a generation,
// so a reference to a destroyed object reads as missing instead of dangling.

#include <cstdint>
#include <type_traits>

class Object;

struct HandleId {
  uint32_t index = 0;  // 0 is the null handle
  uint32_t generation = 0;
  constexpr bool operator==(const HandleId&) const = default;
  constexpr bool IsNull() const { return index == 0; }
};

// The slot table. Slots are reused with a new generation, so stale ids never resolve to a newer object.
class HandleTable {
 public:
  static HandleId Register(Object* object);
  static void Release(HandleId id);
  static Object* Resolve(HandleId id);
};

// Base of everything a `Ref` can point at: game objects and components.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  HandleId Handle() const { return m_handle; }

 private:
  HandleId m_handle;
};

// A weak, typed reference. `Get()` returns nullptr once the target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: a null literal reads as "no reference"
  Ref(T* target) : m_id(target ? static_cast<const Object*>(target)->Handle() : HandleId{}) {}  // NOLINT
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : m_id(other.Id()) {}  // NOLINT: derived to base converts implicitly

  // A checked downcast: empty when the target is missing or of another type.
  template <class U>
  static Ref<T> Cast(const Ref<U>& other) {
    return Ref<T>(dynamic_cast<T*>(other.Get()));
  }

  T* Get() const { return static_cast<T*>(HandleTable::Resolve(m_id)); }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  HandleId Id() const { return m_id; }
  void Reset() { m_id = {}; }
  bool operator==(const Ref& other) const { return m_id == other.m_id; }
  bool operator==(const T* other) const { return Get() == other; }

  // Only for the field visitor: a reference field is written from a resolved object of a checked type.
  static Ref FromIdUnchecked(HandleId id) { Ref r; r.m_id = id; return r; }

 private:
  HandleId m_id;
};
