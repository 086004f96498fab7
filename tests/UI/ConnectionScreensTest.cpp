#include "UI/ConnectionDialogs.h"

#include <gtest/gtest.h>

#include "GameSetup/ServicesHandler.h"
#include "Platform/Engine/GameObject.h"
#include "PlayFab/BackendFixture.h"
#include "PlayFab/LVCallResult.h"
#include "UI/ConnectionDialogNodes.h"
#include "UI/NoWifiIndicator.h"
#include "UI/NoWifiIndicatorNodes.h"
#include "UI/UIController.h"
#include "UI/UIScreens.h"

namespace {

using sdk::playfab::BackendFault;

// The UI hub's screens as the request queue meets failures against the embedded backend.
class ConnectionScreensTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        RegisterUIScreens();
        hub_ = UIController::CreateInstance();
        ASSERT_NE(hub_->gameObject()->GetComponent<ConnectionScreens>(), nullptr);
        SignIn();
    }

    void QueueCall() {
        Queue().QueueCloudScript("storeWordsMade", "", serial::Doc::parse(R"({"rewards":[{"CO":1}]})"), false, nullptr,
                                 nullptr, PlayFabManager::kNoRetryLimit, true);
    }

    UIController* hub_ = nullptr;
};

TEST_F(ConnectionScreensTest, RetriesShowTheBlinkingIconAndLeaveTheLoadingPopupToTheLoader) {
    ServicesHandler::SetPlayFabIsDoneLoading(false);
    Faults().FailNext(2, BackendFault::WithResult("InternalError"));
    int loaderHeard = 0;
    const auto token = Queue().ConnectionProblem().Subscribe([&](const LVCallResult&) { ++loaderHeard; });
    QueueCall();
    host_.Frames(3);
    EXPECT_EQ(loaderHeard, 1);
    EXPECT_TRUE(hub_->gameObject()->GetComponentsInChildren<ConnectionDialog>(true).empty()) << "one popup: the loader's";
    host_.Advance(3.5f);
    NoWifiIndicator* icon = hub_->Kept<NoWifiIndicator>(kNoWifiIndicator);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->gameObject()->activeSelf()) << "shown while the call is retried";
    Drain();
    EXPECT_EQ(icon->BlinkCount(), 2) << "once per failed attempt";
    EXPECT_FALSE(icon->gameObject()->activeSelf()) << "hidden after the success";
    EXPECT_EQ(loaderHeard, 2);
    Queue().ConnectionProblem().Unsubscribe(token);
    EXPECT_EQ(hub_->Kept<ConnectionDialog>(kRestartDialog), nullptr) << "retried calls need no restart";
}

TEST_F(ConnectionScreensTest, ALongQueueShowsItsDialogUntilItShrinksToHalf) {
    Queue().MaxQueuedRequests = 4;
    Queue().HoldSending(true);
    for (int call = 0; call < 5; ++call) {
        QueueCall();
    }
    ConnectionDialog* dialog = hub_->Kept<ConnectionDialog>(kTooManyRequestsDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShown());
    Queue().HoldSending(false);
    Drain();
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(dialog->ShowCount(), 1);
}

TEST_F(ConnectionScreensTest, AHardErrorShowsTheRestartDialogWithTheResultsTexts) {
    Faults().FailNext(1, BackendFault::WithResult("NoSuchResult"));
    QueueCall();
    host_.Frames(4);
    ConnectionDialog* dialog = hub_->Kept<ConnectionDialog>(kRestartDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->ShowCount(), 1);
    EXPECT_NE(dialog->Shown().details.find("Result: InvalidResultCode"), std::string::npos) << dialog->Shown().details;
    EXPECT_TRUE(dialog->m_ShowsWifiIcon);
    EXPECT_EQ(Queue().NumRequests(), 0u) << "the queue is cleared";
}

}  // namespace
