#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>
#include <nlohmann/ordered_map.hpp>

// The product-analytics service as the game uses it: named events with parameters. Every event is
// recorded for tests and appended as one JSON line to "analytics.jsonl" in the application's persistent
// data folder, so that a person can follow what the game reports (a line never half written, the file set
// aside once it is large); the attribution SDK's events (sdk::attribution) join the same record, marked with
// their service.
namespace sdk::analytics {

// std::monostate is a value that is none (a nullable field without a value).
using ParameterValue = std::variant<bool, std::int64_t, double, std::string, std::monostate>;
// Parameters keep the order in which the caller added them, as the service shows them.
using Parameters = nlohmann::ordered_map<std::string, ParameterValue>;

enum class Service { ProductAnalytics, Attribution };

struct LoggedEvent {
    std::string name;
    Parameters parameters;
    Service service = Service::ProductAnalytics;
};

// A value in JSON: none as null.
nlohmann::ordered_json ToJsonValue(const ParameterValue& value);

inline constexpr std::string_view kLogFileName = "analytics.jsonl";
// The file is set aside as "analytics.jsonl.1" once it holds this many bytes.
inline constexpr std::uintmax_t kLogFileBound = 4u << 20;

void LogEvent(std::string_view name, const Parameters& parameters);
// Adds one event of any service to the record and the file.
void Record(LoggedEvent event);
const std::vector<LoggedEvent>& LoggedEvents();

// The service is ready once its start-up finished; callers that must not report earlier ask first.
void Initialize();
bool IsInitialized();

// The user id the service files the events under.
void SetUserId(std::string_view userId);
const std::string& UserId();
// Forgets the player: the service's own install id, user id and user properties are cleared. The events already
// sent stay in the record.
void ResetAnalyticsData();
// How often the data was reset.
int DataResets();

}  // namespace sdk::analytics
