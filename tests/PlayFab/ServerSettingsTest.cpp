/*
 * Checks the switches that a sign-in result can carry: setting one by its name with Set, reading
 * it with Get, and replacing the whole set through ApplyAuthenticateSettings. The settings live on
 * the PlayFabManager, so a test that reads them creates the manager first and then looks at
 * CurrentServerSettings. The last test turns to ServerTitleData, which says which backend
 * functions may be collapsed.
 */
#include "PlayFab/ServerSettings.h"

#include <gtest/gtest.h>

#include "Data/Config/ServerTitleData.h"
#include "Data/Journey/TaskData.h"
#include "Platform/Json/Serial.h"
#include "Platform/Engine/TestHost.h"
#include "PlayFab/PlayFabManager.h"

namespace {

class ServerSettingsTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each gets a host of its own.
    // WithoutABackendManagerNothingHappens counts on no manager being left over from an earlier
    // test.
    engine::TestHost host_;
};

TEST_F(ServerSettingsTest, ASwitchIsSetByItsNameOnTheCurrentSignIn) {
    PlayFabManager& manager = PlayFabManager::CreateInstance();
    ServerSettings::Set(true, "hideBannerAds");
    EXPECT_EQ(manager.CurrentServerSettings().hideBannerAds, true);
    ServerSettings::Set(false, "hideBannerAds");
    EXPECT_EQ(manager.CurrentServerSettings().hideBannerAds, false);
    // The switch is false by now, so a lookup that ignored case would turn it true and show up in
    // the next check.
    ServerSettings::Set(true, "HideBannerAds");
    EXPECT_EQ(manager.CurrentServerSettings().hideBannerAds, false) << "names match exactly";
}

TEST_F(ServerSettingsTest, WithoutABackendManagerNothingHappens) {
    // Set has to cope with a missing manager and must not create one on the way, or GetInstance
    // would no longer be null.
    ServerSettings::Set(true, "hideBannerAds");
    EXPECT_EQ(PlayFabManager::GetInstance(), nullptr);
}

TEST_F(ServerSettingsTest, TheTaskTimerSwitchNamesNoSwitchAndNeverReadsAsOn) {
    PlayFabManager& manager = PlayFabManager::CreateInstance();
    TaskData::SetTimerCheatActive(true);
    EXPECT_FALSE(TaskData::TimerCheatActive());
    // Asks for no value at all, which is stricter than false: a write of either value to the wrong
    // switch would fail here.
    EXPECT_FALSE(manager.CurrentServerSettings().hideBannerAds.has_value());
}

TEST_F(ServerSettingsTest, EveryOnOffSwitchIsReachableByItsNameAndNothingElseIs) {
    PlayFabManager& manager = PlayFabManager::CreateInstance();
    const ServerSettings& settings = manager.CurrentServerSettings();
    struct Case {
        const char* name;
        // Refers to the field of the live settings, so one entry reads as unset before Set and as
        // on after it. A copy would stay empty.
        const std::optional<bool>& value;
    };
    const Case switches[] = {
        {"isInternal", settings.isInternal},           {"autoPlay", settings.autoPlay},
        {"autoSolve", settings.autoSolve},             {"autoCompleteAds", settings.autoCompleteAds},
        {"instantTaskFinish", settings.instantTaskFinish}, {"skipNews", settings.skipNews},
        {"skipTutorials", settings.skipTutorials},     {"skipRateThisGame", settings.skipRateThisGame},
        {"skipLoginScreen", settings.skipLoginScreen}, {"skipLetterUpgrades", settings.skipLetterUpgrades},
        {"crazyLocalizationStrings", settings.crazyLocalizationStrings}, {"disableAudio", settings.disableAudio},
        {"simulateDownload", settings.simulateDownload}, {"simulateDownloadError", settings.simulateDownloadError},
        {"skipLostXP", settings.skipLostXP},           {"visualBIEvents", settings.visualBIEvents},
        {"visualAdEvents", settings.visualAdEvents},   {"showAllDeals", settings.showAllDeals},
        {"showAllNews", settings.showAllNews},         {"freeMap", settings.freeMap},
        {"refreshAlwaysAvailable", settings.refreshAlwaysAvailable}, {"forceInterstitials", settings.forceInterstitials},
        {"forceSpotlightDeals", settings.forceSpotlightDeals}, {"bannerAdsAtBottom", settings.bannerAdsAtBottom},
        {"forceBannerAds", settings.forceBannerAds},   {"hideBannerAds", settings.hideBannerAds},
        {"skipSpotlightDeals", settings.skipSpotlightDeals}, {"skipStoryDuringGameplay", settings.skipStoryDuringGameplay},
    };
    // Get reads an optional without a value as false, so each switch has to start off and turn on
    // through its own name. A name wired to another field fails either at its own second check or
    // at that field's first one.
    for (const Case& c : switches) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ServerSettings::Get(c.value)) << "off unless sent";
        ServerSettings::Set(true, c.name);
        EXPECT_TRUE(ServerSettings::Get(c.value));
    }
    // Both names belong to real settings, but not to on/off ones, so Set has to pass over them.
    // For environment that means it still holds no value.
    ServerSettings::Set(true, "gameSpeed");
    ServerSettings::Set(true, "environment");
    EXPECT_EQ(settings.gameSpeed, 1.0f) << "a number is no switch";
    EXPECT_FALSE(settings.environment.has_value());
    // The loop above left isInternal and skipTutorials on; these two shorthands read the same
    // settings without being handed a field.
    EXPECT_TRUE(ServerSettings::IsInternal());
    EXPECT_TRUE(ServerSettings::SkipTutorials());
}

TEST_F(ServerSettingsTest, AnAuthenticateResultReplacesTheSwitchesOnlyWhenItCarriesThem) {
    PlayFabManager& manager = PlayFabManager::CreateInstance();
    manager.ApplyAuthenticateSettings(serial::Doc::parse(R"({"settings":{"autoSolve":true,"gameSpeed":2.5,"environment":"QA1"}})"));
    EXPECT_TRUE(ServerSettings::Get(manager.CurrentServerSettings().autoSolve));
    EXPECT_EQ(manager.CurrentServerSettings().gameSpeed, 2.5f);
    EXPECT_EQ(manager.CurrentServerSettings().environment, "QA1");
    manager.ApplyAuthenticateSettings(serial::Doc::parse(R"({"versions":[]})"));
    EXPECT_TRUE(ServerSettings::Get(manager.CurrentServerSettings().autoSolve)) << "kept without \"settings\"";
    // gameSpeed takes a number, so text there makes the settings as a whole unreadable. The
    // earlier set then stays in force, with autoSolve still on.
    manager.ApplyAuthenticateSettings(serial::Doc::parse(R"({"settings":{"gameSpeed":"fast"}})"));
    EXPECT_TRUE(ServerSettings::Get(manager.CurrentServerSettings().autoSolve)) << "kept when unreadable";
    // An empty object is still a readable set of settings, so it replaces the old one: autoSolve
    // falls back to off and gameSpeed from 2.5 to 1.
    manager.ApplyAuthenticateSettings(serial::Doc::parse(R"({"settings":{}})"));
    EXPECT_FALSE(ServerSettings::Get(manager.CurrentServerSettings().autoSolve));
    EXPECT_EQ(manager.CurrentServerSettings().gameSpeed, 1.0f);
}

TEST_F(ServerSettingsTest, OnlyListedGenericFunctionsMergeAndAuthenticateIsKnownBeforeTitleData) {
    // A default-constructed title data already lists authenticate, because that call is made
    // before any title data has arrived.
    const ServerTitleData defaults;
    ASSERT_NE(defaults.FindFunction("authenticate"), nullptr);
    EXPECT_TRUE(defaults.FindFunction("authenticate")->playstream);
    EXPECT_FALSE(defaults.IsCollapsableCall("authenticate"));
    // One function is listed as generic and one is listed without it. Together with a name that is
    // not listed, they show that a call collapses only when it is both listed and generic.
    const auto server = serial::FromText<ServerTitleData>(
        R"({"functions":[{"id":"storeWordsMade","generic":true},{"id":"finishLevel","playstream":true}]})");
    EXPECT_TRUE(server.IsCollapsableCall("storeWordsMade"));
    EXPECT_FALSE(server.IsCollapsableCall("finishLevel"));
    EXPECT_FALSE(server.IsCollapsableCall("unlisted"));
    EXPECT_EQ(server.FindFunction("authenticate"), nullptr) << "the title data replaces the list";
}

}  // namespace
