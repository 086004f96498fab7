/*
 * Checks the backend manager's clock, catalogue, saving of changed player data and handling of
 * received configuration, together with the subscription lookup of the purchase manager. A change
 * to player data sets a bit in a mask, and the next cloud call carries the sections whose bits are
 * set. The call tests read this from CloudCallRecorder, which keeps function name, mask,
 * parameters, rewards and prices. Managers and queue are shared static state, so tests that build
 * their own instances call ResetAll first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/TitleDataManager.h"
#include "PlayFab/BackendEconomyFixture.h"
#include "Data/Economy/PiggyBankState.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Player/ProgressData.h"
#include "PlayFab/CloudCallRecorder.h"
#include "PlayFab/PendingCloudCall.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabRequestQueue.h"
#include "PlayFab/PurchaseManager.h"

namespace {

class PlayFabManagerTest : public BackendEconomyTest {};

TEST_F(PlayFabManagerTest, ServerTimeIsSignInTimePlusRealTimeSince) {
    EXPECT_EQ(PlayFabManager::ServerTime(), kStart);
    AdvanceMs(1500);
    EXPECT_EQ(PlayFabManager::ServerTime(), kStart + 1500);
    // Setting the server time replaces the base: the 1500 ms that passed before it no longer
    // count.
    SetServerTime(5000);
    EXPECT_EQ(Manager().GetCurrentServerTimeMiliseconds(), 5000);
}

TEST(PlayFabManagerClockTest, WithoutABackendManagerTheDeviceClockIsUsed) {
    engine::StaticState::ResetAll();
    using namespace std::chrono;
    // The device clock is read before and after the call, so the result can be bounded without a
    // fixed time. The reset above has removed the manager that would otherwise supply the server's
    // time.
    const auto before = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    const auto server = PlayFabManager::ServerTime();
    const auto after = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    EXPECT_GE(server, before);
    EXPECT_LE(server, after);
    EXPECT_EQ(TitleDataManager::Instance(), nullptr);
}

TEST_F(PlayFabManagerTest, CatalogueFillReplacesItemsOfTheSameId) {
    Manager().FillCatalog({Item("a", "Avatar"), Item("b", "Feature")});
    Manager().FillCatalog({Item("a", "Landmark")});
    // Three items were given but "a" came twice, so two remain, and the class of "a" is the one
    // from the later fill.
    EXPECT_EQ(Manager().CatalogItems().CatalogItems().size(), 2u);
    EXPECT_EQ(Manager().CatalogItems().GetCatalogItem("a")->ItemClass, "Landmark");
    EXPECT_EQ(Manager().CatalogItems().GetCatalogItem("c"), nullptr);
    EXPECT_EQ(TitleDataManager::Instance(), &Manager().TitleData());
}

TEST_F(PlayFabManagerTest, DirtySectionsTravelInMaskOrderUntilTheBackendAcceptsThem) {
    User().SoftCurrency->Get("xp")->Balance = 3;
    User().Features->SetSeen("default_combos");
    User().PiggyBank->AddReward(10, Resource(ResType::Currency, 4, "CO"));
    // Bit 64 is the piggy bank, 256 the seen features and 16384 the soft currency. Together they
    // make 16704, and the keys below follow that order from the lowest bit up.
    EXPECT_EQ(PlayFabManager::DirtyTitleDataFlags(), 64 | 256 | 16384);
    Manager().SoftCurrencyChangedCall({Resource::Make(ResType::Soft, 3, "xp")});
    ASSERT_EQ(CloudCallRecorder::Calls().size(), 1u);
    const auto& call = CloudCallRecorder::Calls()[0];
    EXPECT_EQ(call.functionName, "softCurrencyChanged");
    EXPECT_EQ(call.saveMask, 64 | 256 | 16384);
    std::vector<std::string> keys;
    for (auto it = call.parameters.begin(); it != call.parameters.end(); ++it) {
        keys.push_back(it.key());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"piggyBank", "seenFeatures", "softCurrency"}));
    // Each section travels as JSON text inside a string, not as a nested object, so the comparison
    // is with the exact text.
    EXPECT_EQ(call.parameters["seenFeatures"], R"(["default_combos"])");
    EXPECT_EQ(call.parameters["softCurrency"], R"([{"Balance":3,"ID":"xp"}])");
    EXPECT_EQ(call.parameters["piggyBank"],
              R"({"featureUnlockTimestamp":1709622000000,"resourcesCollected":[{"CO":4}]})");
    EXPECT_EQ(Describe(call.rewards), "Soft xp 3");
    EXPECT_TRUE(call.prices.empty());
    EXPECT_EQ(PlayFabManager::DirtyTitleDataFlags(), 64 | 256 | 16384) << "dirty until the backend accepted the call";
    Manager().ConsumeItemsCall({}, {Resource::Make(ResType::CatalogItem, 1, "x")});
    EXPECT_EQ(CloudCallRecorder::Calls()[1].saveMask, 64 | 256 | 16384) << "the next call carries them again";
}

TEST_F(PlayFabManagerTest, GatheringOnlyTheNamedSections) {
    // Asking for the currency is enough to mark its section dirty; no balance has to be set.
    User().SoftCurrency->Get("xp");
    User().Features->SetSeen("a");
    serial::Doc data = serial::Doc::object();
    PlayFabManager::GetTitleDataForCall(256, data);
    EXPECT_TRUE(data.contains("seenFeatures"));
    EXPECT_FALSE(data.contains("softCurrency"));
    // Gathering section 256 directly clears its bit, while the soft currency that was not asked
    // for stays dirty.
    EXPECT_EQ(PlayFabManager::DirtyTitleDataFlags(), 16384);
}

TEST(PurchaseManagerTest, SubscriptionsByKeyAndFamily) {
    engine::StaticState::ResetAll();
    PurchaseManager& purchases = PurchaseManager::Instance();
    EXPECT_FALSE(purchases.HasSubscription(""));
    EXPECT_FALSE(purchases.HasSubscription("lt.subscription.goldenticket"));
    UserInventory inventory;
    // The first item has no class and counts through its id, which belongs to a known family. The
    // second counts through its class "Subscription", and the third has neither.
    for (const auto& [id, itemClass] : std::vector<std::pair<std::string, std::string>>{
             {"lt.subscription.goldenticket.yearly", ""}, {"club_pass", "Subscription"}, {"avatar_a", "Avatar"}}) {
        auto instance = std::make_shared<sdk::playfab::ItemInstance>();
        instance->ItemId = id;
        instance->ItemClass = itemClass;
        inventory.AddItem(instance);
    }
    purchases.UpdateActiveSubscriptionsList(inventory);
    // A family key is satisfied by any owned member, here the yearly one. Asking for a member
    // needs that very member, so monthly is still refused.
    EXPECT_TRUE(purchases.HasSubscription("lt.subscription.goldenticket"));
    EXPECT_TRUE(purchases.HasSubscription("lt.subscription.goldenticket.yearly"));
    EXPECT_FALSE(purchases.HasSubscription("lt.subscription.goldenticket.monthly"));
    EXPECT_TRUE(purchases.HasSubscription("club_pass"));
    EXPECT_FALSE(purchases.HasSubscription("avatar_a"));
    EXPECT_FALSE(purchases.HasSubscription(""));
    ASSERT_NE(PurchaseManager::GetSubscriptionKeys("lt.subscription.goldenticket"), nullptr);
    EXPECT_EQ(PurchaseManager::GetSubscriptionKeys("lt.subscription.goldenticket")->size(), 3u);
    // A key outside the known families has no key list, so callers have to expect null.
    EXPECT_EQ(PurchaseManager::GetSubscriptionKeys("club_pass"), nullptr);
    engine::StaticState::ResetAll();
}

}  // namespace

namespace {

class TitleDataReceivedTest : public BackendEconomyTest {};

struct QueueCase {
    const char* configValues;
    std::int32_t maxCalls;
    float minSeconds;
};

// The queue takes its limits only from a configuration that leaves it able to send.
TEST_F(TitleDataReceivedTest, TheQueueTakesItsLimitsFromTheConfigurationOnceTheRootIsFilled) {
    // The two limits are judged separately. A call maximum of 0 or below is refused and stays at
    // 30. A negative duration is refused and stays at 1.7, while 0 is accepted and means no
    // spacing. Missing keys, an empty text and broken JSON leave both defaults in place.
    const QueueCase cases[] = {
        {R"({"maxCallsInQueue":12,"minDurationBetweenCalls":0.25})", 12, 0.25f},
        {R"({"maxCallsInQueue":0,"minDurationBetweenCalls":-1})", 30, 1.7f},
        {R"({"maxCallsInQueue":-4,"minDurationBetweenCalls":0})", 30, 0.0f},
        {R"({"introStoryId":"x"})", 30, 1.7f},
        {"", 30, 1.7f},
        {"{broken", 30, 1.7f},
    };
    for (const auto& c : cases) {
        // Starts each case from the defaults; otherwise the 12 and 0.25 of the first case would
        // still be set when the second one expects 30 and 1.7.
        engine::StaticState::ResetAll();
        PlayFabManager& manager = PlayFabManager::CreateInstance();
        manager.OnTitleDataReceived(nullptr, {{"configValues", c.configValues}}, nullptr);
        EXPECT_EQ(manager.MaxCallsInQueue(), c.maxCalls) << c.configValues;
        EXPECT_FLOAT_EQ(manager.MinDurationBetweenCalls(), c.minSeconds) << c.configValues;
        EXPECT_EQ(PlayFabRequestQueue::Instance().MaxQueuedRequests, c.maxCalls) << c.configValues;
        EXPECT_FLOAT_EQ(PlayFabRequestQueue::Instance().MinDurationBetweenCalls, c.minSeconds) << c.configValues;
    }
}

TEST_F(TitleDataReceivedTest, ListenersAreToldOnceTheRootIsFilled) {
    std::vector<std::string> seen;
    // The values are read inside the listener. Had it been told before the root was filled, the
    // list would not hold "intro", and a second notice would add a second entry.
    Manager().OnTitleDataFinished().Subscribe([&] {
        const auto& values = Manager().TitleData().ConfigValues();
        seen.push_back(values ? values->introStoryId : "<nothing>");
    });
    Manager().OnTitleDataReceived(nullptr, {{"configValues", R"({"introStoryId":"intro"})"}}, nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"intro"}));
}

TEST_F(TitleDataReceivedTest, TheProgressCallCarriesTheDirtySectionsAndNothingElse) {
    User().Progress->FinishTask();
    Manager().ProgressDataChangedCall();
    ASSERT_EQ(CloudCallRecorder::Calls().size(), 1u);
    const auto& call = CloudCallRecorder::Calls()[0];
    EXPECT_EQ(call.functionName, "claimSticker");
    // 128 is the progress section, the one thing FinishTask has changed here.
    EXPECT_EQ(call.saveMask, 128);
    EXPECT_TRUE(call.parameters.contains("progress"));
    EXPECT_TRUE(call.rewards.empty());
    EXPECT_TRUE(call.prices.empty());
}

}  // namespace
