// The back key in the booted game, pressed as the front ends press it (Escape): what one press closes or opens
// for what is on the screen, and the queries whether a dialog covers the main screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BootedGameFixture.h"
#include "Data/Economy/Resource.h"
#include "Gameplay/Dictionary/DictionaryDialog.h"
#include "Gameplay/LevelManager.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Button.h"
#include "PointerDriver.h"
#include "Progression/RewardSequence.h"
#include "Progression/RewardSequenceNodes.h"
#include "Progression/TaskListManager.h"
#include "Progression/XPRewardRoad.h"
#include "ScreenListing.h"
#include "Shop/NewShop.h"
#include "UI/OnboardingView.h"
#include "UI/SettingsController.h"
#include "UI/UIController.h"
#include "UI/UnbuiltScreens.h"
#include "UI/YesNoTab.h"
#include "RingWord.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// The cleanup after each case clears the tutorial by this same name, so whichever case set it
// running, one call ends it.
constexpr const char* kTutorial = "flow_onboarding_FirstCompleted";

class BackKeyInTheGameTest : public apptest::BootedGameTest {
protected:
    // Up to 3600 frames pass for the boot. The hub is taken only after the assertion, since there
    // may be none earlier, and a failed assertion here keeps the test's body from running with a
    // null hub_.
    void SetUp() override {
        PointerDriver::EnsureEventSystem();
        for (int frame = 0; frame < 3600 && !MainMenuAtRest(); ++frame) {
            Frames(1);
        }
        ASSERT_TRUE(MainMenuAtRest()) << Lines();
        hub_ = UIController::Instance();
    }

    // A shown menu is not enough: while the input is blocked, the menu does not count as at rest.
    // The null check lets this be asked from the first frame of the boot.
    static bool MainMenuAtRest() {
        const UIController* hub = UIController::Instance();
        return hub != nullptr && hub->MainMenu && hub->MainMenu->IsShown() && !UIController::IsInputBlocked();
    }

    // One press spans three frames, with a step of the pointer driver after the first, so a case
    // that presses twice gives the game time to act on the first press before the second comes.
    void Press() {
        pointer_.Back();
        Frames(1);
        pointer_.BeforeFrame();
        Frames(2);
    }

    // The quit dialogs under the hub, by their "yes".
    int QuitDialogs() const {
        // Inactive buttons are counted too, so a quit dialog that was merely hidden would still
        // show up, and comparing the count with 1 also catches a second dialog.
        int count = 0;
        for (const ui::Button* button : hub_->gameObject()->GetComponentsInChildren<ui::Button>(true)) {
            count += button->gameObject()->name() == "yes" ? 1 : 0;
        }
        return count;
    }

    // Looks among active objects only: null means that no question is on the screen, though a
    // hidden one may exist.
    YesNoTab* Question() const { return hub_->gameObject()->GetComponentInChildren<YesNoTab>(false); }

    static std::string Lines() { return ScreenListing::OfCurrentScreens().Lines(); }

    UIController* hub_ = nullptr;
};

// One row of the table: open sets the scene, presses is how often the key then goes down, and
// quitDialog is what must be left. A null holds means that the quit dialog's presence is the whole
// expectation.
struct BackCase {
    const char* name;
    // What is open before the presses.
    std::function<void(UIController&)> open;
    int presses;
    bool quitDialog;
    // What else must hold after them.
    std::function<bool(UIController&)> holds;
};


// The two cases built on this differ only in the button. With it, the press is taken by the dialog
// and no quit dialog comes; without it, the press passes the dialog by and asks to quit.
OnboardingView* TutorialDialog(bool withItsButton) {
    UIController::SetOnboardingActive(true, kTutorial);
    OnboardingView* view = OnboardingView::Create("flow", OnboardingView::Character::Vizur, 4);
    view->SetButtonVisible(withItsButton, false);
    view->Show(false);
    return view;
}

// All cases run in one booted game, so each relies on the cleanup at the end of the loop to find
// the bare main menu.
TEST_F(BackKeyInTheGameTest, EachPressClosesOneThingInItsOrderAndWithNothingOpenAsksToQuit) {
    const std::vector<BackCase> cases = {
        {"nothing open", [](UIController&) {}, 1, true, nullptr},
        {"nothing open, pressed twice: the second press closes the quit dialog", [](UIController&) {}, 2, false,
         nullptr},
        {"the quit dialog open", [](UIController& hub) { hub.OpenQuitGameDialog(); }, 1, false, nullptr},
        {"a question open", [](UIController& hub) { hub.ShowYesNoTab("UI/button_yes", "UI/button_no", [] {}); }, 1,
         false, [](UIController& hub) { return hub.gameObject()->GetComponentInChildren<YesNoTab>(false) == nullptr; }},
        {"a tutorial running over a question and the shop: the quit dialog, both stay",
         [](UIController& hub) {
             // The question and the shop each close on a press when open alone, as other rows
             // show. With the tutorial running, the same press must leave both and open the quit
             // dialog instead.
             UIController::SetOnboardingActive(true, kTutorial);
             hub.ShowYesNoTab("UI/button_yes", "UI/button_no", [] {});
             NewShop::SetShowing(true);
         },
         1, true,
         [](UIController& hub) {
             return hub.gameObject()->GetComponentInChildren<YesNoTab>(false) != nullptr && NewShop::IsShowing();
         }},
        {"the shop showing", [](UIController&) { NewShop::SetShowing(true); }, 1, false,
         [](UIController&) { return !NewShop::IsShowing(); }},
        {"a tutorial's dialog that takes the key", [](UIController&) { TutorialDialog(true); }, 1, false, nullptr},
        {"a tutorial's dialog that does not take the key", [](UIController&) { TutorialDialog(false); }, 1, true,
         nullptr},
        {"the task list open",
         [](UIController& hub) {
             hub.LoadTaskList();
             hub.TaskList->Open(false, false);
         },
         1, false, [](UIController& hub) { return !hub.TaskList->IsOpen(); }},
        {"the dictionary showing",
         [](UIController& hub) { hub.LoadDictionaryDialog()->gameObject()->SetActive(true); }, 1, false,
         [](UIController& hub) { return !hub.LoadDictionaryDialog()->IsShowing(); }},
        {"the XP reward road open", [](UIController& hub) { hub.LoadVizurXPRewardRoad()->Show(false); }, 1, false,
         [](UIController& hub) { return !hub.LoadVizurXPRewardRoad()->gameObject()->activeSelf(); }},
    };
    for (const BackCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(*hub_);
        Frames(2);
        for (int press = 0; press < c.presses; ++press) {
            Press();
        }
        // What closes animated has gone by then.
        Frames(30);
        // With nothing open, one press leaves a count of 1; the second press closes that dialog,
        // so the row with two presses expects 0.
        EXPECT_EQ(QuitDialogs(), c.quitDialog ? 1 : 0) << Lines();
        if (c.holds) {
            EXPECT_TRUE(c.holds(*hub_)) << Lines();
        }
        // The next case starts from the main menu again.
        if (hub_->m_ExitTab) {
            // A quit dialog left over would swallow the next case's press: the shop, for one,
            // would then stay open and its case fail.
            hub_->UI__CancelQuittingGame();
        }
        if (YesNoTab* question = Question()) {
            question->Close();
        }
        // Inactive views are included, so a tutorial dialog that its press has only hidden does
        // not linger into the next case.
        for (OnboardingView* view : engine::Object::FindObjectsOfType<OnboardingView>(true)) {
            engine::Object::Destroy(view->gameObject());
        }
        UIController::SetOnboardingActive(false, kTutorial);
        NewShop::CloseShop();
        Frames(2);
    }
    EXPECT_THAT(UnbuiltScreens::AskedWhetherShowing(), Contains("golden ticket")) << "not built: not showing";
}

TEST_F(BackKeyInTheGameTest, TwoOpeningsMakeOneQuitDialogOnTopOfTheHub) {
    hub_->OpenQuitGameDialog();
    // No frame runs between the two openings, so the second must find the first dialog at once.
    hub_->OpenQuitGameDialog();
    Frames(1);
    EXPECT_EQ(QuitDialogs(), 1);
    const engine::Transform* hub = hub_->transform();
    // Later siblings are drawn over earlier ones, so the last child of the hub is the topmost.
    EXPECT_EQ(hub->GetChild(hub->childCount() - 1), hub_->m_ExitTab->transform()) << "drawn on top";
    EXPECT_THAT(Lines(), HasSubstr("Quit the game?"));
}

// A word being traced is let go first; only the next press asks for the settings screen.
TEST_F(BackKeyInTheGameTest, InALevelThePressGoesToTheWordPlayFirstThenOpensTheSettings) {
    ASSERT_NE(RunUntilALevelPlays(), nullptr);
    const auto points = RingWord::TracePoints("sate");
    ASSERT_TRUE(points.has_value());
    pointer_.Trace(*points);
    // Two frames get the trace under way without finishing it, so that the key comes down in the
    // middle of the word.
    for (int frame = 0; frame < 2; ++frame) {
        Frames(1);
        pointer_.BeforeFrame();
    }
    pointer_.Back();
    Frames(3);
    EXPECT_FALSE(SettingsController::IsShowing()) << "the word went, the settings did not come";
    // The driver still has the rest of the trace to play out; the next press waits until it is
    // ready again.
    while (!pointer_.ready()) {
        pointer_.BeforeFrame();
        Frames(1);
    }
    Frames(2);
    Press();
    Frames(3);
    EXPECT_TRUE(SettingsController::IsShowing()) << Lines();
    EXPECT_EQ(QuitDialogs(), 0);
}

// open returns what it opened so that the loop can ask again with that excepted, or null to skip
// that question. A full-screen dialog sets both flags, a smaller one only counts.
struct OpenCase {
    const char* name;
    std::function<engine::Component*(UIController&)> open;
    bool counts;
    bool countsAsFullScreen;
};


TEST_F(BackKeyInTheGameTest, WhatCountsAsAnOpenDialogAndAsAFullScreenOne) {
    const auto rewards = [](UIController& hub) {
        hub.TryReceiveRewards({Resource::Make(ResType::Currency, 100, "CO")}, false, false, false, nullptr, {}, {},
                              {});
        return hub.Kept<RewardSequence>(kRewardSequence);
    };
    const std::vector<OpenCase> cases = {
        {"nothing", [](UIController&) -> engine::Component* { return nullptr; }, false, false},
        {"the dictionary",
         [](UIController& hub) -> engine::Component* {
             DictionaryDialog* dictionary = hub.LoadDictionaryDialog();
             dictionary->gameObject()->SetActive(true);
             return dictionary;
         },
         true, false},
        {"the piggy bank", [](UIController& hub) -> engine::Component* { hub.ShowPiggyBankScreen(); return nullptr; },
         true, false},
        {"the vault", [](UIController& hub) -> engine::Component* { hub.ShowVaultScreen(); return nullptr; }, true,
         false},
        {"the XP wallet's info",
         [](UIController& hub) -> engine::Component* { hub.ShowVizurXPWalletInfoDialog(); return nullptr; }, true,
         false},
        {"the XP reward road",
         [](UIController& hub) -> engine::Component* {
             XPRewardRoad* road = hub.LoadVizurXPRewardRoad();
             road->Show(false);
             return road;
         },
         true, true},
        {"the shop", [](UIController&) -> engine::Component* { NewShop::SetShowing(true); return nullptr; }, true, true},
        {"the reward screen", [rewards](UIController& hub) -> engine::Component* { return rewards(hub); }, true, true},
        {"the reward screen closing",
         [rewards](UIController& hub) -> engine::Component* {
             // Closing starts before the first look, so this row demands that a reward screen on
             // its way out no longer counts as open.
             RewardSequence* screen = rewards(hub);
             if (screen != nullptr) {
                 screen->Close();
             }
             return nullptr;
         },
         false, false},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Component* opened = c.open(*hub_);
        Frames(1);
        EXPECT_EQ(UIController::HasOpenDialogs(false), c.counts);
        EXPECT_EQ(UIController::HasOpenDialogs(true), c.countsAsFullScreen);
        if (opened != nullptr) {
            const engine::Object* except[] = {opened->gameObject()};
            EXPECT_FALSE(UIController::HasOpenDialogs(false, except)) << "what is excepted does not count";
        }
        // Closed as the back key closes them, one press each, until nothing covers the main screen.
        for (int press = 0; press < 4 && UIController::HasOpenDialogs(false); ++press) {
            Press();
        }
        if (RewardSequence* screen = hub_->Kept<RewardSequence>(kRewardSequence)) {
            screen->Close();
        }
        if (hub_->m_ExitTab) {
            hub_->UI__CancelQuittingGame();
        }
        Frames(60);
        // Fatal, since a dialog left open would falsify the counts of every later case.
        ASSERT_FALSE(UIController::HasOpenDialogs(false)) << Lines();
    }
}

// Opening one reward road closes the other; the answer tells whether one was open, and the closes run
// whether or not.
TEST_F(BackKeyInTheGameTest, CloseFullScreenDialogsClosesTheRoadsButTheExceptedOne) {
    XPRewardRoad* vizur = hub_->LoadVizurXPRewardRoad();
    XPRewardRoad* friends = hub_->LoadFriendsXPRewardRoad();
    // Both roads are loaded by now but not shown, and loading alone must not count as open.
    EXPECT_FALSE(UIController::CloseFullScreenDialogs()) << "nothing was open";
    vizur->Show(false);
    friends->Show(false);
    EXPECT_FALSE(vizur->gameObject()->activeSelf()) << "the friends road's opening closed it";
    const engine::Object* except[] = {friends};
    // The friends road is the only one still open, so excepting it leaves nothing to close and the
    // answer is false. The same call without the exception closes it and answers true.
    EXPECT_FALSE(UIController::CloseFullScreenDialogs(except));
    EXPECT_TRUE(friends->gameObject()->activeSelf());
    EXPECT_TRUE(UIController::CloseFullScreenDialogs());
    EXPECT_FALSE(friends->gameObject()->activeSelf());
}

}  // namespace
