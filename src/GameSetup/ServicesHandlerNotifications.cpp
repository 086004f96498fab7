/*
 * Schedules the game's local notifications from configured texts and cancels them when they are
 * out of date. HandleNotifications clears everything and makes the shop and piggy bank ones again,
 * while UpdateNotificationsBeforeQuit adds the secret word and wallet reminders as the player
 * leaves. CancelReminders drops those two on return. Everything passes through the notification
 * manager on the hub's game object, and nothing is scheduled until it is initialized. Times are
 * milliseconds counted from now.
 */
#include <algorithm>

#include "Data/Config/NotificationData.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/FeatureID.h"
#include "Data/Economy/PiggyBankState.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Journey/LevelState.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Player/UserData.h"
#include "GameSetup/GameNotificationsManager.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/SeededRandom.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Text/Format.h"
#include "PlayFab/PlayFabManager.h"
#include "Utilities/Strings.h"
#include "Utilities/Timing.h"

namespace {

// Anything due within 30 seconds is not worth a notification, and AddNotification ignores it.
constexpr std::int64_t kTooSoonMs = 30'000;
// The manager drops at the background what is due sooner than this; a reminder is never given less, so a
// reminder made as the game pauses reaches the device.
constexpr std::int64_t kShortestDelayMs = GameNotificationsManager::MinimumNotificationTime;
constexpr std::int32_t kSecretWordId = 100;
// The wallet reminder goes out under its configured record's own id, so cancelling by this
// constant reaches it only when that id is 101.
constexpr std::int32_t kWalletId = 101;

// The term's translation when the term is set, else the configured text.
std::string TextOf(const std::string& term, const std::string& fallback) {
    if (term.empty()) {
        return fallback;
    }
    // A term that is set but has no translation gives an empty text; the fallback serves only an
    // unset term.
    return loc::Localization::GetTranslation(term).value_or(std::string());
}

// The term's translation (the term itself without one) with `word` in its placeholder.
std::string TextWithWord(const std::string& term, const std::string& word) {
    const std::string text = loc::Localization::GetTranslation(term).value_or(term);
    try {
        return Strings::Format(text, word);
    } catch (const engine::text::FormatError&) {
        // A translation with a broken placeholder is shown as it stands, so a bad text does not
        // stop the reminder.
        return text;
    }
}

bool HasTexts(const NotificationTable& table, const std::string& id) {
    const auto found = table.find(id);
    // An id with an empty list counts as absent, which lets callers use at(), front() and a random
    // index without further tests.
    return found != table.end() && !found->second.empty();
}

// Milliseconds from now to the next server midnight, always ahead.
std::int64_t UntilNextServerDay() {
    const std::int64_t now = PlayFabManager::ServerTime();
    // The double remainder keeps the part of the day from 0 up to, but not including, a full day,
    // even for a negative time. At 20 hours into the day the result is 4 hours; exactly at
    // midnight it is a whole day, never 0.
    const std::int64_t today = now - ((now % Timing::DAY) + Timing::DAY) % Timing::DAY;
    return today + Timing::DAY - now;
}

}  // namespace

GameNotificationsManager* ServicesHandler::Notifications() {
    auto* notifications = gameObject()->GetComponent<GameNotificationsManager>();
    // A manager that exists but is not initialized counts as none, so callers need only the null
    // test.
    return notifications != nullptr && notifications->Initialized() ? notifications : nullptr;
}

void ServicesHandler::HandleNotifications() {
    if (GameNotificationsManager* notifications = Notifications()) {
        // Clearing comes before the data checks, so old notifications go even when nothing can be
        // scheduled in their place. It also keeps repeated calls from piling up duplicates.
        notifications->CancelAllNotifications();
        notifications->DismissAllNotifications();
    }
    const TitleDataManager* titleData = TitleDataManager::Instance();
    // The backend is used without a null test once there is notification data, so callers must
    // make sure it exists, as OnExpired does.
    if (titleData == nullptr || titleData->NotificationData().empty() ||
        PlayFabManager::GetInstance()->CatalogItems().CatalogItems().empty()) {
        return;
    }
    const NotificationTable& table = titleData->NotificationData();
    if (UnlockedFeatures::IsUnlocked(FeatureID::DailyShop) && HasTexts(table, "freeShopItem")) {
        AddNotification("freeShopItem", UntilNextServerDay());
    }
    if (UnlockedFeatures::IsUnlocked(FeatureID::PiggyBank) && HasTexts(table, "piggybank")) {
        AddNotification("piggybank", UserData::Instance().PiggyBank->MilisecondsUntilUnlock());
    }
}

void ServicesHandler::AddNotification(const std::string& id, std::int64_t timeMs) {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    // The gate looks at the real time left, before any stretching: 30,000 ms is dropped, 30,001 ms
    // goes on.
    if (timeMs <= kTooSoonMs || titleData == nullptr || !HasTexts(titleData->NotificationData(), id)) {
        return;
    }
    const auto& texts = titleData->NotificationData().at(id);
    // The server time picks the variant. The cast through an unsigned type keeps the low 32 bits,
    // since the full millisecond value does not fit the seed.
    engine::SeededRandom random(static_cast<std::int32_t>(static_cast<std::uint32_t>(PlayFabManager::ServerTime())));
    const auto& chosen = texts[static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(texts.size())))];
    // Entries in the list can be null; drawing one sends nothing, with no second draw.
    if (chosen) {
        SendNotification(*chosen, std::max(kShortestDelayMs, timeMs), false, std::nullopt);
    }
}

void ServicesHandler::SendNotification(const NotificationData& data, std::int64_t duration, bool reschedule,
                                       std::optional<std::int32_t> badgeNumber) {
    GameNotificationsManager* notifications = Notifications();
    if (notifications == nullptr) {
        return;
    }
    notifications->ScheduleNotification(TextOf(data.headerId, data.headerText), TextOf(data.bodyId, data.bodyText),
                                        duration, data.removeWhenQuiet, data.id, badgeNumber, reschedule,
                                        data.channelId, data.imageSmallId, data.imageLargeId);
}

std::optional<std::string> ServicesHandler::FindUnplayedWord() {
    // A stored word wins over the active task and is not checked against it, so it must be emptied
    // when the level or its progress changes.
    if (!UnplayedLevelWord.empty()) {
        return UnplayedLevelWord;
    }
    const UserData* user = UserData::GetInstance();
    if (user == nullptr || user->CurrentRegion == nullptr || user->CurrentRegion->ActiveTask == nullptr ||
        user->CurrentRegion->ActiveTask->levelState == nullptr) {
        return std::nullopt;
    }
    std::optional<std::string> word = user->CurrentRegion->ActiveTask->levelState->GetFirstUnplayedWord();
    if (word) {
        UnplayedLevelWord = *word;
    }
    return word;
}

void ServicesHandler::ScheduleSecretWordReminder(GameNotificationsManager& notifications) {
    // Cancelling first removes the old reminder even when no word is left and the method returns
    // early.
    notifications.CancelNotification(kSecretWordId);
    const TitleDataManager* titleData = TitleDataManager::Instance();
    const std::optional<std::string> word = FindUnplayedWord();
    if (!word || word->empty() || titleData == nullptr || !HasTexts(titleData->NotificationData(), "secretWord")) {
        return;
    }
    // This reminder uses the first configured text, unlike AddNotification, which draws one at
    // random.
    const auto& record = titleData->NotificationData().at("secretWord").front();
    if (!record) {
        return;
    }
    const std::string upper = Strings::ToUppercase(*word);
    // The configured delay is stretched like every reminder's, or the background would drop it.
    notifications.ScheduleNotification(TextWithWord(record->headerId, upper), TextWithWord(record->bodyId, upper),
                                       std::max(record->duration, kShortestDelayMs), record->removeWhenQuiet, kSecretWordId, std::nullopt, false,
                                       "", "", "");
}

void ServicesHandler::UpdateNotificationsBeforeQuit() {
    GameNotificationsManager* notifications = Notifications();
    if (notifications == nullptr) {
        return;
    }
    // Both pausing and quitting lead here, so this can run twice in one departure; the cancel
    // inside keeps a single secret word reminder.
    ScheduleSecretWordReminder(*notifications);
    notifications->CancelNotification(kWalletId);
    const TitleDataManager* titleData = TitleDataManager::Instance();
    const UserData* user = UserData::GetInstance();
    if (titleData != nullptr && user != nullptr && HasTexts(titleData->NotificationData(), "tillywallet")) {
        // Seconds become milliseconds: 1,800 seconds gives 1,800,000. With 30 seconds or less to
        // go, a full wallet included, AddNotification schedules nothing.
        AddNotification("tillywallet", user->SoftCurrency->SecondsUntilFull("xp_ration") * 1000);
    }
}

void ServicesHandler::CancelReminders() {
    if (GameNotificationsManager* notifications = Notifications()) {
        notifications->CancelNotification(kSecretWordId);
        notifications->CancelNotification(kWalletId);
    }
}

void ServicesHandler::OnExpired(const PendingNotification& /*expired*/) {
    // An expiry during loading is ignored, because the title data and catalog that the rebuild
    // reads may not be there yet.
    if (PlayFabManager::GetInstance() != nullptr && PlayFabIsDoneLoading()) {
        HandleNotifications();
    }
}

// Back in front, the notification manager reads what the device holds within this frame; the standing
// notifications are made again after it.
engine::Routine ServicesHandler::HandleNotificationsNextFrame() {
    // The yield gives the manager the rest of this frame; rebuilding at once would cancel and
    // schedule before it has read the device's state.
    co_yield nullptr;
    HandleNotifications();
}
