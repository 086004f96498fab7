#include "Platform/Analytics/Analytics.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/StaticState.h"

namespace sdk::analytics {
namespace {

struct Recorder {
    bool initialized = false;
    std::vector<LoggedEvent> events;
    std::filesystem::path unwritableFolder;  // the last folder that refused the file, said once
};

Recorder& TheRecorder() {
    return engine::StaticState::Fresh<Recorder>();
}

nlohmann::ordered_json ToJson(const LoggedEvent& event) {
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    for (const auto& parameter : event.parameters) {
        std::visit([&](const auto& value) { parameters[parameter.first] = value; }, parameter.second);
    }
    return {{"event", event.name}, {"params", std::move(parameters)}};
}

// Texts cut by the game may end inside a UTF-8 sequence; such bytes are written as U+FFFD rather than
// losing the whole line.
std::string ToJsonLine(const LoggedEvent& event) {
    return ToJson(event).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool AppendLine(const std::filesystem::path& folder, const std::string& line) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::ofstream file(folder / kLogFileName, std::ios::app | std::ios::binary);
    file << line << '\n';
    file.flush();
    return static_cast<bool>(file);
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
    Recorder& recorder = TheRecorder();
    recorder.events.push_back({std::string(name), parameters});
    WriteToFile(recorder, recorder.events.back());
}

const std::vector<LoggedEvent>& LoggedEvents() { return TheRecorder().events; }

void Initialize() { TheRecorder().initialized = true; }
bool IsInitialized() { return TheRecorder().initialized; }

}  // namespace sdk::analytics
