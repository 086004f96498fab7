/*
 * Checks how the saved state of a level is read from and written to JSON, and how play changes it.
 * Sparse writing uses short keys and leaves out fields at their default, while reading also
 * accepts older long keys. Words and hints arrive in batches through WordsMade, and the queries
 * for letter XP and the next unplayed word work on what those batches left behind. Several tests
 * compare the exact text, so a change to a key or a default shows up here.
 */
#include "Data/Journey/LevelState.h"

#include <gtest/gtest.h>

#include "Platform/Engine/TestHost.h"
#include "Platform/Json/Serial.h"

namespace {

class LevelStateTest : public ::testing::Test {
protected:
    engine::TestHost host_;
};

TEST_F(LevelStateTest, AStateRoundTripsWithShortKeys) {
    // The keys stand in alphabetical order, nested objects included, because the written text must
    // equal this one character for character. The value of "st" does not fit into 32 bits, so it
    // also guards the width of that field.
    const std::string text =
        R"({"a":["tee","eel"],"ba":1,"bw":2,"c":3,"ce":40,"cs":10,"d":12.5,"dw":4,"e":6,"ee":9000,"g":["e","l"],)"
        R"("h":[{"h":"oneHint","i":7}],"hu":1,"i":2,"id":"lvl_3","m":[{"o":[0,1,2],"t":1500,"w":"tee"}],)"
        R"("p":[{"h":"bomb","l":"t"}],"st":1700000000000,"t":5,"v":"CoinHop","ww":3})";
    const auto state = serial::FromText<LevelState>(text);
    EXPECT_EQ(state.golden, (std::vector<char>{'e', 'l'}));
    ASSERT_EQ(state.hintPowers.size(), 1u);
    EXPECT_EQ(state.hintPowers[0]->letter, 't');
    EXPECT_EQ(serial::ToText(state, serial::Mode::Sparse), text);
}

TEST_F(LevelStateTest, OlderLongKeysAndRevealedPositionsAreRead) {
    const auto state = serial::FromText<LevelState>(
        R"({"levelId":"lvl_1","allWords":["ant"],"wordsMade":[{"word":"ant","makingTimeMs":20}],)"
        R"("lettersPositionsRevealed":[3,7],"collectionTracks":4,"extraCollectionTracks":2})");
    EXPECT_EQ(state.levelId, "lvl_1");
    ASSERT_EQ(state.wordsMade.size(), 1u);
    EXPECT_EQ(state.wordsMade[0]->word, "ant");
    // The old format holds bare positions: 3 and 7 become two hints with these indexes, and the
    // hint type, which the old data lacks, is filled in as "oneHint".
    ASSERT_EQ(state.hints.size(), 2u);
    EXPECT_EQ(state.hints[0]->idx, 3);
    EXPECT_EQ(state.hints[1]->idx, 7);
    EXPECT_EQ(state.hints[1]->hintType, "oneHint");
    EXPECT_EQ(state.collectionTracks, 4);
    EXPECT_EQ(state.extraCollectionTracks, 2);
}

// The pending rewarded hint lives in memory only: a reload never shows it again.
TEST_F(LevelStateTest, ThePendingRewardedHintIsNeverWritten) {
    LevelState state("lvl_2");
    state.rvHint = 4;
    const std::string written = serial::ToText(state, serial::Mode::Sparse);
    EXPECT_EQ(written, R"({"id":"lvl_2"})");
    // The value -1 means that no hint is pending.
    EXPECT_EQ(serial::FromText<LevelState>(written).rvHint, -1);
}

TEST_F(LevelStateTest, ClearForgetsThePlayButKeepsTheStartTimeAndThePendingHint) {
    auto state = serial::FromText<LevelState>(
        R"({"id":"lvl_3","a":["tee"],"m":[{"w":"tee"}],"h":[{"i":1}],"g":["e"],"p":[{"l":"t"}],"c":2,"v":"CoinHop",)"
        R"("t":5,"e":1,"st":77,"ee":9,"d":1.5,"i":3,"bw":1,"ww":1,"dw":1,"ba":1,"hu":1,"ce":5,"cs":5})");
    state.rvHint = 2;
    state.Clear();
    // The text above sets every key of the round trip test, so what is left shows that only the
    // start time survives. The level id goes too. The pending hint is never written and has to be
    // checked on the object.
    EXPECT_EQ(serial::ToText(state, serial::Mode::Sparse), R"({"st":77})");
    EXPECT_EQ(state.rvHint, 2);
    // The golden letters end up absent, which is not the same as an empty list.
    EXPECT_FALSE(state.golden.has_value());
}

TEST_F(LevelStateTest, TheDefaultVariationSavedAsNullReadsBack) {
    for (const char* text : {R"({"id":"lvl_1","v":null})", R"({"id":"lvl_1","activeVariation":null})"}) {
        // Starting from CoinHop makes the null matter: a reader that skipped null would leave
        // CoinHop in place. Both the short and the long key have to reset it to Default.
        auto state = serial::FromText<LevelState>(R"({"v":"CoinHop"})");
        serial::PopulateFromText(state, text);
        EXPECT_EQ(state.activeVariation, VariationType::Default) << text;
    }
}

std::shared_ptr<WordMadeAt> Made(const std::string& word) {
    auto made = std::make_shared<WordMadeAt>();
    made->word = word;
    return made;
}

std::shared_ptr<HintLetterState> Hint(int32_t index, const std::string& type) {
    auto hint = std::make_shared<HintLetterState>();
    hint->idx = index;
    hint->hintType = type;
    return hint;
}

TEST_F(LevelStateTest, ABatchAddsEachWordAndEachRevealedTileOnce) {
    LevelState state("lvl_1");
    state.WordsMade({{Made("tee")}, {Hint(3, "oneHint")}, 5, 2});
    // Only "eel" is new: "tee" came with the first batch and the second "eel" repeats within this
    // one. Tile 3 is already revealed and keeps "oneHint", and tile 4 keeps the first type given
    // for it, "wordHint". The last two values, the pending hint and the combo counter, simply
    // replace the earlier 5 and 2.
    state.WordsMade({{Made("eel"), Made("tee"), Made("eel")}, {Hint(3, "multiHint"), Hint(4, "wordHint"), Hint(4, "oneHint")}, -1, 3});

    ASSERT_EQ(state.wordsMade.size(), 2u);
    EXPECT_EQ(state.wordsMade[0]->word, "tee");
    EXPECT_EQ(state.wordsMade[1]->word, "eel");
    ASSERT_EQ(state.hints.size(), 2u);
    EXPECT_EQ(state.hints[0]->hintType, "oneHint");
    EXPECT_EQ(state.hints[1]->idx, 4);
    EXPECT_EQ(state.hints[1]->hintType, "wordHint");
    EXPECT_EQ(state.rvHint, -1);
    EXPECT_EQ(state.comboCounter, 3);
    // The letter is counted over the made words: two in "tee" and two in "eel" give 4. The
    // repeated words add nothing, and the match is case sensitive, so 'E' earns 0.
    EXPECT_EQ(state.GetXPAmountEarnedForLetter('e'), 4);
    EXPECT_EQ(state.GetXPAmountEarnedForLetter('E'), 0);
}

TEST_F(LevelStateTest, SimilarityNeedsTheIdAndTheSameWordsInOrder) {
    struct Case {
        std::vector<std::string> saved;
        std::string id;
        bool similar;
    };
    // The puzzle has the words "tea", "eat" in this order. A different order or a shorter list is
    // a different level, but a state with no saved words passes on its id alone.
    const Case cases[] = {
        {{"tea", "eat"}, "lvl_1", true},
        {{"eat", "tea"}, "lvl_1", false},
        {{"tea"}, "lvl_1", false},
        {{}, "lvl_1", true},
        {{"tea", "eat"}, "lvl_2", false},
    };
    for (const Case& c : cases) {
        LevelState state("lvl_1");
        state.allWords = c.saved;
        EXPECT_EQ(state.CheckSimilarity(c.id, {"tea", "eat"}), c.similar) << c.id << " " << c.saved.size();
    }
}

TEST_F(LevelStateTest, TheFirstUnplayedWordFollowsThePuzzleOrder) {
    LevelState state("lvl_1");
    // No value is returned both before any words are known and once all are made, so it does not
    // by itself mean a finished level.
    EXPECT_EQ(state.GetFirstUnplayedWord(), std::nullopt);
    state.allWords = {"tea", "eat", "ate"};
    EXPECT_EQ(state.GetFirstUnplayedWord(), "tea");
    // "ate" is made before "eat", yet "eat" comes next, because the search follows allWords and
    // not the order of play.
    state.WordsMade({{Made("tea"), Made("ate")}, {}, -1, 0});
    EXPECT_EQ(state.GetFirstUnplayedWord(), "eat");
    state.WordsMade({{Made("eat")}, {}, -1, 0});
    EXPECT_EQ(state.GetFirstUnplayedWord(), std::nullopt);
}

TEST_F(LevelStateTest, TheCountersOfPlayAreKeptApart) {
    LevelState state("lvl_1");
    state.IncBadWord();
    state.IncDuplicateWord();
    state.IncDuplicateWord();
    state.IncWrongWordMade();
    state.IncHintUsed();
    state.IncBonusWord();
    // The duplicate counter is raised twice and the others once, so the text shows 2 under "dw"
    // alone and each counter under its own key.
    EXPECT_EQ(serial::ToText(state, serial::Mode::Sparse), R"({"ba":1,"bw":1,"dw":2,"hu":1,"id":"lvl_1","ww":1})");
}

TEST_F(LevelStateTest, AGoldenLetterMustBeOneCharacter) {
    // Golden letters are kept as single chars; a longer string raises an error instead of being
    // cut to its first letter.
    EXPECT_THROW(serial::FromText<LevelState>(R"({"g":["ab"]})"), serial::Error);
}

}  // namespace
