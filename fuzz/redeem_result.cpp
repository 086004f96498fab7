// Any answer to a redeemed coupon code: its first byte the result code (any number, known or not), the rest the
// result's data as JSON (or not JSON at all). The answer reads as exactly one outcome: one error term to show
// and nothing to grant, or the rewards (none null) with at most one message before them; and it reads the
// same each time, so a reward screen shows what the one grant gave.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Data/Economy/Resource.h"
#include "FuzzWorld.h"
#include "Platform/Json/BoundedParse.h"
#include "Platform/Json/Json.h"
#include "UI/CouponAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FreshWorld();
    if (size == 0) {
        return 0;
    }
    const auto code = static_cast<ServerResultID>(static_cast<std::int8_t>(data[0]));
    serial::Json body = serial::ParseBounded(fuzz::AsText(data + 1, size - 1));
    if (body.is_discarded()) {
        body = serial::Json(std::string(fuzz::AsText(data + 1, size - 1)));
    }
    const CouponAnswer answer = CouponAnswer::Read(code, body);
    if (answer.resultName.empty()) {
        fuzz::Fail("an answer without the result's name for its report");
    }
    if (!answer.succeeded() && (!answer.rewards.empty() || !answer.message.empty())) {
        fuzz::Fail("an error that would also grant or show a message");
    }
    if (answer.succeeded() && code != ServerResultID::OK) {
        fuzz::Fail("a refused code read as a success");
    }
    for (const auto& reward : answer.rewards) {
        if (reward == nullptr) {
            fuzz::Fail("a reward that is none");
        }
    }
    const CouponAnswer again = CouponAnswer::Read(code, body);
    if (again.rewards.size() != answer.rewards.size() || again.errorTerm != answer.errorTerm ||
        again.message != answer.message) {
        fuzz::Fail("the same answer read two ways");
    }
    return 0;
}
