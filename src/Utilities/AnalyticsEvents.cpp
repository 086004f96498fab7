/*
 * Owns the two analytics events, each created on the first call of its accessor and then shared by
 * raisers and subscribers, and turns parameter values into text.
 */
#include "Utilities/AnalyticsEvents.h"

#include <cstdint>
#include <type_traits>
#include <variant>

#include <fmt/format.h>

// Not fresh state: the subscription is made once at start-up and every test world keeps it.
engine::Event<std::string_view, AppsFlyerContent, const AFData&>& AnalyticsEvents::Send() {
    static engine::Event<std::string_view, AppsFlyerContent, const AFData&> event;
    return event;
}

engine::Event<std::string_view>& AnalyticsEvents::BreadCrumb() {
    static engine::Event<std::string_view> event;
    return event;
}

std::string AnalyticsEvents::Text(const sdk::analytics::ParameterValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            // The branches match the exact held type, so a bool gives "true" and not "1".
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "null";
            } else if constexpr (std::is_same_v<T, bool>) {
                return held ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                return std::to_string(held);
            } else if constexpr (std::is_same_v<T, double>) {
                // Two decimals are kept even for whole values: 2.0 gives "2.00" and 3.14159 gives
                // "3.14".
                return fmt::format("{:.2f}", held);
            } else {
                // What remains must convert to std::string, or this does not compile.
                return held;
            }
        },
        value);
}
