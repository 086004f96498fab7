#include <algorithm>

#include "Data/Config/NotificationData.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/FeatureID.h"
#include "Data/Economy/PiggyBankState.h"
#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Player/UserData.h"
#include "GameSetup/GameNotificationsManager.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SeededRandom.h"
#include "Platform/Localization/Localization.h"
#include "PlayFab/PlayFabManager.h"
#include "Utilities/Timing.h"

namespace {

constexpr std::int64_t kTooSoonMs = 30'000;
constexpr std::int64_t kShortestDelayMs = 15 * 60'000;

// The term's translation when the term is set, else the configured text.
std::string TextOf(const std::string& term, const std::string& fallback) {
    if (term.empty()) {
        return fallback;
    }
    return loc::Localization::GetTranslation(term).value_or(std::string());
}

bool HasTexts(const NotificationTable& table, const std::string& id) {
    const auto found = table.find(id);
    return found != table.end() && !found->second.empty();
}

// Milliseconds from now to the next server midnight, always ahead.
std::int64_t UntilNextServerDay() {
    const std::int64_t now = PlayFabManager::ServerTime();
    const std::int64_t today = now - ((now % Timing::DAY) + Timing::DAY) % Timing::DAY;
    return today + Timing::DAY - now;
}

}  // namespace

void ServicesHandler::HandleNotifications() {
    auto* notifications = gameObject()->GetComponent<GameNotificationsManager>();
    if (notifications != nullptr) {
        notifications->CancelAllNotifications();
        notifications->DismissAllNotifications();
    }
    const TitleDataManager* titleData = TitleDataManager::Instance();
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
    if (timeMs <= kTooSoonMs || titleData == nullptr || !HasTexts(titleData->NotificationData(), id)) {
        return;
    }
    const auto& texts = titleData->NotificationData().at(id);
    engine::SeededRandom random(static_cast<std::int32_t>(static_cast<std::uint32_t>(PlayFabManager::ServerTime())));
    const auto& chosen = texts[static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(texts.size())))];
    if (chosen) {
        SendNotification(*chosen, std::max(kShortestDelayMs, timeMs), false, std::nullopt);
    }
}

void ServicesHandler::SendNotification(const NotificationData& data, std::int64_t duration, bool reschedule,
                                       std::optional<std::int32_t> badgeNumber) {
    auto* notifications = gameObject()->GetComponent<GameNotificationsManager>();
    if (notifications == nullptr) {
        return;
    }
    notifications->ScheduleNotification(TextOf(data.headerId, data.headerText), TextOf(data.bodyId, data.bodyText),
                                        duration, data.removeWhenQuiet, data.id, badgeNumber, reschedule,
                                        data.channelId, data.imageSmallId, data.imageLargeId);
}
