#include "Platform/Engine/SystemInfo.h"

#include <filesystem>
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

}  // namespace engine
