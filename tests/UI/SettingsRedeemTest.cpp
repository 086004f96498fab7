// The settings screen's redeem code: the backend's answers read (CouponAnswer) and shown, the code sent as
// the field holds it, the rewards granted once.
#include "UI/CouponAnswer.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Economy/Resource.h"
#include "HubFixture.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Json/Json.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/Interaction.h"
#include "Platform/UI/Text.h"
#include "PlayFab/PlayFabManager.h"
#include "Progression/RewardSequence.h"
#include "Progression/RewardSequenceNodes.h"
#include "UI/SettingsController.h"
#include "UI/SettingsView.h"
#include "UI/UIController.h"
#include "UI/YesNoTab.h"
#include "Utilities/Enums.h"

namespace {

using R = ServerResultID;

// One row of the answer table: a result code and its JSON text go in, and the other three fields
// are what the reading must give. A row that expects an error term expects 0 rewards and an empty
// message with it.
struct AnswerCase {
    R code;
    const char* data;
    const char* errorTerm;  // "" for a success
    std::size_t rewards;
    const char* message;
};

// The rows under OK show that a reward list is taken whole or not at all: a good reward followed
// by 7 gives 0 rewards and the unknown error, not 1 reward. JSON null and an empty list are
// successes without rewards. A failure code drops rewards that came with it, and
// NoCouponCodeProvided and EconomyDiscrepancy share the unknown error's term.
TEST(CouponAnswerTest, EachAnswerIsOneErrorOrTheRewardsWithTheirMessage) {
    const AnswerCase cases[] = {
        {R::OK, R"({"Rewards":[{"ResourceType":1,"ID":"CO","Amount":50}],"Message":"News/gift"})", "", 1, "News/gift"},
        {R::OK, R"({"Rewards":[]})", "", 0, ""},
        {R::OK, "null", "", 0, ""},
        {R::OK, R"({"Rewards":"CO"})", "coupon_code_unknown_error", 0, ""},
        {R::OK, R"({"Rewards":[{"ResourceType":1,"ID":"CO","Amount":50}, 7]})", "coupon_code_unknown_error", 0, ""},
        {R::OK, R"([1,2])", "coupon_code_unknown_error", 0, ""},
        {R::CouponCodeAlreadyUsed, "null", "coupon_code_already_used", 0, ""},
        {R::UnknownCouponCode, "null", "unknown_coupon_code", 0, ""},
        {R::CouponCodeUsedUp, R"({"Rewards":[{"ResourceType":1,"ID":"CO","Amount":50}]})", "coupon_code_used_up", 0, ""},
        {R::CouponCodeDateExpired, "null", "coupon_code_date_expired", 0, ""},
        {R::NoCouponCodeProvided, "null", "coupon_code_unknown_error", 0, ""},
        {R::EconomyDiscrepancy, "null", "coupon_code_unknown_error", 0, ""},
    };
    for (const AnswerCase& c : cases) {
        // Several rows share the code OK, so the trace carries the JSON text too.
        SCOPED_TRACE(std::string(Enums::Name(c.code)) + " " + c.data);
        const CouponAnswer answer = CouponAnswer::Read(c.code, serial::Json::parse(c.data));
        EXPECT_EQ(answer.errorTerm, c.errorTerm);
        EXPECT_EQ(answer.rewards.size(), c.rewards);
        EXPECT_EQ(answer.message, c.message);
        // The result name follows the code alone: an OK whose data cannot be read still carries
        // the name of OK beside its error term.
        EXPECT_EQ(answer.resultName, Enums::Name(c.code));
    }
}

// Opens the settings screen on its redeem panel. Except for the blank codes, the tests hand
// answers or rewards straight to the controller, so none of them waits for a backend call.
class SettingsRedeemTest : public uitest::HubTest {
protected:
    // The constructor runs before SetUp, so the backend manager exists by the time the screen
    // opens.
    SettingsRedeemTest() : backend_(PlayFabManager::CreateInstance()) {}

    void SetUp() override {
        HubTest::SetUp();
        hub_->UI__ShowSettingsTab();
        Advance(0.5F);
        tab_ = hub_->SettingsTab();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null tab_.
        ASSERT_NE(tab_, nullptr);
        view_ = tab_->m_view.Get();
        view_->ShowRedeemPanel();
        Advance(0.5F);
    }

    // A label that is not active reads as "(hidden)", so text left in it cannot pass for a message
    // on display.
    std::string InvalidTerm() const {
        return view_->m_RedeemInvalid->gameObject()->activeSelf() ? view_->m_RedeemInvalid->text() : "(hidden)";
    }

    static CouponAnswer Answer(R code, const char* data) { return CouponAnswer::Read(code, serial::Json::parse(data)); }

    RewardSequence* RewardScreen() { return hub_->Kept<RewardSequence>(kRewardSequence); }

    // What the reward screen shows and has to come, by id and amount; nothing while it is not up.
    std::vector<std::pair<std::string, int>> RewardsShown() {
        std::vector<std::pair<std::string, int>> shown;
        RewardSequence* screen = RewardScreen();
        if (screen == nullptr || !screen->IsOpeningOrOpen()) {
            return shown;
        }
        for (const auto& reward : screen->CurrentRewards()) {
            shown.emplace_back(reward->ID(), reward->Amount);
        }
        for (const auto& page : screen->PagesToCome()) {
            for (const auto& reward : page) {
                shown.emplace_back(reward->ID(), reward->Amount);
            }
        }
        return shown;
    }

    PlayFabManager& backend_;
    SettingsController* tab_ = nullptr;
    SettingsView* view_ = nullptr;
};

TEST_F(SettingsRedeemTest, AnEmptyOrBlankCodeIsRefusedWithoutACall) {
    for (const char* typed : {"", "   \t "}) {
        view_->m_RedeemInputfield->SetText(typed);
        tab_->UI__OnCouponUsed();
        EXPECT_EQ(InvalidTerm(), "This code did not work.");
    }
    // Three seconds leave a call time to be answered. An answer would be reported as a coupon_code
    // event, as the next test shows, so an empty list means that none came.
    Advance(3.0F);
    EXPECT_TRUE(Events("coupon_code").empty()) << "no call was answered";
}

TEST_F(SettingsRedeemTest, AUsedUpCodeShowsItsOwnTermAndIsReportedAsAFailure) {
    tab_->OnCouponAnswer("SPRING", Answer(R::CouponCodeUsedUp, "null"), true);
    EXPECT_EQ(InvalidTerm(), "This code has been used up.");
    EXPECT_FALSE(view_->m_RedeemAccepted->gameObject()->activeSelf());
    const auto reports = Events("coupon_code");
    // The count is asserted fatally because reports[0] is read next.
    ASSERT_EQ(reports.size(), 1U);
    // Success goes out as the text "false", not as a bool, and the result is the code's name
    // rather than the term shown to the player.
    EXPECT_EQ(reports[0].parameters.at("success"), sdk::analytics::ParameterValue(std::string("false")));
    EXPECT_EQ(reports[0].parameters.at("result"), sdk::analytics::ParameterValue(std::string("CouponCodeUsedUp")));
}

TEST_F(SettingsRedeemTest, AMessageComesFirstAndItsOkGrantsTheRewardsOnce) {
    tab_->OnCouponAnswer("GIFT", Answer(R::OK, R"({"Rewards":[{"ResourceType":1,"ID":"CO","Amount":50}],"Message":"UI/coupon_code_ok"})"), true);
    EXPECT_TRUE(view_->m_RedeemAccepted->gameObject()->activeSelf());
    Advance(0.5F);
    EXPECT_TRUE(RewardsShown().empty()) << "nothing before the message's OK";
    YesNoTab* message = engine::Object::FindObjectOfType<YesNoTab>();
    ASSERT_NE(message, nullptr);
    ui::Click(*message->m_Yes);
    // The second click stands for a double tap on OK. Were the rewards granted per click, the list
    // below would hold CO 50 twice.
    ui::Click(*message->m_Yes);
    Advance(0.5F);
    EXPECT_EQ(RewardsShown(), (std::vector<std::pair<std::string, int>>{{"CO", 50}})) << "granted once";
}

// Two rewards go in, and only the currency is granted: CO 20 is shown, while the USD entry of type
// RealMoney is missing from the current page and from the pages to come.
TEST_F(SettingsRedeemTest, ARewardWhoseGrantFailsIsLeftOffTheRewardScreen) {
    tab_->ShowRedeemRewards({Resource::Make(ResType::Currency, 20, "CO"), Resource::Make(ResType::RealMoney, 5, "USD")});
    Advance(0.5F);
    EXPECT_EQ(RewardsShown(), (std::vector<std::pair<std::string, int>>{{"CO", 20}}));
}

}  // namespace
