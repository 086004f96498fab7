// Cost of one frame of the tween library with 2,000 running tweens, and the heap allocations per frame: a
// steady state (tweens running, or finished ones replaced by recycled ones) must allocate nothing.
#include <benchmark/benchmark.h>

#include <array>

#include "Platform/Engine/AllocationCounter.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/Tween/Library.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweener.h"

namespace {

constexpr int kTweens = 2000;
constexpr float kFrame = 1.0F / 60.0F;

std::array<float, kTweens> gValues{};

void StartTween(int index, float duration) {
    float* value = &gValues[static_cast<std::size_t>(index)];
    tween::To<float>([value] { return *value; }, [value](float v) { *value = v; }, 1.0F, duration)
        ->SetLoops(-1, tween::LoopType::Yoyo);
}

void ReportAllocations(benchmark::State& state, long before) {
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(engine::AllocationCount() - before),
                                                        benchmark::Counter::kAvgIterations);
}

// 2,000 endless tweens stepped for one frame each iteration (the reported time is per frame).
void BM_StepRunningTweens(benchmark::State& state) {
    engine::StaticState::ResetAll();
    tween::Library::SetTweensCapacity(2500, 500);
    for (int i = 0; i < kTweens; ++i) {
        StartTween(i, 1.0F + static_cast<float>(i % 7) * 0.1F);
    }
    tween::Library::Update(kFrame, kFrame);
    const long before = engine::AllocationCount();
    for (auto _ : state) {
        tween::Library::Update(kFrame, kFrame);
        benchmark::DoNotOptimize(gValues.data());
    }
    ReportAllocations(state, before);
    engine::StaticState::ResetAll();
}
BENCHMARK(BM_StepRunningTweens)->Unit(benchmark::kMicrosecond);

// 2,000 short tweens and sequences; each frame about a tenth finish and are replaced from the pools.
void BM_StepWithRecycling(benchmark::State& state) {
    engine::StaticState::ResetAll();
    tween::Library::GetSettings().defaultRecyclable = true;
    tween::Library::SetTweensCapacity(2500, 500);
    int next = 0;
    auto refill = [&] {
        for (int missing = kTweens - tween::Library::TotalActiveTweens(); missing > 0; --missing) {
            const int index = next++ % kTweens;
            float* value = &gValues[static_cast<std::size_t>(index)];
            if (index % 10 == 0) {
                auto sequence = tween::NewSequence();
                sequence->Append(tween::To<float>([value] { return *value; }, [value](float v) { *value = v; },
                                                  1.0F, 0.1F));
                sequence->AppendCallback([value] { *value = 0.0F; });
            } else {
                tween::To<float>([value] { return *value; }, [value](float v) { *value = v; }, 1.0F,
                                 static_cast<float>(1 + index % 10) * kFrame);
            }
        }
    };
    for (int warmUp = 0; warmUp < 120; ++warmUp) {
        refill();
        tween::Library::Update(kFrame, kFrame);
    }
    const long before = engine::AllocationCount();
    for (auto _ : state) {
        refill();
        tween::Library::Update(kFrame, kFrame);
        benchmark::DoNotOptimize(gValues.data());
    }
    ReportAllocations(state, before);
    engine::StaticState::ResetAll();
}
BENCHMARK(BM_StepWithRecycling)->Unit(benchmark::kMicrosecond);

}  // namespace
