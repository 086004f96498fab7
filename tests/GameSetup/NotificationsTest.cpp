/*
 * Follows local notifications from the configured texts to the device and back. The services hub
 * turns unlocked features and delays into requests, and the notifications manager queues them,
 * moves or drops those in the quiet hours, and hands the queue to the device and to a file when
 * the game loses focus. Regaining focus reads the file back and leaves out what is already past.
 * The tests run on a still local clock that they move by hand, and the serializer's byte format is
 * checked on its own at the level of single bytes.
 */
#include <gtest/gtest.h>

#include <set>

#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/TitleDataManager.h"
#include "PlayFab/BackendEconomyFixture.h"
#include "Data/Economy/PiggyBankState.h"
#include "GameSetup/GameNotificationsManager.h"
#include "GameSetup/ServicesHandler.h"
#include "GameSetup/PendingNotificationsSerializer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Notifications/LocalNotifications.h"

namespace {

using engine::DateTime;
using sdk::notifications::LocalNotification;
using sdk::notifications::LocalNotifications;
using sdk::notifications::LocalNotificationsTesting;

// In milliseconds, the unit that the hub's delays and Later() take.
constexpr std::int64_t kHour = 3'600'000;
// The device's local clock in these tests: noon, well away from the quiet hours.
const DateTime kNoon(2024, 3, 5, 12, 0, 0, 0, DateTime::Kind::Local);

// The result is marked Local whatever kind the given moment has: Later(kNoon, 2 * kHour) is 14:00
// on the device's clock.
DateTime Later(const DateTime& moment, std::int64_t milliseconds) {
    return DateTime(moment.Ticks() + milliseconds * DateTime::kTicksPerMillisecond, DateTime::Kind::Local);
}
// kStart is 07:00 UTC: the next server day starts 17 hours later.
constexpr std::int64_t kUntilMidnight = 17 * kHour;

// The two entries cover both ways to give a text: an Id is looked up in the localization terms, a
// Text is used as written. The first entry names no id and no channel and the second no small
// icon, so their defaults show up in the results.
constexpr const char* kNotifications = R"({
  "freeShopItem": [{"headerId": "notif/shop_title", "bodyText": "A free gift waits", "imageSmallId": "gift",
                    "removeWhenQuiet": false}],
  "piggybank": [{"id": 7, "headerText": "Piggy", "bodyId": "notif/piggy_body", "channelId": "reminder_channel1"}]
})";

// Gives each test a hub with an initialized manager, the texts above and a clock stopped at noon.
// Tests feed the queue in two ways: through the hub with a list name and a delay, or through
// QueueAt with an exact time, which skips the hub's handling of short delays.
class NotificationsTest : public BackendEconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        loc::Localization::AddTerms("en-US", {{"notif/shop_title", "Free item"}, {"notif/piggy_body", "Full!"}});
        loc::Localization::SetCurrentLanguage("en-US");
        Manager().TitleData().InitializeTitleData(nullptr, {{"notifications", kNotifications}}, nullptr);
        // The features are only put in the catalog here. A test that wants their notifications
        // must still give them to the player.
        for (const char* feature : {"default_dailyShop", "default_piggyBank", "default_combos"}) {
            AddToCatalog(Item(feature, "Feature"));
        }
        // The clock is set before the hub and the manager exist, so that neither ever sees another
        // time.
        LocalNotificationsTesting::SetLocalNow(kNoon);
        hub_ = ServicesHandler::CreateInstance();
        manager_ = hub_->gameObject()->AddComponent<GameNotificationsManager>();
        // Delivered notifications are recorded by id and expired ones by title. The id is optional
        // and is dereferenced unchecked, so a delivered notification must carry one.
        manager_->Initialize([this](const PendingNotification& p) { delivered_.push_back(*p.Notification.id); },
                             [this](const PendingNotification& p) { expired_.push_back(p.Notification.title); });
    }

    static void SetLocalNow(const DateTime& now) { LocalNotificationsTesting::SetLocalNow(now); }
    std::filesystem::path SavedFile() const { return host_.DataPath() / GameNotificationsManager::DefaultFilename; }

    // Leaves the id unset for the manager to fill in. The result is null when the manager refuses
    // the request: without permission, in the quiet hours with removeWhenQuiet set, or too soon
    // while the game is away.
    PendingNotification* QueueAt(const DateTime& delivery, bool removeWhenQuiet, const char* title = "t") {
        LocalNotification notification;
        notification.title = title;
        notification.deliveryTime = delivery;
        notification.removeWhenQuiet = removeWhenQuiet;
        return manager_->ScheduleNotification(notification);
    }

    std::vector<std::int32_t> delivered_;
    std::vector<std::string> expired_;

    // The piggy bank can be opened early for a price; it opens for free at 07:00 UTC the day after.
    void PiggyBankLockedUntilTomorrow() {
        auto values = std::make_shared<ConfigValues>();
        auto upgrade = std::make_shared<PiggyBankUpgrade>();
        upgrade->limit = 500;
        upgrade->price = Resource::Make(ResType::Currency, 10, "DI");
        values->piggyBank = {upgrade};
        Manager().TitleData().SetConfigValues(values);
        // Collected at 07:00 UTC on the first day, the bank opens for free 24 hours later, and
        // that is the delay the reminder is expected to have.
        User().PiggyBank->SetLastCollectedTimestamp(kStart);
    }

    // Each entry reads "title/body", in queue order, so a notification without a body ends in a
    // slash.
    std::vector<std::string> Queued() const {
        std::vector<std::string> titles;
        for (const auto& pending : manager_->PendingNotifications) {
            titles.push_back(pending.Notification.title + "/" + pending.Notification.body);
        }
        return titles;
    }

    // The delivery time a delay gives, on the fixture's still clock.
    static DateTime DueIn(std::int64_t milliseconds) {
        // The manager adds its margin to each delay the hub passes on, so the expectation has to
        // include it: one hour gives 13:00 plus the margin.
        return Later(kNoon, milliseconds + GameNotificationsManager::DeliveryMargin);
    }

    // Both stay null until SetUp has run, and the fixture doesn't delete them.
    ServicesHandler* hub_ = nullptr;
    GameNotificationsManager* manager_ = nullptr;
};

TEST_F(NotificationsTest, UnlockedFeaturesAnnounceTheFreeShopItemAndThePiggyBank) {
    hub_->HandleNotifications();
    EXPECT_TRUE(Queued().empty()) << "neither feature is unlocked";

    Give("default_dailyShop");
    Give("default_piggyBank");
    PiggyBankLockedUntilTomorrow();
    hub_->HandleNotifications();
    // The queue holds the shop first and the piggy bank second; the indexes used below rely on
    // that order.
    ASSERT_EQ(Queued(), (std::vector<std::string>{"Free item/A free gift waits", "Piggy/Full!"}));
    const auto& shop = manager_->PendingNotifications[0];
    // Due at 05:00 tomorrow on the local clock, inside the quiet hours: moved to their end.
    ASSERT_EQ(DueIn(kUntilMidnight).Hour(), 5);
    EXPECT_EQ(shop.Notification.deliveryTime, DateTime(2024, 3, 6, 7, 0, 0, 0, DateTime::Kind::Local));
    // The entry names no channel, so this is the default one; the piggy bank's entry names its
    // own.
    EXPECT_EQ(shop.Notification.group, "game_channel0");
    EXPECT_EQ(shop.Notification.smallIcon, "gift");
    EXPECT_FALSE(shop.Notification.removeWhenQuiet);
    const auto& piggy = manager_->PendingNotifications[1];
    EXPECT_EQ(piggy.Notification.id, 7);
    EXPECT_EQ(piggy.Notification.group, "reminder_channel1");
    EXPECT_EQ(piggy.Notification.smallIcon, "train_icon_open_small");
    // Noon tomorrow lies outside the quiet hours, so the full 24 hours stand unchanged.
    EXPECT_EQ(piggy.Notification.deliveryTime, DueIn(24 * kHour));
}

TEST_F(NotificationsTest, EachRunReplacesWhatWasScheduledBefore) {
    Give("default_dailyShop");
    hub_->HandleNotifications();
    hub_->HandleNotifications();
    EXPECT_EQ(Queued().size(), 1u);
    // Losing focus hands the queued notification to the device, so that the next run has a device
    // copy to cancel as well as a queue entry.
    manager_->OnApplicationFocus(false);
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);
    manager_->OnApplicationFocus(true);
    hub_->HandleNotifications();
    EXPECT_TRUE(LocalNotifications::Scheduled().empty()) << "the device's copy is cancelled too";
    EXPECT_EQ(Queued().size(), 1u);
    // One dismissal for each of the three HandleNotifications calls in this test.
    EXPECT_EQ(LocalNotifications::DismissAllCount(), 3);
}

// At most 30 s away is too late to announce; anything nearer than 15 minutes waits 15 minutes.
TEST_F(NotificationsTest, ShortDelaysAreDroppedOrStretched) {
    struct Case {
        std::int64_t timeMs;
        bool queued;
        std::int64_t delay;
    };
    // The cases sit on both sides of the 30-second limit: 30,000 ms is still dropped, while 30,001
    // ms is queued and stretched to 15 minutes. Twenty minutes is beyond the minimum and stays as
    // it is.
    const Case cases[] = {{0, false, 0},
                          {30'000, false, 0},
                          {30'001, true, 15 * 60'000},
                          {20 * 60'000, true, 20 * 60'000}};
    for (const Case& c : cases) {
        // Without this the size check would also count what the earlier cases queued.
        manager_->PendingNotifications.clear();
        hub_->AddNotification("piggybank", c.timeMs);
        ASSERT_EQ(manager_->PendingNotifications.size(), c.queued ? 1u : 0u) << c.timeMs;
        if (c.queued) {
            EXPECT_EQ(manager_->PendingNotifications[0].Notification.deliveryTime, DueIn(c.delay)) << c.timeMs;
        }
    }
    manager_->PendingNotifications.clear();
    // A name with no list in the configuration is ignored without an error, even though its delay
    // is long enough.
    hub_->AddNotification("no_such_list", kHour);
    EXPECT_TRUE(manager_->PendingNotifications.empty());
}

TEST_F(NotificationsTest, AnEmptyListOfTextsAnnouncesNothing) {
    Give("default_dailyShop");
    hub_->HandleNotifications();
    ASSERT_EQ(Queued().size(), 1u);
    // The new document can be read, so it replaces the old texts. That differs from an unreadable
    // one, which leaves them in use.
    Manager().TitleData().InitializeTitleData(nullptr, {{"notifications", R"({"freeShopItem": []})"}}, nullptr);
    hub_->HandleNotifications();
    EXPECT_TRUE(Queued().empty()) << "an empty list announces nothing";
}

TEST_F(NotificationsTest, UnreadableTextsKeepTheTextsReadBefore) {
    Give("default_dailyShop");
    // The three fail at different depths: a field of the wrong type, an object where a list
    // belongs, and a document that is not an object at all.
    for (const char* bad : {R"({"freeShopItem": [{"duration": "soon"}]})", R"({"freeShopItem": {"id": 1}})", "[1]"}) {
        Manager().TitleData().InitializeTitleData(nullptr, {{"notifications", bad}}, nullptr);
        hub_->HandleNotifications();
        EXPECT_EQ(Queued(), (std::vector<std::string>{"Free item/A free gift waits"})) << bad;
    }
}

// The background drops what would arrive as the player leaves: sooner than the shortest reminder delay.
TEST_F(NotificationsTest, TheBackgroundGetsWhatIsAtLeastTheShortestReminderDelayAway) {
    // This one is in the queue at first, since QueueAt has no minimum delay while the game is in
    // front; it is dropped only at the focus loss. The 31-second request below survives because
    // the hub has already stretched it to 15 minutes.
    QueueAt(Later(kNoon, 10 * 60'000), true, "too soon");
    hub_->AddNotification("piggybank", 2 * kHour);
    hub_->AddNotification("freeShopItem", 31'000);
    manager_->OnApplicationFocus(false);
    std::vector<std::string> titles;
    for (const auto& notification : LocalNotifications::Scheduled()) {
        titles.push_back(notification.title);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Piggy", "Free item"})) << "in delivery order, handed over last first";
    // A second focus loss finds the entries already marked as scheduled and must not send them
    // again.
    manager_->OnApplicationFocus(false);
    EXPECT_EQ(LocalNotifications::Scheduled().size(), 2u) << "handed over once";
}

TEST_F(NotificationsTest, GrantingAFeatureReschedulesTheNotifications) {
    // No call to HandleNotifications is made here: the grant itself has to reach the hub.
    EXPECT_TRUE(Manager().CatalogItems().GrantItem("default_dailyShop", 1, "claim", "task", false));
    EXPECT_EQ(Queued(), (std::vector<std::string>{"Free item/A free gift waits"}));
    EXPECT_TRUE(Manager().CatalogItems().GrantItem("default_combos", 1, "claim", "task", false));
    EXPECT_EQ(Queued().size(), 1u) << "replaced, not added";
}

TEST_F(NotificationsTest, AReminderMadeAsTheGamePausesReachesTheDeviceAndResumeTakesItBack) {
    Manager().TitleData().InitializeTitleData(
        nullptr, {{"notifications", R"({"secretWord": [{"headerId": "notif/secret", "bodyId": "Find {0}!",
                                         "duration": 60000, "removeWhenQuiet": false}],
                                       "tillywallet": [{"id": 5, "headerText": "Rations", "bodyText": "Full"}]})"}},
        nullptr);
    loc::Localization::AddTerms("en-US", {{"notif/secret", "The word {0} waits"}});
    // The word fills the {0} in both texts and is shown in capitals, so "ring" gives "The word
    // RING waits".
    hub_->UnplayedLevelWord = "ring";
    // The pause comes before the focus loss, as the reminder must be in the queue by the time the
    // queue is handed over.
    engine::Application::SetPause(true);
    engine::Application::SetFocus(false);
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u) << "the wallet is full: no wallet reminder";
    const LocalNotification& secret = LocalNotifications::Scheduled()[0];
    // The entry has no id, so this one comes from the code and not from the configuration.
    EXPECT_EQ(secret.id, 100);
    EXPECT_EQ(secret.title, "The word RING waits");
    EXPECT_EQ(secret.body, "Find RING!") << "an untranslated term is its own text";
    EXPECT_EQ(secret.deliveryTime, DueIn(GameNotificationsManager::MinimumNotificationTime))
        << "a minute's delay is stretched to the shortest";

    engine::Application::SetFocus(true);
    // Unlike a bare return of focus, which keeps the device's copies, the full resume empties both
    // the device and the queue.
    engine::Application::SetPause(false);
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    EXPECT_TRUE(manager_->PendingNotifications.empty());
}

// One delivery time and its outcome; an empty `kept` means that the manager refuses the
// notification.
struct QuietCase {
    const char* name;
    DateTime delivery;
    bool removeWhenQuiet;
    std::optional<DateTime> kept;
};

TEST_F(NotificationsTest, QuietHoursMoveADeliveryToSevenOrDropIt) {
    using K = DateTime::Kind;
    // The quiet window runs from 23:00 to 07:00 with both ends included: 23:00 sharp moves to
    // seven the next morning, 07:00 sharp counts as quiet and is dropped if removeWhenQuiet is
    // set, and one second later is free again. A move from before midnight changes the date too,
    // from the 5th to the 6th, while 02:00 on the 6th stays on its day.
    const QuietCase cases[] = {
        {"before the window", DateTime(2024, 3, 5, 22, 59, 0, 0, K::Local), true, DateTime(2024, 3, 5, 22, 59, 0, 0, K::Local)},
        {"late evening", DateTime(2024, 3, 5, 23, 10, 0, 0, K::Local), false, DateTime(2024, 3, 6, 7, 0, 0, 0, K::Local)},
        {"late evening, dropped", DateTime(2024, 3, 5, 23, 10, 0, 0, K::Local), true, std::nullopt},
        {"at the start", DateTime(2024, 3, 5, 23, 0, 0, 0, K::Local), false, DateTime(2024, 3, 6, 7, 0, 0, 0, K::Local)},
        {"after midnight", DateTime(2024, 3, 6, 2, 0, 0, 0, K::Local), false, DateTime(2024, 3, 6, 7, 0, 0, 0, K::Local)},
        {"exactly seven", DateTime(2024, 3, 6, 7, 0, 0, 0, K::Local), false, DateTime(2024, 3, 6, 7, 0, 0, 0, K::Local)},
        {"exactly seven, dropped", DateTime(2024, 3, 6, 7, 0, 0, 0, K::Local), true, std::nullopt},
        {"just after seven", DateTime(2024, 3, 6, 7, 0, 1, 0, K::Local), true, DateTime(2024, 3, 6, 7, 0, 1, 0, K::Local)},
    };
    for (const QuietCase& c : cases) {
        manager_->PendingNotifications.clear();
        const PendingNotification* pending = QueueAt(c.delivery, c.removeWhenQuiet);
        // Stops the test if the two disagree, so `kept` has a value wherever the time is compared
        // below.
        ASSERT_EQ(pending != nullptr, c.kept.has_value()) << c.name;
        if (pending != nullptr) {
            EXPECT_EQ(pending->Notification.deliveryTime, c.kept) << c.name;
        }
    }
}

TEST_F(NotificationsTest, NotificationsQueuedInOnePassGetIdsOfTheirOwn) {
    const DateTime tomorrow = Later(kNoon, 24 * kHour);
    std::set<std::int32_t> ids;
    for (int queued = 0; queued < 5; ++queued) {
        PendingNotification* pending = QueueAt(tomorrow, false);
        ASSERT_NE(pending, nullptr);
        ASSERT_TRUE(pending->Notification.id.has_value());
        // The set swallows duplicates, so any shared id would leave fewer than five entries.
        ids.insert(*pending->Notification.id);
    }
    EXPECT_EQ(ids.size(), 5u) << "the same instant gives five ids";
    EXPECT_GE(*ids.begin(), 1'000'000) << "clear of the configured ids";
}

TEST_F(NotificationsTest, ANotificationQueuedWhileTheGameIsAwayGoesToTheDeviceAtOnce) {
    manager_->OnApplicationFocus(false);
    ASSERT_NE(QueueAt(Later(kNoon, 4 * kHour), false, "late"), nullptr);
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u) << "the next focus loss is too late";
    EXPECT_EQ(LocalNotifications::Scheduled()[0].title, "late");
    // The 10-minute request that is accepted in front is refused at once here, since there is no
    // later focus loss to drop it.
    EXPECT_EQ(QueueAt(Later(kNoon, 10 * 60'000), false), nullptr) << "too soon for the background, as ever";
    manager_->OnApplicationFocus(true);
    EXPECT_EQ(manager_->PendingNotifications.size(), 1u) << "kept over the return to the front";
}

TEST_F(NotificationsTest, WithoutPermissionNothingIsQueued) {
    // Both ways into the queue are tried, the direct one and the one through the hub, with a delay
    // that would otherwise be accepted.
    LocalNotificationsTesting::SetPermissionGranted(false);
    EXPECT_EQ(QueueAt(DueIn(kHour), false), nullptr);
    hub_->AddNotification("piggybank", kHour);
    EXPECT_TRUE(manager_->PendingNotifications.empty());
}

TEST_F(NotificationsTest, BadgesNumberTheHandOverByDeliveryTimeAndAreNotSaved) {
    // Queued out of order on purpose, so that neither the badges nor the hand-over order can come
    // from the queue order.
    QueueAt(DueIn(5 * kHour), false, "third");
    QueueAt(DueIn(1 * kHour), false, "first");
    QueueAt(DueIn(3 * kHour), false, "second");
    manager_->OnApplicationFocus(false);
    std::vector<std::string> handedOver;
    for (const auto& notification : LocalNotifications::Scheduled()) {
        handedOver.push_back(notification.title + "#" + std::to_string(notification.badgeNumber.value_or(0)));
    }
    // The latest goes to the device first, yet the badges count from the earliest: the one due in
    // an hour gets 1 and the one due in five hours gets 3.
    EXPECT_EQ(handedOver, (std::vector<std::string>{"third#3", "second#2", "first#1"}));
    const auto saved = PendingNotificationsSerializer(SavedFile()).Deserialize();
    ASSERT_EQ(saved.size(), 3u);
    for (const auto& notification : saved) {
        EXPECT_FALSE(notification.badgeNumber.has_value()) << notification.title;
    }
}

// One notification in the file's exact bytes: version, count, id, four texts, badge, ticks.
TEST(PendingNotificationsSerializerTest, TheFileHasItsExactBinaryForm) {
    // Each byte of the id and of the ticks is different, so a wrong byte order can't go unnoticed.
    LocalNotification notification;
    notification.id = 0x01020304;
    notification.title = "Hi";
    // A length above 127 needs two bytes.
    notification.body = std::string(200, 'b');
    notification.group = "g";
    notification.badgeNumber = 2;
    notification.deliveryTime = DateTime(0x0102030405060708, DateTime::Kind::Local);
    const std::string bytes = PendingNotificationsSerializer::Encode({notification, LocalNotification{}});
    // The length is given because the literal contains zero bytes, at which the string would
    // otherwise end. Numbers are stored low byte first: a version of 0, a count of 2, then a flag
    // of 1 and the id.
    std::string expected("\x00\x02\x00\x00\x00"
                         "\x01\x04\x03\x02\x01"
                         "\x02Hi",
                         13);
    // Lengths are written in groups of seven bits, the low group first and the high bit set while
    // more follow: 200 is 72 + 1 * 128, so the bytes are 0x48 with the high bit set, 0xC8, and
    // then 0x01.
    expected += "\xC8\x01" + std::string(200, 'b');
    // An empty text, the group "g", a flag of 1 with the badge 2, and the eight bytes of the
    // ticks: 1 + 2 + 5 + 8 = 16.
    expected += std::string("\x00\x01g\x01\x02\x00\x00\x00\x08\x07\x06\x05\x04\x03\x02\x01", 16);
    // The default notification takes 14 zero bytes: no id, four empty texts, no badge and zero
    // ticks.
    expected += std::string(1 + 4 + 1 + 8, '\x00');
    EXPECT_EQ(bytes, expected);
    const auto decoded = PendingNotificationsSerializer::Decode(bytes);
    ASSERT_TRUE(decoded.has_value());
    ASSERT_EQ(decoded->size(), 2u);
    EXPECT_EQ((*decoded)[0].id, notification.id);
    EXPECT_EQ((*decoded)[0].body, notification.body);
    EXPECT_EQ((*decoded)[0].group, "g");
    EXPECT_EQ((*decoded)[0].badgeNumber, 2);
    EXPECT_EQ((*decoded)[0].deliveryTime, notification.deliveryTime);
    EXPECT_FALSE((*decoded)[1].id.has_value());
}

// A damaged file gives no list at all, not the entries that could still be read.
TEST(PendingNotificationsSerializerTest, DamagedBytesAreRefusedWhole) {
    LocalNotification notification;
    notification.title = "kept";
    notification.deliveryTime = DateTime(5, DateTime::Kind::Local);
    const std::string good = PendingNotificationsSerializer::Encode({notification});
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"cut in the count", good.substr(0, 3)},
        {"cut in the time", good.substr(0, good.size() - 1)},
        {"bytes left over", good + "x"},
        {"a negative count", std::string("\x00\xFF\xFF\xFF\xFF", 5)},
        {"a count beyond the bytes", std::string("\x00\x10\x00\x00\x00", 5) + good.substr(5)},
        {"a count beyond any device", std::string("\x00\xFF\xFF\xFF\x7F", 5) + std::string(4096, '\x00')},
        {"a flag that is not 0 or 1", std::string("\x00\x01\x00\x00\x00\x02", 6) + good.substr(6)},
        {"a text longer than the file", std::string("\x00\x01\x00\x00\x00\x00\xFF\x7F", 8) + good.substr(8)},
        {"a length of six bytes", std::string("\x00\x01\x00\x00\x00\x00\xFF\xFF\xFF\xFF\xFF\x01", 12) + good},
        {"a time before the calendar", good.substr(0, good.size() - 1) + "\x80"},
    };
    // The undamaged bytes must decode, or the refusals below would prove nothing about the damage.
    ASSERT_TRUE(PendingNotificationsSerializer::Decode(good).has_value());
    for (const auto& c : cases) {
        EXPECT_FALSE(PendingNotificationsSerializer::Decode(c.bytes).has_value()) << c.name;
    }
}

TEST_F(NotificationsTest, TheScheduledNotificationsComeBackAtTheNextFront) {
    QueueAt(DueIn(kHour), false, "in an hour");
    QueueAt(DueIn(4 * kHour), false, "in four hours");
    manager_->OnApplicationFocus(false);
    // Two hours on, the first notification is an hour past and the second still two hours ahead.
    SetLocalNow(Later(kNoon, 2 * kHour));
    manager_->OnApplicationFocus(true);
    ASSERT_EQ(Queued(), (std::vector<std::string>{"in four hours/"})) << "what is past stays behind";
    // The mark tells the manager that the device already has this one, so the next focus loss
    // doesn't hand it over again.
    EXPECT_TRUE(manager_->PendingNotifications[0].Notification.scheduled);
    manager_->OnApplicationFocus(false);
    EXPECT_EQ(LocalNotifications::Scheduled().size(), 2u) << "the device is not given it twice";
    // The file is written anew at each focus loss, so the past notification is gone from it,
    // although the device double still lists two.
    EXPECT_EQ(PendingNotificationsSerializer(SavedFile()).Deserialize().size(), 1u);
}

TEST_F(NotificationsTest, ADamagedFileIsReportedAndReadsAsNoNotifications) {
    QueueAt(DueIn(kHour), false);
    manager_->OnApplicationFocus(false);
    std::string bytes = PendingNotificationsSerializer::Encode({LocalNotifications::Scheduled()[0]});
    // Cuts into the last field and leaves five of the eight bytes of the ticks.
    bytes.resize(bytes.size() - 3);
    std::ofstream(SavedFile(), std::ios::binary | std::ios::trunc) << bytes;
    // Cleared after the file is damaged, so the last log line below stems from reading it back.
    host_.ClearLogs();
    manager_->OnApplicationFocus(true);
    EXPECT_TRUE(manager_->PendingNotifications.empty());
    ASSERT_FALSE(host_.Logs().empty());
    EXPECT_NE(host_.Logs().back().text.find("notifications.bin is damaged"), std::string::npos);
}

TEST_F(NotificationsTest, ExpiredAndDeliveredNotificationsLeaveTheQueueWithTheirReport) {
    QueueAt(DueIn(kHour), false, "expires");
    PendingNotification* shown = QueueAt(DueIn(2 * kHour), false, "shown");
    // A known id in place of the generated one, so that the device double can be told which
    // notification to deliver.
    shown->Notification.id = 42;
    LocalNotification direct = shown->Notification;
    LocalNotifications::ScheduleNotification(direct);
    // Exactly the delivery time of "expires": the moment itself already counts as past. The other
    // has an hour left and leaves the queue by being delivered.
    SetLocalNow(Later(kNoon, kHour + GameNotificationsManager::DeliveryMargin));
    // Expiry is noticed in the manager's frame update, not when the clock is set.
    host_.Frames(1);
    EXPECT_EQ(expired_, std::vector<std::string>{"expires"});
    EXPECT_TRUE(LocalNotificationsTesting::Deliver(42));
    EXPECT_EQ(delivered_, std::vector<std::int32_t>{42});
    EXPECT_TRUE(manager_->PendingNotifications.empty());
}

TEST_F(NotificationsTest, TheManagerRefusesUseBeforeInitializeAndASecondInitialize) {
    EXPECT_THROW(manager_->Initialize(nullptr, nullptr), std::logic_error);
    auto* fresh = hub_->gameObject()->AddComponent<GameNotificationsManager>();
    try {
        // Checked by hand rather than with EXPECT_THROW because the message matters too.
        fresh->CancelAllNotifications();
        FAIL() << "an operation before Initialize";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Must call Initialize() first.");
    }
    EXPECT_NO_THROW(fresh->OnApplicationFocus(false)) << "the hooks wait for Initialize";
}

TEST_F(NotificationsTest, BackInFrontTheStandingNotificationsAreMadeAgainOnceTheDataIsIn) {
    Give("default_dailyShop");
    // Goes through the application's focus events rather than the manager's hook, so that the hub
    // hears of them as well.
    engine::Application::SetFocus(false);
    engine::Application::SetFocus(true);
    host_.Frames(2);
    EXPECT_TRUE(Queued().empty()) << "the data is still loading";
    ServicesHandler::SetPlayFabIsDoneLoading(true);
    engine::Application::SetFocus(false);
    engine::Application::SetFocus(true);
    // The notifications are made again in the frames after the return, not during the focus call
    // itself.
    host_.Frames(2);
    EXPECT_EQ(Queued(), (std::vector<std::string>{"Free item/A free gift waits"}));
}

}  // namespace
