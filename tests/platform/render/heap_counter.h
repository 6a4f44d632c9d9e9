#pragma once
// Counts C++ heap allocations (operator new) between Begin and End. The replacement operators live
// in heap_counter.cpp and count for the whole test program.

#include <cstddef>

namespace heap_counter {
void Begin();
size_t End();  // allocations since Begin
}  // namespace heap_counter
