// The hints' share of an idle frame of a level in play (no input, the last word wrong, the offer and the
// hand not due): the rewarded-video check, the automatic word hints and five hint buttons, in ns per frame
// and allocations per frame (target none), beside a bare engine frame measured in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Config/GameVersionHandler.h"
#include "Data/Config/LevelData.h"
#include "Data/Config/MissionTypeConfig.h"
#include "Gameplay/Hints/AutoWordHints.h"
#include "Gameplay/Hints/HintButton.h"
#include "Gameplay/Hints/HintLevel.h"
#include "Gameplay/Hints/HintRing.h"
#include "Gameplay/Hints/WordHints.h"
#include "Gameplay/Missions/Mission.h"
#include "Platform/Engine/AllocationCounter.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/TestHost.h"
#include "PlayFab/PlayFabManager.h"

namespace {

// Runs the hint classes against a level and a ring that give fixed answers, so a frame passes
// through their checks without a player. IdlePlay builds the objects and its Frame drives them in
// turn. Both benchmarks run warm-up frames, read the allocation counter, loop, and then let
// ReportAllocations work out the difference. The level borrows its mission, which is null until
// IdlePlay sets it.
class IdleLevel : public HintLevel {
public:
    Mission* mission = nullptr;
    Mission* GetMission() const override { return mission; }
    bool IsPlaying() const override { return true; }
};

class IdleRing : public HintRing {
public:
    std::string letters;
    // Returns a copy, so letters too long for the string's in-place buffer would cost a heap
    // allocation on each call made within a frame.
    std::string SlotLetters() const override { return letters; }
    Position OrbAnchoredPosition(int slot) const override { return {static_cast<float>(slot), 0}; }
    void BlinkOrb(int, float) override {}
    int TouchedOrbCount() const override { return 0; }
    std::optional<char> LastTouchedLetter() const override { return std::nullopt; }
    bool IsDragging() const override { return false; }
    void TrailFollowsPointer(bool) override {}
    void ResetTrail(bool) override {}
    void AddOrbToTrail(int) override {}
    void TrailOpenLineTo(Position) override {}
    void SubmitTracedWord(const std::vector<int>&) override {}
};

// The largest crossword of the built-in content, played with the built-in hint prices.
struct IdlePlay {
    // The order of the members matters: they are destroyed in reverse, so the buttons and hint
    // objects go before the level, ring and mission they were given.
    std::shared_ptr<LevelData> definition;
    std::shared_ptr<Mission> mission;
    IdleLevel level;
    IdleRing ring;
    std::unique_ptr<WordHints> hints;
    std::unique_ptr<AutoWordHints> autoHints;
    std::vector<std::unique_ptr<HintButton>> buttons;

    IdlePlay() {
        PlayFabManager::CreateInstance().TitleData().InitializeTitleData(
            nullptr, {{"hintsConfig", GameVersionHandler::ReadLocalDataFromBuild("TitleData/hintsConfig")}}, nullptr);
        const auto config =
            MissionTypeConfig::FromText(GameVersionHandler::ReadLocalDataFromBuild("TitleData/crossword"));
        // The last level of the last group; back() needs both lists to be non-empty.
        definition = config->levelsByWordSize.back().back();
        mission = definition->Load();
        mission->CreatePuzzle();
        level.mission = mission.get();
        ring.letters = definition->letterSet;
        hints = std::make_unique<WordHints>(level);
        autoHints = std::make_unique<AutoWordHints>(level, ring, *hints);
        // At 0.016 a frame it takes 62.5 billion frames to add up to 1e9, which keeps this hint
        // from falling due during a run.
        autoHints->m_TimeUntilLastLetterFlowHint = 1e9f;
        autoHints->m_LastWordResult = WordResult::DoesntExist;
        hints->SetTimeSinceLastSubmit(60);
        for (const char* type : {"oneHint", "pinPointHint", "multiHint", "wordHint", "undoHint"}) {
            buttons.push_back(std::make_unique<HintButton>(type));
            buttons.back()->Start(&level, hints.get());
        }
    }

    void Frame(float deltaTime) {
        // Time moves on before the checks, so they run with this frame's step already added.
        hints->AdvanceTime(deltaTime);
        hints->CheckRewardedVideoHint();
        autoHints->CheckWordHints(deltaTime);
        for (const auto& button : buttons) {
            button->Update(deltaTime);
        }
    }
};

void ReportAllocations(benchmark::State& state, long before) {
    // Call this after the loop, when the iteration count is final: 6,000 allocations over 3,000
    // iterations give 2. The right-hand side is evaluated first, so what the counter map allocates
    // for its new entry is not counted.
    state.counters["allocations_per_frame"] = benchmark::Counter(
        static_cast<double>(engine::AllocationCount() - before) / static_cast<double>(state.iterations()));
}

void BM_BareEngineFrame(benchmark::State& state) {
    engine::TestHost host;
    host.Frames(2);
    const long before = engine::AllocationCount();
    for (auto _ : state) {
        engine::Runtime::Step(engine::TestHost::kFrameStep);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_BareEngineFrame);

void BM_IdleFrameHints(benchmark::State& state) {
    engine::TestHost host;
    IdlePlay play;
    // One frame outside the count takes any first-use allocations and gives the buttons the chance
    // to fetch their data, which the next check relies on.
    play.Frame(0.016f);
    // Without prices the loop would measure buttons with no hint data, so the run ends as an error
    // instead of reporting a figure.
    if (!play.buttons.front()->m_HintData) {
        state.SkipWithError("the hint buttons found no prices");
        return;
    }
    const long before = engine::AllocationCount();
    for (auto _ : state) {
        play.Frame(0.016f);
    }
    ReportAllocations(state, before);
    // The average is not rounded, so a single allocation in a million frames (0.000001) is enough
    // to fail the run.
    if (state.counters["allocations_per_frame"] != 0.0) {
        state.SkipWithError("an idle frame's hints allocated");
    }
}
BENCHMARK(BM_IdleFrameHints);

}  // namespace
