/*
 * Finds component types by class name; an unknown name gives null from Find, which Create passes
 * on as null and IsA as false, so callers need no lookup first.
 */
#include "platform/data/component_registry.h"

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) const {
  auto it = m_entries.find(name);
  return it == m_entries.end() ? nullptr : &it->second;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
  const Entry* e = Find(name);
  return e ? e->create() : nullptr;
}

bool ComponentRegistry::IsA(const Component* c, std::string_view name) const {
  const Entry* e = Find(name);
  return c && e && e->isInstance(c);
}
