#include "GameSetup/ServiceConnections.h"

#include <mutex>
#include <string_view>

#include "GameSetup/ServicesHandler.h"
#include "Utilities/AnalyticsEvents.h"

// Each subscriber does what the announcing code did itself before it was moved below the services, and
// reaches the current instance when the event fires, so a fresh test world needs no new subscriptions.
void ConnectServices() {
    static std::once_flag connected;
    std::call_once(connected, [] {
        AnalyticsEvents::Send().Subscribe([](std::string_view name, const AFData& data) {
            ServicesHandler::SendAppsFlyerEvent(name, AppsFlyerContent::All, data);
        });
    });
}
