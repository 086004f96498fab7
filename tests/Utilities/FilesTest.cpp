/*
 * Checks reading text files and walking directories against real files under the test host's data
 * path. Write creates the files, and All drains the lazy generator that Enumerate returns into a
 * vector that can be compared. The laziness test steps the generator by hand instead, because
 * draining it would hide when a directory is read.
 */
#include "Utilities/Files.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Platform/Engine/TestHost.h"

namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test, public engine::TestHost {
protected:
    void Write(const fs::path& file, const std::string& bytes) {
        // An ofstream doesn't create directories, so the parents must come first. The temporary
        // stream closes at the end of its statement, which puts the bytes in the file before a
        // test reads it.
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    std::string Dir(const std::string& name) const { return (DataPath() / name).string(); }

    static std::vector<std::string> All(engine::Generator<std::string> paths) {
        std::vector<std::string> out;
        for (const std::string& path : paths) {
            out.push_back(path);
        }
        return out;
    }
};

TEST_F(FilesTest, ReadAllTextDecodesByTheByteOrderMark) {
    struct Case {
        std::string name;
        std::string bytes;
    };
    using namespace std::string_literals;
    // "Aé€😀" in every encoding a mark can select, and without a mark.
    const std::string expected = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
    // The s suffix keeps the embedded zero bytes, where a plain literal would end at the first
    // one. Literals are split after a mark because a hex escape would otherwise swallow a
    // following "A" as another digit. The UTF-32 little-endian mark begins with the whole UTF-16
    // one, FF FE, so the longer mark has to be tested first.
    const Case cases[] = {
        {"plain", expected},
        {"utf8", "\xEF\xBB\xBF" + expected},
        {"utf16le", "\xFF\xFE" "A\0\xE9\0\xAC\x20\x3D\xD8\x00\xDE"s},
        {"utf16be", "\xFE\xFF" "\0A\0\xE9\x20\xAC\xD8\x3D\xDE\x00"s},
        {"utf32le", "\xFF\xFE\0\0" "A\0\0\0\xE9\0\0\0\xAC\x20\0\0\x00\xF6\x01\0"s},
        {"utf32be", "\0\0\xFE\xFF" "\0\0\0A\0\0\0\xE9\0\0\x20\xAC\0\x01\xF6\x00"s},
    };
    for (const Case& c : cases) {
        const fs::path file = DataPath() / (c.name + ".txt");
        Write(file, c.bytes);
        EXPECT_EQ(Files::ReadAllText(file.string()), expected) << c.name;
    }
}

TEST_F(FilesTest, ReadAllTextOfAMissingFileThrows) {
    EXPECT_THROW(Files::ReadAllText(Dir("missing.txt")), std::runtime_error);
    // A directory exists but has no text to read, and it must fail in the same way as a missing
    // file.
    EXPECT_THROW(Files::ReadAllText(DataPath().string()), std::runtime_error);
}

TEST_F(FilesTest, ReadAllTextRefusesANamedPipeWithoutWaitingForAWriter) {
    // Opening a pipe to read normally blocks until a writer appears, which would hang the test.
    // This has to be an ASSERT: without the pipe, the next check would pass merely because the
    // file is missing.
    ASSERT_EQ(::mkfifo(Dir("pipe").c_str(), 0644), 0);
    EXPECT_THROW(Files::ReadAllText(Dir("pipe")), std::runtime_error);
}

TEST_F(FilesTest, EnumerateGivesFilesBeforeSubdirectoriesWithOrWithoutTheRoot) {
    Write(DataPath() / "a" / "x.txt", "x");
    Write(DataPath() / "a" / "b" / "y.txt", "y");
    Write(DataPath() / "a" / "b" / "c" / "z.txt", "z");
    EXPECT_EQ(All(Files::Enumerate(Dir("a"), true)), (std::vector<std::string>{"x.txt", "b/y.txt", "b/c/z.txt"}));
    EXPECT_EQ(All(Files::Enumerate(Dir("a"))),
              (std::vector<std::string>{Dir("a") + "/x.txt", Dir("a") + "/b/y.txt", Dir("a") + "/b/c/z.txt"}));
}

TEST_F(FilesTest, EnumerateTakesEveryFileOfADirectoryBeforeGoingDeeper) {
    Write(DataPath() / "a" / "one.txt", "1");
    Write(DataPath() / "a" / "two.txt", "2");
    Write(DataPath() / "a" / "d" / "three.txt", "3");
    const auto paths = All(Files::Enumerate(Dir("a"), true));
    ASSERT_EQ(paths.size(), 3u);
    // The order of files within one directory is up to the file system, so the first two are
    // compared as a set. Only the deeper file has a fixed place.
    EXPECT_EQ(std::set<std::string>(paths.begin(), paths.begin() + 2), (std::set<std::string>{"one.txt", "two.txt"}));
    EXPECT_EQ(paths[2], "d/three.txt");
}

TEST_F(FilesTest, AnUnreadableDirectoryYieldsNothing) {
    EXPECT_TRUE(All(Files::Enumerate(Dir("nowhere"), true)).empty());
}

TEST_F(FilesTest, TheSequenceIsLazy) {
    Write(DataPath() / "a" / "x.txt", "x");
    Write(DataPath() / "a" / "b" / "y.txt", "y");
    auto paths = Files::Enumerate(Dir("a"), true);
    auto it = paths.begin();
    ASSERT_EQ(*it, "x.txt");
    // The removal comes after the first file was given out, so a walk that had collected its paths
    // in advance would still yield b/y.txt.
    fs::remove_all(DataPath() / "a" / "b");
    ++it;
    EXPECT_EQ(it, paths.end()) << "the subdirectory is listed only when the walk reaches it";
}

}  // namespace
