#include <gtest/gtest.h>

#include <vector>

#include "Platform/Engine/TestHost.h"
#include "PlayFab/LVPurchaseFailureReason.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PurchaseManager.h"
#include "UI/UIController.h"

namespace {

class StoreNotReadyDialogTest : public ::testing::Test {
protected:
    engine::TestHost host_;
    std::vector<LVPurchaseFailureReason> failures_;

    void SetUp() override { PlayFabManager::CreateInstance(); }

    void BuyWhatTheStoreNeverKnows() {
        PurchaseManager::Instance().BuyProductWithRealMoney(
            "never_sold", [] { FAIL() << "nothing was bought"; },
            [this](LVPurchaseFailureReason reason) { failures_.push_back(reason); });
        host_.Advance(PurchaseManager::StoreWaitSeconds + 0.5F);
    }
};

TEST_F(StoreNotReadyDialogTest, ThePurchaseFailsOnceWhenThePlayerConfirmsTheDialog) {
    UIController& hub = *UIController::CreateInstance();
    BuyWhatTheStoreNeverKnows();
    ASSERT_EQ(hub.MessagesShown().size(), 1u);
    const auto& dialog = hub.MessagesShown()[0];
    EXPECT_EQ(dialog.header, "UI/purchase_failed");
    EXPECT_EQ(dialog.text, "UI/purchase_failed_store_not_initialized");
    EXPECT_TRUE(failures_.empty()) << "the purchase waits for the player's OK";

    dialog.onOk();
    dialog.onOk();
    EXPECT_EQ(failures_, std::vector<LVPurchaseFailureReason>{LVPurchaseFailureReason::PurchasesNotInitialized});
}

TEST_F(StoreNotReadyDialogTest, WithoutTheHubThePurchaseFailsAtOnce) {
    BuyWhatTheStoreNeverKnows();
    EXPECT_EQ(failures_, std::vector<LVPurchaseFailureReason>{LVPurchaseFailureReason::PurchasesNotInitialized});
}

}  // namespace
