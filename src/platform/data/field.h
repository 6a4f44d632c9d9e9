#pragma once
// Type-erased access to one configured field of a component, so one visitor serves scene loading,
// copying (Instantiate), the content checker and debug dumps.

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/assets/asset_ref.h"
#include "platform/data/enum_info.h"
#include "platform/math/vec.h"
#include "platform/object/handle.h"

class GameObject;
class Transform;
class Component;

enum class FieldKind { Bool, Int, Float, String, Enum, Vec2, Vec3, Color, List, ObjectRef, Asset };

// What a reference field may point at, and how to tell whether an object fits.
enum class RefTarget { GameObject, Transform, Component };
struct RefTypeInfo {
  RefTarget target;
  const char* typeName;          // "GameObject", "Transform" or the component class
  bool (*accepts)(Object* object);  // the object is a T (exact or derived)
  HandleId (*getId)(const void* ref);
  void (*setId)(void* ref, HandleId id);  // the caller checked `accepts`
};

struct FieldRef;
struct ListOps {
  size_t (*size)(const void* list);
  void (*resize)(void* list, size_t n);
  FieldRef (*element)(void* list, size_t i);
};

struct FieldRef {
  FieldKind kind;
  void* ptr;
  const EnumInfo* enumInfo = nullptr;            // Enum
  int (*getEnum)(const void*) = nullptr;          // Enum
  void (*setEnum)(void*, int) = nullptr;          // Enum
  const ListOps* list = nullptr;                  // List
  const RefTypeInfo* refType = nullptr;           // ObjectRef: ptr is a Ref<T>
  AssetKind assetKind = AssetKind::Sprite;        // Asset: ptr is an AssetRefBase
  // Float, Vec2, Vec3 and lists of them: the largest magnitude content may write (0: any number a
  // float holds). Fields whose values reach the physics or the renderer say theirs.
  float largest = 0;

  HandleId GetRefId() const { return refType->getId(ptr); }   // ObjectRef only
  void SetRefId(HandleId id) const { refType->setId(ptr, id); }  // ObjectRef only; checked by the caller
};

namespace field_detail {

template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type { using Element = T; };
template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<::Ref<T>> : std::true_type { using Target = T; };

template <class T>
const RefTypeInfo& RefInfoFor() {
  static const RefTypeInfo info{
      std::is_same_v<T, GameObject> ? RefTarget::GameObject
      : std::is_same_v<T, Transform> ? RefTarget::Transform
                                     : RefTarget::Component,
      T::kTypeName,
      [](Object* o) { return dynamic_cast<T*>(o) != nullptr; },
      [](const void* r) { return static_cast<const ::Ref<T>*>(r)->Id(); },
      [](void* r, HandleId id) { *static_cast<::Ref<T>*>(r) = ::Ref<T>::FromIdUnchecked(id); }};
  return info;
}

}  // namespace field_detail

template <class T>
FieldRef MakeFieldRef(T& value);

namespace field_detail {

template <class T>
const ListOps& ListOpsFor() {
  static const ListOps ops{
      [](const void* l) { return static_cast<const std::vector<T>*>(l)->size(); },
      [](void* l, size_t n) { static_cast<std::vector<T>*>(l)->resize(n); },
      [](void* l, size_t i) { return MakeFieldRef((*static_cast<std::vector<T>*>(l))[i]); }};
  return ops;
}

}  // namespace field_detail

template <class T>
FieldRef MakeFieldRef(T& value) {
  using namespace field_detail;
  if constexpr (std::is_same_v<T, bool>) return {FieldKind::Bool, &value};
  else if constexpr (std::is_same_v<T, int>) return {FieldKind::Int, &value};
  else if constexpr (std::is_same_v<T, float>) return {FieldKind::Float, &value};
  else if constexpr (std::is_same_v<T, std::string>) return {FieldKind::String, &value};
  else if constexpr (std::is_same_v<T, Vec2>) return {FieldKind::Vec2, &value};
  else if constexpr (std::is_same_v<T, Vec3>) return {FieldKind::Vec3, &value};
  else if constexpr (std::is_same_v<T, Color>) return {FieldKind::Color, &value};
  else if constexpr (std::is_enum_v<T>) {
    FieldRef f{FieldKind::Enum, &value};
    f.enumInfo = &EnumTraits<T>::Info();
    f.getEnum = [](const void* p) { return static_cast<int>(*static_cast<const T*>(p)); };
    f.setEnum = [](void* p, int v) { *static_cast<T*>(p) = static_cast<T>(v); };
    return f;
  } else if constexpr (IsVector<T>::value) {
    FieldRef f{FieldKind::List, &value};
    f.list = &ListOpsFor<typename IsVector<T>::Element>();
    return f;
  } else if constexpr (IsRef<T>::value) {
    FieldRef f{FieldKind::ObjectRef, &value};
    f.refType = &RefInfoFor<typename IsRef<T>::Target>();
    return f;
  } else if constexpr (std::is_base_of_v<AssetRefBase, T>) {
    FieldRef f{FieldKind::Asset, &value};
    f.assetKind = T::kKind;
    return f;
  } else {
    static_assert(sizeof(T) == 0, "unsupported field type");
  }
}

struct FieldLimit {
  float largest;
};

// Visits every configured field of a component, base class first, in declaration order.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void Visit(const char* name, const FieldRef& field) = 0;

  template <class T>
  void operator()(const char* name, T& value) { Visit(name, MakeFieldRef(value)); }
  // A number field (or a vector or list of numbers) whose every number lies within ±largest.
  template <class T>
  void operator()(const char* name, T& value, FieldLimit limit) {
    FieldRef field = MakeFieldRef(value);
    field.largest = limit.largest;
    Visit(name, field);
  }
};
