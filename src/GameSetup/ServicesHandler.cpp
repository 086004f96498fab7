#include "GameSetup/ServicesHandler.h"

void ServicesHandler::SendAppsFlyerEvent(std::string_view name, AppsFlyerContent /*content*/, const AFData& data) {
    SendAppsFlyerEvent(name, data, false);
}

// Whether an event may go out at once only matters to the gateway's batching, which the analytics
// service here does not have: every event is delivered when it is sent.
void ServicesHandler::SendAppsFlyerEvent(std::string_view name, const AFData& data, bool /*allowImmediate*/) {
    sdk::analytics::LogEvent(name, data);
}
