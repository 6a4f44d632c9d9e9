/*
 * Replaces the program's global new and delete with malloc and free, and tallies the news made
 * between Begin and End in one counter that all threads share.
 */
#include "support/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> g_counting{false};
std::atomic<size_t> g_count{0};

void* Allocate(std::size_t size) {
  if (g_counting.load(std::memory_order_relaxed)) g_count.fetch_add(1, std::memory_order_relaxed);
  // malloc may answer a zero size with null, which would read as exhaustion here, so one byte is
  // asked for instead.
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

namespace allocation_counter {
void Begin() {
  g_count = 0;
  g_counting = true;
}
size_t End() {
  g_counting = false;
  return g_count;
}
}  // namespace allocation_counter

size_t CountAllocations::count() const { return g_count; }
