// Cost of one frame of the engine loop, and the heap allocations a frame makes.
#include <benchmark/benchmark.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Script.h"
#include "Platform/Engine/TestHost.h"
#include "main/FrameAllocations.h"

namespace {

class EmptyUpdate : public engine::Script {
protected:
    void Update() override {}
};

engine::Routine EveryFrame() {
    while (true) {
        co_yield nullptr;
    }
}

void RunFrames(benchmark::State& state) { RunFramesCountingAllocations(state); }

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
