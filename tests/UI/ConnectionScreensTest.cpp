/*
 * Makes the embedded backend fail in chosen ways and checks what the UI hub puts on the screen in
 * answer. The queue's events also reach handlers the tests subscribe, which stand in for the
 * loader and the services hub, the owners of the popups. Each test counts the hub's children
 * before and after, leaving out the no-connection icon, to show that the hub added no dialog of
 * its own.
 */
#include "UI/ConnectionDialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSetup/RestartGameTab.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "PlayFab/BackendFixture.h"
#include "PlayFab/LVCallResult.h"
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

    // The call carries no retry limit, so a failure that can be retried is tried again until the
    // backend answers with success.
    void QueueCall() {
        Queue().QueueCloudScript("storeWordsMade", "", serial::Doc::parse(R"({"rewards":[{"CO":1}]})"), false, nullptr,
                                 nullptr, PlayFabManager::kNoRetryLimit, true);
    }

    // The hub's screens but the no-connection icon.
    std::size_t ScreensBesideTheIcon() const {
        // The hub keeps the icon once it is made, even while it is hidden, so it is taken off the
        // count. Otherwise its first showing would look like an added dialog.
        return hub_->transform()->childCount() - (hub_->Kept<NoWifiIndicator>(kNoWifiIndicator) != nullptr ? 1 : 0);
    }

    UIController* hub_ = nullptr;
};

TEST_F(ConnectionScreensTest, RetriesShowTheBlinkingIconAndLeaveTheLoadingPopupToTheLoader) {
    ServicesHandler::SetPlayFabIsDoneLoading(false);
    // Two failures and then a success: the loader's handler is called twice and the icon blinks
    // twice.
    Faults().FailNext(2, BackendFault::WithResult("InternalError"));
    const std::size_t screens = ScreensBesideTheIcon();
    int loaderHeard = 0;
    const auto token = Queue().ConnectionProblem().Subscribe([&](const LVCallResult&) { ++loaderHeard; });
    QueueCall();
    host_.Frames(3);
    EXPECT_EQ(loaderHeard, 1);
    EXPECT_TRUE(hub_->gameObject()->GetComponentsInChildren<RestartGameTab>(true).empty()) << "one popup: the loader's";
    // Far enough for the icon to appear but short of the successful attempt, which Drain brings
    // about. The checks in between see the icon while it is still up.
    host_.Advance(3.5f);
    NoWifiIndicator* icon = hub_->Kept<NoWifiIndicator>(kNoWifiIndicator);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->gameObject()->activeSelf()) << "shown while the call is retried";
    Drain();
    EXPECT_EQ(icon->BlinkCount(), 2) << "once per failed attempt";
    EXPECT_FALSE(icon->gameObject()->activeSelf()) << "hidden after the success";
    EXPECT_EQ(loaderHeard, 2);
    // The handler holds a reference to a local variable, so it has to be taken off before the test
    // returns.
    Queue().ConnectionProblem().Unsubscribe(token);
    EXPECT_EQ(ScreensBesideTheIcon(), screens) << "the icon alone: retried calls need no restart";
}

// The dialogs of a long queue and of a call that cannot go on are the services hub's: the UI hub, which hears
// the same queue, adds no second one.
TEST_F(ConnectionScreensTest, ALongQueueLeavesItsDialogToTheServicesHub) {
    std::vector<bool> asked;
    const auto token = Queue().TooManyRequestsDialog().Subscribe([&](bool shown) { asked.push_back(shown); });
    const std::size_t screens = ScreensBesideTheIcon();
    Queue().MaxQueuedRequests = 4;
    // With sending held back, five calls pile up against a limit of four, and the dialog is asked
    // for once. Letting them drain asks for it to be hidden, hence true and then false.
    Queue().HoldSending(true);
    for (int call = 0; call < 5; ++call) {
        QueueCall();
    }
    Queue().HoldSending(false);
    Drain();
    Queue().TooManyRequestsDialog().Unsubscribe(token);
    EXPECT_EQ(asked, (std::vector<bool>{true, false}));
    EXPECT_EQ(ScreensBesideTheIcon(), screens);
}

TEST_F(ConnectionScreensTest, AHardErrorLeavesTheRestartDialogToTheServicesHub) {
    int heard = 0;
    std::string details;
    const auto token = Queue().HardError().Subscribe([&](const LVCallResult& result) {
        ++heard;
        details = result.GetErrorDetails();
    });
    const std::size_t screens = ScreensBesideTheIcon();
    // A result name the client does not know is reported as InvalidResultCode and is not retried,
    // unlike InternalError above. One fault is therefore enough to end the call for good.
    Faults().FailNext(1, BackendFault::WithResult("NoSuchResult"));
    QueueCall();
    host_.Frames(4);
    Queue().HardError().Unsubscribe(token);
    EXPECT_EQ(heard, 1);
    EXPECT_NE(details.find("Result: InvalidResultCode"), std::string::npos) << details;
    EXPECT_EQ(ScreensBesideTheIcon(), screens) << "no dialog of the UI hub's";
    EXPECT_EQ(Queue().NumRequests(), 0u) << "the queue is cleared";
}

}  // namespace
