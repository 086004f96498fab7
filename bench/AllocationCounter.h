#pragma once

// Replaces the global operator new and delete of the benchmark program that includes this header (once),
// counting every allocation.

#include <atomic>
#include <cstdlib>
#include <new>

// The replaced operator new and delete pair malloc with free on purpose; GCC's check cannot see that.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

inline std::atomic<long>& AllocationCount() {
    static std::atomic<long> count{0};
    return count;
}

void* operator new(std::size_t size) {
    AllocationCount().fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
