#include "Data/Economy/RewardedAdPayment.h"

bool RewardedAdPayment::IsReady() {
    const auto& source = ReadySource();
    return source && source();
}

void RewardedAdPayment::Show(std::int32_t count, const std::string& placement, const Done& done) {
    if (const auto& source = ShowSource()) {
        source(count, placement, done);
    } else if (done) {
        done(false);
    }
}

// Not fresh state: the ads service sets these once at start-up and every test world keeps them.
std::function<bool()>& RewardedAdPayment::ReadySource() {
    static std::function<bool()> source;
    return source;
}

std::function<void(std::int32_t, const std::string&, const RewardedAdPayment::Done&)>& RewardedAdPayment::ShowSource() {
    static std::function<void(std::int32_t, const std::string&, const Done&)> source;
    return source;
}
