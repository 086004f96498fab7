#pragma once

namespace engine {

// The number of heap allocations made so far, of every thread: each form of the global operator new and
// the C allocation functions (malloc, calloc, realloc, aligned_alloc, posix_memalign), the C library's own
// included. Only a program that links `ringword_allocation_counter` has it: that library replaces the
// allocation functions with ones that count, which the game itself never should. The benchmarks and
// test_platform link it, to check that the frame loop allocates nothing when there is nothing to do.
long AllocationCount();

}  // namespace engine
