#include "GameSetup/ServicesHandler.h"

#include <string>

#include "Platform/Crash/CrashReporter.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/StaticState.h"
#include "Services/Ads/AdManager.h"

namespace {

std::shared_ptr<AdManager>& AdManagerSlot() {
    static std::shared_ptr<AdManager> ads;
    static const bool registered = engine::StaticState::Register([] { ads.reset(); });
    (void)registered;
    return ads;
}

}  // namespace

void ServicesHandler::SendAppsFlyerEvent(std::string_view name, AppsFlyerContent /*content*/, const AFData& data) {
    SendAppsFlyerEvent(name, data, false);
}

// Whether an event may go out at once only matters to the gateway's batching, which the analytics
// service here does not have: every event is delivered when it is sent.
void ServicesHandler::SendAppsFlyerEvent(std::string_view name, const AFData& data, bool /*allowImmediate*/) {
    sdk::analytics::LogEvent(name, data);
}

AdManager* ServicesHandler::AdManager() { return AdManagerSlot().get(); }

void ServicesHandler::SetAdManager(std::shared_ptr<::AdManager> ads) { AdManagerSlot() = std::move(ads); }

void ServicesHandler::LeaveBreadCrumb(std::string_view name) {
    engine::Debug::Log(name);
    AFData data;
    data["breadcrumb_name"] = std::string(name);
    SendAppsFlyerEvent("breadcrumb", AppsFlyerContent::BasicProgress | AppsFlyerContent::PlayFab, data);
    sdk::crash::Log(name);
}
