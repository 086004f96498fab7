// The main menu the booted game lands on, and the way from its Play through the level start screen into the
// level: what a new player sees, presses and is told.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "BootedGameFixture.h"
#include "PointerDriver.h"
#include "Data/Config/MissionTypeConfig.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/CurrencyManager.h"
#include "Data/Economy/Resource.h"
#include "Data/Economy/RewardedAdPayment.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Player/UserData.h"
#include "Gameplay/Level/LevelToStartObject.h"
#include "Gameplay/LevelManager.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/UI/Button.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Interaction.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "PlayFab/PlayFabManager.h"
#include "Progression/LevelStartScreen.h"
#include "Progression/LevelStartScreenNodes.h"
#include "UI/EventSideButton.h"
#include "Progression/VizurXPWalletSideButton.h"
#include "UI/MainMenu.h"
#include "UI/MainMenuBottomMenu.h"
#include "UI/MainMenuPlayButton.h"
#include "UI/SettingsController.h"
#include "UI/TextFloater.h"
#include "UI/UIController.h"
#include "UI/UnbuiltScreens.h"

namespace {

class MainMenuInTheGameTest : public apptest::BootedGameTest {
protected:
    // Runs frames until the main menu is up and pressable; nullptr when it does not come.
    MainMenu* RunUntilTheMainMenu(float seconds = 60.0F) {
        for (float run = 0.0F; run < seconds; run += kFrameStep) {
            Frames(1);
            // The first level's end teaches the task's bar: the player reads it first.
            if (ui::Button* ok = apptest::LevelWonTutorialWaitingForATap()) {
                ui::Click(*ok);
            }
            UIController* hub = UIController::Instance();
            if (hub != nullptr && hub->MainMenu && hub->MainMenu->IsShown() &&
                hub->MainMenu->gameObject()->activeInHierarchy()) {
                return hub->MainMenu.Get();
            }
        }
        return nullptr;
    }
    static LevelStartScreen* StartScreen() {
        return UIController::Instance()->Kept<LevelStartScreen>(kLevelStartScreen);
    }
    static std::vector<std::string> FloatedTexts() {
        std::vector<std::string> texts;
        for (const TextFloater* floater : engine::Object::FindObjectsOfType<TextFloater>()) {
            if (floater->Label() != nullptr) {
                texts.push_back(floater->Label()->text());
            }
        }
        return texts;
    }
};

TEST_F(MainMenuInTheGameTest, TheBootLandsOnTheMainMenuWithItsTabsAndLeftColumn) {
    MainMenu* menu = RunUntilTheMainMenu();
    ASSERT_NE(menu, nullptr);
    const UIController& hub = *UIController::Instance();
    EXPECT_FALSE(hub.TaskList && hub.TaskList->IsOpen()) << "no task list over the menu";
    EXPECT_TRUE(hub.TopBar->IsShowing);
    EXPECT_TRUE(menu->PlayButton->gameObject()->activeSelf());
    EXPECT_FALSE(menu->TasksButton->gameObject()->activeSelf()) << "no task is done yet";
    EXPECT_FLOAT_EQ(menu->PlayButton->gameObject()->GetComponent<ui::RectTransform>()->anchoredPosition().x, 0.0F);

    const MainMenuBottomMenu& bottom = *menu->BottomButtons;
    ASSERT_EQ(bottom.Buttons().size(), 5u);
    EXPECT_TRUE(bottom.gameObject()->activeSelf());
    EXPECT_TRUE(bottom.Get(MainMenuButtonID::Shop)->Accessible);
    for (MainMenuButtonID locked : {MainMenuButtonID::Journals, MainMenuButtonID::LetterPowers,
                                    MainMenuButtonID::Explore, MainMenuButtonID::Customization}) {
        const MainMenuTabButton* tab = bottom.Get(locked);
        ASSERT_NE(tab, nullptr);
        EXPECT_FALSE(tab->Accessible);
        EXPECT_TRUE(tab->m_LockedMark->activeSelf());
    }
    // "PiggyBank" has no button asset in the sample content and is left out; "Doveva" is the friends' button,
    // "XPWallet" the XP-ration wallet's.
    ASSERT_EQ(menu->SideButtons[0].Buttons.size(), 2u);
    EXPECT_EQ(menu->SideButtons[0].Buttons[0]->ID(), MainMenuButtonID::Doveva);
    EXPECT_EQ(menu->SideButtons[0].Buttons[1]->ID(), MainMenuButtonID::XPWallet);
    EXPECT_NE(menu->GetSideButton<VizurXPWalletSideButton>(), nullptr);
    EXPECT_NE(menu->GetSideButton<FriendsSideButton>(), nullptr);
    EXPECT_TRUE(menu->SideButtons[MainMenu::EventsAndDealsSide].Buttons.empty());
}

// The wallet's cap comes from the cap the player holds in the inventory: a second start, which rebuilds the
// currencies' modifiers from the inventory the backend lists, keeps it and the label tells it.
TEST_F(MainMenuInTheGameTest, TheXPWalletKeepsItsCapInTheNextStart) {
    ASSERT_NE(RunUntilTheMainMenu(), nullptr);
    const std::int32_t cap = UserData::Instance().SoftCurrency->GetCap("xp_ration");
    ASSERT_GT(cap, 0);
    ASSERT_TRUE(QuitAndBootAgain());
    MainMenu* menu = RunUntilTheMainMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(UserData::Instance().SoftCurrency->GetCap("xp_ration"), cap);
    EXPECT_LE(UserData::Instance().SoftCurrency->GetAmount("xp_ration"), cap);
    const auto* wallet = menu->GetSideButton<VizurXPWalletSideButton>();
    ASSERT_NE(wallet, nullptr);
    // The wallet reads its balance at its next refresh.
    Frames(static_cast<int>(VizurXPWalletSideButton::RefreshSeconds / kFrameStep) + 2);
    EXPECT_NE(wallet->BalanceLabel()->text().find("/" + std::to_string(cap) + "<"), std::string::npos)
        << wallet->BalanceLabel()->text();
}

TEST_F(MainMenuInTheGameTest, ALockedTabTellsAtWhichXPLevelItOpensAndAnOpenOneAsksForItsScreen) {
    MainMenu* menu = RunUntilTheMainMenu();
    ASSERT_NE(menu, nullptr);
    ui::Click(*menu->BottomButtons->Get(MainMenuButtonID::LetterPowers)->Button);
    const std::vector<std::string> floated = FloatedTexts();
    EXPECT_NE(std::find(floated.begin(), floated.end(), "Letter powers open at XP level 7"), floated.end());
    ui::Click(*menu->BottomButtons->Get(MainMenuButtonID::Shop)->Button);
    ASSERT_FALSE(UnbuiltScreens::Asked().empty());
    EXPECT_EQ(UnbuiltScreens::Asked().back(), "shop: OpenShop(default tab, animated, scroll to section)");
}

// The menu's buttons give way under the finger while held; a locked tab, which only tells when it opens, does not.
TEST_F(MainMenuInTheGameTest, PressedButtonsGiveWayUnderTheFingerButALockedTabDoesNot) {
    MainMenu* menu = RunUntilTheMainMenu();
    ASSERT_NE(menu, nullptr);
    PointerDriver::EnsureEventSystem();
    Advance(1.0F);  // the slide in is over
    const auto heldScale = [this](const engine::GameObject& button) {
        pointer_.Tap(ui::ScreenCenterOf(button));
        Frames(1);
        const float held = button.transform()->localScale().x;
        pointer_.BeforeFrame();
        Frames(1);
        EXPECT_FLOAT_EQ(button.transform()->localScale().x, 1.0F) << button.name() << " let go";
        return held;
    };
    const engine::GameObject& shop = *menu->BottomButtons->Get(MainMenuButtonID::Shop)->Button->gameObject();
    EXPECT_FLOAT_EQ(heldScale(shop), 0.95F);
    const engine::GameObject& friends = *menu->SideButtons[0].Buttons[0]->gameObject();
    EXPECT_FLOAT_EQ(heldScale(friends), 0.95F);
    const engine::GameObject& letters = *menu->BottomButtons->Get(MainMenuButtonID::LetterPowers)->Button->gameObject();
    EXPECT_FLOAT_EQ(heldScale(letters), 1.0F);
    const std::vector<std::string> floated = FloatedTexts();
    EXPECT_NE(std::find(floated.begin(), floated.end(), "Letter powers open at XP level 7"), floated.end());
    EXPECT_FLOAT_EQ(heldScale(*menu->PlayButton->gameObject()), 0.95F);
    ASSERT_NE(StartScreen(), nullptr);
    EXPECT_TRUE(StartScreen()->IsShowing()) << "the press still plays";
}

// A shine sweeps across the play button as soon as the menu is up, and again every two to four seconds.
TEST_F(MainMenuInTheGameTest, AShineSweepsAcrossThePlayButtonEveryFewSeconds) {
    MainMenu* menu = RunUntilTheMainMenu();
    ASSERT_NE(menu, nullptr);
    const MainMenuPlayButton* play = menu->PlayButton->gameObject()->GetComponent<MainMenuPlayButton>();
    ASSERT_TRUE(play != nullptr && play->ShineImage);
    const ui::RectTransform& shine = *play->ShineImage;
    for (int sweep = 0; sweep < 3; ++sweep) {
        SCOPED_TRACE(sweep);
        for (int frame = 0; frame < 300 && !shine.gameObject()->activeSelf(); ++frame) {
            Frames(1);
        }
        ASSERT_TRUE(shine.gameObject()->activeSelf());
        const float started = engine::Time::time();
        EXPECT_GE(play->NextShineTime() - started, 2.0F - kFrameStep);
        EXPECT_LE(play->NextShineTime() - started, 4.0F);
        Advance(0.5F);
        EXPECT_GT(shine.anchoredPosition().x, MainMenuPlayButton::ShineFromX);
        EXPECT_LT(shine.anchoredPosition().x, MainMenuPlayButton::ShineToX);
        Advance(0.6F);
        EXPECT_FALSE(shine.gameObject()->activeSelf()) << "gone once across";
    }
}

TEST_F(MainMenuInTheGameTest, PlayShowsATipAndTheLevelStartsByItselfOnceLoaded) {
    MainMenu* menu = RunUntilTheMainMenu();
    ASSERT_NE(menu, nullptr);
    ui::Click(*menu->PlayButton);
    LevelStartScreen* start = StartScreen();
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->IsShowing());
    EXPECT_EQ(start->CardKey(), "tip 1");
    EXPECT_EQ(start->m_InfoDesc->text(), "Drag across the letters of the ring to spell a word.");
    LevelManager* level = RunUntilALevelPlays();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(start->ShownFeatures(), std::vector<std::string>{""}) << "the level hears the tip it was shown";
    EXPECT_FALSE(menu->IsShown());
    Advance(2.0F);
    EXPECT_FALSE(start->IsShowing());
}

// A newly unlocked hint is introduced on the card of the next level that offers it and whose price the player
// can pay; the level then plays the hint's tutorial. Short of its price, the card stays a tip.
TEST_F(MainMenuInTheGameTest, ANewHintIsIntroducedOnTheCardOnlyOnceThePlayerCanPayForIt) {
    MainMenu* menu = RunUntilTheMainMenu();
    ASSERT_NE(menu, nullptr);
    Resource::Make(ResType::CatalogItem, 1, "hints_hint1")->Grant("test", "test", false);
    // The hint the player is given at sign-in spent, and no ad to watch for one.
    CurrencyManager& currencies = *UserData::Instance().Currency;
    currencies.PayCurrency(*Resource::Make(ResType::Currency, currencies.GetAmount("H1"), "H1"));
    const auto adReady = std::exchange(RewardedAdPayment::ReadySource(), [] { return false; });
    ui::Click(*menu->PlayButton);
    RewardedAdPayment::ReadySource() = adReady;
    LevelStartScreen* start = StartScreen();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->CardKey(), "tip 1") << "no coins for the hint yet";
    EXPECT_FALSE(UserData::Instance().Features->IsSeen("hints_hint1"));
    ASSERT_NE(RunUntilALevelPlays(), nullptr);
    // Back on the menu with the level not begun, the player opens it again, now with coins to pay for a hint.
    UIController::Instance()->SetUIVisible(true, true, true, true, false);
    Frames(1);

    Resource::Make(ResType::Currency, 100, "CO")->Grant("test", "test", false);
    RewardedAdPayment::ReadySource() = [] { return false; };
    ui::Click(*menu->PlayButton);
    RewardedAdPayment::ReadySource() = adReady;
    EXPECT_EQ(start->CardKey(), "hint1");
    EXPECT_EQ(start->m_InfoType->text(), "New hint");
    EXPECT_EQ(start->m_InfoHeader->text(), "The hint");
    EXPECT_TRUE(UserData::Instance().Features->IsSeen("hints_hint1")) << "introduced once";
    ASSERT_NE(RunUntilALevelPlays(), nullptr);
    EXPECT_EQ(start->ShownFeatures(), std::vector<std::string>{"hints_hint1"}) << "the level hears it";
}

// A crossword level of a word length the player has not been told of shows that length's milestone; the first
// lengths are introduced by the tutorial levels themselves, whose cards stay tips.
TEST_F(MainMenuInTheGameTest, ACrosswordOfFiveLettersShowsItsWordLengthMilestone) {
    MainMenu* menu = RunUntilTheMainMenu();
    ASSERT_NE(menu, nullptr);
    const auto crossword = PlayFabManager::Instance().TitleData().GetMissionType(MissionType::Crossword);
    ASSERT_NE(crossword, nullptr);
    const MissionTypeConfig::Levels* fiveLetters = crossword->GetLevelsForSize(5);
    ASSERT_TRUE(fiveLetters != nullptr && !fiveLetters->empty());
    auto request = std::make_shared<LevelToStartObject>();
    request->levelData = fiveLetters->front();
    LevelToStartObject::Current() = request;
    ui::Click(*menu->PlayButton);
    LevelStartScreen* start = StartScreen();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->CardKey(), "milestones_5LetterWords");
    EXPECT_EQ(start->m_InfoHeader->text(), "5-letter words");
    EXPECT_EQ(start->m_InfoDesc->text(), "Your ring has five letters now: look for longer words.");
    ASSERT_NE(RunUntilALevelPlays(), nullptr);
    EXPECT_EQ(start->ShownFeatures(), std::vector<std::string>{"milestones_5LetterWords"});
    EXPECT_EQ(LevelManager::Instance()->CurrentLevel(), fiveLetters->front());
    LevelToStartObject::Current() = nullptr;
}

// A second opening soon after a start (the level before was left at once) is not cut short by the first
// opening's hide, still to come.
TEST_F(MainMenuInTheGameTest, AnOpeningRightAfterAStartStillLeadsIntoItsLevel) {
    MainMenu* menu = RunUntilTheMainMenu();
    ASSERT_NE(menu, nullptr);
    ui::Click(*menu->PlayButton);
    engine::Ref<LevelManager> first;
    for (int frame = 0; frame < 1200 && !first; ++frame) {
        Frames(1);
        LevelManager* now = LevelManager::Instance();
        first = engine::Ref<LevelManager>(now != nullptr && now->IsLevelPlaying() ? now : nullptr);
    }
    ASSERT_TRUE(first);
    UIController::Instance()->SetUIVisible(true, true, true, true, false);
    Frames(1);
    ASSERT_TRUE(ui::Click(*menu->PlayButton));
    LevelManager* second = nullptr;
    for (int frame = 0; frame < 1200 && second == nullptr; ++frame) {
        Frames(1);
        LevelManager* now = LevelManager::Instance();
        second = now != nullptr && !first && now->IsLevelPlaying() ? now : nullptr;
    }
    EXPECT_NE(second, nullptr);
}

TEST_F(MainMenuInTheGameTest, LeavingTheLevelTakesItsStartScreenWithIt) {
    MainMenu* menu = RunUntilTheMainMenu();
    ASSERT_NE(menu, nullptr);
    ui::Click(*menu->PlayButton);
    LevelStartScreen* start = StartScreen();
    ASSERT_TRUE(start != nullptr && start->IsShowing());
    UIController::OnLevelQuitButton();
    EXPECT_FALSE(start->IsShowing());
    Advance(5.0F);
    EXPECT_FALSE(start->IsShowing()) << "nothing of the opening comes back";
}

TEST_F(MainMenuInTheGameTest, WaitingForTipsOnlyTheStartButtonStartsTheLevel) {
    MainMenu* menu = RunUntilTheMainMenu();
    ASSERT_NE(menu, nullptr);
    SettingsController::SetWaitForTips(true);
    ui::Click(*menu->PlayButton);
    LevelStartScreen* start = StartScreen();
    ASSERT_NE(start, nullptr);
    for (int frame = 0; frame < 1200 && !start->WaitsForStart(); ++frame) {
        Frames(1);
    }
    ASSERT_TRUE(start->WaitsForStart());
    Advance(5.0F);
    ASSERT_NE(LevelManager::Instance(), nullptr);
    EXPECT_FALSE(LevelManager::Instance()->IsLevelPlaying()) << "the level waits for the player";
    EXPECT_TRUE(start->m_Button->gameObject()->activeSelf());
    ui::Click(*start->m_Button);
    Advance(2.0F);
    EXPECT_TRUE(LevelManager::Instance()->IsLevelPlaying());
    SettingsController::SetWaitForTips(false);
}

TEST_F(MainMenuInTheGameTest, WithTheLetterPowersTutorialDueTheFirstPlayStartsOnlyThat) {
    MainMenu* menu = RunUntilTheMainMenu();
    ASSERT_NE(menu, nullptr);
    int started = 0;
    UIController::SetLetterPowerOnboarding([&started] { return started++ == 0; });
    ui::Click(*menu->PlayButton);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(StartScreen(), nullptr) << "no level start screen";
    ui::Click(*menu->PlayButton);
    EXPECT_NE(StartScreen(), nullptr);
    UIController::SetLetterPowerOnboarding({});
}

TEST_F(MainMenuInTheGameTest, AWonLevelBringsTheMenuBackAndADoneTaskItsTasksButton) {
    ASSERT_NE(RunUntilTheMainMenu(), nullptr);
    LevelManager* level = RunUntilALevelPlays();
    ASSERT_NE(level, nullptr);
    for (const std::string& word : level->CurrentMission()->GetAllWordsInPuzzle()) {
        Trace(word);
    }
    MainMenu* menu = RunUntilTheMainMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->TasksButton->gameObject()->activeSelf());
    UserData::Instance().CurrentRegion->completedTasks.push_back(ActiveTask()->id);
    menu->UpdatePlayButtons();
    EXPECT_TRUE(menu->TasksButton->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(menu->TasksButton->gameObject()->GetComponent<ui::RectTransform>()->anchoredPosition().x, -270.0F);
    EXPECT_FLOAT_EQ(menu->PlayButton->gameObject()->GetComponent<ui::RectTransform>()->anchoredPosition().x, 270.0F);
    ui::Click(*menu->TasksButton);
    EXPECT_TRUE(UIController::Instance()->TaskList->IsOpen());
}

}  // namespace
