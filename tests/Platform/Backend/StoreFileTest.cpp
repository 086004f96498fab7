#include "Platform/Backend/StoreFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using sdk::playfab::MakeStoreFileIfMissing;

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (player_id TEXT PRIMARY KEY, device_id TEXT);
CREATE TABLE IF NOT EXISTS balances (player_id TEXT, id TEXT, amount INTEGER, PRIMARY KEY (player_id, id));
)sql";

class StoreFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("ringword-store-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path File() const { return folder_ / "store.sqlite"; }

    // One text of the first column of every row the statement reads, joined by commas.
    static std::string Read(const std::filesystem::path& file, const char* sql) {
        sqlite3* db = nullptr;
        std::string rows;
        if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
            sqlite3_exec(
                db, sql,
                [](void* out, int, char** values, char**) {
                    auto& text = *static_cast<std::string*>(out);
                    text += (text.empty() ? "" : ",") + std::string(values[0] ? values[0] : "");
                    return 0;
                },
                &rows, nullptr);
        }
        sqlite3_close(db);
        return rows;
    }

    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    std::filesystem::path folder_;
};

TEST_F(StoreFileTest, ANewStoreIsPutInPlaceWholeInWriteAheadLogModeAndNothingElseStays) {
    const std::filesystem::path leftover = File().string() + ".new-" + std::to_string(::getpid());
    std::ofstream(leftover) << "what a run cut short left";
    MakeStoreFileIfMissing(File(), kSchema);
    EXPECT_EQ(Read(File(), "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(Read(File(), "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"), "accounts,balances");
    EXPECT_EQ(Read(File(), "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"store.sqlite"});
}

TEST_F(StoreFileTest, AStoreInPlaceIsNeverReplaced) {
    MakeStoreFileIfMissing(File(), kSchema);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "INSERT INTO balances VALUES ('P1', 'CO', 40)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    MakeStoreFileIfMissing(File(), kSchema);
    EXPECT_EQ(Read(File(), "SELECT amount FROM balances"), "40");
}

TEST_F(StoreFileTest, AStoreThatCannotBeSetUpIsReportedAndLeavesNothing) {
    EXPECT_THROW(MakeStoreFileIfMissing(File(), "CREATE TABLE broken (;"), std::runtime_error);
    EXPECT_TRUE(FolderEntries().empty());
}

// A child makes new stores one after another and is killed at a random moment: every store it started is
// either missing or whole.
TEST_F(StoreFileTest, AProcessKilledWhileMakingAStoreLeavesNoHalfMadeStore) {
    std::mt19937 random(11);
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        const std::filesystem::path roundFolder = folder_ / std::to_string(round);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int n = 0;; ++n) {
                std::filesystem::create_directories(roundFolder / std::to_string(n));
                MakeStoreFileIfMissing(roundFolder / std::to_string(n) / "store.sqlite", kSchema);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + random() % 30));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        for (const auto& entry : std::filesystem::directory_iterator(roundFolder)) {
            const std::filesystem::path store = entry.path() / "store.sqlite";
            if (std::filesystem::exists(store)) {
                EXPECT_EQ(Read(store, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'"), "2") << store;
            }
        }
    }
}

}  // namespace
