// The reward screen as a new player meets it: the level that completes the first task ends, and what the task
// paid shows as cards until the player taps; the balances are what the task granted, before and after the show.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "BootedGameFixture.h"
#include "UI/MainMenu.h"
#include "Data/Economy/Resource.h"
#include "Platform/UI/Text.h"
#include "Progression/RewardSequenceItem.h"
#include "ScreenListing.h"

namespace {

class RewardScreenInTheGameTest : public apptest::BootedGameTest {
protected:
    // Plays every word of the level, shuffling where the level's tutorial asks for it.
    void Win(LevelManager& level) {
        PointerDriver::EnsureEventSystem();
        for (const std::string& word : level.CurrentMission()->GetAllWordsInPuzzle()) {
            if (apptest::TraceAsAFinger(*this, pointer_, word) && !level.CurrentMission()->HasMadeWord(word) &&
                level.m_ShuffleButton && level.m_ShuffleButton->m_Button) {
                ui::Click(*level.m_ShuffleButton->m_Button);
                Advance(1.0f);
                apptest::TraceAsAFinger(*this, pointer_, word);
            }
        }
    }
    // Frames until the reward screen waits for a tap or the level after has come; nullptr for the latter.
    RewardSequence* RunUntilTheRewardScreen(const engine::Ref<LevelManager>& won) {
        for (float run = 0.0f; run < 30.0f; run += kFrameStep) {
            Frames(1);
            if (RewardSequence* screen = apptest::RewardScreenWaitingForATap()) {
                return screen;
            }
            const TaskListManager* list = UIController::Instance()->TaskList.Get();
            if (!won && list != nullptr && list->IsOpen()) {
                return nullptr;
            }
        }
        return nullptr;
    }
    // What the player holds of each card's reward, by the reward's kind and id.
    static std::map<std::pair<ResType, std::string>, int> Holdings(const std::vector<RewardSequenceItem*>& cards) {
        std::map<std::pair<ResType, std::string>, int> held;
        for (const RewardSequenceItem* card : cards) {
            held[{card->Reward()->Type(), card->Reward()->ID()}] = card->Reward()->GetAmountOfKind();
        }
        return held;
    }
};

TEST_F(RewardScreenInTheGameTest, TheFirstTasksRewardsShowAsCardsUntilATapAndTheBalancesAreWhatItGranted) {
    engine::Ref<LevelManager> played;
    std::string firstTask;
    RewardSequence* screen = nullptr;
    std::map<std::string, int> beforeTheLevel;
    for (int levels = 0; levels < 4 && screen == nullptr; ++levels) {
        LevelManager* level = RunUntilALevelPlays(played);
        ASSERT_NE(level, nullptr) << "after " << levels << " levels";
        played = level;
        firstTask = firstTask.empty() ? LevelManager::CurrentTask()->id : firstTask;
        beforeTheLevel = {{"CO", Resource::GetAmountOfKind(ResType::Currency, "CO")},
                          {"DI", Resource::GetAmountOfKind(ResType::Currency, "DI")}};
        Win(*level);
        screen = RunUntilTheRewardScreen(played);
    }
    ASSERT_NE(screen, nullptr) << "no reward screen after the first task";
    const auto& completed = UserData::Instance().CurrentRegion->completedTasks;
    EXPECT_NE(std::find(completed.begin(), completed.end(), firstTask), completed.end()) << firstTask;

    for (float run = 0.0f; run < 3.0f && screen->Cards().empty(); run += kFrameStep) {
        Frames(1);
    }
    const std::vector<RewardSequenceItem*> cards = screen->Cards();
    ASSERT_FALSE(cards.empty());
    Advance(1.0f);  // the cards have popped out
    const ScreenListing listing = ScreenListing::OfCurrentScreens();
    EXPECT_TRUE(listing.Shows("Collect")) << listing.Lines();
    const auto atTheShow = Holdings(cards);
    for (const RewardSequenceItem* card : cards) {
        const Resource& reward = *card->Reward();
        EXPECT_TRUE(listing.Shows(RewardSequenceItem::TextOf(reward))) << listing.Lines();
        if (const auto before = beforeTheLevel.find(reward.ID()); before != beforeTheLevel.end()) {
            EXPECT_GE(atTheShow.at({reward.Type(), reward.ID()}) - before->second, reward.Amount)
                << reward.ID() << ": granted with the level's end, before the show";
        }
    }

    const engine::Ref<RewardSequence> kept(screen);
    for (int taps = 0; taps < 10 && kept && kept->IsOpeningOrOpen(); ++taps) {
        ui::Click(*kept->m_CollectClick);
        Frames(10);
    }
    Frames(60);
    EXPECT_FALSE(kept) << "the screen closed";
    for (const auto& [kind, amount] : atTheShow) {
        EXPECT_EQ(Resource::GetAmountOfKind(kind.first, kind.second), amount) << kind.second << ": the screen granted nothing";
    }
    const auto menuUp = [] {
        const UIController* hub = UIController::Instance();
        return hub != nullptr && hub->MainMenu && hub->MainMenu->IsShown();
    };
    for (float run = 0.0f; run < 10.0f && !menuUp(); run += kFrameStep) {
        Frames(1);
    }
    EXPECT_TRUE(menuUp()) << "the main menu is back once the rewards are collected";
}

}  // namespace
