#pragma once
// Multicast events: an ordered listener list with add, remove (the most recently added equal
// listener) and raise in order. Safe to add or remove while raising; a listener removed during a
// raise is not called afterwards, one added during a raise waits for the next raise.
// Listeners that are engine objects (components) are held weakly and skipped once destroyed.

#include <cstring>
#include <functional>
#include <vector>

#include "platform/object/handle.h"

template <class... Args>
class Event {
 public:
  template <class T>
  void Add(T* owner, void (T::*method)(Args...)) {
    Listener l;
    l.key = Key::Of(owner, method);
    l.call = [owner, method](Args... args) { (owner->*method)(args...); };
    if constexpr (std::is_base_of_v<Object, T>) l.owner = static_cast<Object*>(owner)->Handle();
    m_listeners.push_back(std::move(l));
  }
  void Add(void (*function)(Args...)) {
    Listener l;
    l.key = Key::Of(function);
    l.call = function;
    m_listeners.push_back(std::move(l));
  }
  template <class T>
  void Remove(T* owner, void (T::*method)(Args...)) { RemoveKey(Key::Of(owner, method)); }
  void Remove(void (*function)(Args...)) { RemoveKey(Key::Of(function)); }

  void Raise(Args... args) {
    ++m_raising;
    const size_t count = m_listeners.size();
    for (size_t i = 0; i < count && i < m_listeners.size(); ++i) {
      Listener& l = m_listeners[i];
      if (l.removed) continue;
      if (!l.owner.IsNull() && HandleTable::Resolve(l.owner) == nullptr) continue;
      l.call(args...);
    }
    if (--m_raising == 0 && m_hasRemoved) Compact();
  }

  void Clear() {
    if (m_raising > 0) {
      for (Listener& l : m_listeners) l.removed = true;
      m_hasRemoved = true;
    } else {
      m_listeners.clear();
    }
  }
  size_t ListenerCount() const {
    size_t n = 0;
    for (const Listener& l : m_listeners) n += l.removed ? 0 : 1;
    return n;
  }

 private:
  struct Key {
    const void* owner = nullptr;
    unsigned char method[2 * sizeof(void*)] = {};
    template <class P>
    static Key Of(const void* owner, P pointer) {
      static_assert(sizeof(P) <= sizeof(Key::method));
      Key k;
      k.owner = owner;
      std::memcpy(k.method, &pointer, sizeof(P));
      return k;
    }
    template <class F>
    static Key Of(F* function) { return Of<F*>(nullptr, function); }
    bool operator==(const Key& o) const { return owner == o.owner && std::memcmp(method, o.method, sizeof(method)) == 0; }
  };
  struct Listener {
    Key key;
    std::function<void(Args...)> call;
    HandleId owner;
    bool removed = false;
  };

  void RemoveKey(const Key& key) {
    for (size_t i = m_listeners.size(); i-- > 0;) {
      Listener& l = m_listeners[i];
      if (l.removed || !(l.key == key)) continue;
      if (m_raising > 0) {
        l.removed = true;
        m_hasRemoved = true;
      } else {
        m_listeners.erase(m_listeners.begin() + static_cast<std::ptrdiff_t>(i));
      }
      return;
    }
  }
  void Compact() {
    std::erase_if(m_listeners, [](const Listener& l) { return l.removed; });
    m_hasRemoved = false;
  }

  std::vector<Listener> m_listeners;
  int m_raising = 0;
  bool m_hasRemoved = false;
};
