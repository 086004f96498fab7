#include "Platform/Analytics/Analytics.h"

#include <filesystem>
#include <system_error>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/FileAccess.h"
#include "Platform/Engine/StaticState.h"

namespace sdk::analytics {

nlohmann::ordered_json ToJsonValue(const ParameterValue& value) {
    return std::visit(
        [](const auto& held) -> nlohmann::ordered_json {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::monostate>) {
                return nullptr;
            } else {
                return held;
            }
        },
        value);
}

namespace {

struct Recorder {
    bool initialized = false;
    std::string userId;
    int dataResets = 0;
    std::vector<LoggedEvent> events;
    std::filesystem::path unwritableFolder;  // the last folder that refused the file, said once
};

Recorder& TheRecorder() {
    return engine::StaticState::Fresh<Recorder>();
}

nlohmann::ordered_json ToJson(const LoggedEvent& event) {
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    for (const auto& parameter : event.parameters) {
        parameters[parameter.first] = ToJsonValue(parameter.second);
    }
    nlohmann::ordered_json line = {{"event", event.name}, {"params", std::move(parameters)}};
    if (event.service == Service::Attribution) {
        line["service"] = "attribution";
    }
    return line;
}

// Texts cut by the game may end inside a UTF-8 sequence; such bytes are written as U+FFFD rather than
// losing the whole line.
std::string ToJsonLine(const LoggedEvent& event) {
    return ToJson(event).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Once the file has grown past its bound it becomes the one older file ("analytics.jsonl.1", replacing the
// one before), so the log never holds more than about twice the bound.
bool AppendLine(const std::filesystem::path& folder, const std::string& line) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = folder / kLogFileName;
    std::uintmax_t size = 0;
    if (!engine::FileAccess::AppendToFile(file, line + '\n', &size).empty()) {
        return false;
    }
    if (size >= kLogFileBound) {
        std::filesystem::rename(file, file.string() + ".1", error);
    }
    return true;
}

// A missing or read-only folder must not stop the game from reporting; it is said once per folder.
void WriteToFile(Recorder& recorder, const LoggedEvent& event) {
    const std::filesystem::path folder = engine::Application::persistentDataPath();
    if (AppendLine(folder, ToJsonLine(event))) {
        return;
    }
    if (recorder.unwritableFolder != folder) {
        recorder.unwritableFolder = folder;
        engine::Debug::LogWarning("analytics: cannot append to " + (folder / kLogFileName).string());
    }
}

}  // namespace

void LogEvent(std::string_view name, const Parameters& parameters) {
    Record({std::string(name), parameters, Service::ProductAnalytics});
}

void Record(LoggedEvent event) {
    Recorder& recorder = TheRecorder();
    recorder.events.push_back(std::move(event));
    WriteToFile(recorder, recorder.events.back());
}

const std::vector<LoggedEvent>& LoggedEvents() { return TheRecorder().events; }

void Initialize() { TheRecorder().initialized = true; }
bool IsInitialized() { return TheRecorder().initialized; }

void SetUserId(std::string_view userId) { TheRecorder().userId = std::string(userId); }
const std::string& UserId() { return TheRecorder().userId; }
void ResetAnalyticsData() {
    Recorder& recorder = TheRecorder();
    ++recorder.dataResets;
    recorder.userId.clear();
}

int DataResets() { return TheRecorder().dataResets; }

}  // namespace sdk::analytics
