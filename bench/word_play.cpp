// One word of a level in play, in the game's own level scene, from the finger's release to the batch entry and
// the queued "storeWordsMade" call: the word checked against the dictionary and the puzzle, its coins granted,
// its combo and hooks run, its answer on the word frame, its letters and coins set flying, the batch merged
// into the level state and the call built and queued. Beside it, in the same run, the bare call with the same
// reward and sections. Times are per word, in microseconds. Then an idle frame of that level scene (ring,
// frame, trail, score effects, gauge, side buttons), no finger on the screen: its time and heap allocations
// per frame and the share of frames that allocate, beside the same screen without word play.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Data/Economy/Resource.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/StatisticsData.h"
#include "Data/Player/UserData.h"
#include "Gameplay/Level/LevelWordPlay.h"
#include "Gameplay/LevelManager.h"
#include "Gameplay/Missions/Mission.h"
#include "Gameplay/Words/LetterOrb.h"
#include "Gameplay/Words/WordManager.h"
#include "Platform/Engine/AllocationCounter.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabRequestQueue.h"
#include "main/LevelInPlay.h"

namespace {

using bench_level::LevelInPlay;
using Clock = std::chrono::steady_clock;

// The orbs of the word, in its order.
std::vector<LetterOrb*> OrbsOf(const WordManager& words, const std::string& word) {
    std::vector<LetterOrb*> orbs;
    for (const char letter : word) {
        for (LetterOrb* orb : words.AllLetterOrbs) {
            if (orb->Letter == static_cast<char16_t>(letter)) {
                orbs.push_back(orb);
            }
        }
    }
    return orbs;
}

// Untimed: the puzzle made afresh, the word's animations of the word before played out, and the finger over
// "cat"; timed: the release and the batch handed over.
void BM_WordFromReleaseToQueuedCall(benchmark::State& state) {
    LevelInPlay play(static_cast<int>(state.range(0)));
    if (!play.Open()) {
        state.SkipWithError("the level does not play");
        return;
    }
    WordManager& words = *WordManager::Instance();
    const std::vector<LetterOrb*> cat = OrbsOf(words, "cat");
    const LevelWordPlay& road = LevelWordPlay::Current();
    std::size_t made = 0;
    for (auto _ : state) {
        play.level->ResetMissionInstance();
        const std::shared_ptr<Mission> mission = play.level->Load();
        mission->CreatePuzzle();
        words.OnLevelStart(mission);
        for (LetterOrb* orb : cat) {
            orb->TrySelectLetter();
            words.AddLetter(*orb);
        }
        const auto start = Clock::now();
        words.OnTouchUpSubmit();
        road.SendWordsMade(play.task);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        made += mission->HasMadeWord("cat") ? 1 : 0;
        play.Forget();
        play.host.Advance(2.0f);
    }
    if (made != static_cast<std::size_t>(state.iterations())) {
        state.SkipWithError("the word was not made");
    }
}
// A fixed count: the untimed play of each word's animations would otherwise run for minutes.
BENCHMARK(BM_WordFromReleaseToQueuedCall)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Arg(1)
    ->Arg(10)
    ->Arg(40)
    ->Iterations(2000);

// Baseline: the same call queued straight from its reward list.
void BM_StoreWordsMadeCallBaseline(benchmark::State& state) {
    LevelInPlay play(static_cast<int>(state.range(0)));
    const ResourceList rewards = {Resource::Make(ResType::Currency, 1, "CO")};
    for (auto _ : state) {
        const auto start = Clock::now();
        PlayFabManager::Instance().StoreWordsMadeCall(rewards, {}, play.task);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        play.Forget();
    }
}
BENCHMARK(BM_StoreWordsMadeCallBaseline)->UseManualTime()->Unit(benchmark::kMicrosecond)->Arg(1)->Arg(10)->Arg(40);

// Untimed: a word's "storeWordsMade" queued with the state flags, statistics and progress it changed; timed: the
// backend's answer taken (the sections it carried marked sent).
void BM_StoreWordsMadeAccepted(benchmark::State& state) {
    LevelInPlay play(static_cast<int>(state.range(0)));
    const ResourceList rewards = {Resource::Make(ResType::Currency, 1, "CO")};
    PlayFabRequestQueue& queue = PlayFabRequestQueue::Instance();
    UserData& user = UserData::Instance();
    for (auto _ : state) {
        user.StateFlags->AddFlag(StateFlagManager::Tutorial, "shuffle");
        StatisticsData::SetDirty();
        user.Progress->SetUserDataDirty();
        PlayFabManager::Instance().StoreWordsMadeCall(rewards, {}, play.task);
        const PlayFabRequestQueue::RequestPtr call = queue.Requests().back();
        const auto start = Clock::now();
        queue.RequestAccepted().Invoke(*call);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        play.Forget();
    }
    // The save mask still dirty after the last answer: 0 when every carried section counts as sent.
    state.counters["dirty_after"] = PlayFabManager::DirtyTitleDataFlags();
}
// A fixed count: the answer itself takes so little that an automatic count would run the untimed call
// building for minutes.
BENCHMARK(BM_StoreWordsMadeAccepted)->UseManualTime()->Unit(benchmark::kMicrosecond)->Arg(1)->Arg(40)->Iterations(2000);

void IdleFrames(benchmark::State& state, bool wordPlay) {
    LevelInPlay play;
    if (wordPlay && !play.Open()) {
        state.SkipWithError("no word play");
        return;
    }
    // The ring's entrance and the first frames' set-up are over before the count starts.
    play.host.Advance(3.0f);
    long allocations = 0;
    long allocatingFrames = 0;
    for (auto _ : state) {
        const long before = engine::AllocationCount();
        play.host.Frames(1);
        const long made = engine::AllocationCount() - before;
        allocations += made;
        allocatingFrames += made > 0 ? 1 : 0;
    }
    const auto perFrame = [&state](long count) {
        return benchmark::Counter(static_cast<double>(count) / static_cast<double>(state.iterations()));
    };
    state.counters["allocations_per_frame"] = perFrame(allocations);
    // The frames that allocate at all. The hint blink's tweens are made with the orbs and replayed, so only the
    // first blink's pick of the word it shows allocates (once, until a word is made).
    state.counters["allocating_frames"] = perFrame(allocatingFrames);
}

void BM_IdleFrameOfWordPlay(benchmark::State& state) { IdleFrames(state, true); }
BENCHMARK(BM_IdleFrameOfWordPlay)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameWithoutWordPlay(benchmark::State& state) { IdleFrames(state, false); }
BENCHMARK(BM_IdleFrameWithoutWordPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
