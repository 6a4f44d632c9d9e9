#pragma once
// Counts heap allocations while a CountAllocations lives, for the "per-frame code does not
// allocate" checks. Replaces the global operator new: include it from exactly one .cpp per test
// executable.

#include <cstddef>
#include <cstdlib>
#include <new>

inline int g_allocationsCounted = 0;
inline bool g_countingAllocations = false;

void* operator new(std::size_t size) {
  if (g_countingAllocations) ++g_allocationsCounted;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

class CountAllocations {
 public:
  CountAllocations() {
    g_allocationsCounted = 0;
    g_countingAllocations = true;
  }
  ~CountAllocations() { g_countingAllocations = false; }
  int count() const { return g_allocationsCounted; }
};
