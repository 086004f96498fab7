// The reward screen's decisions for a list of 20 rewards (which make a card, their order, pages and card
// grids) beside merging the same list by kind alone in the same run; and the frames while the first page's
// icons fly home, their allocations counted, beside an idle frame of the hub without the screen.
#include <benchmark/benchmark.h>

#include <string>

#include "Data/Economy/Resource.h"
#include "Gameplay/GameplayScreens.h"
#include "Platform/Engine/AllocationCounter.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/UI/Button.h"
#include "PlayFab/PlayFabManager.h"
#include "Progression/ProgressionScreens.h"
#include "Progression/RewardSequence.h"
#include "Progression/RewardSequenceNodes.h"
#include "Progression/RewardSequenceRules.h"
#include "UI/MainUIWidgetsNodes.h"
#include "UI/UIController.h"
#include "UI/UIScreens.h"
#include "Utilities/Screens/ScreenLoader.h"
#include "main/BenchHub.h"

namespace {

// Coins, diamonds, the five hints, an XP ration and twelve letters' XP: all of them fly somewhere.
ResourceList TwentyRewards() {
    ResourceList rewards;
    for (const char* id : {"CO", "DI", "H1", "H2", "H3", "H4", "H5"}) {
        rewards.push_back(Resource::Make(ResType::Currency, 10, id));
    }
    rewards.push_back(Resource::Make(ResType::Soft, 1, "xp_ration"));
    for (char letter = 'a'; letter < 'a' + 12; ++letter) {
        rewards.push_back(Resource::Make(ResType::Soft, 5, std::string(1, letter) + "_xp"));
    }
    return rewards;
}

struct World {
    engine::TestHost host;
    UIController* hub = nullptr;

    World() {
        RegisterTheScreensQuietly();
        PlayFabManager::CreateInstance().SetServerTimeAtLogin(1'709'622'000'000);
        hub = StartTheHub(host);
    }
};

void BM_TwentyRewardsFilteredOrderedPagedAndLaidOut(benchmark::State& state) {
    World world;
    const ResourceList rewards = TwentyRewards();
    std::size_t pages = 0;
    for (auto _ : state) {
        const rewardscreen::Pages paged = rewardscreen::BuildPages(RewardSequence::RewardsToShow(rewards));
        for (const ResourceList& page : paged.screens) {
            benchmark::DoNotOptimize(rewardscreen::LayoutCards(page.size(), false).cells.data());
        }
        pages = paged.screens.size();
    }
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_TwentyRewardsFilteredOrderedPagedAndLaidOut)->Unit(benchmark::kMicrosecond);

// The baseline, in the same run: the same list merged by kind and id, as any giver of rewards does.
void BM_TwentyRewardsMergedByKindAlone(benchmark::State& state) {
    World world;
    const ResourceList rewards = TwentyRewards();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Resource::CompoundResourceList(rewards).size());
    }
}
BENCHMARK(BM_TwentyRewardsMergedByKindAlone)->Unit(benchmark::kMicrosecond);

constexpr int kFlightFrames = 20;

void BM_FramesWhileTheFirstPagesIconsFly(benchmark::State& state) {
    World world;
    long allocations = 0;
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.hub->TryReceiveRewards(TwentyRewards(), true, true, false, nullptr, {}, {}, {});
        world.host.Frames(40);
        RewardSequence* screen = world.hub->Kept<RewardSequence>(kRewardSequence);
        screen->m_CollectClick->onClick().Invoke();
        world.host.Frames(2);
        state.ResumeTiming();
        const long before = engine::AllocationCount();
        for (int frame = 0; frame < kFlightFrames; ++frame) {
            world.host.Frames(1);
        }
        allocations += engine::AllocationCount() - before;
        frames += kFlightFrames;
        state.PauseTiming();
        screen->Close();
        world.host.Frames(2);
        state.ResumeTiming();
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
}
BENCHMARK(BM_FramesWhileTheFirstPagesIconsFly)->Unit(benchmark::kMicrosecond);

// The baseline, in the same run: a frame of the hub with no reward screen.
void BM_IdleFrameOfTheHub(benchmark::State& state) {
    World world;
    world.host.Frames(3);
    long allocations = 0;
    for (auto _ : state) {
        const long before = engine::AllocationCount();
        world.host.Frames(1);
        allocations += engine::AllocationCount() - before;
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_IdleFrameOfTheHub)->Unit(benchmark::kMicrosecond);

}  // namespace
