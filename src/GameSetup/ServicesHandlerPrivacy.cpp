#include <string>
#include <utility>

#include "GameSetup/HXCore/Rivoviro.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Attribution/Attribution.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Support/SupportDesk.h"

// Every service forgets the device's player; which player that is, each service knows by itself.
void ServicesHandler::DeleteGDPRDataFor(const std::string& /*userId*/) {
    sdk::support::ClearBreadCrumbs();
    sdk::support::ClearAnonymousUserOnLogin();
    sdk::analytics::ResetAnalyticsData();
    sdk::attribution::AnonymizeUser(true);
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::Save();
}

void ServicesHandler::LoadAndShowCmpFlowToExistingUsers(std::function<void()> onFinished) {
    Rivoviro::GDPR().OnPrivacyButtonClicked(std::move(onFinished));
}
