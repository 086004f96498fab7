/*
 * Checks that deviceUniqueIdentifier makes a 32-character identifier once, keeps it in a file
 * under the data path, and recovers when something else occupies that path. The fixture's TestHost
 * supplies the data path, the captured log and Relaunch, after which the same identifier must come
 * back.
 */
#include "Platform/Engine/SystemInfo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "Platform/Engine/TestHost.h"

namespace {

class SystemInfoTest : public ::testing::Test, public engine::TestHost {
protected:
    std::filesystem::path File() const { return DataPath() / "device_id"; }
};

TEST_F(SystemInfoTest, TheDeviceIdentifierIsMadeOnceAndKept) {
    const std::string id = engine::SystemInfo::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(engine::SystemInfo::deviceUniqueIdentifier(), id);
    Relaunch();
    EXPECT_EQ(engine::SystemInfo::deviceUniqueIdentifier(), id);
    EXPECT_FALSE(Logged(engine::LogType::Error, "device identifier"));
}

// Whatever stands in the file's place is reported and kept aside, never waited on or silently replaced; the new
// identifier then holds from one start to the next.
TEST_F(SystemInfoTest, AFolderAPipeOrAnythingButAnIdentifierIsReportedAndKeptAside) {
    const struct {
        const char* what;
        // Opening a pipe for reading normally blocks until a writer appears, so the pipe case
        // would hang, not fail, if the path were simply opened.
        std::function<void(const std::filesystem::path&)> make;
        std::function<bool(const std::filesystem::path&)> keptAside;
    } cases[] = {
        {"a folder", [](const auto& path) { std::filesystem::create_directory(path); },
         [](const auto& aside) { return std::filesystem::is_directory(aside); }},
        {"a named pipe", [](const auto& path) { ::mkfifo(path.c_str(), 0600); },
         [](const auto& aside) { return std::filesystem::is_fifo(aside); }},
        {"a damaged file", [](const auto& path) { std::ofstream(path) << "not an identifier\n"; },
         [](const auto& aside) {
             std::string line;
             // getline drops the newline that make wrote, so the text compares without it.
             std::getline(std::ifstream(aside) >> std::ws, line);
             return line == "not an identifier";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case leaves an identifier file and a ".bad" entry behind; both must go
        // before the next obstacle is made. remove_all handles a folder as well as a file.
        std::filesystem::remove_all(File());
        std::filesystem::remove_all(File().string() + ".bad");
        // Every case expects the same message, so an entry left from an earlier one would satisfy
        // the check below.
        ClearLogs();
        c.make(File());
        const std::string id = engine::SystemInfo::deviceUniqueIdentifier();
        EXPECT_EQ(id.size(), 32u);
        EXPECT_TRUE(Logged(engine::LogType::Error, "moved aside to " + File().string() + ".bad"));
        EXPECT_TRUE(c.keptAside(File().string() + ".bad"));
        EXPECT_TRUE(std::filesystem::is_regular_file(File()));
        Relaunch();
        EXPECT_EQ(engine::SystemInfo::deviceUniqueIdentifier(), id) << "the same device at the next start";
    }
}

}  // namespace
