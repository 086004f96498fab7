/*
 * Checks three separate duties of the backend manager: signing out the other platforms, reading
 * resources and tasks from JSON, and ending the game. For the first, recording login managers
 * replace the real ones and write each sign-out into one shared list, so that both the kind of
 * sign-out and its order can be compared. The other two call static functions and look at the
 * returned pointer, the log or the quit request.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlayFab/BackendEconomyFixture.h"
#include "Data/Economy/Resource.h"
#include "Data/Journey/TaskData.h"
#include "Platform/Engine/Application.h"
#include "Platform/Json/Json.h"
#include "PlayFab/LoginManager.h"
#include "PlayFab/PlayFabManager.h"

namespace {

// A platform whose sign-outs are all this test wants of it.
class SignOutRecorder : public LoginManager {
public:
    // The list is held by reference, so it has to outlive the recorder. Recorders that share it
    // show the order across platforms.
    SignOutRecorder(Services service, std::vector<std::string>& record) : LoginManager(service), record_(record) {}
    bool DeviceSupportsService() const override { return true; }
    bool CanLogout() const override { return true; }
    bool IsLoggedIn() const override { return true; }
    bool IsLoggedInAndConnected() const override { return true; }
    std::string GetCurrentServiceID() const override { return {}; }
    void ConnectDeviceToPlatform(Finished) override {}
    void ConnectDeviceToPlatformQuick(Action, Action) override {}
    void LoginToPlayFabWithService(LoginCallback, ErrorCallback) override {}
    void LinkServiceToPlayFabAccount(bool, Action, ErrorCallback) override {}
    void TryLogout(Action) override { record_.push_back("try " + ServiceName()); }
    void Logout(bool, Action) override { record_.push_back("logout " + ServiceName()); }

private:
    std::vector<std::string>& record_;
};

using PlayFabManagerPartsTest = BackendEconomyTest;

TEST_F(PlayFabManagerPartsTest, EveryOtherPlatformIsSignedOutLightlyOrForGood) {
    std::vector<std::string> record;
    Manager().SetLoginManagers({std::make_shared<SignOutRecorder>(LoginService::Facebook, record),
                                std::make_shared<SignOutRecorder>(LoginService::Google, record),
                                std::make_shared<SignOutRecorder>(LoginService::Apple, record)});
    Manager().LogoutOtherServices(LoginService::Google, false);
    Manager().LogoutOtherServices(LoginService::Facebook, true);
    // The service named in the call is skipped. The others come as Facebook, Apple, Google, not in
    // the order they were set above, where Google precedes Apple.
    EXPECT_EQ(record, (std::vector<std::string>{"try facebook", "try apple", "logout apple", "logout google"}));
}

TEST_F(PlayFabManagerPartsTest, ResourcesAndTasksReadAsTheBackendClientReadsThemOrNotAtAll) {
    const ResourcePtr coins = PlayFabManager::ParseResource(serial::Json::parse(R"({"CO": 25})"));
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->ID(), "CO");
    EXPECT_EQ(coins->Amount, 25);
    const auto task = PlayFabManager::GetParsedTask(serial::Json::parse(R"({"id": "lm1_9", "type": "level"})"));
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->id, "lm1_9");
    // A resource is written as its id with a number, so {"CO": 25} reads as 25 of CO. A text in
    // the number's place gives null and an error in the log, not an exception.
    EXPECT_EQ(PlayFabManager::ParseResource(serial::Json::parse(R"({"Amount": "many"})")), nullptr);
    EXPECT_EQ(PlayFabManager::GetParsedTask(serial::Json::parse(R"(["not", "a", "task"])")), nullptr);
    EXPECT_TRUE(host_.Logged(engine::LogType::Error, "that does not read is left out"));
}

TEST_F(PlayFabManagerPartsTest, TheRestartEndsTheGameAtOnce) {
    // The quit request is already set when this call returns, with no frame or delay in between.
    PlayFabManager::RestartGameIn2Seconds();
    EXPECT_TRUE(engine::Application::quitRequested());
}

}  // namespace
