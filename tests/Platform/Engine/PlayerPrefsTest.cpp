/*
 * Checks that preferences survive restarts, damaged files and failed saves. Most tests follow one
 * path: put values or raw bytes in the file, relaunch the host so that the preferences are read
 * again, then look at the values, the log and the files on disk. A file that could not be read
 * whole ends up beside the new one with ".bad" added to its name. The order of write, relaunch and
 * check matters, because values in memory would otherwise hide what the file holds.
 */
#include "Platform/Engine/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/TestHost.h"

namespace {

using engine::PlayerPrefs;

// Gives the tests direct access to the preferences file, past PlayerPrefs, so they can plant
// damage and compare exact bytes.
class PlayerPrefsTest : public ::testing::Test, public engine::TestHost {
protected:
    void WriteFile(const std::string& content) {
        // The stream is a temporary that closes at the end of the statement, so the bytes are in
        // the file before the test relaunches. Binary mode keeps them unchanged.
        std::ofstream(PlayerPrefs::FilePath(), std::ios::binary | std::ios::trunc) << content;
    }
    std::string ReadFile() { return Read(PlayerPrefs::FilePath()); }
    std::string ReadAside() { return Read(PlayerPrefs::FilePath().string() + ".bad"); }
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        // A file that is missing or cannot be opened reads as an empty string rather than an
        // error.
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(PlayerPrefsTest, ValuesSurviveASaveAndARestart) {
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, so
    // negating that literal would not give an int.
    PlayerPrefs::SetInt("coins", -2147483647 - 1);
    PlayerPrefs::SetFloat("volume", 0.1f);
    PlayerPrefs::SetString("name", "Zoë");
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::Save();
    Relaunch();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), -2147483647 - 1);
    // The comparison is exact on purpose: the text form must carry enough digits to give back the
    // same float.
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Zoë");
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    // No temporary file may be left behind once a save has succeeded.
    EXPECT_FALSE(std::filesystem::exists(PlayerPrefs::FilePath().string() + ".tmp"));
}

TEST_F(PlayerPrefsTest, AKeyHoldsOneKindAndOtherKindsReadAsTheDefault) {
    PlayerPrefs::SetInt("k", 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("k", 1.5f), 1.5f);
    // Setting a key again with another kind replaces the old entry, so the int 5 is gone and
    // GetInt gives the caller's default.
    PlayerPrefs::SetString("k", "text");
    EXPECT_EQ(PlayerPrefs::GetInt("k", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("k"), "text");
    EXPECT_EQ(PlayerPrefs::GetString("missing", "fallback"), "fallback");
}

TEST_F(PlayerPrefsTest, DeletingKeysAndEverything) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::DeleteKey("a");
    // Deleting a key that does not exist is allowed and changes nothing.
    PlayerPrefs::DeleteKey("never");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    Relaunch();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, UnreadableFilesCountAsEmptyAndTheNextSaveReplacesThem) {
    // The cases are an object cut off before its end, plain text, valid JSON whose top level is an
    // array, an empty file, and bytes that are not text.
    const std::string cases[] = {"{\"coins\": {\"int\": 5", "not json at all", "[1, 2, 3]", "", "\x01\xff\xfe"};
    for (const std::string& content : cases) {
        // The error count below is per case, so the log has to start empty in each round.
        ClearLogs();
        PlayerPrefs::DeleteAll();
        WriteFile(content);
        Relaunch();
        EXPECT_FALSE(PlayerPrefs::HasKey("coins")) << content;
        EXPECT_EQ(LogTexts(engine::LogType::Error).size(), 1u) << content;
        EXPECT_EQ(ReadAside(), content) << "the unreadable file is kept beside the new one";
        PlayerPrefs::SetInt("fresh", 1);
        PlayerPrefs::Save();
        Relaunch();
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1) << content;
    }
}

TEST_F(PlayerPrefsTest, MalformedEntriesAreDroppedAndTheRestKept) {
    // Each bad entry fails for its own reason: 9999999999 exceeds the int maximum of 2147483647,
    // "odd" is a bare number, "two" names two kinds, "kind" names an unknown one, and "mismatch"
    // holds a number where a string belongs. With "good" and "f" that makes 2 kept and 5 dropped.
    WriteFile(R"({"good": {"int": 3}, "huge": {"int": 9999999999}, "odd": 5, "two": {"int": 1, "float": 2},
                 "kind": {"bool": true}, "mismatch": {"string": 4}, "f": {"float": 2.5}})");
    Relaunch();
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 2.5f);
    for (const char* key : {"huge", "odd", "two", "kind", "mismatch"}) {
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    }
    EXPECT_EQ(LogTexts(engine::LogType::Error).size(), 6u) << "one per entry, and where the file is kept";
    EXPECT_TRUE(Logged(engine::LogType::Error, "2 entries kept, 5 dropped"));
}

// One damaged entry costs that entry alone; the file as it was stays beside the new one.
TEST_F(PlayerPrefsTest, ADamagedEntryIsDroppedAndEveryOtherEntryKept) {
    const std::vector<std::pair<std::string, std::string>> damage = {
        {"a stray byte that is not UTF-8", "{\"name\": {\"string\": \"Zo\xeb\"}}"},
        {"a number out of range", R"({"volume": {"float": 1e999}})"},
        {"a value that is no JSON", R"({"odd": {"int": 12ab}})"},
    };
    for (const auto& [what, entry] : damage) {
        Relaunch();
        // The outer braces of the damaged object are cut off so that its entry can be spliced
        // between two good ones. {"odd": {"int": 12ab}} becomes "odd": {"int": 12ab}, with coins
        // before it and last after it. The string in last contains a comma, an escaped quote and a
        // closing brace, so finding the end of an entry must take account of strings instead of
        // counting braces alone.
        const std::string content = R"({"coins": {"int": 5}, )" + entry.substr(1, entry.size() - 2) +
                                    R"(, "last": {"string": "x, \"}\" y"}})";
        WriteFile(content);
        Relaunch();
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5) << what;
        EXPECT_EQ(PlayerPrefs::GetString("last"), "x, \"}\" y") << what;
        EXPECT_EQ(ReadAside(), content) << what;
        EXPECT_TRUE(Logged(engine::LogType::Error, "2 entries kept, 1 dropped")) << what;
        // Save is not called between the two relaunches, and the damaged file has been moved
        // aside, so this start can find coins only if the recovery itself wrote a new file.
        Relaunch();
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5) << what << ": what was kept is saved at once";
    }
}

// Something other than a readable file where the preferences belong is moved aside; nothing waits on a pipe.
TEST_F(PlayerPrefsTest, AFolderOrAPipeInPlaceOfTheFileIsMovedAside) {
    const std::filesystem::path path = PlayerPrefs::FilePath();
    // The callbacks return void because ASSERT_EQ needs that. A failed assertion in there leaves
    // the callback only, and the test goes on.
    const std::vector<std::pair<std::string, std::function<void()>>> blockers = {
        {"a folder", [&] { std::filesystem::create_directories(path / "inside"); }},
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
    };
    for (const auto& [what, block] : blockers) {
        ClearLogs();
        // The previous round leaves a saved file at this path, and mkfifo fails when the path
        // exists.
        std::filesystem::remove_all(path);
        block();
        Relaunch();
        EXPECT_FALSE(PlayerPrefs::HasKey("coins")) << what;
        EXPECT_TRUE(Logged(engine::LogType::Error, "is kept as")) << what;
        PlayerPrefs::SetInt("coins", 2);
        PlayerPrefs::Save();
        Relaunch();
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 2) << what;
    }
}

TEST_F(PlayerPrefsTest, AFileThatCannotBeOpenedIsKeptAside) {
    // Root may open a file whatever its mode bits say, so the failure this test needs would not
    // occur.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not stop root";
    }
    WriteFile(R"({"coins": {"int": 5}})");
    // Renaming depends on the rights of the folder, not of the file, so a file that cannot be read
    // can still be moved aside.
    std::filesystem::permissions(PlayerPrefs::FilePath(), std::filesystem::perms::none);
    Relaunch();
    EXPECT_TRUE(Logged(engine::LogType::Error, "Permission denied"));
    // The moved file still has no permissions, and the test needs read access to compare its
    // content.
    std::filesystem::permissions(PlayerPrefs::FilePath().string() + ".bad", std::filesystem::perms::owner_read);
    EXPECT_EQ(ReadAside(), R"({"coins": {"int": 5}})");
}

// Found by fuzzing: 1e39 read as infinity, was saved as null and the entry was gone after the next start.
TEST_F(PlayerPrefsTest, AFloatBeyondTheFloatRangeIsMalformedAndTheLargestOneSurvivesASave) {
    // The largest float is about 3.4028235e38. 1e39 lies beyond it on either side, while
    // 3.4028234e38 is nearer to that largest float than to the one below and so rounds to it.
    WriteFile(R"({"far": {"float": 1e39}, "below": {"float": -1e39}, "edge": {"float": 3.4028234e38}})");
    Relaunch();
    EXPECT_FALSE(PlayerPrefs::HasKey("far"));
    EXPECT_FALSE(PlayerPrefs::HasKey("below"));
    EXPECT_EQ(LogTexts(engine::LogType::Error).size(), 3u) << "one per entry, and where the file is kept";
    PlayerPrefs::Save();
    Relaunch();
    EXPECT_EQ(PlayerPrefs::GetFloat("edge"), std::numeric_limits<float>::max());
}

TEST_F(PlayerPrefsTest, AFailedSaveIsLoggedAndKeepsTheValues) {
    // Ordinary folders cannot be created under /proc, even by root, so the save fails for every
    // user.
    engine::Application::SetPersistentDataPath("/proc/ringword-cannot-write-here");
    PlayerPrefs::SetInt("coins", 4);
    PlayerPrefs::Save();
    EXPECT_TRUE(Logged(engine::LogType::Error, "PlayerPrefs: could not save"));
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 4);
}

// Every save replaces the file by a new one, so the file's identity tells whether a save wrote it.
TEST_F(PlayerPrefsTest, ASaveWritesOnlyWhatTheFileDoesNotHoldYet) {
    const auto identity = [] {
        struct stat status {};
        // Zero stands for a missing file. Inode numbers differ reliably only while both files
        // exist, so the check relies on the new file being created before the old one goes.
        return ::stat(PlayerPrefs::FilePath().c_str(), &status) == 0 ? status.st_ino : ino_t{0};
    };
    PlayerPrefs::SetInt("coins", 5);
    PlayerPrefs::Save();
    const ino_t saved = identity();
    ASSERT_NE(saved, ino_t{0});
    struct Step {
        const char* what;
        std::function<void()> change;
        bool writes;
    };
    // The steps build on each other and must stay in this order: the value is 5 until the fourth
    // step makes it 6, and the last step deletes that key.
    const Step steps[] = {
        {"nothing changed", [] {}, false},
        {"the same value set again", [] { PlayerPrefs::SetInt("coins", 5); }, false},
        {"a restart that read the file whole", [this] { Relaunch(); }, false},
        {"a new value", [] { PlayerPrefs::SetInt("coins", 6); }, true},
        {"a key deleted", [] { PlayerPrefs::DeleteKey("coins"); }, true},
    };
    ino_t before = saved;
    for (const Step& step : steps) {
        step.change();
        PlayerPrefs::Save();
        EXPECT_EQ(identity() != before, step.writes) << step.what;
        // Each step is compared with the file as the step before left it, not with the first save.
        before = identity();
    }
    Relaunch();
    EXPECT_FALSE(PlayerPrefs::HasKey("coins")) << "the last change reached the file";
}

// The same values are written to another data folder, and again after a save that failed.
TEST_F(PlayerPrefsTest, ASaveWritesTheSameValuesWhereTheFileIsMissing) {
    PlayerPrefs::SetInt("coins", 5);
    PlayerPrefs::Save();
    // The path is copied now because FilePath follows the data folder, which changes below.
    const std::filesystem::path first = PlayerPrefs::FilePath();
    engine::Application::SetPersistentDataPath("/proc/ringword-cannot-write-here");
    PlayerPrefs::Save();
    engine::Application::SetPersistentDataPath(first.parent_path().string());
    std::filesystem::remove(first);
    // The values have not changed since the first save, yet the file is gone and the latest save
    // failed. Skipping the write just because nothing was set would lose them.
    PlayerPrefs::Save();
    EXPECT_EQ(ReadFile(), R"({"coins":{"int":5}})");
    const std::filesystem::path other = first.parent_path() / "other";
    // The test does not create this folder, so the save has to.
    engine::Application::SetPersistentDataPath(other.string());
    PlayerPrefs::Save();
    EXPECT_TRUE(std::filesystem::exists(other / first.filename()));
}

TEST_F(PlayerPrefsTest, TheFileIsPlainJson) {
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetString("a", "x");
    PlayerPrefs::Save();
    // The keys come out sorted although b was set first, and without spaces, so equal values give
    // equal bytes.
    EXPECT_EQ(ReadFile(), R"({"a":{"string":"x"},"b":{"int":2}})");
}

}  // namespace
