/*
 * Checks the README against the game itself. Its text is read from the source tree, and the
 * indented block after a marker phrase is cut out and used as test input. Session text is parsed
 * into steps and run through the game loop in the booted game, and the transcript then tells
 * whether it passed. The option list is instead compared with what the built executable prints for
 * its help, which needs no booted game.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BootedGameFixture.h"
#include "FrontEndFixture.h"
#include "GameLoop.h"
#include "ScriptSession.h"

namespace {

using ::testing::HasSubstr;

std::string Read(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The block indented by four spaces that follows the first line holding `marker`, without its indent.
std::string IndentedBlockAfter(const std::string& text, const std::string& marker) {
    std::istringstream lines(text.substr(text.find(marker) + marker.size()));
    std::string line;
    // Drops what is left of the marker's own line, so the block starts on the line below.
    std::getline(lines, line);
    std::string block;
    // An empty line doesn't end the block; the first other line indented by less than four spaces
    // does.
    while (std::getline(lines, line) && (line.empty() || line.starts_with("    "))) {
        block += (line.empty() ? line : line.substr(4)) + "\n";
    }
    return block;
}

// The README's examples are steps a player can take on the sample journey: each one the README shows runs.
class ReadmeExamplesTest : public apptest::BootedGameTest {
protected:
    std::string Replay(const std::string& session) {
        std::string error;
        std::vector<ScriptSession::Step> steps = ScriptSession::Parse(session, error);
        EXPECT_EQ(error, "");
        EXPECT_FALSE(steps.empty());
        // The steps are moved away here, so the check that there are some has to come before.
        ScriptSession replayed(std::move(steps), transcript_.file());
        GameLoop::Run({.frames = 20000, .pacer = nullptr, .host = &replayed});
        return transcript_.Text();
    }

    const std::string readme_ = Read(RINGWORD_SOURCE_DIR "/README.md");
    apptest::MemoryTranscript transcript_;
};

TEST_F(ReadmeExamplesTest, TheSessionItShowsPasses) {
    const std::string session = IndentedBlockAfter(readme_, "as a session (a test replays it):");
    ASSERT_THAT(session, HasSubstr("tap OK"));
    EXPECT_THAT(Replay(session), HasSubstr("session passed"));
}

// Each picture's session, writing its picture elsewhere than into the source tree.
class ReadmePicturesTest : public ReadmeExamplesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ReadmePicturesTest, ThePicturesSessionPasses) {
    const std::string picture = GetParam();
    // Ties the picture to the README, which must show the very command that runs this session.
    ASSERT_THAT(readme_, HasSubstr("build/ringword --script docs/" + picture + ".session"));
    std::string session = Read(RINGWORD_SOURCE_DIR "/docs/" + picture + ".session");
    const std::string written = (DataPath() / (picture + ".png")).string();
    const std::string step = "screenshot docs/" + picture + ".png";
    // Replacing at a position that was not found would throw, so a session without this exact step
    // stops here.
    ASSERT_NE(session.find(step), std::string::npos);
    session.replace(session.find(step), step.size(), "screenshot " + written);
    EXPECT_THAT(Replay(session), HasSubstr("screenshot " + written + ": ok"));
    EXPECT_THAT(transcript_.Text(), HasSubstr("session passed"));
}

INSTANTIATE_TEST_SUITE_P(Pictures, ReadmePicturesTest, ::testing::Values("level", "main-menu"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // GoogleTest allows no hyphen in a parameter's test name, so
                             // "main-menu" can't serve as it is. Another picture needs its own
                             // name here, as names must be unique.
                             return std::string(info.param) == "level" ? "Level" : "MainMenu";
                         });

TEST(ReadmeOptionsTest, EveryOptionItListsIsTheGames) {
    const std::string options = IndentedBlockAfter(Read(RINGWORD_SOURCE_DIR "/README.md"), "lists the game's options:");
    std::string help;
    if (std::FILE* pipe = popen(RINGWORD_EXECUTABLE " --help", "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
            // A help line longer than the buffer arrives in pieces, which appending joins again.
            help += buffer;
        }
        pclose(pipe);
    }
    int listed = 0;
    std::istringstream lines(options);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("--")) {
            // Only the option itself is looked up: "--script FILE" is cut at the space to
            // "--script", and a line without a space is taken whole.
            EXPECT_THAT(help, HasSubstr(line.substr(0, line.find(' '))));
            ++listed;
        }
    }
    // Without a minimum, an empty block would pass with nothing compared.
    EXPECT_GE(listed, 5);
}

}  // namespace
