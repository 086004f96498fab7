/*
 * Tries a real-money purchase while the store never becomes ready and checks how the failure
 * reaches the caller. With a hub present, the failure first shows as a message with a single
 * button, and the failure callback waits until the player presses it. Without a hub the callback
 * has run by the time the wait is over. The fixture collects the reported reasons in a vector, so
 * the tests see both which reason came and how often.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Engine/TestHost.h"
#include "PlayFab/LVPurchaseFailureReason.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PurchaseManager.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "UI/UIController.h"
#include "UI/UIScreens.h"
#include "UI/YesNoTab.h"

namespace {

class StoreNotReadyDialogTest : public ::testing::Test {
protected:
    engine::TestHost host_;
    std::vector<LVPurchaseFailureReason> failures_;

    void SetUp() override {
        RegisterUIScreens();
        PlayFabManager::CreateInstance();
    }

    void BuyWhatTheStoreNeverKnows() {
        PurchaseManager::Instance().BuyProductWithRealMoney(
            "never_sold", [] { FAIL() << "nothing was bought"; },
            [this](LVPurchaseFailureReason reason) { failures_.push_back(reason); });
        // Half a second more than the wait, so the timeout has passed when this returns.
        host_.Advance(PurchaseManager::StoreWaitSeconds + 0.5F);
    }
};

TEST_F(StoreNotReadyDialogTest, ThePurchaseFailsOnceWhenThePlayerConfirmsTheDialog) {
    UIController& hub = *UIController::CreateInstance();
    BuyWhatTheStoreNeverKnows();
    const std::vector<YesNoTab*> dialogs = hub.gameObject()->GetComponentsInChildren<YesNoTab>();
    ASSERT_EQ(dialogs.size(), 1u);
    YesNoTab& dialog = *dialogs[0];
    EXPECT_EQ(dialog.m_Header->text(), "Purchase failed");
    EXPECT_EQ(dialog.m_Text->text(), "The store is not ready yet. Please try again later.");
    EXPECT_FALSE(dialog.m_No->gameObject()->activeSelf()) << "one button: a message";
    EXPECT_TRUE(failures_.empty()) << "the purchase waits for the player's OK";

    dialog.m_Yes->Press();
    EXPECT_FALSE(dialog.m_Yes->IsInteractable()) << "a second tap answers nothing";
    // Pressed again on purpose: the vector compared below must still hold one reason, not two.
    dialog.m_Yes->Press();
    host_.Frames(1);
    EXPECT_EQ(failures_, std::vector<LVPurchaseFailureReason>{LVPurchaseFailureReason::PurchasesNotInitialized});
    EXPECT_TRUE(hub.gameObject()->GetComponentsInChildren<YesNoTab>(true).empty()) << "answered, it goes";
}

TEST_F(StoreNotReadyDialogTest, WithoutTheHubThePurchaseFailsAtOnce) {
    // No UIController is created in this test, so there is no dialog to answer.
    BuyWhatTheStoreNeverKnows();
    EXPECT_EQ(failures_, std::vector<LVPurchaseFailureReason>{LVPurchaseFailureReason::PurchasesNotInitialized});
}

}  // namespace
