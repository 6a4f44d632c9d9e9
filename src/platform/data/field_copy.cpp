/*
 * Flattens both components into lists of type-erased FieldRefs, pairs the lists by position, and
 * copies each pair through a switch on the field's kind. Lists recurse element by element, and
 * object references pass through the caller's remap on the way.
 */
#include "platform/data/field_copy.h"

#include <string>
#include <vector>

#include "platform/object/component.h"

namespace {

class Collector : public FieldVisitor {
 public:
  std::vector<FieldRef> fields;
  void Visit(const char*, const FieldRef& field) override { fields.push_back(field); }
};

void CopyValue(const FieldRef& from, const FieldRef& to, FunctionRef<HandleId(HandleId)> remap) {
  switch (from.kind) {
    case FieldKind::Bool: *static_cast<bool*>(to.ptr) = *static_cast<const bool*>(from.ptr); break;
    case FieldKind::Int: *static_cast<int*>(to.ptr) = *static_cast<const int*>(from.ptr); break;
    case FieldKind::Float: *static_cast<float*>(to.ptr) = *static_cast<const float*>(from.ptr); break;
    case FieldKind::String: *static_cast<std::string*>(to.ptr) = *static_cast<const std::string*>(from.ptr); break;
    case FieldKind::Vec2: *static_cast<Vec2*>(to.ptr) = *static_cast<const Vec2*>(from.ptr); break;
    case FieldKind::Vec3: *static_cast<Vec3*>(to.ptr) = *static_cast<const Vec3*>(from.ptr); break;
    case FieldKind::Color: *static_cast<Color*>(to.ptr) = *static_cast<const Color*>(from.ptr); break;
    case FieldKind::Enum: to.setEnum(to.ptr, from.getEnum(from.ptr)); break;
    case FieldKind::Asset:
      *static_cast<AssetRefBase*>(to.ptr) = *static_cast<const AssetRefBase*>(from.ptr);
      break;
    case FieldKind::ObjectRef: {
      const HandleId target = remap(from.GetRefId());
      // A remapped target is a copy of the original's target, so it has the field's type too.
      to.SetRefId(target);
      break;
    }
    case FieldKind::List: {
      // The destination is resized first because the element references point into its storage. A
      // source of 3 elements cuts a destination of 5 down to 3, and an empty source empties it.
      const size_t n = from.list->size(from.ptr);
      to.list->resize(to.ptr, n);
      for (size_t i = 0; i < n; ++i) CopyValue(from.list->element(from.ptr, i), to.list->element(to.ptr, i), remap);
      break;
    }
  }
}

}  // namespace

void CopyFields(Component& from, Component& to, FunctionRef<HandleId(HandleId)> remap) {
  Collector source, destination;
  from.Fields(source);
  to.Fields(destination);
  // The shorter count bounds the loop, and a pair whose kinds differ is skipped, because CopyValue
  // casts both pointers by the source's kind alone.
  const size_t n = std::min(source.fields.size(), destination.fields.size());
  for (size_t i = 0; i < n; ++i)
    if (source.fields[i].kind == destination.fields[i].kind) CopyValue(source.fields[i], destination.fields[i], remap);
}
