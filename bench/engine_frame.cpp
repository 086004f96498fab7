// Cost of one frame of the engine loop, and the heap allocations a frame makes.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Script.h"
#include "Platform/Engine/TestHost.h"

// The replaced operator new and delete pair malloc with free on purpose; GCC's check cannot see that.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {

std::atomic<long> g_allocations{0};

class EmptyUpdate : public engine::Script {
protected:
    void Update() override {}
};

engine::Routine EveryFrame() {
    while (true) {
        co_yield nullptr;
    }
}

// Runs frames while counting allocations; reports the cost per frame and the allocations per frame.
void RunFrames(benchmark::State& state) {
    const long before = g_allocations.load();
    for (auto _ : state) {
        engine::Runtime::Step(engine::TestHost::kFrameStep);
    }
    const long allocations = g_allocations.load() - before;
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

void BM_FrameOf1000ScriptsAnd1000Routines(benchmark::State& state) {
    engine::TestHost host;
    for (int i = 0; i < 1000; ++i) {
        auto* script = engine::GameObject::Create("script")->AddComponent<EmptyUpdate>();
        script->StartCoroutine(EveryFrame());
    }
    host.Frames(2);  // every script started, every list at its working size
    RunFrames(state);
}
BENCHMARK(BM_FrameOf1000ScriptsAnd1000Routines)->Unit(benchmark::kMicrosecond);

void BM_IdleFrame(benchmark::State& state) {
    engine::TestHost host;
    host.Frames(2);
    RunFrames(state);
    if (state.counters["allocations_per_frame"] != 0.0) {
        state.SkipWithError("an idle frame allocated");
    }
}
BENCHMARK(BM_IdleFrame);

}  // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
