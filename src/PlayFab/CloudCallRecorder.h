#pragma once

#include <optional>
#include <vector>

#include "Data/Economy/Resource.h"
#include "Platform/Json/JsonFwd.h"
#include "PlayFab/PendingCloudCall.h"

struct CloudCall;

// A copy of every cloud call the backend manager builds, for tests that check what a game action sends. The
// game keeps none: only a test program switches the recorder on, once, for its whole run; each test world
// starts with an empty record.
class CloudCallRecorder {
public:
    static void SwitchOn();
    static bool IsOn();
    // The calls built in this test world, oldest first.
    static const std::vector<PendingCloudCall>& Calls();
    // `table` is the call as built, before "appInfo" and "deviceId"; `ownParameters` the operation's own.
    static void Record(const CloudCall& call, const serial::Doc& table, const std::optional<serial::Doc>& ownParameters);
};
