/*
 * Exercises reading, replacing and appending to files on the real file system, inside the data
 * folder of the test host. Failures come back as an outcome or a problem text, where an empty text
 * means success, and the tests check both that text and the bytes left on disk.
 */
#include "Platform/Engine/FileAccess.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Platform/Engine/TestHost.h"

namespace {

namespace fs = std::filesystem;
using engine::FileAccess;
using Outcome = FileAccess::Outcome;

class FileAccessTest : public ::testing::Test, public engine::TestHost {
protected:
    fs::path Path() const { return DataPath() / "file"; }
    // The temporary stream closes at the end of the statement, so the bytes are in the file when
    // Write returns.
    void Write(const std::string& bytes) const { std::ofstream(Path(), std::ios::binary) << bytes; }
};

// Whatever stands at the path, reading returns at once with what it found.
TEST_F(FileAccessTest, OnlyARegularFileWithinTheLimitIsRead) {
    struct Case {
        std::string what;
        std::function<void(const fs::path&)> make;
        Outcome outcome;
    };
    const std::vector<Case> cases = {
        {"nothing", [](const fs::path&) {}, Outcome::Missing},
        {"a file", [this](const fs::path&) { Write("12345678"); }, Outcome::Read},
        {"an empty file", [this](const fs::path&) { Write(""); }, Outcome::Read},
        {"a file one byte too long", [this](const fs::path&) { Write("123456789"); }, Outcome::TooLarge},
        {"a folder", [](const fs::path& path) { fs::create_directories(path / "x"); }, Outcome::NotAFile},
        {"a named pipe with no writer", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); },
         Outcome::NotAFile},
    };
    for (const Case& c : cases) {
        // Clears what the previous case left, which may be a folder with content or a pipe.
        fs::remove_all(Path());
        c.make(Path());
        // With a limit of 8, the 8-byte file is still read and the 9-byte one is TooLarge.
        const FileAccess::Result result = FileAccess::ReadRegularFile(Path(), 8);
        EXPECT_EQ(result.outcome, c.outcome) << c.what;
        EXPECT_EQ(result.problem.empty(), c.outcome == Outcome::Read || c.outcome == Outcome::Missing) << c.what;
    }
    EXPECT_EQ(FileAccess::ReadRegularFile(DataPath() / "none" / "file").outcome, Outcome::Missing);
}

TEST_F(FileAccessTest, AReplacedFileHoldsExactlyTheNewBytes) {
    Write(std::string(5000, 'a'));
    // The explicit length 3 keeps the zero byte, at which a plain C string would end.
    EXPECT_EQ(FileAccess::ReplaceFile(Path(), std::string("b\0c", 3)), "");
    EXPECT_EQ(FileAccess::ReadRegularFile(Path()).bytes, std::string("b\0c", 3));
    EXPECT_FALSE(fs::exists(Path().string() + ".tmp"));
    EXPECT_NE(FileAccess::ReplaceFile(DataPath() / "none" / "file", "x"), "") << "the folder must exist";
}

// A disk that fills mid-write (here: the file size limit of the process) leaves the file as it was.
TEST_F(FileAccessTest, AnAppendGoesOnWholeOrNotAtAll) {
    Write("first\n");
    std::uintmax_t size = 0;
    EXPECT_EQ(FileAccess::AppendToFile(Path(), "second\n", &size), "");
    EXPECT_EQ(size, 13u);
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process; ignored, the write
    // fails with an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // The file holds 13 bytes, so 7 of the 25 new ones would still fit. Those must not remain
    // after the failure.
    small.rlim_cur = 20;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string problem = FileAccess::AppendToFile(Path(), "a line that does not fit\n");
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);
    // Checked after the limit and handler are restored, since both apply to the whole process.
    EXPECT_NE(problem, "");
    EXPECT_EQ(FileAccess::ReadRegularFile(Path()).bytes, "first\nsecond\n") << "no half line";
    EXPECT_NE(FileAccess::AppendToFile(DataPath(), "x"), "") << "a folder is no file";
}

}  // namespace
