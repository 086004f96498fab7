#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Data/Economy/Resource.h"
#include "Platform/Json/Json.h"

// A cloud-function call waiting for the backend client to send it: the function, its parameters (the
// dirty sections' JSON under their keys, in the mask's order), the rewards and prices it carries and
// the save mask it was built with; whether the queue drops it when it carries nothing, and how often it
// is retried (nothing: the queue's own limit).
struct PendingCloudCall {
    std::string functionName;
    serial::Doc parameters = serial::Doc::object();
    ResourceList rewards;
    ResourceList prices;
    int saveMask = 0;
    bool skipIfEmpty = false;
    std::optional<std::int32_t> retryLimit;
};
