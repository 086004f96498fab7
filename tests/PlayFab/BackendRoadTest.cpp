/*
 * Plays six words and a finished level against a test backend that has a row of faults queued up,
 * then compares what the backend holds with what the device holds. The helpers change the local
 * balances first and then hand the matching reward or price to the manager, so both sides can only
 * agree if each call is applied exactly once. Every test here runs once per transport, in process
 * and over loopback.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Data/Economy/CurrencyManager.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Player/SavedSections.h"
#include "PlayFab/BackendFixture.h"

namespace {

using sdk::playfab::BackendFault;

// A level played on a device whose backend fails in every way it can: each reward and price reaches the
// backend once, and the backend ends with the sections the device holds, over either transport.
class BackendRoadTest : public BackendTest, public ::testing::WithParamInterface<Transport> {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        UseTransport(GetParam());
        MakeMergeable({"storeWordsMade", "softCurrencyChanged"});
        SignIn();
    }

    static ResourcePtr Of(const char* id, int amount) { return Resource::Make(ResType::Currency, amount, id); }

    // The device applies a change at once; the call carries it afterwards.
    void Earn(const char* id, int amount) {
        (*User().Currency)[id] += amount;
        // The experience balance grows by the same amount whichever currency is earned, so the
        // soft currency section has a change to carry with each reward.
        User().SoftCurrency->Get("xp")->Balance += amount;
        User().SoftCurrency->SetUserDataDirty();
    }

    void MakeWord() {
        Earn("CO", 5);
        Manager().StoreWordsMadeCall({Of("CO", 5)}, {});
        host_.Frames(3);
    }

    void UseHint() {
        (*User().Currency)["H1"] -= 1;
        Manager().StoreWordsMadeCall({}, {Of("H1", 1)});
        host_.Frames(3);
    }
};

TEST_P(BackendRoadTest, EveryRewardArrivesOnceAndTheSectionsMatchTheDevice) {
    Earn("H1", 2);
    Manager().SoftCurrencyChangedCall({Of("H1", 2)});
    // Faults are met in the order they are queued: two bad results, a timeout, an expired sign-in,
    // a crash, a slow answer and a 503, seven in all.
    Faults().FailNext(2, BackendFault::WithResult("InternalError"));
    Faults().FailNext(1, BackendFault::Of(BackendFault::Kind::Timeout));
    Faults().FailNext(1, BackendFault::Of(BackendFault::Kind::ExpiredSignIn));
    // Here the reward is already booked when the call fails, so the repeat must be recognised;
    // booked again, CO would end above 80.
    Faults().FailNext(1, BackendFault::Of(BackendFault::Kind::CrashAfterApplying));
    Faults().FailNext(1, BackendFault::Of(BackendFault::Kind::Slow, 4.0f));
    Faults().FailNext(1, BackendFault::WithError(1123, 503, "ServiceUnavailable"));
    for (int word = 0; word < 6; ++word) {
        MakeWord();
        if (word == 2) {
            UseHint();
        }
        host_.Advance(0.7f);
    }
    Earn("CO", 50);
    Manager().FinishLevelCall({Of("CO", 50)}, {});
    Drain();
    EXPECT_FALSE(Faults().Take().has_value()) << "every fault was met";
    std::set<std::string> tickets;
    for (const auto& sent : Sent()) {
        tickets.insert(sent.SessionTicket);
    }
    // The expired sign-in forces a new ticket, so the calls carry two different ones between them.
    EXPECT_EQ(tickets.size(), 2u) << "signed in again once";

    const std::string& player = PlayerId();
    EXPECT_EQ(Backend().Balance(player, "CO"), 6 * 5 + 50);
    EXPECT_EQ(Backend().Balance(player, "CO"), User().Currency->GetAmount("CO"));
    // Two H1 earned before the faults, one spent after the third word, leaves 1.
    EXPECT_EQ(Backend().Balance(player, "H1"), 1);
    EXPECT_EQ(PlayFabManager::DirtyTitleDataFlags(), 0) << "every section was accepted";
    const auto stored = Backend().Sections(player);
    ASSERT_FALSE(stored.empty());
    for (const SavedSection* section : SavedSectionsInCallOrder()) {
        const auto held = stored.find(std::string(section->key));
        // A section that was never sent has no stored text to compare, so it is passed over; the
        // two checks after the loop name sections that must be there.
        if (held != stored.end()) {
            EXPECT_EQ(held->second, section->write(User(), false)) << section->key;
        }
    }
    EXPECT_TRUE(stored.contains("softCurrency"));
    EXPECT_TRUE(stored.contains("regionsData"));
}

INSTANTIATE_TEST_SUITE_P(Transports, BackendRoadTest, ::testing::Values(Transport::InProcess, Transport::Loopback),
                         TransportName);

}  // namespace
