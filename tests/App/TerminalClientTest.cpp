#include "TerminalClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "FrontEndFixture.h"
#include "GameLoop.h"
#include "Platform/Engine/Application.h"

namespace {

using ::testing::HasSubstr;

class TerminalClientTest : public apptest::FrontEndTest {
protected:
    // Feeds `typed` as the standard input would, then its end (unless `keepOpen`); runs at most 100 frames and
    // returns how many ran.
    int Play(const std::string& typed, bool keepOpen = false) {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        EXPECT_EQ(write(ends[1], typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
        if (!keepOpen) {
            close(ends[1]);
        }
        TerminalClient client(ends[0], transcript_);
        const int frames = GameLoop::Run({.frames = 100, .pacer = nullptr, .host = &client});
        close(ends[0]);
        if (keepOpen) {
            close(ends[1]);
        }
        return frames;
    }
};

TEST_F(TerminalClientTest, ShowsTheScreenAndANumberPressesThatButtonThroughThePointer) {
    const int frames = Play("1\n1\nquit\n");
    EXPECT_EQ(clicks_, 2);
    EXPECT_LT(frames, 100);
    const std::string shown = Transcript();
    EXPECT_THAT(shown, HasSubstr("Meadowvale\n[1] Play\n[-] Locked\n> "));
}

TEST_F(TerminalClientTest, AnUnknownCommandIsAnsweredAndTheEndOfInputQuits) {
    const int frames = Play("7\nhello\n");
    EXPECT_EQ(clicks_, 0);
    EXPECT_LT(frames, 100);
    EXPECT_THAT(Transcript(), HasSubstr("? type a button's number, back or quit"));
}

// As while backend calls are still queued: the game refuses the first quits, and the player's quit stands
// until one is taken.
TEST_F(TerminalClientTest, AQuitTheGameRefusesIsAskedAgainUntilTaken) {
    int asked = 0;
    engine::Application::AddWantsToQuit([&asked] { return ++asked > 3; });
    EXPECT_LT(Play("quit\n", true), 100);
    EXPECT_EQ(asked, 4);
}

TEST_F(TerminalClientTest, WithoutInputTheGameGoesOnWithoutWaiting) {
    EXPECT_EQ(Play("", true), 100);
    EXPECT_EQ(clicks_, 0);
}

}  // namespace
