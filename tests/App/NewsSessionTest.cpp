#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameProcess.h"

namespace {

using namespace std::chrono_literals;

class GameRun : public apptest::GameProcess {
public:
    GameRun(const std::filesystem::path& data, const std::string& session) {
        Spawn(RINGWORD_EXECUTABLE, {"--script", session}, apptest::GameEnvironment({"RINGWORD_DATA=" + data.string()}));
    }
    int Wait() { return EndWith(0, apptest::kBootDeadline); }
    using GameProcess::output;
};

class NewsSessionTest : public ::testing::Test {
protected:
    NewsSessionTest() : data_(std::filesystem::temp_directory_path() / ("ringword-news-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(data_);
        std::filesystem::create_directories(data_);
    }
    ~NewsSessionTest() override { std::filesystem::remove_all(data_); }

    std::string Session(const std::string& name, const std::string& steps) const {
        const std::filesystem::path file = data_ / (name + ".session");
        std::ofstream(file) << steps;
        return file.string();
    }

    std::filesystem::path data_;
};

// A new player gets no title news; once a word is made the player returns, and the sample news pops up over
// the boot with its title and button, is closed, and does not come again at the next start on the same data.
TEST_F(NewsSessionTest, TheSampleNewsShowsOnceToAReturningPlayer) {
    GameRun first(data_, Session("first", "wait until Tasks\ntap Play\nwait level\ntrace east\nquit\n"));
    ASSERT_EQ(first.Wait(), 0) << first.output();
    EXPECT_EQ(first.output().find("A gift for you"), std::string::npos) << "a new player sees no title news";

    GameRun news(data_, RINGWORD_SESSIONS_DIR "/news.session");
    EXPECT_EQ(news.Wait(), 0) << news.output();
    EXPECT_NE(news.output().find("session passed"), std::string::npos) << news.output();

    GameRun again(data_, Session("again", "wait until Tasks\nexpect Collect\nquit\n"));
    again.Wait();
    EXPECT_NE(again.output().find("step 1: wait until Tasks: ok"), std::string::npos) << again.output();
    EXPECT_NE(again.output().find("step 2: expect Collect: FAILED"), std::string::npos) << again.output();
}

}  // namespace
