/*
 * Checks which tiles each kind of hint reveals, what it reports, and when the rewarded-video offer
 * and the letters' hint powers act. Run starts a hint and returns the report so far; a hint that
 * waits for a tap or a share reports later, into outcome_. Play builds a fresh level, so tests
 * change tiles and play_ after it, but configure settings before it. Random choices are repeated
 * over fixed seeds, which keeps them reproducible. The offer takes a route of its own: wrong words
 * or time make it due, CheckRewardedVideoHint places it, and its button reveals the tile after an
 * ad.
 */
#include "Gameplay/Hints/WordHints.h"

#include <gtest/gtest.h>

#include <set>

#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"
#include "Gameplay/Hints/HintsFixture.h"
#include "Gameplay/Hints/RewardedVideoHintButton.h"
#include "Gameplay/Missions/GridTile.h"

namespace {

// c a t .      tile indices  0  1  2  3
// . . o .                    4  5  6  7
// . . p .                    8  9 10 11     "t" (2) is the one crossing tile.
constexpr int kCrossingT = 2;

// Works on the tiles directly, past the hints, so play_.revealed stays empty and still shows only
// what a hint did.
void RevealAll(const Mission& mission) {
    for (const auto& tile : mission.GetAllActiveGridTiles()) {
        tile->SetCharacterPlayed(false);
    }
}

struct CanShowCase {
    const char* hintType;
    bool playing;
    bool allRevealed;
    bool expected;
};

TEST_F(HintsTest, CanShowHintAnswersWhetherTheHintWouldDoSomething) {
    // Tile hints need play and at least one hidden tile; the undo needs play alone, so it stays
    // possible on a fully revealed board. A name that is no hint, such as "shuffle", is refused.
    const std::vector<CanShowCase> cases = {
        {"oneHint", true, false, true},       {"pinPointHint", true, false, true},
        {"multiHint", true, false, true},     {"wordHint", true, false, true},
        {"undoHint", true, false, true},      {"friendHint", true, false, true},
        {"shuffle", true, false, false},      {"oneHint", false, false, false},
        {"undoHint", false, false, false},    {"oneHint", true, true, false},
        {"pinPointHint", true, true, false},  {"multiHint", true, true, false},
        {"wordHint", true, true, false},      {"undoHint", true, true, true},
    };
    for (const auto& c : cases) {
        Play(kCatTop);
        play_.playing = c.playing;
        if (c.allRevealed) {
            RevealAll(*mission_);
        }
        // The 9 is just a value other than 0 that shows whether the time was reset. In play even a
        // refused question resets it, as the "shuffle" and fully revealed cases show; outside play
        // it is left alone.
        hints_->SetTimeSinceLastSubmit(9);
        EXPECT_EQ(hints_->CanShowHint(c.hintType), c.expected) << c.hintType << " playing " << c.playing
                                                                << " revealed " << c.allRevealed;
        EXPECT_EQ(hints_->TimeSinceLastSubmit(), c.playing ? 0 : 9) << "asking postpones the hint hand";
    }
}

TEST_F(HintsTest, OneHintRevealsATileOfTheLowestWorthAtRandomAmongEquals) {
    std::set<int> chosen;
    for (int seed = 1; seed <= 30; ++seed) {
        Play(kCatTop, seed);
        // A lower worth is preferred, so raising the first two tiles to 3 leaves 2, 6 and 10 as
        // equal candidates.
        TileAt(0)->BaseHintWorth = 3;
        TileAt(1)->BaseHintWorth = 3;
        const auto outcome = Run("oneHint");
        ASSERT_TRUE(outcome && outcome->tiles && outcome->tiles->size() == 1U);
        const int index = outcome->tiles->front();
        EXPECT_NE(index, 0) << "a worse tile is never chosen";
        EXPECT_NE(index, 1) << "a worse tile is never chosen";
        EXPECT_TRUE(outcome->usesTiles && outcome->executed);
        EXPECT_TRUE(TileAt(index)->IsHintRevealed());
        EXPECT_EQ(play_.revealed, (std::vector<std::pair<int, std::string>>{{index, "oneHint"}}));
        chosen.insert(index);
    }
    // Thirty seeds have to reach all three equal tiles; a choice that took the first of them each
    // time would leave a single index here.
    EXPECT_EQ(chosen, (std::set<int>{2, 6, 10}));
}

TEST_F(HintsTest, OneHintSparesTheOfferedTileUntilItIsTheLastOne) {
    Play(kCatTop);
    hints_->ActivateRewardedHintOn(TileAt(kCrossingT), false);
    std::vector<int> order;
    // A hint still reports when no tile is left, so the report alone would not end the loop; the
    // empty list does. Of the five tiles the four without the offer come first.
    while (auto outcome = Run("oneHint")) {
        if (!outcome->tiles || outcome->tiles->empty()) {
            break;
        }
        order.push_back(outcome->tiles->front());
    }
    ASSERT_EQ(order.size(), 5U);
    EXPECT_EQ(order.back(), kCrossingT) << "the offer's tile is revealed when nothing else is left";
    EXPECT_EQ(play_.rewardedHintTile, -1) << "revealing the offer's tile clears the offer";
    EXPECT_EQ(TileAt(kCrossingT)->RewardedVideoHintButton, nullptr);
    // Run also stores its report in outcome_, which the next check reads.
    EXPECT_TRUE(Run("oneHint")->executed) << "nothing left: still reported as run, with nothing revealed";
    EXPECT_TRUE(outcome_->tiles->empty());
}

// c o w
// a r e     "e" and "t" fill two tiles each; every other letter one.
// t e t
TEST_F(HintsTest, MultiHintNeverPicksALoneTileWhileALetterFillsTwo) {
    // Only "e" and "t" fill two tiles while five letters fill one, so a choice that ignored the
    // count would soon give a single tile for some seed.
    for (int seed = 1; seed <= 20; ++seed) {
        Play(kCow, seed);
        const auto outcome = Run("multiHint");
        ASSERT_TRUE(outcome && outcome->tiles);
        EXPECT_EQ(outcome->tiles->size(), 2U) << "seed " << seed;
    }
    Play(kCow);
    // Leaves c, o, w, a and r hidden, each on one tile, so no pair remains to be preferred.
    for (const auto& tile : mission_->GetAllActiveGridTiles()) {
        if (tile->TargetChar == 'e' || tile->TargetChar == 't') {
            tile->SetCharacterPlayed(false);
        }
    }
    const auto lone = Run("multiHint");
    ASSERT_TRUE(lone && lone->tiles);
    EXPECT_EQ(lone->tiles->size(), 1U) << "only lone letters left: one of them";
}

TEST_F(HintsTest, WordHintRevealsTheHiddenTilesOfOneWordOneAfterAnother) {
    Play(kCatTop);
    // With c and a shown, "cat" hides only its t. That first hint also uncovers the t of "top", so
    // the second one has just 6 and 10 left to reveal.
    TileAt(0)->SetCharacterPlayed(false);
    TileAt(1)->SetCharacterPlayed(false);
    const auto outcome = Run("wordHint");
    ASSERT_TRUE(outcome && outcome->tiles);
    EXPECT_EQ(*outcome->tiles, std::vector<int>({kCrossingT})) << "the word with the lowest average worth left";
    EXPECT_EQ(*Run("wordHint")->tiles, std::vector<int>({6, 10}));
}

TEST_F(HintsTest, WithTheOfferOnEveryCandidateWordTheWordHintStillFindsOne) {
    Play(kCatTop);
    hints_->ActivateRewardedHintOn(TileAt(kCrossingT), false);
    // Words under the offer are normally passed over; here that would leave no candidate at all,
    // so the rule gives way.
    EXPECT_EQ(hints_->GetOptionsForWordHint().size(), 2U) << "both words cross the offer's tile and both stay";
    EXPECT_TRUE(hints_->CanShowHint("wordHint"));
}

TEST_F(HintsTest, AHintOutsidePlayRevealsNothingAndReportsRun) {
    Play(kCatTop);
    play_.playing = false;
    const auto outcome = Run("oneHint");
    ASSERT_TRUE(outcome);
    // The list is present but empty, the same report as for a hint that found no tile, which the
    // hint button does not charge for.
    EXPECT_TRUE(outcome->tiles && outcome->tiles->empty());
    EXPECT_TRUE(outcome->usesTiles && outcome->executed);
    EXPECT_TRUE(play_.revealed.empty());
}

TEST_F(HintsTest, UndoAndFriendHintsUseNoTiles) {
    Play(kCatTop);
    const auto undo = Run("undoHint");
    ASSERT_TRUE(undo);
    EXPECT_FALSE(undo->usesTiles);
    EXPECT_TRUE(undo->executed);
    EXPECT_EQ(play_.combosRestored, 1);

    // Run returns a copy taken right after the start. The callback writes to outcome_ when it
    // fires, so the checks after the share read that member instead.
    EXPECT_FALSE(Run("friendHint")) << "the friend hint reports once sharing ends";
    ASSERT_TRUE(play_.pendingFriendHint);
    play_.pendingFriendHint(false);
    ASSERT_TRUE(outcome_);
    EXPECT_FALSE(outcome_->usesTiles);
    EXPECT_FALSE(outcome_->executed) << "a failed share ran no hint";
}

TEST_F(HintsTest, PinPointWaitsForATapOnAHiddenTile) {
    Play(kCatTop);
    // The tiles need positions before a tap can be matched to one; in this layout x = 100 falls on
    // tile 1.
    RowLaidOut(100);
    EXPECT_FALSE(Run("pinPointHint")) << "waits for the tap";
    EXPECT_TRUE(hints_->IsPinPointHintActive());
    EXPECT_EQ(play_.pinPointStates, std::vector<bool>({true}));
    EXPECT_TRUE(TileAt(0)->ShadowShown);

    hints_->DoPinPointHintStateUpdate({5000, 5000});
    EXPECT_TRUE(hints_->IsPinPointHintActive()) << "a tap beside the tiles keeps waiting";
    EXPECT_FALSE(outcome_);

    // A hit both reveals the tile and ends the waiting state: the report goes out, the level is
    // told false and the shadows go away.
    hints_->DoPinPointHintStateUpdate({100, 0});
    ASSERT_TRUE(outcome_ && outcome_->tiles);
    EXPECT_EQ(*outcome_->tiles, std::vector<int>({1}));
    EXPECT_TRUE(outcome_->executed);
    EXPECT_TRUE(TileAt(1)->IsHintRevealed());
    EXPECT_EQ(play_.revealed, (std::vector<std::pair<int, std::string>>{{1, "pinPointHint"}}));
    EXPECT_FALSE(hints_->IsPinPointHintActive());
    EXPECT_EQ(play_.pinPointStates, std::vector<bool>({true, false}));
    EXPECT_FALSE(TileAt(0)->ShadowShown);
}

TEST_F(HintsTest, ClosingThePinPointHintRestoresTheLevelAndRunsNoHint) {
    Play(kCatTop);
    Run("pinPointHint");
    hints_->DeactivatePinpointHint();
    ASSERT_TRUE(outcome_);
    // An absent list, unlike an empty one, says the hint was given up before it ran; the hint
    // button reports this as "hint_cancelled".
    EXPECT_FALSE(outcome_->tiles);
    EXPECT_TRUE(outcome_->usesTiles);
    EXPECT_FALSE(outcome_->executed);
    EXPECT_EQ(play_.pinPointStates, std::vector<bool>({true, false}));
    EXPECT_FALSE(TileAt(0)->ShadowShown);
    EXPECT_TRUE(play_.revealed.empty());
}

// The first two numbers are settings, wrongWords and waited are what the player did. A setting of
// 0 turns its trigger off: with both at 0, even 50 wrong words and 500 s bring no offer. Either
// trigger is enough alone, with the limit included: 3 of 3 words or 30 of 30 s.
struct RewardedHintCase {
    const char* name;
    float seconds;
    int mistakes;
    int wrongWords;
    float waited;
    bool adLoaded;
    int levelsPlayed;
    bool shown;
};

TEST_F(HintsTest, TheRewardedVideoHintAppearsWhenDueOnACrossingTile) {
    const std::vector<RewardedHintCase> cases = {
        {"both settings off", 0, 0, 50, 500, true, 3, false},
        {"third wrong word", 0, 3, 3, 0, true, 3, true},
        {"second wrong word", 0, 3, 2, 0, true, 3, false},
        {"time since the last puzzle word", 30, 0, 0, 30, true, 3, true},
        {"not long enough", 30, 0, 0, 29, true, 3, false},
        {"no ad loaded", 0, 3, 3, 0, false, 3, false},
        {"no level played yet", 0, 3, 3, 0, true, 0, false},
    };
    for (const auto& c : cases) {
        // Configuration, ad state and level counter live outside the level that Play renews, so
        // each case sets all three.
        Configure(fmt::format(R"({{"secondsBeforeRewardedVideoHint":{},"mistakesBeforeRewardedVideoHint":{}}})",
                              c.seconds, c.mistakes));
        sdk::ads::RewardedAdsTesting::SetLoaded(c.adLoaded);
        UserData::Instance().Progress->SetLevelCounter(c.levelsPlayed);
        Play(kCatTop);
        play_.rewardedHintTile = -1;
        for (int i = 0; i < c.wrongWords; ++i) {
            hints_->CountWrongInput();
        }
        hints_->AdvanceTime(c.waited);
        hints_->CheckRewardedVideoHint();
        EXPECT_EQ(play_.rewardedHintTile, c.shown ? kCrossingT : -1) << c.name;
        EXPECT_EQ(TileAt(kCrossingT)->HasRewardedVideoHint, c.shown) << c.name;
    }
}

class RewardedOfferTest : public HintsTest {
protected:
    // A player past the first level makes a wrong word: the offer appears on the crossing tile.
    void OfferOnTheCrossingTile() {
        Configure(R"({"mistakesBeforeRewardedVideoHint":1,"rewardedVideoHintPrice":{"AD":"rv_hint"}})");
        UserData::Instance().Progress->SetLevelCounter(1);
        Play(kCatTop);
        hints_->CountWrongInput();
        hints_->CheckRewardedVideoHint();
    }
};

TEST_F(RewardedOfferTest, AWatchedOfferRevealsItsTileAndStartsTheWaitAgain) {
    OfferOnTheCrossingTile();
    const auto button = hints_->RewardedVideoButton();
    // The button refers to its tile weakly, so the tile has to be locked before it can be
    // compared.
    ASSERT_EQ(button->Parent.lock(), TileAt(kCrossingT));
    button->Press();
    host_.Frames(3);
    EXPECT_TRUE(TileAt(kCrossingT)->IsHintRevealed());
    // The offer has no hint type of its own in the level's record; its tile is entered as a
    // pin-point hint.
    EXPECT_EQ(play_.revealed, (std::vector<std::pair<int, std::string>>{{kCrossingT, "pinPointHint"}}));
    EXPECT_EQ(play_.rewardedHintTile, -1);
    host_.Frames(30);
    EXPECT_FALSE(button->Shown) << "the button is parked again";
    // The limit is one mistake and no wrong word followed the offer. A count that had survived
    // would bring the offer back right here.
    hints_->CheckRewardedVideoHint();
    EXPECT_EQ(play_.rewardedHintTile, -1) << "the mistakes count again from nothing";
}

TEST_F(RewardedOfferTest, ABadWordForgetsTheMistakesButNotTheTime) {
    Configure(R"({"mistakesBeforeRewardedVideoHint":2,"secondsBeforeRewardedVideoHint":30})");
    UserData::Instance().Progress->SetLevelCounter(1);
    Play(kCatTop);
    // The count goes 1, back to 0, then 1, which is below the limit of 2. The 29 s are kept, so
    // one more second makes the offer due by time.
    hints_->CountWrongInput();
    hints_->ResetRewardedVideoHintMistakes();
    hints_->CountWrongInput();
    hints_->AdvanceTime(29);
    hints_->CheckRewardedVideoHint();
    EXPECT_EQ(play_.rewardedHintTile, -1);
    hints_->AdvanceTime(1);
    hints_->CheckRewardedVideoHint();
    EXPECT_EQ(play_.rewardedHintTile, kCrossingT) << "30 s without a puzzle word";
}

TEST_F(RewardedOfferTest, ACancelledOfferAdLeavesTheOfferInPlace) {
    OfferOnTheCrossingTile();
    // Has to be set before the press, and applies to the next show only.
    sdk::ads::RewardedAdsTesting::Shows().FailNext(1, sdk::ads::ShowResult::Canceled);
    hints_->RewardedVideoButton()->Press();
    host_.Frames(3);
    EXPECT_FALSE(TileAt(kCrossingT)->IsShowingLetter);
    EXPECT_EQ(play_.rewardedHintTile, kCrossingT);
    // The button can be pressed again, so a cancelled ad does not use up the offer.
    EXPECT_TRUE(hints_->RewardedVideoButton()->Pressable);
}

// An orb as the hint power sees it, recording when it shone.
class FakeOrb : public HintPowerOrb {
public:
    FakeOrb(char letter, std::optional<std::string> hint) : letter_(letter), hint_(std::move(hint)) {}
    char Letter() const override { return letter_; }
    std::optional<std::string> ActiveHint() const override { return hint_; }
    std::pair<float, float> HintPowerIconPosition() const override { return {0, 0}; }
    // Replaces the stored power, so ActiveHint returns the newly rolled one afterwards.
    void MakeHintPower(std::optional<std::string> hintType, bool) override { hint_ = std::move(hintType); }
    void ShineWithHintPower(float delay) override { shone.push_back(delay); }
    std::vector<float> shone;

private:
    char letter_;
    std::optional<std::string> hint_;
};

TEST_F(HintsTest, HintPowersOfAWordFireOneAfterAnotherAndAreRolledAgain) {
    Play(kCatTop);
    FakeOrb c('c', "oneHint");
    FakeOrb a('a', std::nullopt);
    FakeOrb t('t', "oneHint");
    // The first power shines after 1.0 s and the next 0.2 s later. The delay counts powers, not
    // letters: if "a", which has none, took a turn, "t" would shine at 1.4 s.
    hints_->ProcessHintPower({&c, &a, &t});
    EXPECT_EQ(c.shone, std::vector<float>({1.0f}));
    EXPECT_TRUE(a.shone.empty());
    EXPECT_EQ(t.shone, std::vector<float>({1.2f}));
    EXPECT_EQ(play_.revealed.size(), 2U) << "each power revealed a tile, free of charge";
    // One entry is saved for each orb of the word, in word order, including "a", which had no
    // power before.
    ASSERT_EQ(play_.state.hintPowers.size(), 3U);
    for (const auto& saved : play_.state.hintPowers) {
        EXPECT_EQ(saved->hintType, "oneHint") << "without a letter-power tuning every orb gets the one-tile hint";
    }
    EXPECT_EQ(play_.state.hintPowers[1]->letter, 'a');
}

TEST_F(HintsTest, NoHintPowerInTheStoryOrWithoutATileHintOnOffer) {
    for (const bool story : {true, false}) {
        Play(kCatTop);
        play_.storyFlow = story;
        // Outside the story the only hint on offer is the undo, which reveals no tile. Both fields
        // are set after Play because it replaces play_.
        play_.availableHintTypes = story ? std::vector<std::string>{"oneHint"} : std::vector<std::string>{"undoHint"};
        FakeOrb c('c', "oneHint");
        hints_->ProcessHintPower({&c});
        EXPECT_TRUE(c.shone.empty()) << story;
        // A power that did not fire stays on its orb instead of being used up or rolled again.
        EXPECT_EQ(c.ActiveHint(), "oneHint") << story;
        EXPECT_TRUE(play_.revealed.empty()) << story;
    }
}

}  // namespace
