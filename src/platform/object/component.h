#pragma once
// The base of every behaviour attached to a scene object: its configured fields, its operations
// callable by name, and the lifecycle call-outs the frame loop makes.
//
// Lifecycle, in order: Awake (once, when created on an object active in the hierarchy, or when the
// object is first activated) → OnEnable (each time it becomes enabled and active in the hierarchy)
// → Start (once, at the start of the first frame after it was first enabled, before any Update of
// that frame) → Update (every frame while enabled and active) → OnDisable (each time it stops being
// enabled and active) → OnDestroy (once, when destroyed at the end of the frame, if it was awoken).

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/data/field.h"
#include "platform/data/method_visitor.h"
#include "platform/object/handle.h"

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;
class Routine;
struct RoutineId {
  uint32_t value = 0;
  constexpr bool operator==(const RoutineId&) const = default;
};

// Put PLAYHOUSE_COMPONENT(ClassName) at the top of every component class body.
#define PLAYHOUSE_COMPONENT(Type)                                                        \
 public:                                                                                  \
  static constexpr const char* kTypeName = #Type;                                         \
  const char* TypeName() const override { return kTypeName; }                             \
  std::unique_ptr<Component> CreateSameType() const override { return std::make_unique<Type>(); } \
                                                                                          \
 private:

// A small number for each concrete component type, handed out as each type is first met.
using ComponentTypeId = uint32_t;

class Component : public Object {
 public:
  static constexpr const char* kTypeName = "Component";
  ~Component() override;

  virtual const char* TypeName() const = 0;
  virtual std::unique_ptr<Component> CreateSameType() const = 0;

  // Configured fields, base class first, in declaration order. Derived values are not visited.
  virtual void Fields(FieldVisitor& v);
  // Operations that content may call by name.
  virtual void Methods(MethodVisitor& v) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base Update and OnGUI do nothing and note that they ran: a type that does not override
  // them is then skipped by the frame's walks, which visit every component of every object. An
  // override therefore never calls Component's own.
  virtual void Update();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnGUI();
  virtual void OnMouseDown() {}
  virtual void OnCollisionEnter2D(const Collision2D& collision) {}
  virtual void OnTriggerEnter2D(Collider2D* other) {}

  GameObject* gameObject() const { return m_gameObject; }
  Transform* transform() const;

  bool enabled() const { return m_enabled; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;
  bool CompareTag(std::string_view tag) const;

  // Calls an operation of the method table by name; an unknown name logs and does nothing.
  bool CallMethod(std::string_view name, const MethodArg& arg = {});
  bool HasMethod(std::string_view name);

  // Delayed calls of a named operation, in game time.
  void Invoke(std::string_view method, float delaySeconds);
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking(std::string_view method) const;

  // Timed routines owned by this component: they end when it is destroyed.
  RoutineId StartCoroutine(Routine&& routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();

  // Engine bookkeeping; game code has no use for these.
  bool isAwoken() const { return m_awoken; }
  bool isStarted() const { return m_started; }
  bool isEnabledInHierarchy() const { return m_enableCalled; }
  // The type has no Update (or OnGUI) of its own: its base one has run, on this component or on
  // another of the same type.
  bool hasNoUpdate() const;
  bool hasNoGUI() const;
  // The concrete type's number, for lookups by type (ComponentCast).
  ComponentTypeId typeId() const {
    if (m_typeId == 0) m_typeId = IdOfDynamicType();
    return m_typeId;
  }

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Lifecycle;
  friend class Scene;

  GameObject* m_gameObject = nullptr;
  bool m_enabled = true;
  bool m_awoken = false;
  bool m_started = false;
  bool m_enableCalled = false;  // OnEnable ran and OnDisable has not run since
  bool m_startQueued = false;
  bool m_destroyRequested = false;
  bool m_baseUpdateRan = false;
  bool m_baseGUIRan = false;
  mutable ComponentTypeId m_typeId = 0;  // 0 until first asked
  uint64_t m_lastUpdateFrame = ~0ull;

  ComponentTypeId IdOfDynamicType() const;
};

namespace component_cast_detail {
enum class Answer : uint8_t { Unknown, Yes, No };
// More concrete component types than the game has; one past it is asked of the language each time.
inline constexpr ComponentTypeId kKnownTypes = 1024;
// Per queried type T, the answer for each concrete type id: a fixed table, so that the first
// lookup of a type in the middle of play allocates nothing, and trivially destroyed, so that
// components may look each other up after any static destructor has run.
template <class T>
std::array<Answer, kKnownTypes>& Answers() {
  static std::array<Answer, kKnownTypes> answers{};
  return answers;
}
}  // namespace component_cast_detail

// `c` as a T (its own type or one derived from it), or null. A failed dynamic_cast walks the type
// names of the whole hierarchy, and lookups by type fail far more often than they succeed, so the
// answer is asked of the language once per concrete type and kept.
template <class T>
T* ComponentCast(Component* c) {
  using component_cast_detail::Answer;
  if (!c) return nullptr;
  const ComponentTypeId id = c->typeId();
  if (id >= component_cast_detail::kKnownTypes) return dynamic_cast<T*>(c);
  Answer& answer = component_cast_detail::Answers<T>()[id];
  if (answer == Answer::Unknown) answer = dynamic_cast<T*>(c) ? Answer::Yes : Answer::No;
  if (answer == Answer::No) return nullptr;
  // Interfaces a component may also implement sit beside Component, not below it.
  if constexpr (std::is_base_of_v<Component, T>)
    return static_cast<T*>(c);
  else
    return dynamic_cast<T*>(c);
}
