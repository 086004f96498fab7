#include "UI/SettingsView.h"

#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"
#include "GameSetup/ServicesHandler.h"

std::int32_t SettingsView::NewAvatarCount() {
    const auto& flags = UserData::Instance().StateFlags;
    return flags != nullptr ? flags->GetCategorySum(StateFlagManager::NewAvatar) : 0;
}

std::int32_t SettingsView::NewHelpshiftMessageCount() {
    const ServicesHandler* services = ServicesHandler::Instance();
    return services != nullptr ? services->HelpShiftNotificationCount() : 0;
}
