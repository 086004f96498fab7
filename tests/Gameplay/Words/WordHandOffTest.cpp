// What a made word hands on beyond its coins: the in-level dictionary, the undo hint, the hint powers of its
// orbs and the piggy bank's first coin.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Data/Economy/PiggyBankState.h"
#include "Gameplay/Combo/GameplayTutorials.h"
#include "Gameplay/Dictionary/DictionaryDialog.h"
#include "Gameplay/Dictionary/DictionaryNodes.h"
#include "Gameplay/Effects/ScoreManager.h"
#include "Gameplay/Words/WordManagerHints.h"
#include "Gameplay/Words/WordRingFixture.h"
#include "Platform/Assets/TemplateBuilder.h"

namespace {

// Of the three traced words "act" is plain, "tap" is marked offensive and "cop" is not in the test
// dictionary. So two words are added, but only "act" sets off the highlight.
TEST_F(WordRingTest, TheDictionaryGetsCorrectAndOffensiveWordsAndSparklesOnlyForTheCleanOnes) {
    engine::GameObject* root = engine::GameObject::Create("Dictionary");
    assets::TemplateBuilder::Build(DictionaryTemplate(), *root);
    root->SetActive(false);
    auto* dialog = root->GetComponent<DictionaryDialog>();
    dialog->SetInitialLevelValues();
    std::vector<std::string> added;
    const auto token = DictionaryDialog::WordAdded().Subscribe([&added](const std::string& word) { added.push_back(word); });
    int sparkles = 0;
    words_->Seams.hub.InLevelDictionary = [dialog] { return dialog; };
    words_->Seams.hub.ShowDictionaryHighlight = [&sparkles] { ++sparkles; };
    StartLevel();
    Trace("act");
    Trace("tap");
    Trace("cop");
    // The handler writes to the local list, so it has to be gone from the shared event before the
    // test returns.
    DictionaryDialog::WordAdded().Unsubscribe(token);
    EXPECT_EQ(added, (std::vector<std::string>{"act", "tap"}));
    EXPECT_EQ(sparkles, 1);
}

}  // namespace

namespace {

// "cat" and "act" bring the streak to 2, and the unknown "cop" drops it to 0. The hint has to
// restore both places that hold the number, the batch's count for scoring and the combo meter's
// own count, and then withdraw its offer.
TEST_F(WordRingTest, TheUndoHintBringsBackTheStreakAWrongWordBroke) {
    StartLevel();
    Trace("cat");
    Trace("act");
    Trace("cop");
    ASSERT_EQ(Streak(), 0);
    ASSERT_TRUE(words_->ComboMeter().UndoHintShown);
    words_->Hints().Hints().ExecuteHint("undoHint", {0, 0}, nullptr, 0);
    EXPECT_EQ(Streak(), 2);
    EXPECT_EQ(words_->ComboMeter().CurrentComboCount(), 2);
    EXPECT_FALSE(words_->ComboMeter().UndoHintShown);
}

TEST_F(WordRingTest, TheHintPowersOfAWordsOrbsRevealTilesThatTheBatchKeeps) {
    StartLevel();
    // With a single type on offer, the power that an orb receives is certain.
    words_->Seams.level.AvailableHintTypes = [] { return std::vector<std::string>{"oneHint"}; };
    Trace("cat");
    // Without the power's configuration each orb of a correct word takes the one-tile hint.
    EXPECT_EQ(OrbOf('c')->ActiveHint, std::optional<std::string>("oneHint"));
    // The puzzle has five tiles, as "cat" and "top" share the "t"; after "cat" only "o" and "p"
    // are hidden.
    ASSERT_EQ(mission_->GetAllUnplayedTiles().size(), 2u);
    // "act" uses the same three orbs again and so sets off the powers they got from "cat". Three
    // powers meet two hidden tiles, which is why the batch ends with two hints and not three. The
    // stored powers then begin with "a", the first letter of "act", where "cat" would have put "c"
    // first.
    Trace("act");
    host_.Advance(2.0f);
    EXPECT_TRUE(mission_->GetAllUnplayedTiles().empty()) << "the powers of c, a and t fired";
    EXPECT_EQ(Batch().Hints().size(), 2u);
    ASSERT_EQ(State().hintPowers.size(), 3u);
    EXPECT_EQ(State().hintPowers[0]->letter, 'a');
}

}  // namespace

namespace {

// A player new to the piggy bank: the first bonus coin waits on the piggy bank for its tutorial.
TEST_F(WordRingTest, TheFirstBonusCoinWaitsInThePiggyBankForItsTutorial) {
    Give("default_piggyBank");
    auto upgrade = std::make_shared<PiggyBankUpgrade>();
    upgrade->limit = 100;
    config_->piggyBank = {upgrade};
    ScoreManager* score = LVAddressables::InstantiateGameObject<ScoreManager>("prefabs/ScoreManager", canvas_->transform());
    ASSERT_NE(score, nullptr);
    std::vector<std::string> tutorials;
    GameplayTutorials::Done finishTutorial;
    const auto token = GameplayTutorials::Requested().Subscribe(
        [&](const std::string& id, int, const GameplayTutorials::Done& done) {
            tutorials.push_back(id);
            // Keeping the callback instead of calling it holds the tutorial open, so the test can
            // look at the coin while it waits.
            finishTutorial = done;
        });
    StartLevel();
    // "act" is in the dictionary but not in the puzzle, which makes it a bonus word.
    Trace("act");
    host_.Advance(3.0f);
    EXPECT_EQ(tutorials, std::vector<std::string>{"piggybank"});
    EXPECT_EQ(score->m_ActiveCoinsList.size(), 1u) << "the coin stays until the tutorial is done";
    // If no tutorial was requested there is nothing to call, and the test stops here.
    ASSERT_TRUE(finishTutorial);
    finishTutorial();
    host_.Advance(1.0f);
    EXPECT_TRUE(score->m_ActiveCoinsList.empty());
    GameplayTutorials::Requested().Unsubscribe(token);
}

}  // namespace
