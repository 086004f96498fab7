/*
 * Feeds hand-made "authenticate" answers to the provider and checks what each part of them
 * changes: deep links, the version gate, time scale, attribution, environment and experiments.
 * Authenticate wraps the data as a cloud function result and hands it over in the same call, so
 * effects can be checked at once, without waiting for frames. The returned bool says whether
 * loading may go on, while the details land in the manager's SignIn state, which is shared between
 * calls and has to be reset where a test compares it again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PlayFab/BackendEconomyFixture.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Attribution/Attribution.h"
#include "Platform/Backend/CloudScriptModels.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Time.h"
#include "Platform/Json/Json.h"
#include "PlayFab/AuthenticateResult.h"
#include "PlayFab/LVCallResult.h"
#include "PlayFab/PlayFabProvider.h"
#include "PlayFab/QueuedPlayFabRequest.h"
#include "Services/Deeplinking/DeepLinksManager.h"
#include "Utilities/Timing.h"

namespace {

// "authenticate" answers the provider reads, without a backend.
class AuthenticateTest : public BackendEconomyTest {
protected:
    // The provider finds its data under the "Data" key of the function result, so tests pass just
    // the inner object.
    static LVCallResult Answer(const nlohmann::json& data) {
        auto request = std::make_shared<QueuedPlayFabRequest>();
        request->Name = "authenticate";
        sdk::playfab::ExecuteFunctionResult result;
        result.FunctionName = "authenticate";
        result.FunctionResult = {{"Data", data}};
        return LVCallResult(request, result);
    }
    bool Authenticate(const nlohmann::json& data) {
        return Manager().Provider().SuccessfulAuthenticationCall(Answer(data));
    }
};

// The deep links waiting for their senders learn the player's friends from the sign-in: an invite from a friend
// is not offered again, and loading is told once every sender is known.
TEST_F(AuthenticateTest, TheResultsFriendsReachThePendingDeepLinks) {
    ServicesHandler* hub = ServicesHandler::CreateInstance();
    const DeepLinksManager::Params fromFriend = {{"friend_PFID", "P5"}};
    const DeepLinksManager::Params fromStranger = {{"friend_PFID", "P9"}};
    // Both links are added before the sign-in, since it is the sign-in that resolves waiting
    // senders; they keep this order in DeepLinkDatas.
    hub->DeepLinks().ConvertLinkData(&fromFriend, "friend_invite", false);
    hub->DeepLinks().ConvertLinkData(&fromStranger, "friend_invite", false);
    ASSERT_EQ(hub->DeepLinks().DeepLinkDatas.size(), 2u);
    // The extra brace level around the friend makes "friends" an array holding one object.
    ASSERT_TRUE(Authenticate({{"playerData", {{"friends", {{{"playFabId", "P5"}, {"name", "Ben"}}}}}}}));
    EXPECT_TRUE(hub->DeepLinks().DeepLinkDatas[0]->SenderIsInFriendList());
    EXPECT_FALSE(hub->DeepLinks().DeepLinkDatas[1]->SenderIsInFriendList());
    EXPECT_FALSE(hub->DeepLinks().DeepLinkDatas[0]->ShouldBeProcessed("friend_invite"));
}

TEST_F(AuthenticateTest, WithoutPendingLinksTheDeepLinksAreDoneLoadingAtTheSignIn) {
    ServicesHandler* hub = ServicesHandler::CreateInstance();
    ASSERT_FALSE(hub->DeepLinks().DoneLoading());
    // Player data without friends is enough here: with no sender to look up, loading is finished
    // at once.
    ASSERT_TRUE(Authenticate({{"playerData", nlohmann::json::object()}}));
    EXPECT_TRUE(hub->DeepLinks().DoneLoading());
}

struct VersionCase {
    const char* minimum;
    bool goesOn;
};

TEST_F(AuthenticateTest, AnAppBelowTheMinimumVersionMustUpdateAndLoadingStops) {
    // Kept in a named string because the table below stores a pointer into it.
    const std::string current = AppVersion::Current().Text();
    const VersionCase cases[] = {{"1.0.0.0", true}, {current.c_str(), true}, {"15.0.0.1", false}, {"16", false}, {"99.1", false}};
    for (const auto& c : cases) {
        // Clears the wrong-version flag of the previous row. authenticateDone is expected in both
        // outcomes, because a refused version is still an answer.
        Manager().SignIn() = {};
        const bool goesOn = Authenticate({{"appVersions", {{"minimumAppVersion", c.minimum}}}});
        EXPECT_EQ(goesOn, c.goesOn) << c.minimum;
        EXPECT_EQ(Manager().SignIn().playerDataHasWrongVersion, !c.goesOn) << c.minimum;
        EXPECT_TRUE(Manager().SignIn().authenticateDone) << c.minimum;
    }
}

TEST_F(AuthenticateTest, TheGameSpeedScalesTimeOnlyWhenItIsNotOneOrZero) {
    // Pairs of sent speed and resulting scale. A negative speed is ignored like zero, so -2 leaves
    // the scale at 1.
    const std::pair<float, float> cases[] = {{1.0f, 1.0f}, {0.0f, 1.0f}, {-2.0f, 1.0f}, {2.0f, 2.0f}};
    for (const auto& [speed, scale] : cases) {
        engine::Time::SetTimeScale(1.0f);
        ASSERT_TRUE(Authenticate({{"settings", {{"gameSpeed", speed}}}}));
        EXPECT_EQ(engine::Time::timeScale(), scale) << speed;
    }
}

TEST_F(AuthenticateTest, AnInternalTesterSwitchesTheAttributionSandboxOnAndAPlayerOff) {
    // True comes first, so the second pass proves that a player's answer switches the sandbox off
    // again and overwrites the stored preference.
    for (const bool internal : {true, false}) {
        ASSERT_TRUE(Authenticate({{"settings", {{"isInternal", internal}}}}));
        EXPECT_EQ(sdk::attribution::IsUsingSandbox(), internal);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("isInternal"), internal ? 1 : 0);
    }
}

TEST_F(AuthenticateTest, UnreadableOrMissingResultsStopLoadingWithTheirTitle) {
    // A server time that is not readable as one rejects the whole result.
    EXPECT_FALSE(Authenticate({{"serverTime", "soon"}}));
    EXPECT_EQ(Manager().SignIn().fatalErrorTitle, "error_technical_difficulties");
    // Without the reset, the title of the first failure could be mistaken for that of the second.
    Manager().SignIn() = {};
    auto request = std::make_shared<QueuedPlayFabRequest>();
    // A result without any function data counts as a connection problem, not as a technical one.
    sdk::playfab::ExecuteFunctionResult nothing;
    EXPECT_FALSE(Manager().Provider().SuccessfulAuthenticationCall(LVCallResult(request, nothing)));
    EXPECT_EQ(Manager().SignIn().fatalErrorTitle, "error_connection_issues");
}

TEST_F(AuthenticateTest, SettingsNamingAnotherEnvironmentSwitchToItAndStopThisResult) {
    const auto& qa = PlayFabManager::TitleIds()[2];
    // Guards the fixed index above: if the list of title ids is reordered, the test stops here.
    ASSERT_EQ(qa.first, "QA");
    // The settings name the environment by its title id, while the preference and the active
    // environment use its name. The previous version is sent along to show that it is not taken
    // over, so the major version stays 0.
    EXPECT_FALSE(Authenticate({{"settings", {{"environment", std::string(qa.second)}}}, {"prevVersion", "20.0"}}));
    EXPECT_EQ(engine::PlayerPrefs::GetString(PlayFabManager::EnvironmentKey), "QA");
    EXPECT_EQ(Manager().GetActiveEnvironmentName(), "QA");
    EXPECT_TRUE(Manager().SignIn().authenticateDone) << "the boot sequence stops waiting for this result";
    EXPECT_EQ(Manager().PrevMajorAppVersion(), 0) << "the first result is not applied further";
}

TEST_F(AuthenticateTest, ThePreviousVersionFallsBackToTheCurrentAppVersion) {
    ASSERT_TRUE(Authenticate({{"appVersions", {{"currentAppVersion", "14.2"}}}}));
    EXPECT_EQ(Manager().PrevMajorAppVersion(), 14);
    // When both are present the explicit previous version wins, and only its first part is kept:
    // "16.0.1" gives 16.
    ASSERT_TRUE(Authenticate({{"appVersions", {{"currentAppVersion", "14.2"}}}, {"prevVersion", "16.0.1"}}));
    EXPECT_EQ(Manager().PrevMajorAppVersion(), 16);
}

TEST_F(AuthenticateTest, VariablesBecomeVariantsVersionsAndTestVariables) {
    PlayFabProvider& provider = Manager().Provider();
    const auto& variants =
        provider.UpdateVariants({{"shopA_variant", "b"}, {"shopA_minversion", "3.0"}, {"color", "red"}, {"bare_variant", ""}});
    // "shopA_variant" = "b" becomes "shopA_b", and an empty value leaves the bare name. The list
    // comes out in alphabetical order, not in the order written above.
    EXPECT_EQ(variants, (std::vector<std::string>{"bare", "shopA_b"}));
    EXPECT_EQ(provider.ABTestingVersions().at("shopA"), *AppVersion::Parse("3.0"));
    ASSERT_NE(provider.TestVariables(), nullptr);
    // All four pairs stay readable as test variables, including those that also became variants or
    // versions.
    EXPECT_EQ(provider.TestVariables()->size(), 4u);
    EXPECT_EQ(provider.TestVariables()->at("color"), "red");
    EXPECT_EQ(provider.UpdateVariants({}), variants) << "no variables keep what there is";
    EXPECT_FALSE(provider.HasVariant(ExperimentVariant::SubscriptionsOff));
    provider.UpdateVariants({{"subscriptions_variant", "off"}});
    EXPECT_TRUE(provider.HasVariant(ExperimentVariant::SubscriptionsOff));
}

TEST_F(AuthenticateTest, AnExperimentAboveTheTitleDataVersionLosesItsVariablesAndVariants) {
    PlayFabProvider& provider = Manager().Provider();
    // The variants must be in place before the sign-in, because the title data version in its
    // result decides which of them stay.
    provider.UpdateVariants({{"shopA_variant", "b"}, {"shopA_minversion", "3.0"}, {"news_variant", "x"}, {"shopA_price", "9"}});
    ASSERT_TRUE(Authenticate({{"versions", {{{"version", "2.5.0.0"}, {"keys", nlohmann::json::object()}}}}}));
    // Title data 2.5 is below the 3.0 that shopA asks for, so the variant goes and so does its
    // "shopA_price". The news experiment names no minimum and is kept.
    EXPECT_EQ(provider.ABTestingVariants(), (std::vector<std::string>{"news_x"}));
    EXPECT_EQ(provider.TestVariables()->count("shopA_price"), 0u);
    EXPECT_EQ(provider.TestVariables()->count("news_variant"), 1u);
}

TEST_F(AuthenticateTest, DaysSinceInstallTurnAtTheDaysEdge) {
    Manager().SetInstallDate(kStart);
    // One short of a full DAY is still day 0; exactly one DAY after the install is day 1.
    SetServerTime(kStart + Timing::DAY - 1);
    EXPECT_EQ(Manager().GetDaysSinceInstall(), 0);
    SetServerTime(kStart + Timing::DAY);
    EXPECT_EQ(Manager().GetDaysSinceInstall(), 1);
}

TEST(AppVersionTest, TextsReadAsVersionsOrAreRefused) {
    EXPECT_EQ(AppVersion::Parse("14")->parts, (std::array<std::int32_t, 4>{14, 0, 0, 0}));
    EXPECT_EQ(AppVersion::Parse("1.2.3.4")->parts, (std::array<std::int32_t, 4>{1, 2, 3, 4}));
    for (const char* bad : {"", ".", "1.", "1..2", "a", "1.2.3.4.5", "-1", "1.2x"}) {
        EXPECT_FALSE(AppVersion::Parse(bad)) << bad;
    }
    // Parts compare as numbers from the left: 14 < 15 decides, and the 9 is not looked at.
    EXPECT_LT(*AppVersion::Parse("14.9"), *AppVersion::Parse("15"));
}

}  // namespace
