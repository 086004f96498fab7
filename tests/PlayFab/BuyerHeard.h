#pragma once

#include <functional>
#include <vector>

#include "PlayFab/LVPurchaseFailureReason.h"

// What the two callbacks of one purchase told its buyer.
struct BuyerHeard {
    int successes = 0;
    std::vector<LVPurchaseFailureReason> failures;

    std::function<void()> Success() {
        return [this] { ++successes; };
    }
    std::function<void(LVPurchaseFailureReason)> Failure() {
        return [this](LVPurchaseFailureReason reason) { failures.push_back(reason); };
    }
};
