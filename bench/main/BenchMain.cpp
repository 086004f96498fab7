// The main of every benchmark program: the program's kinds are registered once, as the game's start-up
// does, before the first benchmark runs.
#include <benchmark/benchmark.h>

#include "UI/GameKinds.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RegisterGameKinds();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
