/*
 * Holds one revenue listener per ad format and a country code in a shared state, and delivers
 * simulated payments to the listeners through the main thread's queue.
 */
#include "Platform/Ads/AdRevenue.h"

#include <array>
#include <utility>

#include "Platform/Engine/MainThread.h"
#include "Platform/Engine/StaticState.h"

namespace sdk::ads {
namespace {

struct State {
    std::array<std::function<void(const AdRevenueInfo&)>, 3> listeners;
    std::string countryCode;
};

State& TheState() { return engine::StaticState::Fresh<State>(); }

// The enum value is the index into `listeners`, so a new ad format needs a larger array.
std::size_t Slot(AdFormat format) { return static_cast<std::size_t>(format); }

}  // namespace

void AdRevenue::SetListener(AdFormat format, std::function<void(const AdRevenueInfo&)> listener) {
    TheState().listeners[Slot(format)] = std::move(listener);
}

const std::string& AdRevenue::CountryCode() { return TheState().countryCode; }

void AdRevenueTesting::Pay(AdFormat format, AdRevenueInfo info) {
    engine::MainThread::Post([format, info = std::move(info)] {
        // The listener is looked up on delivery, so one set after Pay but before the post runs
        // still hears of it; without one, the payment is dropped.
        if (const auto& listener = TheState().listeners[Slot(format)]) {
            listener(info);
        }
    });
}

void AdRevenueTesting::SetCountryCode(std::string countryCode) { TheState().countryCode = std::move(countryCode); }

}  // namespace sdk::ads
