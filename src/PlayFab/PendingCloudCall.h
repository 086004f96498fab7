#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Data/Economy/Resource.h"
#include "Platform/Json/Json.h"

// What one cloud-function call that the backend manager built carries: the function, its parameters (the
// operation's own, then the sections' JSON under their keys, in the mask's order), the merged rewards and
// prices and the save mask it was built with; whether it was to be skipped when it carried nothing, and its
// retry limit.
struct PendingCloudCall {
    std::string functionName;
    serial::Doc parameters = serial::Doc::object();
    ResourceList rewards;
    ResourceList prices;
    int saveMask = 0;
    bool skipIfEmpty = false;
    std::optional<std::int32_t> retryLimit;
};
