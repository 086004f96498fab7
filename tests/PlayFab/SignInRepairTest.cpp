/*
 * Swaps the steps in SignInRepairSteps::Current() for lambdas and runs CheckDataIntegrityOnLogin
 * directly, to see in what order the steps run, how the rewards they owe are joined, and when an
 * "authenticated" call goes out. SetUp signs in with the game's own steps first, and sentBefore_
 * marks where the calls of that login end. The last test sets no steps and checks how new journal
 * entries are trimmed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Economy/CurrencyManager.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"
#include "PlayFab/SignInFixture.h"
#include "PlayFab/SignInRepairSteps.h"

namespace {

// The sign-in repair with steps the test sets in place of the owners', run on a signed-in player with nothing
// to mend. The game's steps are put back at the end.
class SignInRepairTest : public SignInTest {
protected:
    void SetUp() override {
        SignInTest::SetUp();
        LoginAndDrain();
        sentBefore_ = Sent().size();
    }
    void TearDown() override {
        // A test's lambdas may refer to its locals, which are gone by now, so they must not stay
        // in the shared steps.
        Steps() = gameSteps_;
        SignInTest::TearDown();
    }
    // Runs the repair and lets its call go out; the "authenticated" call it made, or none.
    const sdk::playfab::ExecuteFunctionRequest* Repair(std::int64_t serverTime = 1'700'000'000'000) {
        Manager().CheckDataIntegrityOnLogin(serverTime);
        Drain();
        // The count is compared first because LastSent searches the whole list and could return an
        // older "authenticated" call. The result points into that list.
        return Sent().size() > sentBefore_ ? LastSent("authenticated") : nullptr;
    }
    static SignInRepairSteps& Steps() { return SignInRepairSteps::Current(); }

    std::size_t sentBefore_ = 0;

private:
    // Copied while the fixture is constructed, before a test can replace a step.
    SignInRepairSteps gameSteps_ = Steps();
};

TEST_F(SignInRepairTest, TheOwnersStepsRunInTheRepairsOrder) {
    std::vector<std::string> ran;
    std::int64_t purgedAt = 0;
    Steps().convertOldLetterLevels = [&] {
        ran.push_back("letters");
        // False says that no letter was converted; true alone would be enough to send the call.
        return false;
    };
    Steps().friendsRoadOwed = [&](ResourceList&) { ran.push_back("friends"); };
    Steps().collectionsOwed = [&](ResourceList&) { ran.push_back("collections"); };
    Steps().purgeEndedEvents = [&](std::int64_t at) {
        ran.push_back("events");
        purgedAt = at;
    };
    Steps().cachePlayableChapters = [&] { ran.push_back("journals"); };
    EXPECT_EQ(Repair(1234), nullptr) << "steps that mend nothing send nothing";
    EXPECT_EQ(ran, (std::vector<std::string>{"letters", "friends", "collections", "events", "journals"}));
    EXPECT_EQ(purgedAt, 1234);
}

TEST_F(SignInRepairTest, RewardsOwedByTwoRoadsAreGrantedOnceWithTheirSum) {
    const auto coins = User().Currency->GetAmount("CO");
    // The two roads owe 10 and 5 of the same currency, which must go out as one entry of 15 and be
    // paid once.
    Steps().friendsRoadOwed = [](ResourceList& owed) { owed.push_back(Resource::Make(ResType::Currency, 10, "CO")); };
    Steps().collectionsOwed = [](ResourceList& owed) { owed.push_back(Resource::Make(ResType::Currency, 5, "CO")); };
    const auto* call = Repair();
    ASSERT_NE(call, nullptr);
    EXPECT_NE(call->FunctionParameter.dump().find(R"({"CO":15})"), std::string::npos) << call->FunctionParameter.dump();
    EXPECT_EQ(User().Currency->GetAmount("CO"), coins + 15);
    EXPECT_EQ(Backend().Balance(PlayerId(), "CO"), coins + 15);
}

TEST_F(SignInRepairTest, ConvertedLetterDataIsSentEvenWithNothingElseToMend) {
    Steps().convertOldLetterLevels = [] { return true; };
    EXPECT_NE(Repair(), nullptr);
}

struct JournalFlagsCase {
    int flags;
    bool sent;
    int kept;
};

TEST_F(SignInRepairTest, AtMostTenJournalEntriesStayNewTheEarliestGiveWay) {
    // Ten flags are just within the limit, so nothing is sent. With twelve, story0 and story1 give
    // way and ten remain, up to story11.
    const JournalFlagsCase cases[] = {{10, false, 10}, {12, true, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        auto& flags = *User().StateFlags;
        for (int i = 0; i < c.flags; ++i) {
            flags.AddFlag(StateFlagManager::NewJournalEntry, "story" + std::to_string(i));
        }
        // Adding the flags marks them as changed. Clearing that mark leaves the repair's own
        // trimming as the only reason to send.
        StateFlagManager::SetDirty(false);
        sentBefore_ = Sent().size();
        EXPECT_EQ(Repair() != nullptr, c.sent);
        EXPECT_EQ(flags.HasFlag(StateFlagManager::NewJournalEntry, "story0", false), !c.sent);
        EXPECT_TRUE(flags.HasFlag(StateFlagManager::NewJournalEntry, "story" + std::to_string(c.flags - 1), false));
        int kept = 0;
        for (const auto& key : flags.GetCategoryFlags(std::string(StateFlagManager::NewJournalEntry))) {
            (void)key;
            ++kept;
        }
        EXPECT_EQ(kept, c.kept);
        // Takes this case's entries out directly, so the next case starts from none and its count
        // is its own.
        std::erase_if(flags.m_StateFlags, [](const auto& flag) { return flag.first.starts_with("newjournalentry"); });
    }
}

}  // namespace
