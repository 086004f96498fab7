// A player's run -- grants, won levels and their claims -- saved call by call as the backend keeps it, and cut
// short after every call in turn: the app dies, starts again from what was saved, signs in (with the repair
// of the region progress) and plays the rest of the run. Wherever the cut falls, the player ends with exactly
// what the uncut run gives: nothing paid twice, nothing lost.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Journey/Conditions.h"
#include "Data/Journey/FinishLevelResult.h"
#include "Data/Journey/JourneyBuilders.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Journey/RegionsConfig.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "Data/Player/PlayerDataResult.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"
#include "Data/TitleData.h"
#include "Platform/Backend/CatalogModels.h"
#include "Platform/Engine/RealtimeClockTesting.h"
#include "Platform/Engine/TestHost.h"
#include "PlayFab/CloudCallRecorder.h"
#include "PlayFab/PendingCloudCall.h"
#include "PlayFab/PlayFabManager.h"

namespace {

constexpr std::int64_t kServerTime = 1'709'622'000'000;  // 2024-03-05 07:00 UTC

// The sections this run touches, as the sign-in reads them back.
const std::set<std::string> kSectionKeys = {"regionsData", "stateFlags", "progress", "softCurrency", "stats"};

// What the backend keeps of the player. A call lands whole or not at all: its sections replace the saved
// ones, its currency and item rewards are added and its currency prices taken. Soft currencies travel in
// their own section.
struct SavedPlayer {
    std::map<std::string, std::string> sections;
    std::map<std::string, std::int32_t> currencies;
    std::multiset<std::string> items;

    void Apply(const serial::Doc& parameters, const ResourceList& rewards, const ResourceList& prices) {
        for (const auto& [key, value] : parameters.items()) {
            if (kSectionKeys.contains(key) && value.is_string()) {
                sections[key] = value.get<std::string>();
            }
        }
        for (const auto& reward : rewards) {
            if (reward->Type() == ResType::Currency) {
                currencies[reward->ID()] += reward->Amount;
            } else if (reward->Type() == ResType::CatalogItem) {
                for (std::int32_t n = 0; n < reward->Amount; ++n) {
                    items.insert(reward->ID());
                }
            }
        }
        for (const auto& price : prices) {
            if (price->Type() == ResType::Currency) {
                currencies[price->ID()] -= price->Amount;
            }
        }
    }

    PlayerDataResult ForSignIn() const {
        PlayerDataResult data;
        data.readOnlyEntries = sections;
        data.virtualCurrency = currencies;
        data.inventory.emplace();
        for (const auto& id : items) {
            auto instance = std::make_shared<sdk::playfab::ItemInstance>();
            instance->ItemId = id;
            instance->ItemInstanceId = id + "-" + std::to_string(data.inventory->size());
            data.inventory->push_back(std::move(instance));
        }
        return data;
    }
};

// What decides whether the player got everything exactly once: balances, items and where the journey stands.
struct Outcome {
    std::map<std::string, std::int32_t> currencies;
    std::multiset<std::string> items;
    std::vector<std::string> completedTasks;
    std::map<std::string, std::int32_t> unlockedTaskProgress;
    std::string activeTask;
    std::map<std::string, std::int32_t> softCurrencies;
    std::int32_t levelCounter = 0;
    std::int32_t taskCounter = 0;

    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    out << "currencies:";
    for (const auto& [id, amount] : outcome.currencies) {
        out << " " << id << "=" << amount;
    }
    out << "; items:";
    for (const auto& id : outcome.items) {
        out << " " << id;
    }
    out << "; completed:";
    for (const auto& id : outcome.completedTasks) {
        out << " " << id;
    }
    out << "; unlocked:";
    for (const auto& [id, amount] : outcome.unlockedTaskProgress) {
        out << " " << id << "@" << amount;
    }
    out << "; active: " << outcome.activeTask << "; soft:";
    for (const auto& [id, amount] : outcome.softCurrencies) {
        out << " " << id << "=" << amount;
    }
    return out << "; levels " << outcome.levelCounter << ", tasks " << outcome.taskCounter;
}

ResourcePtr Coins(std::int32_t amount) { return Resource::Make(ResType::Currency, amount, "CO"); }
ResourcePtr Avatar(const std::string& id) { return Resource::Make(ResType::CatalogItem, 1, id); }

class CrashSafetyTest : public ::testing::Test {
protected:
    engine::TestHost host_;
    SavedPlayer saved_;

    // One step of the run: what the game does in memory, ending with the call that carries it.
    struct Step {
        const char* name;
        void (CrashSafetyTest::*act)();
    };

    // A gift and a purchase, then two tasks played to their goal and claimed. The level's finish and the
    // claim are sent as two calls, harsher than the game's single call: a cut between them leaves a finished
    // task that was never claimed, as an older version or a lost call would.
    static const std::vector<Step>& Run() {
        static const std::vector<Step> steps = {
            {"gift of coins", &CrashSafetyTest::ReceiveGift},
            {"purchase of boots", &CrashSafetyTest::BuyBoots},
            {"won level of first", &CrashSafetyTest::WinLevelOfActiveTask},
            {"claim of first", &CrashSafetyTest::ClaimWonTask},
            {"second picked", &CrashSafetyTest::PickSecond},
            {"level of second", &CrashSafetyTest::PlayLevelOfActiveTask},
            {"won level of second", &CrashSafetyTest::WinLevelOfActiveTask},
            {"claim of second", &CrashSafetyTest::ClaimWonTask},
        };
        return steps;
    }

    // The uncut run, or the run cut after `cut` steps and finished after a restart; then the next sign-in.
    Outcome Play(std::size_t cut) {
        SignIn();
        for (std::size_t step = 0; step < Run().size(); ++step) {
            if (step == cut) {
                Restart();
            }
            (this->*Run()[step].act)();
            ReceiveQueuedCalls();
        }
        Restart();
        return Saved();
    }

    // The app dies: what was not sent is gone; the next start signs in from what the backend kept.
    void Restart() {
        host_.Relaunch();
        wonLevel_ = nullptr;
        callsReceived_ = 0;
        SignIn();
    }

private:
    std::shared_ptr<FinishLevelResult> wonLevel_;
    std::size_t callsReceived_ = 0;

    // Two story tasks one after the other and a third that follows, all at the first landmark.
    static std::shared_ptr<RegionsConfig> Journey() {
        auto first = journey_test::Task("first");
        first->goal = std::make_shared<TaskCurrentAmountCondition>(30);
        first->rewards = {Coins(50), Avatar("hat")};
        auto second = journey_test::Task("second", {journey_test::Finished("first")});
        second->goal = std::make_shared<TaskCurrentAmountCondition>(20);
        second->rewards = {Coins(20), Avatar("scarf")};
        auto third = journey_test::Task("third", {journey_test::Finished("second")});
        third->goal = std::make_shared<TaskCurrentAmountCondition>(40);
        for (const auto& task : {first, second, third}) {
            task->type = std::string(TaskData::StoryType);
            task->landmarks = {"lm1"};
        }
        auto region = journey_test::Region("r1", {journey_test::Landmark("lm1"), journey_test::Landmark("lm2")},
                                           {journey_test::Connection("lm1", "lm2", 10)}, {first, second, third});
        auto config = std::make_shared<RegionsConfig>();
        config->regions = {region};
        config->Link();
        return config;
    }

    static sdk::playfab::CatalogItem AvatarItem(const std::string& id) {
        sdk::playfab::CatalogItem item;
        item.ItemId = id;
        item.ItemClass = "avatar";
        return item;
    }

    // The sign-in: the configuration, the saved player, then what the backend client's login check does --
    // the repair of every region, the owed items granted, and one call when anything changed.
    void SignIn() {
        PlayFabManager& manager = PlayFabManager::CreateInstance();
        engine::RealtimeClockTesting::Set(100.0);
        manager.SetServerTimeAtLogin(kServerTime);
        manager.TitleData().SetRegionsConfig(Journey());
        manager.FillCatalog({AvatarItem("hat"), AvatarItem("scarf"), AvatarItem("boots")});
        User().OnLogin({}, nullptr, "ME", false);
        const PlayerDataResult data = saved_.ForSignIn();
        User().InitializeWith(&data, manager.TitleData(), kServerTime);

        ResourceList toGrant;
        ResourceList rewards;
        bool changed = false;
        for (const auto& region : User().Regions->regions) {
            changed = region->CheckDataIntegrityOnLogin(toGrant, rewards) || changed;
        }
        for (const auto& owed : toGrant) {
            if (auto granted = owed->Grant("login", "fix", false)) {
                rewards.push_back(std::move(granted));
            }
        }
        for (const auto& region : User().Regions->regions) {
            changed = region->FixPeopleBeingStuckBug() || changed;
            changed = region->FixVeryStrangeTravelBug() || changed;
        }
        if (changed || PlayFabManager::DirtyTitleDataFlags() != 0) {
            Send(rewards, {});
        }
    }

    static UserData& User() { return UserData::Instance(); }
    static RegionPlayerData& Region() { return *User().CurrentRegion; }

    // A call of the game's own (the level's finish, a claim, the login check): the dirty sections and the
    // region progress with what it rewards and takes.
    void Send(const ResourceList& rewards, const ResourceList& prices) {
        ReceiveQueuedCalls();
        serial::Doc parameters = serial::Doc::object();
        PlayFabManager::GetTitleDataForCall(PlayFabManager::DirtyTitleDataFlags() | static_cast<int>(TitleData::Regions),
                                            parameters);
        saved_.Apply(parameters, rewards, prices);
    }

    // The calls the game queued itself reach the backend in order.
    void ReceiveQueuedCalls() {
        const auto& calls = CloudCallRecorder::Calls();
        for (; callsReceived_ < calls.size(); ++callsReceived_) {
            const PendingCloudCall& call = calls[callsReceived_];
            saved_.Apply(call.parameters, call.rewards, call.prices);
        }
    }

    void ReceiveGift() {
        const auto granted = Coins(100)->Grant("inbox", "gift", false);
        ASSERT_NE(granted, nullptr);
        PlayFabManager::Instance().SoftCurrencyChangedCall({granted});
    }

    void BuyBoots() {
        const auto price = Coins(30);
        ASSERT_TRUE(price->CanPay());
        price->Pay("shop", "buy", "boots", nullptr);
        const auto granted = Avatar("boots")->Grant("shop", "buy", false);
        ASSERT_NE(granted, nullptr);
        PlayFabManager::Instance().ConsumeItemsCall({granted}, {price});
    }

    // A level of the active task: its progress and the XP ration it earns, turned into XP.
    void PlayLevel(std::int32_t progress) {
        const auto task = Region().ActiveTask;
        ASSERT_NE(task, nullptr);
        ASSERT_TRUE(task->CanPlayNow()) << task->id;
        task->UpdateStatusValuesOnFinishLevel(progress, 0, 4, "level_" + std::to_string(task->status.levelsPlayed));
        wonLevel_ = task->FinishLevel(progress, 0, 5);
        Send({}, {});
    }

    void PlayLevelOfActiveTask() { PlayLevel(12); }
    void WinLevelOfActiveTask() { PlayLevel(30); }

    // The level controller claims the task its level finished; after a restart that level is no longer at
    // hand, and the sign-in's repair has claimed the task instead.
    void ClaimWonTask() {
        if (wonLevel_ == nullptr || !wonLevel_->TaskWon) {
            return;
        }
        const auto result = Region().ClaimTask(wonLevel_->PlayedTask, true, wonLevel_.get(), "played_level");
        wonLevel_ = nullptr;
        ASSERT_NE(result, nullptr);
        Send(result->Rewards, {});
    }

    void PickSecond() { Region().ActivateTaskAndPurgeCompleted(Region().GetPlayerTask("second")); }

    // The outcome as the backend keeps it, read through the game's own sign-in.
    Outcome Saved() const {
        Outcome outcome;
        outcome.currencies = saved_.currencies;
        outcome.items = saved_.items;
        const RegionPlayerData& region = Region();
        outcome.completedTasks = region.completedTasks;
        for (const auto& task : region.unlockedTasks) {
            outcome.unlockedTaskProgress[task->id] = task->status.currentAmount;
        }
        outcome.activeTask = region.currentActiveTask;
        for (const auto& currency : User().SoftCurrency->currencies) {
            outcome.softCurrencies[currency->ID] = currency->Balance;
        }
        outcome.levelCounter = User().Progress->levelCounter();
        outcome.taskCounter = User().Progress->taskCounter();
        return outcome;
    }
};

TEST_F(CrashSafetyTest, TheUncutRunPaysEachRewardOnce) {
    const Outcome outcome = Play(Run().size());

    EXPECT_EQ(outcome.currencies, (std::map<std::string, std::int32_t>{{"CO", 100 - 30 + 50 + 20}}));
    EXPECT_EQ(outcome.items, (std::multiset<std::string>{"boots", "hat", "scarf"}));
    EXPECT_EQ(outcome.completedTasks, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(outcome.unlockedTaskProgress, (std::map<std::string, std::int32_t>{{"third", 0}}));
    // Each level earns 5 XP ration, and only the ration turns progress into XP.
    EXPECT_EQ(outcome.softCurrencies.at(std::string(Resource::XP)), 3 * 5);
    EXPECT_EQ(outcome.softCurrencies.at(std::string(Resource::XP_RATION)), 0);
    EXPECT_EQ(outcome.levelCounter, 3);
    EXPECT_EQ(outcome.taskCounter, 2);
}

TEST_F(CrashSafetyTest, ACutAfterAnyCallEndsAsTheUncutRun) {
    const Outcome uncut = Play(Run().size());
    for (std::size_t cut = 0; cut < Run().size(); ++cut) {
        SCOPED_TRACE(testing::Message() << "cut before " << Run()[cut].name);
        host_.Relaunch();
        saved_ = {};
        EXPECT_EQ(Play(cut), uncut);
    }
}

}  // namespace
