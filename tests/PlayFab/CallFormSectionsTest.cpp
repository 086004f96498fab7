// The sections a call carries stay dirty until the backend takes them; what a failed call dropped or was
// refused travels, or not, with the next one.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Data/Economy/CurrencyManager.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/TitleData.h"
#include "PlayFab/BackendFixture.h"
#include "PlayFab/CloudCall.h"
#include "PlayFab/CloudCallRecorder.h"
#include "PlayFab/LVCallResult.h"

namespace {

class CallFormSectionsTest : public BackendTest {
protected:
    // Valid only once something has been sent, as it reads the last recorded call.
    const nlohmann::json& LastSentParameters() { return Sent().back().FunctionParameter; }
};

ResourcePtr Coins(int amount) { return Resource::Make(ResType::Currency, amount, "CO"); }

TEST_F(CallFormSectionsTest, SectionsStayDirtyUntilTheBackendAcceptsAndAChangeInFlightIsNotLost) {
    SignIn();
    User().SoftCurrency->Get("xp")->Balance = 3;
    Manager().SoftCurrencyChangedCall({});
    EXPECT_NE(PlayFabManager::DirtyTitleDataFlags(), 0) << "on the wire, not yet accepted";
    // The first call left with a balance of 3; this change to 4 happens while it is still
    // unanswered. Its acceptance may only clear what was sent, or the 4 would never reach the
    // backend.
    User().SoftCurrency->Get("xp")->Balance = 4;
    User().SoftCurrency->SetUserDataDirty();
    host_.Frames(2);
    EXPECT_NE(PlayFabManager::DirtyTitleDataFlags(), 0) << "changed after it was sent: still to send";
    Manager().SoftCurrencyChangedCall({});
    Drain();
    EXPECT_EQ(PlayFabManager::DirtyTitleDataFlags(), 0);
    // The stored text shows the 4, so the second call replaced the section the first one wrote.
    EXPECT_EQ(Backend().Sections(PlayerId())["softCurrency"], R"([{"Balance":4,"ID":"xp"}])");
}

// The state flags' text carries the time it was written, which has moved on by the time the backend answers:
// accepted unchanged, the section is clean all the same (else every later call, and every quit, would carry it
// again).
TEST_F(CallFormSectionsTest, ASectionAcceptedUnchangedIsCleanWhateverItsTextSaysNow) {
    SignIn();
    User().StateFlags->AddFlag(StateFlagManager::Tutorial, "shuffle");
    Manager().StoreWordsMadeCall({}, {});
    // Five seconds pass between writing the section and the backend's answer, so text written
    // again now would carry another time than the text that was sent.
    AdvanceMs(5000);
    Drain();
    EXPECT_EQ(PlayFabManager::DirtyTitleDataFlags(), 0);
    EXPECT_NE(Backend().Sections(PlayerId())["stateFlags"].find("tutorial+shuffle"), std::string::npos);
}

TEST_F(CallFormSectionsTest, AMergedCallMakesCleanWhatItsLatestPartCarried) {
    SignIn();
    MakeMergeable({"storeWordsMade"});
    // The slow answer keeps the first call busy for a second, so the two calls made after it wait
    // in the queue, where they can be merged.
    Faults().FailNext(1, sdk::playfab::BackendFault::Of(sdk::playfab::BackendFault::Kind::Slow, 1.0f));
    Manager().StoreWordsMadeCall({Coins(1)}, {});
    User().SoftCurrency->Get("xp")->Balance = 3;
    User().SoftCurrency->SetUserDataDirty();
    Manager().StoreWordsMadeCall({Coins(2)}, {});
    // Changed between the two waiting calls: the merged call has to carry the section as the later
    // one wrote it, with 4 and not 3.
    User().SoftCurrency->Get("xp")->Balance = 4;
    User().SoftCurrency->SetUserDataDirty();
    Manager().StoreWordsMadeCall({Coins(3)}, {});
    Drain();
    EXPECT_EQ(PlayFabManager::DirtyTitleDataFlags(), 0);
    EXPECT_EQ(Backend().Sections(PlayerId())["softCurrency"], R"([{"Balance":4,"ID":"xp"}])");
    // Rewards add up while sections are replaced: 1 + 2 + 3 gives 6 coins, however the calls were
    // joined.
    EXPECT_EQ(Backend().Balance(PlayerId(), "CO"), 6);
}

TEST_F(CallFormSectionsTest, ACallMadeBeforeSignInIsSentOnceSignedIn) {
    User().SoftCurrency->Get("xp")->Balance = 3;
    Manager().SoftCurrencyChangedCall({Coins(7)});
    // Three seconds without a sign-in neither send the request nor drop it, and its sections stay
    // dirty all that time.
    host_.Advance(3.0f);
    EXPECT_EQ(Queue().NumRequests(), 1u) << "waits for the sign-in";
    EXPECT_NE(PlayFabManager::DirtyTitleDataFlags(), 0);
    SignIn();
    Drain();
    EXPECT_EQ(Backend().Balance(PlayerId(), "CO"), 7);
    EXPECT_EQ(PlayFabManager::DirtyTitleDataFlags(), 0);
}

TEST_F(CallFormSectionsTest, WhatAHardErrorDroppedTravelsWithTheNextCall) {
    SignIn();
    Faults().FailNext(1, sdk::playfab::BackendFault::WithError(1110, 500, "InternalServerError"));
    int restarts = 0;
    // The handler captures a local by reference, so it must not be called after the test body has
    // ended.
    Queue().HardError().Subscribe([&](const LVCallResult&) { ++restarts; });
    Manager().StoreWordsMadeCall({Coins(5)}, {});
    host_.Frames(4);
    EXPECT_EQ(restarts, 1);
    // The hard error takes the call out of the queue, so its reward can no longer arrive by a
    // retry of that call.
    EXPECT_EQ(Queue().NumRequests(), 0u);
    EXPECT_EQ(Backend().Balance(PlayerId(), "CO"), 0);
    // This call is given no reward of its own; the five coins found in its parameters are those of
    // the dropped call.
    Manager().ActivateTaskCall("t1");
    Drain();
    EXPECT_EQ(LastSentParameters()["rewards"], nlohmann::json::parse(R"([{"CO":5}])"));
    EXPECT_EQ(Backend().Balance(PlayerId(), "CO"), 5);
    // Once the carried reward has been accepted it must be forgotten, or each further call would
    // credit five more coins.
    Manager().ActivateTaskCall("t2");
    Drain();
    EXPECT_FALSE(LastSentParameters().contains("rewards")) << "delivered once";
}

TEST_F(CallFormSectionsTest, APriceTheBackendRefusedIsNotSentAgain) {
    SignIn();
    int restarts = 0;
    Queue().HardError().Subscribe([&](const LVCallResult& result) {
        ++restarts;
        EXPECT_EQ(result.ResultCode, ServerResultID::EconomyDiscrepancy);
    });
    // The player has no coins at the backend, so a price of 9 is refused there.
    Manager().ConsumeItemsCall({}, {Coins(9)});
    host_.Frames(4);
    EXPECT_EQ(restarts, 1) << "the player cannot pay: the device's balances are wrong";
    Manager().ActivateTaskCall("t1");
    Drain();
    // Unlike a reward lost to a server error, a refused price is not carried over: sent again, it
    // would be refused again and raise a second hard error.
    EXPECT_FALSE(LastSentParameters().contains("prices"));
    EXPECT_EQ(restarts, 1);
}

}  // namespace
