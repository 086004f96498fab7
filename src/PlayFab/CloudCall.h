#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "Data/Economy/Resource.h"
#include "Platform/Json/Json.h"

class LVCallResult;
class PlayerTask;

// One game action on its way to the backend, whole, as its operation writes it at its call site:
//
//   ExeCloudScript({.function = "storeWordsMade", .sections = DirtyTitleDataFlags() | Regions,
//                   .rewards = rewards, .prices = prices});
//
// ExeCloudScript (PlayFabManager) adds the sections the mask names, the merged rewards and prices with the
// balances before the action ("totals"), "appInfo" and "deviceId", and queues it.
struct CloudCall {
    using Callback = std::function<void(const LVCallResult&)>;

    std::string function{};
    // The save-mask bits (TitleData) of the sections the call carries.
    int sections = 0;
    // The action's rewards and prices, already applied on the device. An absent list adds nothing; a present one,
    // even empty, asks for "totals".
    std::optional<ResourceList> rewards{};
    std::optional<ResourceList> prices{};
    // The operation's own parameters.
    std::optional<serial::Doc> parameters{};
    // An action that carries nothing (no section, no parameter, no reward or price) makes no call; `onSuccess`
    // runs at once with no result.
    bool skipIfEmpty = true;
    Callback onSuccess{};
    Callback onError{};
    // Every game action is retried without limit.
    std::int32_t maxRetries = std::numeric_limits<std::int32_t>::max();
    // The call only asks the backend something (its answer is all it is for): one the game could not deliver
    // before it ended is not sent at the next start.
    bool onlyAsks = false;
    // The one task the action changed when it carries the regions (a word's batch merged into the level being
    // played): the rest of the section is taken as it was last written.
    std::shared_ptr<const PlayerTask> changedTask{};
};
