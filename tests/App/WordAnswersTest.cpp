#include "WordAnswers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BootedGameFixture.h"
#include "FrontEndFixture.h"
#include "Gameplay/WordFrame/WordFrame.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Render/DrawList.h"
#include "Platform/UI/Text.h"
#include "TerminalClient.h"

namespace {

using ::testing::HasSubstr;

// The texts the window draws this frame within the level's word frame.
std::vector<std::string> DrawnOnTheWordFrame() {
    std::vector<render::DrawItem> items;
    render::CollectDrawList(items);
    std::vector<std::string> texts;
    for (const render::DrawItem& item : items) {
        if (item.kind == render::DrawItem::Kind::Text && item.object->GetComponentInParent<WordFrame>() != nullptr) {
            texts.push_back(item.text->GetParsedText());
        }
    }
    return texts;
}

TEST(WordAnswersNames, EachAnswerHasItsWords) {
    EXPECT_STREQ(WordAnswers::NameOf(WordResult::PuzzleWord), "found");
    EXPECT_EQ(WordAnswers::LineOf({"sea", WordResult::BonusWord}), "sea: bonus word");
    EXPECT_TRUE(WordAnswers::Accepted(WordResult::BonusWord));
    EXPECT_FALSE(WordAnswers::Accepted(WordResult::AlreadyMade));
}

class WordAnswersTest : public apptest::BootedGameTest {};

// Every kind of answer a word can get, as the player sees it in the booted game's first level (its ring S E A T):
// a line in the terminal, and the word frame's badge in the window, but for a word of the grid, whose letters
// the grid shows instead.
TEST_F(WordAnswersTest, EveryAnswerShowsInTheTerminalAndInTheWindow) {
    ASSERT_NE(RunUntilALevelPlays(), nullptr);
    const std::string found = LevelManager::Instance()->CurrentMission()->GetAllWordsInPuzzle().front();
    struct Case {
        std::string typed;
        const char* line;
        const char* badge;  // nullptr: the grid answers
    };
    const Case cases[] = {
        {found, "found", nullptr},
        {found, "already found", "Already found"},
        {"ate", "bonus word", "Bonus word"},
        {"tse", "not a word", "Not a word"},
        {"st", "too short", "Too short"},
    };
    apptest::MemoryTranscript transcript;
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    TerminalClient client(ends[0], transcript.file());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string typed = c.typed + "\n";
        ASSERT_EQ(write(ends[1], typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
        bool drawn = false;
        for (int frame = 0; frame < 30; ++frame) {
            client.BeforeFrame();
            Frames(1);
            client.AfterFrame();
            if (c.badge != nullptr && !drawn) {
                const std::vector<std::string> texts = DrawnOnTheWordFrame();
                drawn = std::find(texts.begin(), texts.end(), c.badge) != texts.end();
            }
        }
        EXPECT_THAT(transcript.Text(), HasSubstr("> " + c.typed + ": " + c.line + "\n"));
        EXPECT_EQ(drawn, c.badge != nullptr);
        Advance(1.5f);
    }
    close(ends[0]);
    close(ends[1]);
}

}  // namespace
