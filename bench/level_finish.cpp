// The task's side of one won level, as the level controller runs it: the level recorded and the task moved on
// (UpdateStatusValuesOnFinishLevel), then FinishLevel with its XP-ration grant, payment and XP grant. The task
// never reaches its goal, so every iteration does the same work (the played list only grows by one id); the
// time is per level (a "u" prefix is
// microseconds).
#include <benchmark/benchmark.h>

#include <memory>

#include "Data/Config/TitleDataManager.h"
#include "Data/Journey/Conditions.h"
#include "Data/Journey/FinishLevelResult.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"
#include "Platform/Engine/TestHost.h"
#include "PlayFab/PlayFabManager.h"

namespace {

// A Vizur road of 50 levels whose first threshold the XP of a run stays below, so that no level-up joins in.
std::string Road() {
    std::string text = R"({"levels": [)";
    for (int level = 0; level < 50; ++level) {
        text += (level == 0 ? "" : ",") + std::string(R"({"xp": )") + std::to_string(40'000'000 * (level + 1)) + "}";
    }
    return text + "]}";
}

void BM_FinishLevel(benchmark::State& state) {
    engine::TestHost host;
    PlayFabManager& manager = PlayFabManager::CreateInstance();
    manager.SetServerTimeAtLogin(1'709'622'000'000);
    TitleDataManager::TitleDataMap data = {{"vizurXP", Road()}};
    manager.TitleData().InitializeTitleData(nullptr, data, nullptr);

    auto definition = std::make_shared<TaskData>();
    definition->id = "lm1_1";
    definition->type = "story";
    definition->missionType = "crossword";
    definition->landmarks = {"lm1"};
    definition->goal = std::make_shared<TaskCurrentAmountCondition>(2'000'000'000);
    auto task = std::make_shared<PlayerTask>();
    task->LinkTaskData(definition, true);
    UserData& user = UserData::Instance();

    for (auto _ : state) {
        task->UpdateStatusValuesOnFinishLevel(12, 3, 5, "lvl_5a");
        benchmark::DoNotOptimize(task->FinishLevel(12, 3, 10));
    }
    benchmark::DoNotOptimize(user.Progress->levelCounter());
}
BENCHMARK(BM_FinishLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
