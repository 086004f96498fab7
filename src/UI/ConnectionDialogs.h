#pragma once

#include <functional>
#include <vector>

#include "Platform/Engine/Script.h"

class NoWifiIndicator;
class PlayFabRequestQueue;

// The no-connection icon the request queue asks for while its calls are retried, on the UI hub's screen
// (NoWifiIndicatorNodes.h), made on first use. The too-many-requests and restart dialogs are the services
// hub's, and the connection-problem popup of loading the loader's: a failure shows one dialog. It sits on the
// hub's object and listens to the queue that is current when it wakes, until it is destroyed.
class ConnectionScreens : public engine::Script {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The hub's icon, opened; none on an object without the hub.
    NoWifiIndicator* Icon();

    PlayFabRequestQueue* queue_ = nullptr;
    std::vector<std::function<void()>> unsubscribe_;
};
