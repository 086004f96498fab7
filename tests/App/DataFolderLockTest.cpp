/*
 * Checks that a data folder admits one holder at a time, between two lock objects in one process
 * and between processes. Acquire answers with an empty string on success and a message otherwise,
 * so the tests compare with "" or search the text. The folders lie under the host's DataPath, save
 * for the one that cannot be made.
 */
#include "DataFolderLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "Platform/Engine/TestHost.h"

namespace {

class DataFolderLockTest : public ::testing::Test, public engine::TestHost {
protected:
    std::filesystem::path Folder() const { return DataPath() / "player"; }
};

TEST_F(DataFolderLockTest, ASecondInstanceIsRefusedUntilTheFirstLetsGo) {
    // Optional, so that reset() can destroy this lock while the second object lives on.
    std::optional<DataFolderLock> first(std::in_place);
    EXPECT_EQ(first->Acquire(Folder()), "") << "the folder is made when missing";

    DataFolderLock second;
    const std::string refused = second.Acquire(Folder());
    EXPECT_NE(refused.find("another ringword is already running on the data folder " + Folder().string()),
              std::string::npos)
        << refused;

    first.reset();
    EXPECT_EQ(second.Acquire(Folder()), "");
}

// The lock belongs to the process: another process is refused, and a process that dies lets go of it.
TEST_F(DataFolderLockTest, AnotherProcessIsRefusedAndADeadOneHoldsNothing) {
    const auto childAcquires = [this] {
        const pid_t child = ::fork();
        if (child == 0) {
            // _exit ends the child at once, without running the destructor of `lock`, so only the
            // end of the process can free the folder.
            DataFolderLock lock;
            ::_exit(lock.Acquire(Folder()).empty() ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    {
        DataFolderLock held;
        ASSERT_EQ(held.Acquire(Folder()), "");
        EXPECT_FALSE(childAcquires());
    }
    EXPECT_TRUE(childAcquires());
    EXPECT_TRUE(childAcquires()) << "the child that took the lock and ended left it free";
}

TEST_F(DataFolderLockTest, AFolderThatCannotBeMadeIsReported) {
    DataFolderLock lock;
    EXPECT_NE(lock.Acquire("/proc/ringword-no-folder-here").find("cannot make the data folder"), std::string::npos);
}

}  // namespace
