#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/ordered_map.hpp>

// The product-analytics service as the game uses it: named events with parameters. Every event is
// recorded for tests and appended as one JSON line to "analytics.jsonl" in the application's persistent
// data folder, so that a person can follow what the game reports.
namespace sdk::analytics {

using ParameterValue = std::variant<bool, std::int64_t, double, std::string>;
// Parameters keep the order in which the caller added them, as the service shows them.
using Parameters = nlohmann::ordered_map<std::string, ParameterValue>;

struct LoggedEvent {
    std::string name;
    Parameters parameters;
};

inline constexpr std::string_view kLogFileName = "analytics.jsonl";

void LogEvent(std::string_view name, const Parameters& parameters);
const std::vector<LoggedEvent>& LoggedEvents();

// The service is ready once its start-up finished; callers that must not report earlier ask first.
void Initialize();
bool IsInitialized();

}  // namespace sdk::analytics
