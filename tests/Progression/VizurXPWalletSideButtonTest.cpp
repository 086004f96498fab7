/*
 * Checks the side button that shows the ration wallet and, after a won level, pays that level's XP
 * out of it. A waiting result in LevelWonScreen drives most of it: it freezes the wallet's
 * refresh, supplies the figures for the transfer and decides whether some XP was missed. Missed XP
 * may lead to the empty-wallet question, whose "yes" goes through the shop and then pays from what
 * the wallet holds. User data, server settings, the shop's hooks and the waiting result are shared
 * state, so the tests set them up again between cases.
 */
#include "Progression/VizurXPWalletSideButton.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Journey/FinishLevelResult.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"
#include "GameSetup/ServicesHandler.h"
#include "Gameplay/Missions/MissionWidget.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Interaction.h"
#include "Platform/UI/Text.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/ServerSettings.h"
#include "Progression/EmptyWalletQuestion.h"
#include "Progression/LevelWonScreen.h"
#include "Progression/VizurXPTopBarWidget.h"
#include "Progression/VizurXPWalletInfoDialogNodes.h"
#include "Shop/NewShop.h"
#include "UI/HubFixture.h"
#include "UI/MainMenu.h"
#include "UI/TopBar.h"
#include "Utilities/Lockable.h"

namespace {

// The daily ration offers in the shop, which shows every widget.
constexpr const char* kShop = R"({"widgets": [{"id": "ration100", "item": {"id": "lt.daily.ration100.ad1"}},
    {"id": "ration500", "item": {"id": "lt.daily.ration500"}}, {"id": "ration2000", "item": {"id": "lt.daily.ration2000"}}]})";

class VizurXPWalletSideButtonTest : public uitest::HubTest {
protected:
    // The fixture is constructed before SetUp runs, so the manager exists by the time any title
    // data is loaded.
    VizurXPWalletSideButtonTest() { PlayFabManager::CreateInstance(); }

    void SetUp() override {
        uitest::HubTest::SetUp();
        ServicesHandler::SetPlayFabIsDoneLoading(true);
        hub_->MainMenu->Show(true, false, 0.0F);
        // The button is created by the menu from its id, and the lookup by type on the next line
        // fails the whole set-up if it is not there.
        hub_->MainMenu->CreateSideButtons({"XPWallet"});
        wallet_ = hub_->MainMenu->GetSideButton<VizurXPWalletSideButton>();
        ASSERT_NE(wallet_, nullptr);
        Ration(50);
    }

    static void Ration(int balance) { UserData::Instance().SoftCurrency->Get("xp_ration")->Balance = balance; }
    // The cap is read from the currency itself, so the expected labels follow its configuration
    // and not a fixed number.
    static std::string Cap() { return std::to_string(UserData::Instance().SoftCurrency->GetCap("xp_ration")); }
    static int Balance(const char* id) { return UserData::Instance().SoftCurrency->GetAmount(id); }

    static void Config(const std::string& values) {
        // The shop's offers are passed along with every set of config values, so changing the
        // configuration never loads one without the other.
        PlayFabManager::Instance().TitleData().InitializeTitleData(nullptr, {{"configValues", values}, {"shop", kShop}}, nullptr);
    }
    static void Hold(const std::string& itemId) {
        auto instance = std::make_shared<sdk::playfab::ItemInstance>();
        instance->ItemId = itemId;
        UserData::Instance().Inventory->AddItem(instance);
    }
    // Everything the empty-wallet question needs: the daily shop unlocked, its offers shown, a missed amount over
    // the configured one.
    static void QuestionDue(const std::string& extraConfig = "") {
        // The extra text is appended after the defaults and may name a key a second time, as with
        // "showVizurRationBuyValue": 5 followed by 20. The cases rely on the later value winning.
        Config(R"({"showVizurRationBuyValue": 5, "showVizurEmptyQuestionAfterCancel": false)" + extraConfig + "}");
        Hold("default_dailyShop");
        NewShop::SetWidgetShowCheck([](const NewShopWidgetData&, std::int64_t) { return true; });
    }

    // A won level's result waits with these figures.
    static std::shared_ptr<FinishLevelResult> Pending(int atLevelEnd, int earned, int basic, int bonus) {
        auto result = std::make_shared<FinishLevelResult>();
        result->VizurXPRationAtLevelEnd = atLevelEnd;
        result->VizurXPRationEarned = earned;
        result->BasicProgressEarned = basic;
        result->VizurXPFromDistanceBonus = bonus;
        // The screen is loaded before its instance is used. The result goes on waiting until
        // ClearData, and the returned pointer is the same object, so a test can read the figures
        // from it.
        LevelWonScreen::Load({});
        MissionWidget box;
        LevelWonScreen::Instance()->ShowDovevaComplete(box, result);
        return result;
    }

    // Runs the transfer to its end: the balances the wallet showed on the way, in order.
    std::vector<int> Transfer(bool& finished) {
        // Puts the wallet into its starting state for the transfer, so the first balance recorded
        // is the one at the level's end.
        wallet_->InitEndFlow();
        std::vector<int> shown = {wallet_->VisualBalance()};
        wallet_->AnimateXPRewards(std::shared_ptr<LockHolder>(UIController::AnimationBlocker(true)),
                                  [&finished] { finished = true; });
        // Gives up after 900 frames of a sixtieth, 15 seconds, so a transfer that never calls back
        // fails the test and does not hang it. Only changes are recorded, hence {100, 65, 55} and
        // not one entry a frame.
        for (int frame = 0; frame < 900 && !finished; ++frame) {
            if (shown.back() != wallet_->VisualBalance()) {
                shown.push_back(wallet_->VisualBalance());
            }
            Advance(1.0F / 60.0F);
        }
        return shown;
    }

    // Searches the whole scene, as the question is not handed back by the call that opens it; the
    // result is null when none is open.
    static EmptyWalletQuestion* Question() { return engine::Object::FindObjectOfType<EmptyWalletQuestion>(); }

    // Not owned: the menu made the button, and SetUp looks it up anew for each test.
    VizurXPWalletSideButton* wallet_ = nullptr;
};

TEST_F(VizurXPWalletSideButtonTest, AnEmptyWalletShowsRedAndAnyRationWhite) {
    struct Case {
        int balance;
        std::string label;
    };
    for (const Case& c : {Case{0, "<color=#FF0000>0</color><color=#FF92F1>/" + Cap() + "</color>"},
                          Case{1, "<color=#FFFFFF>1</color><color=#FF92F1>/" + Cap() + "</color>"}}) {
        Ration(c.balance);
        // The label follows the balance on a timed refresh, not at the write, so a little over a
        // second is let pass.
        Advance(1.1F);
        EXPECT_EQ(wallet_->BalanceLabel()->text(), c.label);
    }
}

TEST_F(VizurXPWalletSideButtonTest, WhileAWonLevelsResultWaitsTheWalletDoesNotRefresh) {
    // Lets the wallet show its 50 before the result begins to wait; otherwise the unchanged
    // balance below would prove nothing.
    Advance(1.1F);
    Pending(50, 0, 10, 0);
    Ration(5);
    Advance(2.1F);
    EXPECT_EQ(wallet_->VisualBalance(), 50);
    LevelWonScreen::ClearData();
    Advance(1.1F);
    EXPECT_EQ(wallet_->VisualBalance(), 5);
}

TEST_F(VizurXPWalletSideButtonTest, ThePressOpensTheWalletsExplanation) {
    ASSERT_TRUE(ui::Click(*wallet_->Button));
    EXPECT_EQ(hub_->OpenCount(kVizurXPWalletInfoDialog), 1);
}

// The wallet pays the level's XP, then the bonus, as far as its rations go; what it could not pay is missed.
TEST_F(VizurXPWalletSideButtonTest, TheTransferPaysTheLevelXPThenTheBonusAsFarAsTheRationsGo) {
    struct Case {
        int atLevelEnd, earned, basic, bonus;
        int levelXP, bonusXP, missed;
        std::vector<int> walletShows;
    };
    // With 30 rations for 40 + 10 XP the level takes all 30, the bonus gets 0 and 50 - 30 = 20 is
    // missed, so the wallet goes from 30 to 0 in one step. With 100 and 5 more earned, the wallet
    // shows 100 + 5 - 40 = 65 after the level's XP and 65 - 10 = 55 after the bonus.
    for (const Case& c : {Case{30, 0, 40, 10, 30, 0, 20, {30, 0}}, Case{100, 5, 40, 10, 40, 10, 0, {100, 65, 55}}}) {
        SCOPED_TRACE(c.atLevelEnd);
        const auto result = Pending(c.atLevelEnd, c.earned, c.basic, c.bonus);
        EXPECT_EQ(result->VizurXPEarnedForLevel(), c.levelXP);
        EXPECT_EQ(result->BonusVizurXPEarned(), c.bonusXP);
        EXPECT_EQ(result->VizurXPMissed(), c.missed);
        VizurXPTopBarWidget& xp = *hub_->TopBar->VizurXPWidget();
        // The second case goes on from the XP the first one left in the widget, so only the
        // difference is compared.
        const float before = xp.CurrentVisualValue();
        bool finished = false;
        EXPECT_EQ(Transfer(finished), c.walletShows);
        EXPECT_TRUE(finished);
        EXPECT_FLOAT_EQ(xp.CurrentVisualValue() - before, static_cast<float>(c.levelXP + c.bonusXP))
            << "the XP flew into the XP level";
        EXPECT_FALSE(wallet_->IsAnimatingRewardFromWallet());
        LevelWonScreen::ClearData();
    }
}

TEST_F(VizurXPWalletSideButtonTest, WithoutAWaitingResultTheTransferEndsAtOnce) {
    bool finished = false;
    // No blocker is passed and no frame is advanced: the callback has to come from within the call
    // itself, or whoever waits for the transfer would be stuck.
    wallet_->AnimateXPRewards(nullptr, [&finished] { finished = true; });
    EXPECT_TRUE(finished);
}

TEST_F(VizurXPWalletSideButtonTest, TheEmptyWalletQuestionIsDueOnlyWhenEveryConditionHolds) {
    struct Case {
        const char* what;
        std::function<void()> change;
        bool due;
    };
    const std::vector<Case> cases = {
        {"all met", [] {}, true},
        {"a low ration before its tutorial was seen", [] { Ration(10); }, false},
        {"a low ration after its tutorial", [] {
             Ration(10);
             UserData::Instance().StateFlags->AddFlag(StateFlagManager::Tutorial, "zizazir_low");
         }, true},
        {"missed no more than the configured amount", [] { QuestionDue(R"(, "showVizurRationBuyValue": 20)"); }, false},
        {"the question switched off", [] { QuestionDue(R"(, "showVizurEmptyQuestion": false)"); }, false},
        {"auto play", [] { ServerSettings::Set(true, "autoPlay"); }, false},
        {"lost XP skipped", [] { ServerSettings::Set(true, "skipLostXP"); }, false},
        {"no question this session", [] { QuestionDue(R"(, "lowXPWarningsPerSession": 0)"); }, false},
        {"the offers not shown", [] { NewShop::SetWidgetShowCheck({}); }, false},
    };
    // This result misses 50 - 30 = 20 XP. That is over the default limit of 5, but not over the 20
    // that one case sets, as the amount must be exceeded and not just met.
    const auto result = Pending(30, 0, 40, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every setting a case may touch is put back before its change is applied; without this, a
        // switch such as "autoPlay" would carry over and hide the reason for the next case.
        Ration(50);
        QuestionDue();
        ServerSettings::Set(false, "autoPlay");
        ServerSettings::Set(false, "skipLostXP");
        UserData::Instance().StateFlags->RemoveFlags(StateFlagManager::Tutorial, "zizazir_low", false);
        c.change();
        EXPECT_EQ(wallet_->ShouldShowLowXPPopup(*result), c.due);
    }
}

// "No" keeps the question away for the rest of the run, unless the configuration asks again after a no; a
// negative limit per session never stops it.
TEST_F(VizurXPWalletSideButtonTest, NoSuppressesTheQuestionUnlessItIsAskedAgainAfterACancel) {
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again);
        // A "no" is remembered outside the wallet, so the second round has to clear what the first
        // one left.
        NewShop::SetShowVizurXPEmptyQuestion(true);
        QuestionDue(std::string(R"(, "lowXPWarningsPerSession": -1, "showVizurEmptyQuestionAfterCancel": )") +
                    (again ? "true" : "false"));
        const auto result = Pending(30, 0, 40, 10);
        // The tab is opened directly and shows the question even after an earlier "no"; the
        // suppression is seen in ShouldShowLowXPPopup below. Asking three times shows that a limit
        // of -1 is not used up.
        for (int asked = 0; asked < 3; ++asked) {
            bool finished = false;
            wallet_->ShowXPLostRecoverTab(result, [&finished] { finished = true; }, nullptr);
            ASSERT_NE(Question(), nullptr);
            ASSERT_TRUE(ui::Click(*Question()->m_No));
            Frames(1);
            EXPECT_TRUE(finished);
        }
        EXPECT_EQ(wallet_->ShouldShowLowXPPopup(*result), again);
    }
}

// The "no_xp" tutorial explains the first question and ends with its answer, for good.
TEST_F(VizurXPWalletSideButtonTest, TheNoXPTutorialJoinsTheFirstQuestionOnly) {
    QuestionDue();
    const auto result = Pending(30, 0, 40, 10);
    // The second pass keeps the "no_xp" flag the first one set, and that flag is what keeps the
    // tutorial from starting again.
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first);
        wallet_->ShowXPLostRecoverTab(result, {}, nullptr);
        ASSERT_NE(Question(), nullptr);
        EXPECT_EQ(UIController::IsOnboardingActive("no_xp"), first);
        ASSERT_TRUE(ui::Click(*Question()->m_No));
        Frames(1);
        EXPECT_FALSE(UIController::IsOnboardingActive());
        EXPECT_TRUE(UserData::Instance().StateFlags->HasFlag(StateFlagManager::Tutorial, "no_xp", false));
    }
}

// After the shop, the missed XP is paid from what the wallet holds, up to the missed amount, and only what
// was paid becomes XP and flies.
TEST_F(VizurXPWalletSideButtonTest, YesPaysTheMissedXPFromWhatTheWalletHoldsAfterTheShop) {
    QuestionDue();
    const auto result = Pending(30, 0, 40, 10);
    // The test keeps its own reference to the blocker so that it can still ask for its state after
    // the wallet was given it.
    const std::shared_ptr<LockHolder> holder(UIController::AnimationBlocker(true));
    // Stands in for a purchase: the wallet holds 7 when the shop closes. The missed amount is 20,
    // so 7 are paid and 7 XP granted; with the 50 from SetUp it would have been the full 20.
    const auto bought = NewShop::OnShopClose().Subscribe([] { Ration(7); });
    const int xpBefore = Balance("xp");
    bool finished = false;
    wallet_->ShowXPLostRecoverTab(result, [&finished] { finished = true; }, holder);
    ASSERT_NE(Question(), nullptr);
    ASSERT_TRUE(ui::Click(*Question()->m_Yes));
    // The event belongs to the shop and not to this test, so the handler is taken off before it
    // can change the balance in another one.
    NewShop::OnShopClose().Unsubscribe(bought);
    ASSERT_FALSE(NewShop::Requests().empty());
    EXPECT_EQ(NewShop::Requests().back().tabOrSectionID, "daily_offers");
    EXPECT_TRUE(holder->Locked()) << "the input is held again once the shop closed";
    EXPECT_EQ(Balance("xp_ration"), 0);
    EXPECT_EQ(Balance("xp"), xpBefore + 7);
    // The balances above have already changed at the click; the frames run here only let the XP's
    // flight end and call back.
    for (int frame = 0; frame < 900 && !finished; ++frame) {
        Advance(1.0F / 60.0F);
    }
    EXPECT_TRUE(finished);
}

TEST_F(VizurXPWalletSideButtonTest, AnEmptyWalletAfterTheShopPaysAndGrantsNothing) {
    QuestionDue();
    const auto result = Pending(30, 0, 40, 10);
    // With 0 left there is nothing to pay towards the missed 20, so no flight is started and the
    // callback is expected without a single frame advanced.
    const auto emptied = NewShop::OnShopClose().Subscribe([] { Ration(0); });
    const int xpBefore = Balance("xp");
    bool finished = false;
    wallet_->ShowXPLostRecoverTab(result, [&finished] { finished = true; }, nullptr);
    ASSERT_TRUE(ui::Click(*Question()->m_Yes));
    NewShop::OnShopClose().Unsubscribe(emptied);
    EXPECT_TRUE(finished);
    EXPECT_EQ(Balance("xp"), xpBefore);
}

}  // namespace
