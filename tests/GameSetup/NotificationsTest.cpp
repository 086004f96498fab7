#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/EconomyFixture.h"
#include "Data/Economy/PiggyBankState.h"
#include "GameSetup/GameNotificationsManager.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Notifications/LocalNotifications.h"

namespace {

using sdk::notifications::LocalNotifications;

constexpr std::int64_t kHour = 3'600'000;
// kStart is 07:00 UTC: the next server day starts 17 hours later.
constexpr std::int64_t kUntilMidnight = 17 * kHour;

constexpr const char* kNotifications = R"({
  "freeShopItem": [{"headerId": "notif/shop_title", "bodyText": "A free gift waits", "imageSmallId": "gift",
                    "removeWhenQuiet": false}],
  "piggybank": [{"id": 7, "headerText": "Piggy", "bodyId": "notif/piggy_body", "channelId": "reminder_channel1"}]
})";

class NotificationsTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        loc::Localization::AddTerms("en-US", {{"notif/shop_title", "Free item"}, {"notif/piggy_body", "Full!"}});
        loc::Localization::SetCurrentLanguage("en-US");
        Manager().TitleData().InitializeTitleData(nullptr, {{"notifications", kNotifications}}, nullptr);
        for (const char* feature : {"default_dailyShop", "default_piggyBank", "default_combos"}) {
            AddToCatalog(Item(feature, "Feature"));
        }
        hub_ = ServicesHandler::CreateInstance();
        manager_ = hub_->gameObject()->AddComponent<GameNotificationsManager>();
    }

    // The piggy bank can be opened early for a price; it opens for free at 07:00 UTC the day after.
    void PiggyBankLockedUntilTomorrow() {
        auto values = std::make_shared<ConfigValues>();
        auto upgrade = std::make_shared<PiggyBankUpgrade>();
        upgrade->limit = 500;
        upgrade->price = Resource::Make(ResType::Currency, 10, "DI");
        values->piggyBank = {upgrade};
        Manager().TitleData().SetConfigValues(values);
        User().PiggyBank->SetLastCollectedTimestamp(kStart);
    }

    std::vector<std::string> Queued() const {
        std::vector<std::string> titles;
        for (const auto& pending : manager_->PendingNotifications) {
            titles.push_back(pending.Notification.title + "/" + pending.Notification.body);
        }
        return titles;
    }

    static std::int64_t Now() { return PlayFabManager::DeviceClockMilliseconds(); }

    ServicesHandler* hub_ = nullptr;
    GameNotificationsManager* manager_ = nullptr;
};

TEST_F(NotificationsTest, UnlockedFeaturesAnnounceTheFreeShopItemAndThePiggyBank) {
    hub_->HandleNotifications();
    EXPECT_TRUE(Queued().empty()) << "neither feature is unlocked";

    Give("default_dailyShop");
    Give("default_piggyBank");
    PiggyBankLockedUntilTomorrow();
    const std::int64_t before = Now();
    hub_->HandleNotifications();
    ASSERT_EQ(Queued(), (std::vector<std::string>{"Free item/A free gift waits", "Piggy/Full!"}));
    const auto& shop = manager_->PendingNotifications[0];
    EXPECT_GE(shop.Notification.deliveryTime, before + kUntilMidnight + GameNotificationsManager::DeliveryMargin);
    EXPECT_LE(shop.Notification.deliveryTime, Now() + kUntilMidnight + GameNotificationsManager::DeliveryMargin);
    EXPECT_EQ(shop.Notification.group, "game_channel0");
    EXPECT_EQ(shop.Notification.smallIcon, "gift");
    EXPECT_FALSE(shop.removeWhenQuiet);
    const auto& piggy = manager_->PendingNotifications[1];
    EXPECT_EQ(piggy.Notification.id, 7);
    EXPECT_EQ(piggy.Notification.group, "reminder_channel1");
    EXPECT_EQ(piggy.Notification.smallIcon, "train_icon_open_small");
    EXPECT_GE(piggy.Notification.deliveryTime, before + 24 * kHour);
}

TEST_F(NotificationsTest, EachRunReplacesWhatWasScheduledBefore) {
    Give("default_dailyShop");
    hub_->HandleNotifications();
    hub_->HandleNotifications();
    EXPECT_EQ(Queued().size(), 1u);
    manager_->OnApplicationFocus(false);
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);
    hub_->HandleNotifications();
    EXPECT_TRUE(LocalNotifications::Scheduled().empty()) << "the device's copy is cancelled too";
    EXPECT_EQ(Queued().size(), 1u);
    EXPECT_EQ(LocalNotifications::DismissAllCount(), 3);
}

// At most 30 s away is too late to announce; anything nearer than 15 minutes waits 15 minutes.
TEST_F(NotificationsTest, ShortDelaysAreDroppedOrStretched) {
    struct Case {
        std::int64_t timeMs;
        bool queued;
        std::int64_t delay;
    };
    const Case cases[] = {{0, false, 0},
                          {30'000, false, 0},
                          {30'001, true, 15 * 60'000},
                          {20 * 60'000, true, 20 * 60'000}};
    for (const Case& c : cases) {
        manager_->PendingNotifications.clear();
        const std::int64_t before = Now();
        hub_->AddNotification("piggybank", c.timeMs);
        ASSERT_EQ(manager_->PendingNotifications.size(), c.queued ? 1u : 0u) << c.timeMs;
        if (c.queued) {
            const std::int64_t delivery = manager_->PendingNotifications[0].Notification.deliveryTime;
            EXPECT_GE(delivery, before + c.delay + GameNotificationsManager::DeliveryMargin) << c.timeMs;
            EXPECT_LE(delivery, Now() + c.delay + GameNotificationsManager::DeliveryMargin) << c.timeMs;
        }
    }
    manager_->PendingNotifications.clear();
    hub_->AddNotification("no_such_list", kHour);
    EXPECT_TRUE(manager_->PendingNotifications.empty());
}

TEST_F(NotificationsTest, AnEmptyListOfTextsAnnouncesNothing) {
    Give("default_dailyShop");
    hub_->HandleNotifications();
    ASSERT_EQ(Queued().size(), 1u);
    Manager().TitleData().InitializeTitleData(nullptr, {{"notifications", R"({"freeShopItem": []})"}}, nullptr);
    hub_->HandleNotifications();
    EXPECT_TRUE(Queued().empty()) << "an empty list announces nothing";
}

TEST_F(NotificationsTest, UnreadableTextsKeepTheTextsReadBefore) {
    Give("default_dailyShop");
    for (const char* bad : {R"({"freeShopItem": [{"duration": "soon"}]})", R"({"freeShopItem": {"id": 1}})", "[1]"}) {
        Manager().TitleData().InitializeTitleData(nullptr, {{"notifications", bad}}, nullptr);
        hub_->HandleNotifications();
        EXPECT_EQ(Queued(), (std::vector<std::string>{"Free item/A free gift waits"})) << bad;
    }
}

TEST_F(NotificationsTest, TheBackgroundGetsOnlyWhatIsAtLeastThreeHoursAway) {
    hub_->AddNotification("piggybank", 2 * kHour);
    hub_->AddNotification("freeShopItem", 4 * kHour);
    manager_->OnApplicationFocus(false);
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);
    EXPECT_EQ(LocalNotifications::Scheduled()[0].title, "Free item");
    manager_->OnApplicationFocus(false);
    EXPECT_EQ(LocalNotifications::Scheduled().size(), 1u) << "handed over once";
}

TEST_F(NotificationsTest, GrantingAFeatureReschedulesTheNotifications) {
    EXPECT_TRUE(Manager().CatalogItems().GrantItem("default_dailyShop", 1, "claim", "task", false));
    EXPECT_EQ(Queued(), (std::vector<std::string>{"Free item/A free gift waits"}));
    EXPECT_TRUE(Manager().CatalogItems().GrantItem("default_combos", 1, "claim", "task", false));
    EXPECT_EQ(Queued().size(), 1u) << "replaced, not added";
}

}  // namespace
