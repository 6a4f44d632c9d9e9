#pragma once
// The component types that scene files may name, by class name letter for letter. Each folder lists
// its own in a small registry file; the engine's are gathered in platform/world/platform_registry.h.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/object/component.h"

class ComponentRegistry {
 public:
  struct Entry {
    std::string name;
    std::unique_ptr<Component> (*create)();
    bool (*isInstance)(const Component*);  // exact type or derived
  };

  template <class T>
  void Add() {
    m_entries[T::kTypeName] = Entry{T::kTypeName, [] { return std::unique_ptr<Component>(std::make_unique<T>()); },
                                    [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }};
  }
  const Entry* Find(std::string_view name) const;
  std::unique_ptr<Component> Create(std::string_view name) const;
  // True when `c` is of the named type or derives from it; false for an unknown name.
  bool IsA(const Component* c, std::string_view name) const;
  const std::map<std::string, Entry, std::less<>>& entries() const { return m_entries; }

 private:
  std::map<std::string, Entry, std::less<>> m_entries;
};
