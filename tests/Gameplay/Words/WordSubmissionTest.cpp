/*
 * Traces words over a ring of letter orbs and checks what each submission leaves behind: the
 * result in the word manager's context, the counters of the saved state, the streak, the coins and
 * the word frame. Two tables drive the parameterized tests for word results and coin payouts, and
 * single tests cover events, badges, a missing task, golden letters and a level without a frame.
 * Configuration goes in before StartLevel, while a streak for the batch is set after it and just
 * before the word. The word and coin events are reached through static accessors, so a test that
 * subscribes with references to its locals also unsubscribes before they go out of scope.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "Data/Economy/PiggyBankState.h"
#include "Gameplay/Effects/CurrencyCounters.h"
#include "Gameplay/Missions/GridTile.h"
#include "Gameplay/Variations/LevelGameplayHooks.h"
#include "Gameplay/WordFrame/WordFrameMessage.h"
#include "Gameplay/Words/WordManagerHints.h"
#include "Gameplay/Words/WordRingFixture.h"
#include "Meta/EventConfig.h"
#include "Meta/EventsData.h"
#include "Platform/Crash/CrashReporter.h"
#include "Platform/Engine/Time.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Tween/Library.h"
#include "Platform/UI/Text.h"

namespace {

// A table row's name as a test name.
constexpr auto CaseName = [](const auto& info) {
    // GoogleTest accepts only letters, digits and underscores in a parameter name, and the names
    // within a suite must differ. "one letter" becomes "one_letter", so two rows that differ only
    // in punctuation would collide.
    std::string name = info.param.name;
    for (char& ch : name) {
        // std::isalnum is undefined for negative values, which a plain char can hold, hence the
        // cast.
        ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    return name;
};

// What the saved state and word play count after one word.
struct Counts {
    int bonus = 0;
    int wrong = 0;
    int duplicate = 0;
    int bad = 0;
    bool operator==(const Counts&) const = default;
};

// GoogleTest finds this by argument lookup and prints the four counters when a comparison fails,
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Counts& c) {
    return out << "bonus " << c.bonus << " wrong " << c.wrong << " duplicate " << c.duplicate << " bad " << c.bad;
}

struct ClassificationCase {
    const char* name;
    // Traced first; "cat" makes the streak 1.
    std::vector<std::string> before;
    // The letters traced; '<' slides back onto the orb before the last one, "" touches no orb.
    std::string traced;
    WordResult result;
    Counts counts;
    int streakAfter;
    // Kept by the word manager apart from the streak; in each row of the table the two end up
    // equal.
    int correctInARowAfter;
    // Seconds until the frame drops the letters of a wrong word; nullopt marks a correct word,
    // which is checked in another way.
    std::optional<float> wrongDelay;
    int wrongInputs;
    bool undoShown;
};

// The undo hint shows only where a streak was lost: "cop" after "cat" takes the streak from 1 to 0
// and shows it, while "cop" on its own has no streak to lose. Wrong inputs are counted separately
// from the saved counters, so "ca" adds a wrong input but leaves all four counters at 0.
const ClassificationCase kClassification[] = {
    {"puzzle word", {}, "cat", WordResult::PuzzleWord, {}, 1, 1, std::nullopt, 0, 0},
    {"bonus word", {}, "act", WordResult::BonusWord, {1, 0, 0, 0}, 1, 1, std::nullopt, 0, 0},
    {"offensive puzzle word", {}, "top", WordResult::PuzzleWord, {}, 1, 1, std::nullopt, 0, 0},
    {"offensive word keeps the streak", {"cat"}, "tap", WordResult::BadWord, {0, 0, 0, 1}, 1, 1, 0.5f, 0, 0},
    {"word made before breaks the streak", {"cat"}, "cat", WordResult::AlreadyMade, {0, 0, 1, 0}, 0, 0, 0.5f, 1, 1},
    {"unknown word breaks the streak", {"cat"}, "cop", WordResult::DoesntExist, {0, 1, 0, 0}, 0, 0, 0.4f, 1, 1},
    {"unknown word without a streak", {}, "cop", WordResult::DoesntExist, {0, 1, 0, 0}, 0, 0, 0.4f, 1, 0},
    {"two letters keep the streak", {"cat"}, "ca", WordResult::TooShort, {}, 1, 1, 0.4f, 1, 0},
    {"no orb touched", {"cat"}, "", WordResult::TooShort, {}, 1, 1, 0.4f, 0, 0},
    {"one letter", {}, "c", WordResult::TooShort, {}, 0, 0, 0.4f, 0, 0},
    {"slid back to one letter", {}, "ca<", WordResult::TooShort, {}, 0, 0, 0.0f, 0, 0},
};

// The base fixture takes no parameter, so the parameter interface is mixed in here to make TEST_P
// possible.
class WordClassificationTest : public WordRingTest, public ::testing::WithParamInterface<ClassificationCase> {
protected:
    // Presses on the first orb, moves over the others and lifts, which submits the word. It exists
    // beside the fixture's Trace because a path may slide back or touch no orb at all.
    void TracePath(const std::string& path) {
        if (path.empty()) {
            Down({5, 5});
            Up();
            return;
        }
        std::vector<LetterOrb*> visited;
        for (char step : path) {
            // '<' needs at least two earlier steps, or the index would wrap around. It looks at
            // the path walked, not at the letters still touched: in "ca<" it resolves to c, and
            // since c is then appended, a second '<' would go to a.
            LetterOrb* orb = step == '<' ? visited[visited.size() - 2] : OrbOf(step);
            visited.push_back(orb);
            if (visited.size() == 1) {
                Down(ScreenPointOf(*orb));
            } else {
                MoveTo(ScreenPointOf(*orb));
            }
        }
        Up();
    }
};

TEST_P(WordClassificationTest, CountersAndStreak) {
    const ClassificationCase& c = GetParam();
    StartLevel();
    for (const std::string& word : c.before) {
        Trace(word);
    }
    TracePath(c.traced);

    // Fatal, because the next line dereferences the context.
    ASSERT_NE(words_->m_Context, nullptr);
    EXPECT_EQ(words_->m_Context->wordResult, c.result);
    // The counters cover the words traced before as well. The only such word is "cat", which as a
    // puzzle word raises none of them, so the expected values belong to the traced path alone. The
    // outer parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ((Counts{State().bonusWords, State().wrongWords, State().duplicateWords, State().badWords}), c.counts);
    EXPECT_EQ(Streak(), c.streakAfter);
    EXPECT_EQ(words_->m_NumCorrectWordsInARow, c.correctInARowAfter);
    EXPECT_EQ(words_->Hints().Hints().NumWrongInputsMade(), c.wrongInputs);
    EXPECT_EQ(words_->ComboMeter().UndoHintShown, c.undoShown);
    EXPECT_TRUE(words_->TouchedLetters().empty());
    if (c.wrongDelay) {
        // The frame keeps the wrong word's letters for the delay and then hides.
        // A press that touched no orb has nothing to hide.
        if (*c.wrongDelay > 0 && !c.traced.empty()) {
            // For a delay of 0.5 s the letters are looked at after 0.45 s, when they must still be
            // there, and again 0.1 s later, at 0.55 s, when they must be gone.
            host_.Advance(*c.wrongDelay - 0.05f);
            EXPECT_FALSE(frame_->m_Letters.empty());
        }
        // With no orb touched the step above was skipped, so the whole delay passes here in one
        // go.
        host_.Advance(c.traced.empty() ? *c.wrongDelay + 0.05f : 0.1f);
        EXPECT_TRUE(frame_->m_Letters.empty());
    } else {
        EXPECT_TRUE(frame_->PlayerWord().empty()) << "a correct word leaves the frame to its flight";
    }
}

INSTANTIATE_TEST_SUITE_P(Words, WordClassificationTest, ::testing::ValuesIn(kClassification), CaseName);

TEST_F(WordRingTest, OnlyWordsTheDictionaryKnowsAreReportedWithTheStreakBeforeThem) {
    std::vector<std::pair<std::string, int>> reported;
    // The callback writes to a local by reference, so the subscription must end before the test
    // returns.
    const auto token = WordManager::WordReported().Subscribe(
        [&reported](const std::string& word, WordResult, int streak) { reported.emplace_back(word, streak); });
    StartLevel();
    Trace("cat");
    Trace("cop");
    Trace("act");
    WordManager::WordReported().Unsubscribe(token);
    // The streak is the one from before the word: "cat" carries 0 although it raises the streak to
    // 1. "act" carries 0 too, because "cop" broke the streak in between, and "cop" itself is
    // missing from the list.
    EXPECT_EQ(reported, (std::vector<std::pair<std::string, int>>{{"cat", 0}, {"act", 0}}));
}

// Every word with a letter gets its answer: heard by the front ends, and on the frame's badge unless the
// grid shows it (a puzzle word) or the finger slid back to one letter (no word meant).
TEST_F(WordRingTest, EveryWordIsAnsweredToThePlayer) {
    // The badge texts expected below are these terms, so they are registered and the language
    // chosen before any word is traced.
    loc::Localization::AddTerms("en-US", {{"ingame_word_already_found", "Already found"},
                                          {"ingame_word_not_a_word", "Not a word"},
                                          {"ingame_word_too_short", "Too short"},
                                          {"ingame_word_bonus", "Bonus word"}});
    loc::Localization::SetCurrentLanguage("en-US");
    std::vector<std::pair<std::string, WordResult>> answered;
    const auto token = WordManager::WordAnswered().Subscribe(
        [&answered](const std::string& word, WordResult result) { answered.emplace_back(word, result); });
    StartLevel();
    const WordFrameMessage& badge = *frame_->m_WordMessage;
    struct Case {
        const char* word;
        WordResult result;
        const char* shown;  // nullptr: no badge
    };
    // The rows run in one level and their order matters: the second "cat" counts as already made
    // only because the first one made it.
    for (const Case& c :
         {Case{"cat", WordResult::PuzzleWord, nullptr}, Case{"cat", WordResult::AlreadyMade, "Already found"},
          Case{"act", WordResult::BonusWord, "Bonus word"}, Case{"cop", WordResult::DoesntExist, "Not a word"},
          Case{"ca", WordResult::TooShort, "Too short"}}) {
        SCOPED_TRACE(c.word);
        // Cleared for each row, so the comparison below also proves that a trace gives exactly one
        // answer.
        answered.clear();
        Trace(c.word);
        EXPECT_EQ(answered, (std::vector<std::pair<std::string, WordResult>>{{c.word, c.result}}));
        // A running tween under the badge's sequence id is the sign that the badge is being shown.
        EXPECT_EQ(tween::Library::IsTweening(badge.BadgeSequenceId()), c.shown != nullptr);
        if (c.shown != nullptr) {
            EXPECT_EQ(badge.m_LabelText->text(), c.shown);
        }
        host_.Advance(1.5f);
    }
    WordManager::WordAnswered().Unsubscribe(token);
}

TEST_F(WordRingTest, AMissingCollaboratorDropsTheSubmissionAndIsRecorded) {
    StartLevel();
    // Takes away one object the submission depends on while leaving the ring working, so the word
    // can still be traced and lifted.
    LevelManager::ClearCurrentTask();
    Trace("cat");
    EXPECT_EQ(words_->m_Context, nullptr);
    EXPECT_FALSE(mission_->HasMadeWord("cat"));
    // Fatal, because front() on an empty list is undefined.
    ASSERT_EQ(sdk::crash::NonFatalExceptions().size(), 1u);
    // rfind with position 0 can match only at the very start, so this checks how the message
    // begins without fixing the rest of it.
    EXPECT_EQ(sdk::crash::NonFatalExceptions().front().message.rfind("Something was null: frame=ok word=\"cat\"", 0), 0u);
    EXPECT_NE(sdk::crash::NonFatalExceptions().front().message.find("task=\"null\""), std::string::npos);

    // The dropped word does not carry on into the next one.
    EXPECT_TRUE(words_->TouchedLetters().empty());
    // With the task back, the next word must go through. Had the letters of "cat" stayed behind,
    // the word made would not be plain "act".
    LevelManager::SetCurrentTask(task_);
    Trace("act");
    ASSERT_NE(words_->m_Context, nullptr);
    EXPECT_EQ(words_->m_Context->wordMade->word, "act");
}

// ---- Coins ----------------------------------------------------------------------------------------------

struct CoinCase {
    const char* name;
    bool singleMeter;
    int streakBefore;
    std::string word;
    bool piggyBank;
    bool storyFlow;
    // The change in the wallet's coins, not the balance.
    int wallet;
    int piggy;
    // Equals wallet plus piggy in each row: coins that go into the piggy bank count as earned, and
    // coins with nowhere to go do not.
    int coinsEarned;
    int bonusWords;
};

// With the three level meter a streak of 2 is level 0 and pays 1 coin, and a streak of 6 is level
// 2 and pays 3. The single meter pays nothing at a streak of 4 and 1 coin at 5. Coins of a bonus
// word go only into the piggy bank; without one they are not paid, yet the bonus word is still
// counted.
const CoinCase kCoins[] = {
    {"three level meter puzzle word at level 2", false, 6, "cat", false, false, 3, 0, 3, 0},
    {"three level meter bonus word into the piggy bank", false, 6, "act", true, false, 0, 3, 3, 1},
    {"three level meter bonus word without piggy bank", false, 6, "act", false, false, 0, 0, 0, 1},
    {"three level meter puzzle word at level 0", false, 2, "cat", false, false, 1, 0, 1, 0},
    {"single meter puzzle word at level 1", true, 5, "cat", false, false, 1, 0, 1, 0},
    {"single meter puzzle word at level 0", true, 4, "cat", false, false, 0, 0, 0, 0},
    {"single meter bonus word into the piggy bank", true, 5, "act", true, false, 0, 1, 1, 1},
    {"single meter bonus word without piggy bank", true, 5, "act", false, false, 0, 0, 0, 1},
    {"story flow pays nothing", false, 6, "cat", true, true, 0, 0, 0, 0},
};

class WordCoinsTest : public WordRingTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(WordCoinsTest, ByMeterKindAndFlow) {
    const CoinCase& c = GetParam();
    config_->singleComboMeter = c.singleMeter;
    auto upgrade = std::make_shared<PiggyBankUpgrade>();
    // Far above the 3 coins a row can bring in, so the limit never decides the outcome.
    upgrade->limit = 100;
    config_->piggyBank = {upgrade};
    if (c.piggyBank) {
        // The upgrade is configured in each row; whether the player holds this item is what
        // separates the rows with a piggy bank from those without.
        Give("default_piggyBank");
    }
    StartLevel();
    words_->SetStoryFlow(c.storyFlow);
    Batch().SetComboCountForScore(c.streakBefore);
    // Taken just before the word, so coins the player already has do not matter.
    const int walletBefore = Resource::GetAmountOfKind(ResType::Currency, "CO");
    Trace(c.word);

    EXPECT_EQ(Resource::GetAmountOfKind(ResType::Currency, "CO") - walletBefore, c.wallet);
    EXPECT_EQ(User().PiggyBank->GetNumCoins(), c.piggy);
    EXPECT_EQ(State().coinsEarned, c.coinsEarned);
    EXPECT_EQ(State().bonusWords, c.bonusWords);
    // Coins put into the piggy bank are not among the batch's rewards, so a bonus word expects a
    // sum of 0 here even when it filled the bank.
    int batchCoins = 0;
    for (const auto& reward : Batch().Rewards()) {
        batchCoins += reward->Amount;
    }
    EXPECT_EQ(batchCoins, c.wallet) << "coins granted on the device travel with the batch";
    // A bonus word gets its own highlight picture. The story flow row expects the usual one too,
    // so the frame plays even when nothing is paid.
    EXPECT_EQ(frame_->m_HighlightImage.Get(), c.word == "cat" ? frame_->m_Higlight.Get() : frame_->m_Bonus.Get())
        << "the frame plays the made word";
    EXPECT_EQ(Batch().WordsMade().size(), c.storyFlow ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Words, WordCoinsTest, ::testing::ValuesIn(kCoins), CaseName);

TEST_F(WordRingTest, ABonusWordWithWordAndComboCoinsCountsOnce) {
    Give("default_piggyBank");
    auto upgrade = std::make_shared<PiggyBankUpgrade>();
    upgrade->limit = 100;
    config_->piggyBank = {upgrade};
    StartLevel();
    Batch().SetComboCountForScore(3);  // level 1: a word coin and a combo coin
    Trace("act");
    EXPECT_EQ(User().PiggyBank->GetNumCoins(), 2);
    // The two coins reach the piggy bank, but the counter goes by words and not by coins.
    EXPECT_EQ(State().bonusWords, 1);
}

TEST_F(WordRingTest, GoldenLettersPayACoinEachAndTheTopComboLevelEarnsEventTokens) {
    // A running rainbow-token event whose player data holds no tokens yet.
    auto event = std::make_shared<EventConfig>();
    event->id = "spring";
    event->tokens = "rainbow";
    auto tokens = std::make_shared<EventData>();
    // The player's data and the event share the id, and the data also points at the event itself.
    tokens->id = event->id;
    tokens->Event = event;
    User().Events->runningEvents.push_back(tokens);
    words_->GameplayHooks().m_ActiveEventWithTokens = {event};
    // Without the score effects a coin lands on the counter as soon as it would fly.
    int started = 0;
    std::vector<float> landings;
    const auto startToken = CurrencyCounters::FlyStarted().Subscribe([&started](const std::string&, int n) { started += n; });
    // Anything other than coins is recorded as -1, which would fail the time checks below instead
    // of passing unnoticed.
    const auto landToken = CurrencyCounters::FlyEnded().Subscribe(
        [&landings](const std::string& id, int) { landings.push_back(id == "CO" ? engine::Time::time() : -1.0f); });
    StartLevel();
    OrbOf('c')->MakeGolden(false);
    OrbOf('t')->MakeGolden(false);
    Batch().SetComboCountForScore(6);
    const int walletBefore = Resource::GetAmountOfKind(ResType::Currency, "CO");
    Trace("cat");
    const float madeAt = engine::Time::time();
    // A streak of 6 pays 3 coins for the word, and the golden c and t add one each.
    EXPECT_EQ(Resource::GetAmountOfKind(ResType::Currency, "CO") - walletBefore, 3 + 2);
    EXPECT_EQ(State().coinsEarned, 5);
    EXPECT_EQ(tokens->TokenCount(), 1);
    // Checked before time moves on: both coins are announced right after the word, although they
    // land one after the other.
    EXPECT_EQ(started, 2) << "the counter holds both golden coins back at once";
    // Long enough for both landings, at about 0.5 s and 0.6 s.
    host_.Advance(1.0f);
    CurrencyCounters::FlyStarted().Unsubscribe(startToken);
    CurrencyCounters::FlyEnded().Unsubscribe(landToken);
    // The coins leave the golden letters 0.5 s after the word and 0.1 s apart.
    ASSERT_EQ(landings.size(), 2u);
    // The tolerance is one and a half frames at 60 frames per second, 25 ms, since a landing can
    // only be noticed on a frame.
    EXPECT_NEAR(landings[0] - madeAt, 0.5f, 1.5f / 60.0f);
    EXPECT_NEAR(landings[1] - madeAt, 0.6f, 1.5f / 60.0f);
    Batch().SetComboCountForScore(1);
    Trace("top");
    // The count stays at the 1 earned by "cat"; a lower streak neither adds a token nor takes one
    // away.
    EXPECT_EQ(tokens->TokenCount(), 1) << "a streak below the top level earns none";
}

// No letter flies to the tiles in a level scene without a word frame: the word's tiles show theirs at once,
// where with a frame they wait for their letters to land.
TEST_F(WordRingTest, WithoutAWordFrameTheWordsTilesShowTheirLettersAtOnce) {
    for (const bool withFrame : {true, false}) {
        // Set before the level starts, so that the whole level runs with or without the frame.
        words_->m_WordFrame = withFrame ? frame_ : nullptr;
        StartLevel();
        Trace("cat");
        ASSERT_TRUE(mission_->HasMadeWord("cat"));
        int shown = 0;
        for (const GridTilePtr& tile : mission_->GetAllActiveGridTiles()) {
            // Counts tiles that are both completed and showing their label. With a frame the tiles
            // are read right after the trace, before a letter has landed, so the count is 0;
            // without one the three tiles of "cat" count at once.
            shown += tile->IsCompleted() && tile->LabelShown ? 1 : 0;
        }
        EXPECT_EQ(shown, withFrame ? 0 : 3) << (withFrame ? "with" : "without") << " a word frame";
    }
}

}  // namespace
