/*
 * Turns the backend's reply to a coupon code into one finished `CouponAnswer`. A result other than
 * OK ends with an error term; an OK goes on to its rewards and then its message. An empty
 * `errorTerm` is what marks success, so every failing path has to set it.
 */
#include "UI/CouponAnswer.h"

#include "Data/Economy/Resource.h"
#include "Platform/Json/Error.h"
#include "Platform/Json/Json.h"
#include "Platform/Json/Serial.h"
#include "Utilities/Enums.h"

namespace {

constexpr const char* kUnknownError = "coupon_code_unknown_error";

// The four refusals the player can act on are told by their own terms.
bool TellsItsOwnError(ServerResultID code) {
    return code == ServerResultID::CouponCodeAlreadyUsed || code == ServerResultID::UnknownCouponCode ||
           code == ServerResultID::CouponCodeUsedUp || code == ServerResultID::CouponCodeDateExpired;
}

// The "Rewards" list, each entry a reward; nothing but a whole list of rewards counts.
bool ReadRewards(const serial::Json& data, std::vector<std::shared_ptr<Resource>>& rewards) {
    // True means nothing was malformed, which includes a missing or null list. On false `rewards`
    // may already be filled, as the null entry check runs after the assignment, so the caller has
    // to clear it.
    const auto found = data.find("Rewards");
    if (found == data.end() || found->is_null()) {
        return true;
    }
    if (!found->is_array()) {
        return false;
    }
    try {
        rewards = serial::FromJson<ResourceList>(*found);
    } catch (const serial::Error&) {
        return false;
    }
    for (const auto& reward : rewards) {
        if (reward == nullptr) {
            return false;
        }
    }
    return true;
}

}  // namespace

CouponAnswer CouponAnswer::Read(ServerResultID code, const serial::Json& data) {
    CouponAnswer answer;
    answer.code = code;
    answer.resultName = Enums::Name(code);
    if (code != ServerResultID::OK) {
        // The term is derived from the enum's name, so renaming one of the four codes also changes
        // the term that is looked up.
        answer.errorTerm = TellsItsOwnError(code) ? Enums::ToLowercaseUnderscores(code) : kUnknownError;
        return answer;
    }
    if (data.is_null()) {
        return answer;
    }
    if (!data.is_object() || !ReadRewards(data, answer.rewards)) {
        // Drops a list that was refused for a null entry. `code` stays OK here, so callers have to
        // ask `succeeded()` and not compare the code.
        answer.rewards.clear();
        answer.errorTerm = kUnknownError;
        return answer;
    }
    // A message of another type is ignored and does not spoil the rewards.
    if (const auto message = data.find("Message"); message != data.end() && message->is_string()) {
        answer.message = message->get<std::string>();
    }
    return answer;
}

CouponAnswer CouponAnswer::Failed() {
    CouponAnswer answer;
    answer.code = ServerResultID::InvalidResultCode;
    answer.resultName = Enums::Name(answer.code);
    answer.errorTerm = kUnknownError;
    return answer;
}
