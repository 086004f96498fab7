/*
 * Checks when the XP wallet's dialog carries an upgrade offer and how it follows a changing ration
 * balance. The dialog is opened through the hub and closed through its own continue handler, with
 * half a second advanced after either. The offer depends on state outside the dialog, namely the
 * shop's show check and whether the wallet was opened before, so a test has to open it twice to
 * see an offer.
 */
#include "Progression/VizurXPWalletInfoDialog.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Player/UserData.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "PlayFab/PlayFabManager.h"
#include "Progression/VizurXPWalletInfoDialogNodes.h"
#include "Shop/NewShop.h"
#include "UI/HubFixture.h"

namespace {

constexpr const char* kShop = R"({"widgets": [{"id": "xp_ration_level"}]})";

class VizurXPWalletInfoDialogTest : public uitest::HubTest {
protected:
    VizurXPWalletInfoDialogTest() { PlayFabManager::CreateInstance(); }

    void SetUp() override {
        uitest::HubTest::SetUp();
        PlayFabManager::Instance().TitleData().InitializeTitleData(nullptr, {{"shop", kShop}}, nullptr);
        // Lets the shop's widget through, so an offer missing on the first opening is down to the
        // dialog's own rule.
        NewShop::SetWidgetShowCheck([](const NewShopWidgetData&, std::int64_t) { return true; });
        Ration(40);
    }

    static void Ration(int balance) { UserData::Instance().SoftCurrency->Get("xp_ration")->Balance = balance; }
    static std::string Status(int balance) {
        return "<sprite name=XP>" + std::to_string(balance) + "<color=#ffc4ec>/" +
               std::to_string(UserData::Instance().SoftCurrency->GetCap("xp_ration")) + "</color>";
    }

    VizurXPWalletInfoDialog& Open() {
        hub_->ShowVizurXPWalletInfoDialog();
        Advance(0.5F);
        return *hub_->Kept<VizurXPWalletInfoDialog>(kVizurXPWalletInfoDialog);
    }

    void Close(VizurXPWalletInfoDialog& dialog) {
        dialog.OnContinue();
        Advance(0.5F);
    }
};

// The first opening explains the wallet only, though an upgrade is on offer; once it was closed, the offer shows.
TEST_F(VizurXPWalletInfoDialogTest, TheFirstOpeningShowsNoOfferAndTheNextOneDoes) {
    VizurXPWalletInfoDialog& first = Open();
    EXPECT_NE(VizurXPWalletInfoDialog::FindCurrentWalletUpgradeOffer(), nullptr);
    EXPECT_FALSE(first.ShowsOffer());
    EXPECT_FLOAT_EQ(first.m_Window->sizeDelta().y, VizurXPWalletInfoDialog::HeightWithoutOffer);
    EXPECT_EQ(first.StatusText->text(), Status(40));
    Close(first);
    EXPECT_TRUE(VizurXPWalletInfoDialog::HasOpenedWalletBefore());

    VizurXPWalletInfoDialog& second = Open();
    EXPECT_TRUE(second.ShowsOffer());
    EXPECT_FLOAT_EQ(second.m_Window->sizeDelta().y, VizurXPWalletInfoDialog::HeightWithOffer);
}

TEST_F(VizurXPWalletInfoDialogTest, WithoutTheShopsWidgetThereIsNoOffer) {
    NewShop::SetWidgetShowCheck({});
    // Uses up the first opening, which shows no offer in any case; the second one then proves that
    // the shop's check keeps it away.
    Close(Open());
    EXPECT_FALSE(Open().ShowsOffer());
}

// A token drops for each growth (at most one a check); a paid balance rewrites the status at once.
TEST_F(VizurXPWalletInfoDialogTest, AGrowingBalanceDropsATokenAndAFallingOneRewritesTheStatus) {
    VizurXPWalletInfoDialog& dialog = Open();
    // Lets time pass at 40 first, so that the 45 is seen as growth.
    Advance(1.1F);
    Ration(45);
    Advance(1.1F);
    EXPECT_EQ(dialog.TokensDropped(), 1);
    // The text is read after another 1.5 seconds, which gives the dropped token time to land.
    Advance(1.5F);
    EXPECT_EQ(dialog.StatusText->text(), Status(45));
    // A fall from 45 to 20 must leave the count at 1.
    Ration(20);
    Advance(1.1F);
    EXPECT_EQ(dialog.TokensDropped(), 1);
    EXPECT_EQ(dialog.StatusText->text(), Status(20));
}

}  // namespace
