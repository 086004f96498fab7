// One word on its road to the backend, from its entry into the batch of words made to the queued
// "storeWordsMade" call: the word and its coin reward added, the batch merged into the level state of a task
// with twelve words made, the call built with the regions section and queued (the word's own animations are
// not part of it). Beside it, in the same run, the bare call with the same reward and sections, which is the
// part of the road the batch does not own. Times are per word, in microseconds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "Data/Player/UserData.h"
#include "Gameplay/Batch/WordsToSend.h"
#include "Gameplay/LevelManager.h"
#include "Platform/Engine/TestHost.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabRequestQueue.h"

namespace {

using Clock = std::chrono::steady_clock;

// A signed-out device (the call waits in the queue) playing a level of a task in the player's regions.
class LevelInPlay {
public:
    LevelInPlay() {
        PlayFabManager::CreateInstance().SetServerTimeAtLogin(1'709'622'000'000);
        task_ = std::make_shared<PlayerTask>();
        task_->id = "lm1_1";
        task_->levelState = std::make_shared<LevelState>("lvl_12");
        for (int word = 0; word < 12; ++word) {
            task_->levelState->wordsMade.push_back(Word("word" + std::to_string(word)));
        }
        auto region = std::make_shared<RegionPlayerData>();
        region->unlockedTasks.push_back(task_);
        UserData::Instance().Regions->regions.push_back(region);
        LevelManager::SetCurrentTask(task_);
    }

    static std::shared_ptr<WordMadeAt> Word(std::string text) {
        auto made = std::make_shared<WordMadeAt>();
        made->word = std::move(text);
        made->makingTimeMs = 41'250;
        made->orbs = {0, 3, 1, 4};
        return made;
    }

    const std::shared_ptr<PlayerTask>& Task() const { return task_; }

    // The level state and the queue as they were, so that every word does the same work.
    void Forget() {
        task_->levelState->wordsMade.resize(12);
        PlayFabRequestQueue::Instance().ClearQueue();
    }

private:
    engine::TestHost host_;
    std::shared_ptr<PlayerTask> task_;
};

template <class Road>
void TimeEachWord(benchmark::State& state, LevelInPlay& level, Road road) {
    for (auto _ : state) {
        const auto start = Clock::now();
        road();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        level.Forget();
    }
}

void BM_WordFromBatchToQueuedCall(benchmark::State& state) {
    LevelInPlay level;
    WordsToSend batch;
    const ResourcePtr coin = Resource::Make(ResType::Currency, 1, "CO");
    TimeEachWord(state, level, [&] {
        batch.AddCorrectWord(LevelInPlay::Word("trace"), true);
        batch.AddRewards({coin});
        batch.SendWordsMade(level.Task());
    });
}
BENCHMARK(BM_WordFromBatchToQueuedCall)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Baseline: the same call queued straight from its reward list.
void BM_StoreWordsMadeCallBaseline(benchmark::State& state) {
    LevelInPlay level;
    const ResourceList rewards = {Resource::Make(ResType::Currency, 1, "CO")};
    TimeEachWord(state, level, [&] { PlayFabManager::Instance().StoreWordsMadeCall(rewards, {}, level.Task()); });
}
BENCHMARK(BM_StoreWordsMadeCallBaseline)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
