/*
 * Runs the level's start sequence under a live UI hub and checks what the player meets: which hint
 * slots slide in, which single tutorial opens, and when the input blocker is taken and given back.
 * Tests set the offered hints first, then start the level, then advance the host's time, because
 * the sequence reads the offer as it runs and shows its results over several frames. Title data,
 * inventory and currencies are reached through shared instances, so what a test changes there is
 * what the level sees. The remaining tests cover the friend hint's screenshot and the daily
 * word-guess level's own tutorial.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/HintsConfig.h"
#include "Data/Config/MissionTypeConfig.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/CurrencyManager.h"
#include "Data/Economy/UserInventory.h"
#include "Data/Journey/FriendsPlayerTask.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"
#include "GameSetup/SplashLoader.h"
#include "Gameplay/Hints/HintButton.h"
#include "Gameplay/Level/LevelFixture.h"
#include "Gameplay/Level/LevelSideButton.h"
#include "Gameplay/Level/LevelToStartObject.h"
#include "Gameplay/LevelManager.h"
#include "Gameplay/Missions/DovevaMission.h"
#include "Gameplay/Words/WordManager.h"
#include "Platform/Backend/CatalogModels.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Json/Serial.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Interaction.h"
#include "Platform/UI/Text.h"
#include "PlayFab/PendingCloudCall.h"
#include "PlayFab/PlayFabManager.h"
#include "UI/OnboardingView.h"
#include "UI/OnboardingViewsProbe.h"
#include "UI/ShareScreenShotView.h"
#include "UI/UIController.h"
#include "Utilities/CoroutineManager.h"

namespace {

// The level's input blocker is the UI hub's: the hub is up as in the game.
class LevelStartPresentationTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        // The hub must exist before a level starts, since the blocker and the active onboarding
        // are asked of it.
        UIController::CreateInstance();
    }

    // The hint types the crossword levels offer; the player owns the unlock feature of every offered type
    // but those kept locked.
    void OfferHints(std::vector<std::string> hints, const std::vector<std::string>& locked = {}) {
        // A type is unlocked by an inventory item whose id is the hint configuration's featureId.
        // A type without a configuration, or one in `locked`, gets no item but is still offered
        // below.
        for (const std::string& type : hints) {
            const auto config = PlayFabManager::Instance().TitleData().FindHintConfig(type);
            if (config != nullptr && std::find(locked.begin(), locked.end(), type) == locked.end()) {
                auto item = std::make_shared<sdk::playfab::ItemInstance>();
                item->ItemId = config->featureId;
                UserData::Instance().Inventory->AddItem(item);
            }
        }
        // The list is moved only after the loop has read it. It replaces the crossword's former
        // offer rather than adding to it.
        PlayFabManager::Instance().TitleData().GetMissionType(MissionType::Crossword)->hints = std::move(hints);
    }

    // Opens the scene, starts the active task and runs a single frame, so the sequence has begun
    // but its slides and tutorials are still to come. Callers advance the host to see them.
    // `shownFeatures` holds feature ids such as "hints_hint1", not hint types.
    LevelManager& Start(std::vector<std::string> shownFeatures) {
        LevelManager& level = OpenScene();
        level.StartGame(ActiveTask(), false, std::move(shownFeatures));
        host_.Frames(1);
        return level;
    }

    // One flag for each hint slot, in slot order, so a whole row can be compared at once.
    static std::vector<bool> ActiveSlots(const LevelManager& level) {
        std::vector<bool> active;
        for (const auto& slot : level.m_HintButtons) {
            active.push_back(slot->IsActive());
        }
        return active;
    }

    // The number of "H1" items held, the item that pays for a "oneHint".
    static std::int32_t OneHints() { return (*UserData::Instance().Currency)["H1"]; }
};

TEST_F(LevelStartPresentationTest, AHintButtonShowsWhenTheLevelOffersItsTypeAndItIsUnlocked) {
    struct Case {
        const char* name;
        std::vector<std::string> offered;
        std::vector<std::string> locked;
        std::vector<bool> active;
    };
    // The flags follow the slots' fixed order: oneHint, pinPointHint, multiHint, wordHint,
    // friendHint. In the last case wordHint is offered but locked, so slot 3 stays off while slots
    // 0 and 2 are on, whatever the order of the offer.
    const Case cases[] = {
        {"none offered", {}, {}, {false, false, false, false, false}},
        {"first and friend", {"oneHint", "friendHint"}, {}, {true, false, false, false, true}},
        {"a locked type", {"oneHint", "wordHint", "multiHint"}, {"wordHint"}, {true, false, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        OfferHints(c.offered, c.locked);
        LevelManager& level = Start({});
        EXPECT_EQ(ActiveSlots(level), c.active);
        // Works because each locked type is also offered: 0 > 0 is false, 2 > 0 and 3 > 1 are
        // true.
        EXPECT_EQ(level.AreAnyHintsActive(), c.offered.size() > c.locked.size());
        host_.Advance(2.0f);
        // Position 0 is where a slot rests once it is in. Inactive slots are not checked for a
        // position.
        for (std::size_t slot = 0; slot < c.active.size(); ++slot) {
            if (c.active[slot]) {
                EXPECT_FLOAT_EQ(level.m_HintButtons[slot]->X(), 0.0f) << "slot " << slot << " slid in";
            }
        }
        EXPECT_FLOAT_EQ(level.m_ShuffleButton->X(), 0.0f);
    }
}

TEST_F(LevelStartPresentationTest, TheFirstHintTutorialGivesOneFreeHintAndIsTheOnlyTutorial) {
    OfferHints({"oneHint", "friendHint"});
    const std::int32_t before = OneHints();
    const int claims = CallsOf("claimSticker");
    // Both features have a tutorial, so this start has two candidates; the one for "oneHint" wins.
    LevelManager& level = Start({"hints_hint1", "hints_hint6"});
    host_.Advance(2.0f);

    EXPECT_EQ(UIController::ActiveOnboarding(), "oneHint");
    OnboardingView* view = onboarding_probe::Newest();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Subject(), "oneHint");
    EXPECT_EQ(onboarding_probe::FirstHoleTargets(*view), std::vector<std::string>{"HintSlot0"});
    EXPECT_TRUE(onboarding_probe::Shows(view));
    // The free hint shows in two places: the local count goes up by one, and one "claimSticker"
    // call carries a single H1 reward.
    EXPECT_EQ(OneHints(), before + 1);
    ASSERT_EQ(CallsOf("claimSticker"), claims + 1);
    const auto& sent = LastCall("claimSticker")->rewards;
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->ID(), "H1");
    EXPECT_EQ(sent[0]->Amount, 1);
    EXPECT_TRUE(level.CheckInputBlockActive()) << "play waits for the tutorial";

    // Ending the tutorial also frees the input; the two seconds after it would give a second
    // tutorial time to appear.
    level.HideHintOnboarding();
    EXPECT_FALSE(UIController::IsOnboardingActive());
    EXPECT_FALSE(level.CheckInputBlockActive());
    host_.Advance(2.0f);
    EXPECT_EQ(CallsOf("claimSticker"), claims + 1);
    EXPECT_FALSE(UIController::IsOnboardingActive()) << "the friend hint's tutorial did not follow";
}

TEST_F(LevelStartPresentationTest, EachHintSlotCarriesTheButtonOfItsTypeAndRefreshesItsPrice) {
    // Listed in slot order, since the loop below matches each type to the slot with the same
    // index.
    const std::vector<std::string> types = {"oneHint", "pinPointHint", "multiHint", "wordHint", "friendHint"};
    OfferHints(types);
    LevelManager& level = Start({});
    ASSERT_EQ(level.m_HintButtons.size(), types.size());
    for (std::size_t slot = 0; slot < types.size(); ++slot) {
        ASSERT_NE(level.m_HintButtons[slot]->Hint(), nullptr);
        EXPECT_EQ(level.m_HintButtons[slot]->Hint()->m_HintType, types[slot]);
    }
    HintButton& one = *level.m_HintButtons[0]->Hint();
    ASSERT_NE(one.m_HintData, nullptr) << "started with its configuration";
    (*UserData::Instance().Currency)["H1"] = 3;
    // Changing the currency does not reach the button by itself: its text stays as it was until
    // UpdateHintButtons() is called.
    EXPECT_NE(one.NumHints, "3");
    level.UpdateHintButtons();
    EXPECT_TRUE(one.HintsBadgeShown);
    EXPECT_EQ(one.NumHints, "3");

    ASSERT_TRUE(ui::Click(*level.m_HintButtons[0]->m_Button));
    // The count goes from 3 to 2, so an item held is spent before coins are.
    EXPECT_EQ(OneHints(), 2) << "the press runs the scene's word play's hint, paid with an item";
}

// The slot's badges show what its hint button shows: the items held while an item is the price, the coin price
// once none is left.
TEST_F(LevelStartPresentationTest, ASlotsBadgesShowItsHintButtonsCountOrCoinPrice) {
    OfferHints({"pinPointHint"});
    LevelManager& level = Start({});
    // Slot 1 is the pin-point hint's place even when it is the only type offered.
    LevelSideButton& slot = *level.m_HintButtons[1];
    ASSERT_TRUE(slot.IsActive());
    (*UserData::Instance().Currency)["H2"] = 2;
    level.UpdateHintButtons();
    // The slot's badges are read a frame after the hint button was refreshed, for both prices.
    host_.Frames(1);
    EXPECT_TRUE(slot.m_HintsBG->activeSelf());
    EXPECT_EQ(slot.m_NumHints->text(), "2");
    EXPECT_FALSE(slot.m_CoinsBG->activeSelf());

    (*UserData::Instance().Currency)["H2"] = 0;
    level.UpdateHintButtons();
    host_.Frames(1);
    EXPECT_FALSE(slot.m_HintsBG->activeSelf());
    EXPECT_TRUE(slot.m_CoinsBG->activeSelf());
    // With no H2 left the price falls back to 80 coins, and the count badge gives way to the coin
    // badge.
    EXPECT_EQ(slot.m_NumCoins->text(), "80");
    EXPECT_FALSE(slot.m_AdBG->activeSelf());
}

TEST_F(LevelStartPresentationTest, TheFriendHintTutorialGivesNothingAndEndsOnItsButton) {
    OfferHints({"friendHint"});
    const std::int32_t before = OneHints();
    const int claims = CallsOf("claimSticker");
    Start({"hints_hint6"});
    host_.Advance(2.0f);
    EXPECT_EQ(UIController::ActiveOnboarding(), "friendHint");
    // Unlike the first hint's tutorial, this one neither raises the H1 count nor sends a claim.
    EXPECT_EQ(OneHints(), before);
    EXPECT_EQ(CallsOf("claimSticker"), claims);
    OnboardingView* view = onboarding_probe::Newest();
    ASSERT_NE(view, nullptr);
    view->ButtonClick();
    EXPECT_FALSE(UIController::IsOnboardingActive());
    // The onboarding ends at the press, but its view gets a second to hide before it is checked.
    host_.Advance(1.0f);
    EXPECT_FALSE(onboarding_probe::Shows(onboarding_probe::Newest())) << "hidden and removed";
}

TEST_F(LevelStartPresentationTest, NoTutorialForAPuzzleAlreadyDoneOrWithTutorialsSwitchedOff) {
    for (const bool skip : {true, false}) {
        SCOPED_TRACE(skip ? "tutorials switched off" : "puzzle done");
        Restart();
        // The hub is made again after the restart and before the level starts, as in SetUp().
        UIController::CreateInstance();
        OfferHints({"oneHint"});
        PlayFabManager::Instance().CurrentServerSettings().skipTutorials = skip;
        const int claims = CallsOf("claimSticker");
        LevelManager& level = Start({"hints_hint1"});
        // With tutorials switched off the blocker is not taken at all. In the other round it is,
        // because the puzzle is not yet done when the sequence begins.
        EXPECT_EQ(level.HoldsAnimationBlocker(), !skip);
        if (!skip) {
            // Marked done after the start but before the tutorial would open, so the sequence has
            // to notice it while running.
            level.CurrentMission()->SetDone();
        }
        host_.Advance(2.0f);
        EXPECT_FALSE(UIController::IsOnboardingActive());
        EXPECT_EQ(CallsOf("claimSticker"), claims);
    }
}

TEST_F(LevelStartPresentationTest, TheShuffleTutorialShowsOnTheFirstLevelOnceUntilTheFirstShuffle) {
    // A level counter of 1 makes this the first level, the one where the shuffle tutorial shows.
    UserData::Instance().Progress->SetLevelCounter(1);
    LevelManager& level = Start({});
    host_.Advance(2.0f);
    EXPECT_EQ(UIController::ActiveOnboarding(), LevelManager::ShuffleOnboardingName);
    OnboardingView* view = onboarding_probe::Newest();
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->HandParent(), nullptr);

    const int shuffles = WordManager::Instance()->m_ShuffleCount;
    // One press does two things: it closes the tutorial and still shuffles, so the count goes up
    // by exactly one.
    ASSERT_TRUE(ui::Click(*level.m_ShuffleButton->m_Button));
    EXPECT_FALSE(UIController::IsOnboardingActive());
    EXPECT_EQ(WordManager::Instance()->m_ShuffleCount, shuffles + 1) << "the press also shuffles";
    host_.Advance(1.0f);
    EXPECT_EQ(onboarding_probe::Newest(), nullptr) << "hidden and removed";
    EXPECT_TRUE(UserData::Instance().StateFlags->HasFlag("tutorial", "shuffle", false));

    // Loads the scene and starts the level again to show that the stored "shuffle" flag keeps the
    // tutorial away the second time.
    engine::SceneManager::LoadScene(SplashLoader::GameplayScene);
    host_.Frames(1);
    LevelManager::Instance()->StartGame(ActiveTask(), false, {});
    host_.Advance(2.0f);
    EXPECT_FALSE(UIController::IsOnboardingActive());
    EXPECT_EQ(onboarding_probe::Newest(), nullptr);
}

TEST_F(LevelStartPresentationTest, TheFriendHintSharesAScreenshotWithoutThePlayControls) {
    LevelManager& level = Start({});
    EXPECT_NE(level.m_ScreenshotFriendCode->text().find(UserData::Instance().PlayFabId), std::string::npos);
    // Empty until the callback runs, which tells "not finished yet" apart from a share that ended
    // with false.
    std::optional<bool> shared;
    // The routine runs up to its first wait inside this call, so the controls are already hidden
    // on the next line, before any frame has passed.
    CoroutineManager::StartRoutine(&level, level.DoFriendHint([&shared](bool done) { shared = done; }));
    EXPECT_FALSE(level.m_MainItems->activeSelf()) << "the screenshot leaves the controls out";
    EXPECT_FALSE(level.m_ItemHolder->activeSelf());
    EXPECT_TRUE(level.m_ScreenshotItems->activeSelf()) << "and shows the friend code";
    EXPECT_EQ(ShareScreenShotView::Instance(), nullptr);

    // One frame later the controls are back and the share view has been opened with its single
    // share.
    host_.Frames(1);
    EXPECT_TRUE(level.m_MainItems->activeSelf());
    EXPECT_FALSE(level.m_ScreenshotItems->activeSelf());
    ASSERT_NE(ShareScreenShotView::Instance(), nullptr);
    ASSERT_EQ(ShareScreenShotView::Instance()->Shares().size(), 1u);
    const auto& share = ShareScreenShotView::Instance()->Shares()[0];
    EXPECT_EQ(share.headerId, "askfriend_description");
    EXPECT_EQ(share.referralSubjectId, "askfriend_referral_subject");
    EXPECT_EQ(share.initialLink, PlayFabManager::Instance().TitleData().ConfigValues()->friendHint.URL());
    EXPECT_EQ(std::get<std::string>(share.analyticsData.at("share_type")), "friend_hint");
    EXPECT_FALSE(shared.has_value()) << "done only when the share sheet closes";
    // Closing the sheet passes its result on to the callback given to DoFriendHint().
    ShareScreenShotView::Instance()->FinishShare(true);
    EXPECT_EQ(shared, true);
}

// The start sequence takes the input blocker for a tutorial; whichever way it goes, the player gets it back.
struct BlockerPath {
    // Also the test's name suffix, so it may hold only letters and digits and must differ between
    // paths.
    const char* name;
    // The types given to OfferHints(); the feature introduced is "hints_hint1" on each path, even
    // where "oneHint" is not offered.
    std::vector<std::string> offered;
    // Whether the level is left while the sequence runs.
    bool leaveMidway = false;
};

// Found by GoogleTest when it prints a parameter, so a failure shows the path's name instead of
// raw bytes.
void PrintTo(const BlockerPath& path, std::ostream* out) { *out << path.name; }

class InputBlockerTest : public LevelStartPresentationTest, public ::testing::WithParamInterface<BlockerPath> {};

TEST_P(InputBlockerTest, EveryPathOfTheStartSequenceReleasesTheInputBlocker) {
    OfferHints(GetParam().offered);
    LevelManager& level = Start({"hints_hint1"});
    // Checked first, because a release proves nothing unless the blocker was really taken.
    ASSERT_TRUE(level.HoldsAnimationBlocker());
    ASSERT_TRUE(UIController::IsInputBlocked());
    if (GetParam().leaveMidway) {
        // An empty scene is enough to replace the level; the two frames let the change happen
        // while the start sequence is still under way.
        engine::SceneManager::RegisterScene("Elsewhere", [](engine::Scene) {});
        engine::SceneManager::LoadScene("Elsewhere");
        host_.Frames(2);
    }
    // Long enough for the slides and the tutorial to come. With "oneHint" the tutorial is left
    // open, and the hub's blocker must be free even so.
    host_.Advance(3.0f);
    EXPECT_FALSE(UIController::IsInputBlocked());
}

INSTANTIATE_TEST_SUITE_P(EachPath, InputBlockerTest,
                         ::testing::Values(BlockerPath{"FirstHintSlidesIn", {"oneHint"}},
                                           BlockerPath{"NoHintButtonAtAll", {}},
                                           BlockerPath{"OnlyHintsWithoutTutorial", {"wordHint", "multiHint"}},
                                           BlockerPath{"LevelLeftMidway", {"oneHint"}, true}),
                         [](const ::testing::TestParamInfo<BlockerPath>& info) { return std::string(info.param.name); });

// The daily word-guess game runs its own tutorial on its first game and slides in no hint button.
TEST_F(LevelStartPresentationTest, ADovevaLevelRunsItsTutorialAndShowsNoHintButtons) {
    OfferHints({"oneHint", "friendHint"});
    // OfferHints() sets only the crossword's list but grants the unlock items. Giving this mission
    // type the same list means the hints are offered and owned, so their absence comes from the
    // level's kind.
    PlayFabManager::Instance().TitleData().GetMissionType(MissionType::Doveva)->hints = {"oneHint", "friendHint"};
    auto feature = std::make_shared<sdk::playfab::ItemInstance>();
    feature->ItemId = "default_doveva";
    UserData::Instance().Inventory->AddItem(feature);
    auto request = std::make_shared<LevelToStartObject>();
    request->levelData = std::make_shared<LevelData>(serial::FromText<LevelData>(
        R"({"id":"dv1","t":"Doveva","letterSet":"ratesx","missionData":{"L":["rate","tea"]}})"));
    // The request must be in place before OpenScene(), as the level to play is taken from it.
    LevelToStartObject::Current() = request;
    auto task = std::make_shared<FriendsPlayerTask>();
    auto definition = std::make_shared<TaskData>();
    definition->type = "friends";
    task->LinkTaskData(definition, true);

    LevelManager& level = OpenScene();
    // Made visible on purpose, so that the alpha of 0 checked later shows the start has hidden the
    // layer.
    level.m_StoryModeLayer->SetAlpha(1);
    level.StartGame(task, false, {});
    host_.Frames(1);
    EXPECT_EQ(UIController::ActiveOnboarding(), DovevaMission::TutorialName);
    // The onboarding is already active after one frame, while the blocker is held until the view
    // opens within the next 1.5 seconds.
    EXPECT_TRUE(UIController::IsInputBlocked()) << "until the tutorial shows";
    host_.Advance(1.5f);
    EXPECT_FALSE(UIController::IsInputBlocked());
    OnboardingView* view = onboarding_probe::Newest();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Subject(), DovevaMission::TutorialName);
    EXPECT_EQ(onboarding_probe::FirstHoleTargets(*view).size(), 12u) << "every tile of both rows";
    host_.Advance(2.0f);
    // Slots 0 and 4 belong to the two offered types, oneHint and friendHint; both are still at
    // their offscreen position.
    EXPECT_FLOAT_EQ(level.m_HintButtons[0]->X(), LevelManager::OffscreenX);
    EXPECT_FLOAT_EQ(level.m_HintButtons[4]->X(), LevelManager::OffscreenX);
    EXPECT_FLOAT_EQ(level.m_StoryModeLayer->alpha(), 0.0f);

    view->ButtonClick();
    // The first press moves on to step 5 and keeps the tutorial open; only the second press ends
    // it.
    EXPECT_EQ(view->CurrentStep(), 5) << "the second page";
    EXPECT_TRUE(UIController::IsOnboardingActive());
    view->ButtonClick();
    EXPECT_FALSE(UIController::IsOnboardingActive());
}

}  // namespace
