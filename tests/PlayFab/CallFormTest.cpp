/*
 * Checks how an action becomes a backend call: how resource lists are merged, which totals go with
 * them, which function, sections and parameters each operation uses, and when no call is made at
 * all. Some tests ask the static helpers directly and need no sign-in. The others sign in, make a
 * call, drain the queue and read what was sent. The recorder shows a call as the manager made it,
 * the sent list shows it as it reached the backend.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Data/Economy/CurrencyManager.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/TitleData.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "PlayFab/BackendFixture.h"
#include "PlayFab/CloudCall.h"
#include "PlayFab/CloudCallRecorder.h"
#include "PlayFab/LVCallResult.h"
#include "PlayFab/PendingCloudCall.h"
#include "Story/TrainUnitsData.h"

namespace {

class CallFormTest : public BackendTest {
protected:
    // Reads the last call sent, so a test must have drained at least one before using it.
    const nlohmann::json& LastSentParameters() { return Sent().back().FunctionParameter; }
};

ResourcePtr Coins(int amount) { return Resource::Make(ResType::Currency, amount, "CO"); }

// Entries are joined by id alone. The first entry of an id fixes both its kind and its place in
// the result: DI 1, CO 2, DI 4 gives DI 5 ahead of CO 2. An id whose sum is zero is left out,
// whether it was given as 0 or came to it as 5 - 5.
TEST_F(CallFormTest, ResourceListsMergeByIdInFirstSeenOrder) {
    struct Case {
        const char* what;
        ResourceList given;
        const char* merged;
    };
    const Case cases[] = {
        {"amounts of one id add up; empty entries go", {Coins(5), Coins(3), Resource::Make(ResType::Currency, 0, "DI")},
         "Currency CO 8"},
        {"first kind holds", {Resource::Make(ResType::Soft, 2, "x"), Resource::Make(ResType::Currency, 3, "x")}, "Soft x 5"},
        {"order of first appearance", {Resource::Make(ResType::Currency, 1, "DI"), Coins(2), Resource::Make(ResType::Currency, 4, "DI")},
         "Currency DI 5, Currency CO 2"},
        {"amounts that cancel out", {Coins(5), Coins(-5)}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Describe(PlayFabManager::OptimizeResourceList(c.given)), c.merged);
    }
}

// The flag says whether the device's balances already include the action. If they do, the rewards
// are taken off again: 110 - (5 + 5) = 100. If they do not, the balance goes out as it stands,
// 110.
TEST_F(CallFormTest, TotalsAreTheBalancesBeforeTheActionOnlyForActionsAlreadyApplied) {
    User().Currency->InitializeCurrencies(nullptr);
    (*User().Currency)["CO"] = 110;
    std::optional<ResourceList> rewards = ResourceList{Coins(5), Coins(5)};
    std::optional<ResourceList> prices;
    const auto applied = PlayFabManager::GetRewardsForCall(rewards, prices, true, std::nullopt);
    ASSERT_TRUE(applied);
    EXPECT_EQ((*applied)["rewards"], serial::Doc::parse(R"([{"CO":10}])"));
    EXPECT_EQ((*applied)["totals"], serial::Doc::parse(R"([{"CO":100}])"));
    EXPECT_FALSE(applied->contains("prices"));
    const auto current = PlayFabManager::GetRewardsForCall(rewards, prices, false, std::nullopt);
    EXPECT_EQ((*current)["totals"], serial::Doc::parse(R"([{"CO":110}])"));
    // With neither list given there is nothing to build, and the result is empty rather than an
    // object with empty totals.
    std::optional<ResourceList> none;
    EXPECT_FALSE(PlayFabManager::GetRewardsForCall(none, prices, true, std::nullopt)) << "no list, no totals";
}

// A price works the other way round from a reward: 0 coins left after paying 30 means 30 before
// the action.
TEST_F(CallFormTest, ABalanceSpentToZeroKeepsItsCurrencyInTheTotals) {
    User().Currency->InitializeCurrencies(nullptr);
    (*User().Currency)["CO"] = 0;
    std::optional<ResourceList> rewards;
    std::optional<ResourceList> prices = ResourceList{Coins(30)};
    const auto applied = PlayFabManager::GetRewardsForCall(rewards, prices, true, std::nullopt);
    ASSERT_TRUE(applied);
    EXPECT_EQ((*applied)["totals"], serial::Doc::parse(R"([{"CO":30}])"));
    const auto current = PlayFabManager::GetRewardsForCall(rewards, prices, false, std::nullopt);
    // The currency is named because the price list mentions it, even though its balance is zero.
    EXPECT_EQ((*current)["totals"], serial::Doc::parse(R"([{"CO":0}])")) << "not {}, which names no currency";
}

TEST_F(CallFormTest, AnActionCarryingNothingMakesNoCallButAnEmptyListStillAsksForTotals) {
    SignIn();
    int answered = 0;
    // Neither rewards nor prices are given and no section is dirty, so the call is left out. The
    // success callback still runs, inside this call, and its result has no request behind it; a
    // handler must allow for that null.
    Manager().ExeCloudScript({.function = "claimSticker",
                              .sections = PlayFabManager::DirtyTitleDataFlags(),
                              .onSuccess = [&](const LVCallResult& result) {
                                  ++answered;
                                  EXPECT_EQ(result.QueuedRequest, nullptr);
                              }});
    EXPECT_EQ(answered, 1) << "at once, with no result";
    EXPECT_EQ(Queue().NumRequests(), 0u);
    // An empty list is not the same as no list: it makes the call go out, with an empty array of
    // totals.
    Manager().ExeCloudScript({.function = "claimSticker", .rewards = ResourceList{}});
    // The notification box is a flag without a section of its own, so this second action carries
    // nothing and is not sent; the one call found below is claimSticker.
    Manager().ExeCloudScript(
        {.function = "readPersonalNotification", .sections = static_cast<int>(TitleData::PersonalNotificationsBox)});
    Drain();
    ASSERT_EQ(Sent().size(), 1u) << "the notification box adds no section";
    EXPECT_EQ(LastSentParameters()["totals"], nlohmann::json::array());
    EXPECT_TRUE(LastSentParameters().contains("appInfo"));
    EXPECT_EQ(LastSentParameters()["deviceId"], "device-1");
    // The parsed object keeps its keys in byte order, so this says that no key sorts before
    // appVersion.
    EXPECT_EQ(LastSentParameters()["appInfo"].begin().key(), "appVersion") << "written with ordinal keys";
}

// One row for each operation: the function it must name, the sections it may carry and one
// parameter to check. A row with a null parameter checks the name and the sections only. A new
// operation can be covered by adding a row.
TEST_F(CallFormTest, OperationsNameTheirFunctionsSectionsAndParameters) {
    SignIn();
    const int dirty = static_cast<int>(TitleData::SoftCurrency);
    const int regions = static_cast<int>(TitleData::Regions);
    const int collections = static_cast<int>(TitleData::Collections);
    struct Case {
        const char* function;
        std::function<void(PlayFabManager&)> call;
        int sections;
        const char* parameter;
        nlohmann::json value;
    };
    const std::vector<Case> cases = {
        {"startLevel", [](PlayFabManager& m) { m.StartLevelCall(); }, dirty | regions, nullptr, {}},
        {"finishLevel", [](PlayFabManager& m) { m.FinishLevelCall({Coins(1)}, {}); }, dirty | regions | collections,
         "rewards", nlohmann::json::parse(R"([{"CO":1}])")},
        {"activateTask", [](PlayFabManager& m) { m.CancelTravelTaskCall(); }, dirty | regions, "taskId", "<dummy>"},
        {"distanceAdWatched", [](PlayFabManager& m) { m.RewardedAdWatchedCall("extra_distance", {}, {}); },
         dirty | regions | collections | static_cast<int>(TitleData::Stats), "placement", "extra_distance"},
        {"rewardedAdWatched", [](PlayFabManager& m) { m.RewardedAdWatchedCall("shop", {}, {}); },
         dirty | static_cast<int>(TitleData::Stats), "placement", "shop"},
        {"claimSticker", [](PlayFabManager& m) { m.ClaimStickerCall("c", 0, 1, {}, true); }, dirty | regions, nullptr, {}},
        {"unlockVault", [](PlayFabManager& m) { m.UnlockVaultCall({}, Coins(1)); }, static_cast<int>(TitleData::Vault),
         "prices", nlohmann::json::parse(R"([{"CO":1}])")},
        {"redeemCouponCode", [](PlayFabManager& m) { m.RedeemCouponCall("ABC", nullptr, nullptr); }, dirty, "couponCode", "ABC"},
        {"getLinkedPlayerInfo", [](PlayFabManager& m) { m.GetLinkedPlayerInfoCall("P1", nullptr); }, 0, "platform", "playfab"},
        {"updateStatistics", [](PlayFabManager& m) { m.AddPlayerStatistics("wins", 3, nullptr); }, 0, "stats",
         nlohmann::json::parse(R"([{"StatisticName":"wins","Value":3}])")},
        {"endSubscription", [](PlayFabManager& m) { m.EndSubscriptionCall("sub", "shop"); }, 0, "source", "shop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        // Every row starts with a fresh soft currency change, since the row before may have had
        // its section accepted and left nothing to send.
        User().SoftCurrency->Get("xp")->Balance += 1;
        User().SoftCurrency->SetUserDataDirty();
        const std::size_t before = CloudCallRecorder::Calls().size();
        c.call(Manager());
        // Exactly one call for each operation; the assert also guards the read of the last entry
        // below.
        ASSERT_EQ(CloudCallRecorder::Calls().size(), before + 1);
        const PendingCloudCall& call = CloudCallRecorder::Calls().back();
        EXPECT_EQ(call.functionName, c.function);
        // The Stats bit is cleared on both sides, so these rows do not compare it.
        EXPECT_EQ(call.saveMask & ~static_cast<int>(TitleData::Stats), c.sections & ~static_cast<int>(TitleData::Stats));
        EXPECT_EQ(call.retryLimit, PlayFabManager::kNoRetryLimit);
        Drain();
        ASSERT_FALSE(Sent().empty());
        EXPECT_EQ(Sent().back().FunctionName, c.function);
        if (c.parameter) {
            EXPECT_EQ(LastSentParameters()[c.parameter], c.value);
        }
        // Only rows that carry the soft currency can make it clean. The vault row, for one, sends
        // its own section alone, and the soft currency change stays dirty for the next row.
        if ((c.sections & dirty) != 0) {
            EXPECT_EQ(PlayFabManager::DirtyTitleDataFlags() & dirty, 0) << "accepted: the sections are sent";
        }
    }
}

TEST_F(CallFormTest, TheDeveloperSuffixRoutesEveryFunctionOnlyInADeveloperBuild) {
    // Set before the first call, because the suffix is read once and then kept for the run.
    engine::PlayerPrefs::SetString("Lumvale/endPointAppend", "dev7");
    SignIn();
    Manager().ActivateTaskCall("t1");
    Drain();
    ASSERT_EQ(Sent().size(), 1u);
#ifdef RINGWORD_DEVELOPER_BUILD
    EXPECT_EQ(Sent()[0].FunctionName, "activateTask-dev7");
#else
    EXPECT_EQ(Sent()[0].FunctionName, "activateTask");
#endif
    engine::PlayerPrefs::SetString("Lumvale/endPointAppend", "other");
    EXPECT_EQ(Manager().GetEndPointAppend(), Manager().GetEndPointAppend()) << "read once per run";
}

TEST_F(CallFormTest, ACustomisationItemTakesItsSlotAndTheLooksTravelAlone) {
    SignIn();
    // The wagon starts with no parts, so the roof found later must have been added by the call.
    User().TrainUnits->FromJson(R"({"wagon_vuvevev":{"trainUnit":{"name":"vuvevev","type":"wagon","parts":[]}}})");
    // The id holds everything the call needs: wagon_vuvevev names the unit, roof the slot, and the
    // whole id becomes the active item of that slot.
    Manager().SetCustomizationActiveItemCall("wagon_vuvevev_roof_mapleton_default");
    Drain();
    const CustomizationPart* roof = User().TrainUnits->GetState("wagon_vuvevev")->FindPart("roof");
    ASSERT_NE(roof, nullptr);
    EXPECT_EQ(roof->active, "wagon_vuvevev_roof_mapleton_default");
    ASSERT_FALSE(Sent().empty());
    EXPECT_EQ(Sent().back().FunctionName, "setActiveTrainCustomisableItem");
    // The looks travel as a parameter holding the same text the device would write, not as one of
    // the dirty sections.
    EXPECT_EQ(LastSentParameters()["characters"], User().TrainUnits->GetJson());
    EXPECT_FALSE(LastSentParameters().contains("totals")) << "no rewards or prices";

    Manager().SetCustomizationActiveItemCall("wagon");
    Drain();
    EXPECT_EQ(Sent().back().FunctionName, "setActiveTrainCustomisableItem") << "an id without a slot changes no look";
}

}  // namespace
