/*
 * Checks how a store file is made, kept, and put aside when damaged, working on real files in a
 * folder that belongs to one test. The fixture empties that folder before the body runs and
 * removes it afterwards, so a test may judge the result by what the folder holds. Contents are
 * read back through StoreRows, which opens a connection of its own, and so show what another
 * reader of the file would find. The damage test goes through OpenStoreFile, the others through
 * MakeStoreFileIfMissing, which the last one runs in forked children that are killed at varying
 * moments.
 */
#include "Platform/Backend/StoreFile.h"

#include "Platform/Backend/SqliteStatement.h"
#include "Platform/Backend/StoreRows.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using sdk::playfab::MakeStoreFileIfMissing;
using sdk::playfab::OpenStoreFile;
using sdk::playfab::StoreError;

// The tests below count on exactly these two tables, by name and by number, so a table added here
// changes their expected values.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (player_id TEXT PRIMARY KEY, device_id TEXT);
CREATE TABLE IF NOT EXISTS balances (player_id TEXT, id TEXT, amount INTEGER, PRIMARY KEY (player_id, id));
)sql";

class StoreFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at once apart, and the test name keeps the
        // tests of one process apart.
        folder_ = std::filesystem::temp_directory_path() /
                  ("ringword-store-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again, so a folder left by a killed run is cleared first; a
        // missing folder is no error here.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path File() const { return folder_ / "store.sqlite"; }

    // The order of a directory_iterator is unspecified, so the result suits a check for one entry
    // or none; longer lists would need sorting first.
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
    // The leftover bears this process's own id, and the folder listing at the end requires that it
    // is gone too.
    const std::filesystem::path leftover = File().string() + ".new-" + std::to_string(::getpid());
    std::ofstream(leftover) << "what a run cut short left";
    MakeStoreFileIfMissing(File(), kSchema);
    // Write-ahead logging is recorded in the file itself, which is why a fresh connection can see
    // it.
    EXPECT_EQ(StoreRows(File(), "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(StoreRows(File(), "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"), "accounts,balances");
    EXPECT_EQ(StoreRows(File(), "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"store.sqlite"});
}

TEST_F(StoreFileTest, AStoreInPlaceIsNeverReplaced) {
    MakeStoreFileIfMissing(File(), kSchema);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    // This row is the witness: had the second call put a new store in place, the query would give
    // an empty text and not 40.
    sqlite3_exec(db, "INSERT INTO balances VALUES ('P1', 'CO', 40)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    MakeStoreFileIfMissing(File(), kSchema);
    EXPECT_EQ(StoreRows(File(), "SELECT amount FROM balances"), "40");
}

TEST_F(StoreFileTest, AStoreThatCannotBeSetUpIsReportedAndLeavesNothing) {
    EXPECT_THROW(MakeStoreFileIfMissing(File(), "CREATE TABLE broken (;"), StoreError);
    EXPECT_TRUE(FolderEntries().empty());
}

// Whatever is wrong with it, a damaged store is moved aside whole, log and all, and the open says so; the next
// open makes a new one, and nothing is ever written over what was moved.
TEST_F(StoreFileTest, AStoreThatFailsItsCheckIsMovedAsideWithAClearErrorAndNeverOverwritten) {
    // The first damage leaves the last commit in the log, as a store cut off before its checkpoint does.
    const auto damage = [this](const char* what) {
        const bool header = std::string(what) == "not a store";
        sqlite3* db = OpenStoreFile(File(), kSchema);
        // With 1, closing leaves the commit in the -wal file; with 0, the last close moves it into
        // the store and removes the log.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, header ? 1 : 0, nullptr);
        sqlite3_exec(db, "INSERT INTO accounts VALUES ('P1', 'device')", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        // Opening for both reading and writing keeps the existing bytes; writing alone would empty
        // the file first.
        std::fstream file(File(), std::ios::in | std::ios::out | std::ios::binary);
        if (header) {
            file << "these are not the bytes of a store at all, not even its header...................";
        } else {
            // With pages of 4096 bytes, SQLite's default, this overwrites the second page, bytes
            // 4096 to 8191, and leaves the header on the first one readable.
            file.seekp(4096);
            file << std::string(4096, '\xff');
        }
    };
    int round = 0;
    for (const char* what : {"not a store", "a damaged page"}) {
        SCOPED_TRACE(what);
        ++round;
        damage(what);
        // Read after the damage and before the open, so that the file moved aside can be compared
        // byte for byte.
        std::ifstream original(File(), std::ios::binary);
        const std::string before(std::istreambuf_iterator<char>(original), {});
        try {
            sqlite3_close(OpenStoreFile(File(), kSchema));
            ADD_FAILURE() << "the damaged store opened";
        } catch (const StoreError& refused) {
            // Only the store itself is removed between rounds, so the first .bad file is still
            // there and the second must take another name.
            const std::string aside = File().string() + (round == 1 ? ".bad" : ".bad-2");
            EXPECT_NE(std::string(refused.what()).find("moved aside to " + aside), std::string::npos) << refused.what();
            std::ifstream moved(aside, std::ios::binary);
            const std::string kept(std::istreambuf_iterator<char>(moved), {});
            // Compared inside EXPECT_TRUE so that a failure prints two sizes and not pages of
            // binary data.
            EXPECT_TRUE(kept == before) << "the store moved aside is not as it was: " << kept.size() << " bytes, not "
                                        << before.size();

        }
        sqlite3* fresh = OpenStoreFile(File(), kSchema);
        EXPECT_EQ(StoreRows(File(), "SELECT COUNT(*) FROM accounts"), "0") << "a new store in its place";
        sqlite3_close(fresh);
        // Clears the way for the next round, whose damage has to start from a new store.
        std::filesystem::remove(File());
    }
    // SQLite looks for a log under the store's name plus "-wal", so the commit still in it stays
    // with the moved store only under this name.
    EXPECT_TRUE(std::filesystem::exists(File().string() + ".bad-wal")) << "the log went aside with its store";
}

// A child makes new stores one after another and is killed at a random moment: every store it started is
// either missing or whole.
TEST_F(StoreFileTest, AProcessKilledWhileMakingAStoreLeavesNoHalfMadeStore) {
    // The fixed seed gives the same row of delays in each run, though where a kill lands still
    // depends on scheduling.
    std::mt19937 random(11);
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        const std::filesystem::path roundFolder = folder_ / std::to_string(round);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop has no end of its own; SIGKILL stops it and gives the child no chance to
            // tidy up.
            for (int n = 0;; ++n) {
                std::filesystem::create_directories(roundFolder / std::to_string(n));
                MakeStoreFileIfMissing(roundFolder / std::to_string(n) / "store.sqlite", kSchema);
            }
        }
        // Gives a delay of 5 to 34 milliseconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + random() % 30));
        ::kill(child, SIGKILL);
        // Waiting for the child first makes sure that nothing writes to the folder while it is
        // examined.
        int status = 0;
        ::waitpid(child, &status, 0);
        for (const auto& entry : std::filesystem::directory_iterator(roundFolder)) {
            const std::filesystem::path store = entry.path() / "store.sqlite";
            // A folder without a store passes, as the kill may have come before the file was in
            // place; one that exists must have both tables.
            if (std::filesystem::exists(store)) {
                EXPECT_EQ(StoreRows(store, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'"), "2") << store;
            }
        }
    }
}

}  // namespace
