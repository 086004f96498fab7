// Arbitrary bytes as the data of an "authenticate" or "additionalReadOnlyData" answer, read the way sign-in
// reads them: a result is either refused as a whole with its reason or read, never a crash or an exception;
// a version map that was read picks the build's current map without failing.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "PlayFab/AuthenticateResult.h"
#include "UI/GameKinds.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    RegisterGameKinds();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        return 0;
    }
    std::string reason;
    if (auto result = AuthenticateResult::Read(json, &reason)) {
        result->CacheCurrentVersions();
        (void)AppVersion::Current().Text();
    } else if (reason.empty()) {
        __builtin_trap();
    }
    reason.clear();
    if (!ReadPlayerDataResult(json, &reason) && reason.empty()) {
        __builtin_trap();
    }
    return 0;
}
