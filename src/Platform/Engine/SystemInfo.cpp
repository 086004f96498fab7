#include "Platform/Engine/SystemInfo.h"

#include <charconv>
#include <filesystem>
#include <string_view>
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

namespace {

constexpr std::int64_t kMiB = 1024 * 1024;

// "MemAvailable:  1234 kB" of /proc/meminfo, in kB.
std::int64_t MemAvailableKB(std::string_view meminfo) {
    constexpr std::string_view key = "MemAvailable:";
    const std::size_t at = meminfo.find(key);
    if (at == std::string_view::npos) {
        return -1;
    }
    std::size_t digits = meminfo.find_first_not_of(' ', at + key.size());
    if (digits == std::string_view::npos) {
        return -1;
    }
    std::int64_t kb = -1;
    const auto [end, error] = std::from_chars(meminfo.data() + digits, meminfo.data() + meminfo.size(), kb);
    return error == std::errc() && kb >= 0 ? kb : -1;
}

}  // namespace

std::int64_t SystemInfo::availableMemoryMB() {
    const FileAccess::Result meminfo = FileAccess::ReadRegularFile("/proc/meminfo", 1 << 16);
    const std::int64_t kb = meminfo.Read() ? MemAvailableKB(meminfo.bytes) : -1;
    return kb < 0 ? -1 : kb * 1024 / kMiB;
}

std::int64_t SystemInfo::availableDiskSpaceMB() {
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(Application::persistentDataPath(), error);
    return error ? -1 : static_cast<std::int64_t>(space.available / static_cast<std::uintmax_t>(kMiB));
}

}  // namespace engine
