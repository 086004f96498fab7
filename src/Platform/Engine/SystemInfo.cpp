#include "Platform/Engine/SystemInfo.h"

#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/FileAccess.h"
#include "Platform/Engine/SecureRandom.h"

namespace engine {

namespace {

// The identifier and its line end; a file longer than this holds no identifier.
constexpr std::size_t kLongestFile = 64;

bool IsIdentifier(const std::string& text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Why what the file holds is no identifier; empty for an identifier or a file that is not there.
std::string ProblemOf(const FileAccess::Result& file, std::string& id) {
    if (file.outcome == FileAccess::Outcome::Missing) {
        return {};
    }
    if (!file.Read()) {
        return file.problem;
    }
    id = file.bytes.substr(0, file.bytes.find_first_of("\r\n"));
    return IsIdentifier(id) ? std::string() : "it holds no device identifier";
}

}  // namespace

// Whatever is found in the file's place that is no identifier (a damaged file, a folder, a named pipe, an
// unreadable file) is reported and moved aside, never read past or written over; a new identifier takes its
// place, and the sign-in then finds the player by the device id it stored last.
std::string SystemInfo::deviceUniqueIdentifier() {
    const std::filesystem::path file = std::filesystem::path(Application::persistentDataPath()) / "device_id";
    std::string id;
    const std::string problem = ProblemOf(FileAccess::ReadRegularFile(file, kLongestFile), id);
    if (problem.empty() && !id.empty()) {
        return id;
    }
    if (!problem.empty()) {
        const std::filesystem::path aside = FileAccess::KeepAside(file);
        Debug::LogError(fmt::format("The device identifier {} cannot be read ({}); {}", file.string(), problem,
                                    aside.empty() ? "it could not be moved aside" : "it was moved aside to " + aside.string()));
    }
    id = SecureRandom::Hex(16);
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    // Replaced whole: a half-written id would make the device a new one at the next start.
    if (const std::string failure = FileAccess::ReplaceFile(file, id + '\n'); !failure.empty()) {
        Debug::LogError(fmt::format("The device identifier cannot be kept in {}: {}", file.string(), failure));
    }
    return id;
}

}  // namespace engine
