#pragma once

#include <benchmark/benchmark.h>

#include "Platform/Engine/AllocationCounter.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/TestHost.h"

// Runs frames of the test host's step while counting heap allocations; reports the allocations per frame
// as the counter "allocations_per_frame" and returns how many there were in all.
inline long RunFramesCountingAllocations(benchmark::State& state) {
    const long before = engine::AllocationCount();
    for (auto _ : state) {
        engine::Runtime::Step(engine::TestHost::kFrameStep);
    }
    const long allocations = engine::AllocationCount() - before;
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    return allocations;
}
