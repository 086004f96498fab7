/*
 * Drives the hub's yes/no and message dialogs through their own buttons and checks texts,
 * callbacks, button state and closing. A dialog comes from ShowYesNoTab or ShowMessageTab, an
 * answer goes in through a button's Press, and the tab is gone after the next frame, so the tests
 * run Frames(1) before they check its life or ask for the next one. The diamond question builds on
 * the same dialog and also reads and writes a stored player preference, so the calls in its test
 * depend on their order. The last test covers the on/off child toggles without a hub.
 */
#include "UI/YesNoTab.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Economy/Resource.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "PlayFab/LVPurchaseFailureReason.h"
#include "UI/HubFixture.h"
#include "UI/SettingsController.h"

namespace {

class YesNoTabTest : public uitest::HubTest {
protected:
    // Finds the dialog through the hub's children, for calls such as ConfirmDiamondSpend that are
    // not used here for a returned tab. With several dialogs present it gives the last one found,
    // and null when there is none.
    YesNoTab* Shown() const {
        const auto tabs = hub_->gameObject()->GetComponentsInChildren<YesNoTab>();
        return tabs.empty() ? nullptr : tabs.back();
    }

    // Reads the background's height, so two dialogs can be compared without writing the panel's
    // own height into a test.
    static float PanelHeight(const YesNoTab& tab) { return tab.m_Background->sizeDelta().y; }
};

TEST_F(YesNoTabTest, TheHeaderIsTheTermOrTheBodysHeaderTermOrTheAssetsText) {
    // Both strings are terms with a translation, so the dialog shows the translated words and not
    // the keys.
    YesNoTab* tab = hub_->ShowYesNoTab("UI/purchase_failed", "UI/purchase_failed_store_not_initialized", {});
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->m_Header->text(), "Purchase failed");
    EXPECT_EQ(tab->m_Text->text(), "The store is not ready yet. Please try again later.");
    tab = hub_->ShowYesNoTab("No/such_term", "Plain words", {});
    EXPECT_EQ(tab->m_Header->text(), "No/such_term") << "an untranslated term shows itself";
    EXPECT_EQ(tab->m_Text->text(), "Plain words");
    tab = hub_->ShowYesNoTab("", "Plain words", {});
    EXPECT_EQ(tab->m_Header->text(), "") << "no header term and no \"_header\" term: the asset's text";
}

TEST_F(YesNoTabTest, AnAnswerLocksTheButtonsRunsOnceAndCloses) {
    int yes = 0;
    int no = 0;
    YesNoTab* tab = hub_->ShowYesNoTab("", "Sure?", [&yes] { ++yes; }, [&no] { ++no; });
    // The Ref turns false once the tab is destroyed; the raw pointer would dangle and could not be
    // asked.
    const engine::Ref<YesNoTab> alive(tab);
    tab->m_Yes->Press();
    // This press comes in the same frame, while the tab still exists. It has no effect because the
    // first answer locked both buttons, not just the one pressed.
    tab->m_No->Press();
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    Frames(1);
    EXPECT_FALSE(alive);
}

TEST_F(YesNoTabTest, ADialogKeptOpenTakesInputAgainWhenItsOwnerSaysSo) {
    int yes = 0;
    YesNoTab* tab = hub_->ShowYesNoTab("", "Delete?", [&yes] { ++yes; });
    // With closing switched off the tab outlives its answer, but the press still locks the
    // buttons. A second answer therefore needs ReenableButtons first, and yes reaches 2 from one
    // press before that call and one after it.
    tab->CloseOnButtonClick = false;
    tab->m_Yes->Press();
    EXPECT_FALSE(tab->m_Yes->interactable());
    tab->ReenableButtons();
    tab->m_Yes->Press();
    EXPECT_EQ(yes, 2);
}

// The typed form: yes works only once the confirmation text is typed; a wrong text leaves the buttons on.
TEST_F(YesNoTabTest, TheTypedFormAnswersOnlyTheConfirmationText) {
    int yes = 0;
    YesNoTab* tab = hub_->ShowYesNoTab("", "Type 12345", [&yes] { ++yes; });
    auto* field = tab->gameObject()->AddComponent<ui::InputField>();
    // Setting this field is what turns an ordinary dialog into the typed form.
    tab->m_Inputfield = field;
    // One character short of the confirmation text: the callback stays unrun and yes stays
    // pressable, so the player can correct the text without anyone calling ReenableButtons.
    field->SetText("1234");
    tab->m_Yes->Press();
    EXPECT_EQ(yes, 0);
    EXPECT_TRUE(tab->m_Yes->interactable());
    field->SetText("12345");
    tab->m_Yes->Press();
    EXPECT_EQ(yes, 1);
}

TEST_F(YesNoTabTest, AMessageHasOneCentredOKButtonAndNoToggle) {
    int ok = 0;
    YesNoTab* tab = hub_->ShowMessageTab("", "Done", [&ok] { ++ok; });
    ASSERT_NE(tab, nullptr);
    // The unused no button and the toggle are hidden, not removed, so m_No and m_DontShowAgain can
    // still be read on a message.
    EXPECT_FALSE(tab->m_No->gameObject()->activeSelf());
    EXPECT_FALSE(tab->m_DontShowAgain->gameObject()->activeSelf());
    EXPECT_EQ(tab->m_Yes->transform()->localPosition().x, 0.0F);
    EXPECT_EQ(tab->m_YesLabel->text(), "OK");
    tab->m_Yes->Press();
    EXPECT_EQ(ok, 1);
}

TEST_F(YesNoTabTest, TheToggleShowsOnlyWithItsCallbackAndGrowsThePanelOnce) {
    YesNoTab* plain = hub_->ShowYesNoTab("", "Sure?", {});
    EXPECT_FALSE(plain->m_DontShowAgain->gameObject()->activeSelf());
    // The last argument is the toggle's callback. An empty lambda is enough, because the toggle
    // depends on a callback being given and not on what it does.
    YesNoTab* toggled = hub_->ShowYesNoTab("", "Sure?", {}, {}, false, [] {});
    EXPECT_TRUE(toggled->m_DontShowAgain->gameObject()->activeSelf());
    // The difference must be exactly one kToggleHeight; growing the panel twice would fail here.
    EXPECT_EQ(PanelHeight(*toggled), PanelHeight(*plain) + YesNoTab::kToggleHeight);
    EXPECT_FALSE(UIController::IsToggleButtonOn(*toggled->m_DontShowAgain));
    toggled->m_DontShowAgain->Press();
    EXPECT_TRUE(UIController::IsToggleButtonOn(*toggled->m_DontShowAgain));
}

// The diamond question: coins pay at once; with the question switched off diamonds pay at once; ticking the
// toggle and answering yes switches the question off before the payment; no answers `UserCanceled`.
TEST_F(YesNoTabTest, ADiamondPriceAsksFirstUnlessThePlayerSwitchedTheQuestionOff) {
    std::vector<std::string> said;
    // Records the setting as it stands when the payment callback runs, which proves the order:
    // after a ticked toggle the question must already be off when yes is called.
    const auto yes = [&said] { said.push_back(SettingsController::ConfirmDiamondSpend() ? "yes, asking" : "yes, not asking"); };
    const auto no = [&said](LVPurchaseFailureReason reason) { said.push_back("no " + std::to_string(static_cast<int>(reason))); };
    const Resource coins(ResType::Currency, 50, "CO");
    const Resource diamonds(ResType::Currency, 5, "DI");
    const Resource none(ResType::Currency, 0, "DI");

    // Neither call opens a dialog, since coins are not diamonds and a diamond price of 0 spends
    // nothing. Both run yes at once and give the first two entries of `said`.
    hub_->ConfirmDiamondSpend(&coins, "UI/diamond_spend_confirmation", "5", yes, no);
    hub_->ConfirmDiamondSpend(&none, "UI/diamond_spend_confirmation", "0", yes, no);
    EXPECT_EQ(Shown(), nullptr);
    hub_->ConfirmDiamondSpend(&diamonds, "UI/diamond_spend_confirmation", "5", yes, no);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->m_Text->text(), "Spend 5 diamonds?");
    Shown()->m_No->Press();
    // Lets the answered dialog go, so that Shown() finds the next one.
    Frames(1);
    hub_->ConfirmDiamondSpend(&diamonds, "UI/diamond_spend_confirmation", "5", yes, no);
    Shown()->m_DontShowAgain->Press();
    Shown()->m_Yes->Press();
    Frames(1);
    // The default of -1 tells a stored 0 apart from a preference that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("confirmDiamondSpend", -1), 0);
    hub_->ConfirmDiamondSpend(&diamonds, "UI/diamond_spend_confirmation", "5", yes, no);
    EXPECT_EQ(Shown(), nullptr) << "switched off: no question";
    // The entries in order: coins, zero diamonds, the question answered no, the ticked yes, and
    // the last call without a question. The 4 is the numeric value of the reason passed to `no`.
    EXPECT_EQ(said, (std::vector<std::string>{"yes, asking", "yes, asking", "no 4", "yes, not asking", "yes, not asking"}));
}

// A spend without a price is no consent: refused and reported, never paid.
TEST_F(YesNoTabTest, ASpendWithoutAPriceIsRefused) {
    bool paid = false;
    // Starts as Unknown, so the check below holds only if the refusal callback ran and set its own
    // reason.
    LVPurchaseFailureReason reason = LVPurchaseFailureReason::Unknown;
    hub_->ConfirmDiamondSpend(nullptr, "UI/diamond_spend_confirmation", "5", [&paid] { paid = true; },
                              [&reason](LVPurchaseFailureReason why) { reason = why; });
    EXPECT_FALSE(paid);
    EXPECT_EQ(reason, LVPurchaseFailureReason::PurchaseProductEmpty);
    EXPECT_TRUE(Logged(engine::LogType::Error, "without a price"));
}

TEST(YesNoTabToggleTest, ABothWaysToggleFollowsItsOnChild) {
    // This test stands outside the hub fixture, so it brings its own engine host for the objects
    // it creates.
    engine::TestHost host;
    engine::GameObject* button = engine::GameObject::Create("Toggle");
    engine::GameObject* on = engine::GameObject::Create("On");
    engine::GameObject* off = engine::GameObject::Create("Off");
    on->transform()->SetParent(button->transform());
    off->transform()->SetParent(button->transform());
    // Only On is switched off; Off stays active, which gives the toggle a consistent off state to
    // start from.
    on->SetActive(false);
    EXPECT_FALSE(UIController::IsToggleButtonOn(*button->transform()));
    // Both calls return the state after the change, and they switch the two children in opposite
    // directions.
    EXPECT_TRUE(UIController::ToggleButton(*button->transform()));
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    EXPECT_FALSE(UIController::SetToggleButton(*button->transform(), false));
    EXPECT_TRUE(off->activeSelf());
}

}  // namespace
