#pragma once
// Counts heap allocations (operator new) while a CountAllocations lives, for the checks that
// per-frame code allocates nothing. The replacement operators live in allocation_counter.cpp; the
// linker takes them into a test program only when it uses this counter.

#include <cstddef>

namespace allocation_counter {
void Begin();
size_t End();  // allocations since Begin
}  // namespace allocation_counter

class CountAllocations {
 public:
  CountAllocations() { allocation_counter::Begin(); }
  ~CountAllocations() { allocation_counter::End(); }
  CountAllocations(const CountAllocations&) = delete;
  CountAllocations& operator=(const CountAllocations&) = delete;
  // Allocations so far; counting goes on.
  size_t count() const;
};
