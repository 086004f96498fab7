// Times a run for a benchmark that measures its own iterations: the wall time is the iteration's time, the
// process's processor time is added up apart (the CPU column would also count the untimed work between
// runs) and reported per iteration as "cpu_ms".
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

class RunTiming {
public:
    template <class Run>
    void Time(benchmark::State& state, Run run) {
        const auto begin = std::chrono::steady_clock::now();
        const double cpuBegin = CpuMilliseconds();
        run();
        cpu_ += CpuMilliseconds() - cpuBegin;
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }

    void Report(benchmark::State& state) const {
        state.counters["cpu_ms"] = benchmark::Counter(cpu_, benchmark::Counter::kAvgIterations);
    }

private:
    static double CpuMilliseconds() {
        timespec now{};
        ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }

    double cpu_ = 0.0;
};

// A benchmark of `function(state, where)` named "<function>/<name>" that times its runs with RunTiming, in ms.
#define RINGWORD_TIMED_RUN(function, name, where) \
    BENCHMARK_CAPTURE(function, name, where)->UseManualTime()->Unit(benchmark::kMillisecond)
