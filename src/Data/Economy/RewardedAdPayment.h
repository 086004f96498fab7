#pragma once

#include <cstdint>
#include <functional>
#include <string>

// How an ad price is paid: by watching rewarded ads, which the ads service above the model shows. The
// service sets these hooks once at start-up; unset, no ad is ready and paying with one fails.
class RewardedAdPayment {
public:
    using Done = std::function<void(bool)>;

    static bool IsReady();
    // Shows `count` ads at `placement`; `done` (may be empty) hears whether they were watched.
    static void Show(std::int32_t count, const std::string& placement, const Done& done);

    static std::function<bool()>& ReadySource();
    static std::function<void(std::int32_t, const std::string&, const Done&)>& ShowSource();
};
