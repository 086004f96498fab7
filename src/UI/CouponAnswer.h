#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Json/JsonFwd.h"
#include "PlayFab/ServerResultID.h"

class Resource;

// What the backend answered to a redeemed coupon code, read whole before anything is shown or granted: the
// result's name for the report, and either the term of the one error to show ("coupon_code_" codes for the four
// the player can act on, "coupon_code_unknown_error" for anything else), or the rewards to grant with the
// optional message term shown before them. An OK without data grants nothing; one whose data is no object or whose
// "Rewards" is no list of rewards is the unknown error: nothing half read is granted.
struct CouponAnswer {
    ServerResultID code = ServerResultID::OK;
    std::string resultName;
    std::string errorTerm;
    std::vector<std::shared_ptr<Resource>> rewards;
    std::string message;

    bool succeeded() const { return errorTerm.empty(); }

    static CouponAnswer Read(ServerResultID code, const serial::Json& data);
    // The answer to a call that failed on its way.
    static CouponAnswer Failed();
};
