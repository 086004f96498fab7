#include "Platform/Engine/SystemInfo.h"

#include <charconv>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <fstream>
#include <random>

#include <fmt/format.h>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/FileAccess.h"

namespace engine {

namespace {

std::string NewIdentifier() {
    std::random_device device;
    std::uniform_int_distribution<unsigned> digit(0, 15);
    std::string id;
    for (int n = 0; n < 32; ++n) {
        id += "0123456789abcdef"[digit(device)];
    }
    return id;
}

bool IsIdentifier(const std::string& text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

// An unreadable or damaged file is replaced: the device then counts as a new one, which the sign-in
// handles by the last device id it stored.
std::string SystemInfo::deviceUniqueIdentifier() {
    const std::filesystem::path file = std::filesystem::path(Application::persistentDataPath()) / "device_id";
    std::string id;
    if (std::ifstream in(file); in) {
        std::getline(in, id);
    }
    if (!IsIdentifier(id)) {
        id = NewIdentifier();
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
        // Replaced whole: a half-written id would make the device a new one at the next start.
        FileAccess::ReplaceFile(file, id + '\n');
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
