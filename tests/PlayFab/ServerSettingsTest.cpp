#include "PlayFab/ServerSettings.h"

#include <gtest/gtest.h>

#include "Data/Journey/TaskData.h"
#include "Platform/Engine/TestHost.h"
#include "PlayFab/PlayFabManager.h"

namespace {

class ServerSettingsTest : public ::testing::Test {
protected:
    engine::TestHost host_;
};

TEST_F(ServerSettingsTest, ASwitchIsSetByItsNameOnTheCurrentSignIn) {
    PlayFabManager& manager = PlayFabManager::CreateInstance();
    ServerSettings::Set(true, "hideBannerAds");
    EXPECT_EQ(manager.CurrentServerSettings().hideBannerAds, true);
    ServerSettings::Set(false, "hideBannerAds");
    EXPECT_EQ(manager.CurrentServerSettings().hideBannerAds, false);
    ServerSettings::Set(true, "HideBannerAds");
    EXPECT_EQ(manager.CurrentServerSettings().hideBannerAds, false) << "names match exactly";
}

TEST_F(ServerSettingsTest, WithoutABackendManagerNothingHappens) {
    ServerSettings::Set(true, "hideBannerAds");
    EXPECT_EQ(PlayFabManager::GetInstance(), nullptr);
}

TEST_F(ServerSettingsTest, TheTaskTimerSwitchNamesNoSwitchAndNeverReadsAsOn) {
    PlayFabManager& manager = PlayFabManager::CreateInstance();
    TaskData::SetTimerCheatActive(true);
    EXPECT_FALSE(TaskData::TimerCheatActive());
    EXPECT_FALSE(manager.CurrentServerSettings().hideBannerAds.has_value());
}

}  // namespace
