/*
 * Replaces the global operator new and delete with malloc and free, counting allocations of the
 * whole program while a flag is set.
 */
#include "platform/render/heap_counter.h"

#include <cstdlib>
#include <new>

namespace {
bool g_counting = false;
size_t g_count = 0;

void* Allocate(std::size_t size) {
  if (g_counting) ++g_count;
  // malloc(0) may return null, which would pass for a failure, so zero asks for one byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace heap_counter {
void Begin() {
  g_count = 0;
  g_counting = true;
}
size_t End() {
  g_counting = false;
  return g_count;
}
}  // namespace heap_counter
