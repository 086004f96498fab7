#pragma once

namespace engine {

// The number of heap allocations made so far through the global operator new, of every thread. Only a
// program that links `ringword_allocation_counter` has it: that library replaces the global operator new and
// delete with ones that count, which the game itself never should. The benchmarks and test_platform link it,
// to check that the frame loop allocates nothing when there is nothing to do.
long AllocationCount();

}  // namespace engine
