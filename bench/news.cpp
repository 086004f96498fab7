// Choosing the due news among 500 records with 500 read marks, in microseconds, beside looking up those 500
// marks alone in the same run; and an idle frame of the started hub with a top message on screen, with its heap
// allocations per frame (target none), beside the same hub without one.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Data/Config/LTNewsItem.h"
#include "Data/Player/ReadNewsData.h"
#include "Data/Player/UserData.h"
#include "Platform/Engine/AllocationCounter.h"
#include "Platform/Engine/TestHost.h"
#include "PlayFab/PlayFabManager.h"
#include "Progression/ProgressionScreens.h"
#include "UI/MainUIWidgetsNodes.h"
#include "UI/NewsScreenController.h"
#include "UI/TopMessagesManager.h"
#include "UI/UIController.h"
#include "UI/UIScreens.h"
#include "Utilities/Screens/ScreenLoader.h"
#include "Utilities/Timing.h"
#include "main/FrameAllocations.h"

namespace {

// The news benchmarks use made-up records around a fixed clock, so the dates fall the same way on
// every run and no real time enters the choice. Both fill the read marks through the same builder;
// one then times the whole filter, the other just the mark lookups. The frame benchmarks each
// start a hub on a test host of their own, let a second pass and count allocations over the timed
// frames. The check for zero reads the counter that the counting run has written, so it must come
// after it.
constexpr int kRecords = 500;
// 2026-06-10 12:00:00 UTC.
constexpr std::int64_t kNow = 1'781'092'800'000;

// Dated, weekly and undated news in turn, every other one read.
NewsScreenController::NewsList FiveHundredNews(ReadNewsData& marks) {
    NewsScreenController::NewsList news;
    for (int i = 0; i < kRecords; ++i) {
        auto item = std::make_shared<LTNewsItem>();
        item->id = "news_" + std::to_string(i);
        switch (i % 3) {
            case 0:
                // Starts go back an hour per index against a length of two days: item 45 began 46
                // hours ago and is still inside, item 48 began 49 hours ago and is past it.
                item->timestamp = kNow - (i + 1) * Timing::HOUR;
                item->duration_days = 2;
                break;
            case 1:
                // 400 days are 57 weeks and one day, so the latest weekly start lies exactly 24
                // hours back, right at the end of the 24-hour length.
                item->timestamp = kNow - 400 * Timing::DAY;
                item->every_days = 7;
                item->duration_hours = 24;
                break;
            default:
                break;
        }
        // Even items are marked under their own id and odd ones under an id that no record has.
        // That leaves 500 marks, of which 250 match a record.
        marks.TimestampRead(i % 2 == 0 ? item->id : "other_" + std::to_string(i), kNow - i * Timing::MINUTE, false);
        news.push_back(std::move(item));
    }
    return news;
}

void BM_DueNewsAmong500RecordsAnd500ReadMarks(benchmark::State& state) {
    engine::TestHost host;
    // The install date lies well before the oldest record's start, 400 days back.
    PlayFabManager::CreateInstance().SetInstallDate(kNow - 800 * Timing::DAY);
    const NewsScreenController::NewsList news = FiveHundredNews(*UserData::Instance().ReadTitleNews);
    for (auto _ : state) {
        benchmark::DoNotOptimize(NewsScreenController::FilterNews(news, kNow, false));
    }
}
BENCHMARK(BM_DueNewsAmong500RecordsAnd500ReadMarks)->Unit(benchmark::kMicrosecond);

void BM_Baseline500ReadMarkLookups(benchmark::State& state) {
    engine::TestHost host;
    ReadNewsData& marks = *UserData::Instance().ReadTitleNews;
    const NewsScreenController::NewsList news = FiveHundredNews(marks);
    for (auto _ : state) {
        std::int64_t read = 0;
        for (const auto& item : news) {
            // Half of these lookups find a mark and half miss, the same mix of marks that the
            // filter works on.
            benchmark::DoNotOptimize(marks.GetMaxReadTimestamp(item->id, read));
        }
    }
}
BENCHMARK(BM_Baseline500ReadMarkLookups)->Unit(benchmark::kMicrosecond);

// The templates have to be registered before the widgets are made from them, and making them is
// what should bring the hub's instance into being; when there is none, null is returned and
// nothing is started.
UIController* StartedHub() {
    RegisterUIScreens();
    RegisterProgressionScreens();
    ScreenLoader::Make(kMainUIWidgets, nullptr);
    UIController* hub = UIController::Instance();
    if (hub != nullptr) {
        hub->StartOfTheGame();
    }
    return hub;
}

void ExpectNoAllocations(benchmark::State& state) {
    // The comparison is exact on purpose of the target: one allocation in 1,000 frames gives 0.001
    // and already fails the run.
    if (state.counters["allocations_per_frame"] != 0.0) {
        state.SkipWithError("an idle frame allocated");
    }
}

void BM_IdleFrameWithATopMessage(benchmark::State& state) {
    engine::TestHost host;
    StartedHub();
    TopMessagesManager* messages = TopMessagesManager::FindOrCreate();
    // Long enough to stay through every iteration.
    messages->AddMessageToShow("A banner on screen", nullptr, 1.0e7F, 0.3F, {}, TopMessagesManager::DefaultTemplate);
    // The message gets a second of simulated time to appear, so that the work of showing it stays
    // out of the counted frames.
    host.Advance(1.0F);
    RunFramesCountingAllocations(state);
    // Without a message on screen the frames would only repeat the baseline, so the result is
    // reported as an error.
    if (messages->ActiveItem() == nullptr) {
        state.SkipWithError("no top message showed");
    }
    ExpectNoAllocations(state);
}
BENCHMARK(BM_IdleFrameWithATopMessage);

void BM_BaselineIdleFrameOfTheHub(benchmark::State& state) {
    engine::TestHost host;
    StartedHub();
    // The same second as in the message benchmark, so that the two runs differ only by the
    // message.
    host.Advance(1.0F);
    RunFramesCountingAllocations(state);
    ExpectNoAllocations(state);
}
BENCHMARK(BM_BaselineIdleFrameOfTheHub);

}  // namespace
