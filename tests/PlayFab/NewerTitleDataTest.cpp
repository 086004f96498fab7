/*
 * Signs in against a backend whose title data differs from the device's built-in content and
 * checks what is fetched and what is reported. SetUp edits a private copy of the content and hands
 * it to both the testing client and the transport. SignIn() then runs frames until loading is
 * done, and the test reads the device's cache and the log. The suite runs once for each transport.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "Data/Config/GameVersionHandler.h"
#include "Platform/Backend/PlayFabClientTesting.h"
#include "PlayFab/SignInFixture.h"

namespace {

// The backend serves the game's own content with a newer "server" than the device holds, and names a key
// ("ghost") it has no value for.
class NewerTitleDataTest : public SignInTest, public ::testing::WithParamInterface<Transport> {
protected:
    void SetUp() override {
        SignInTest::SetUp();
        const auto content = host_.DataPath() / "content";
        std::filesystem::create_directories(content);
        std::filesystem::copy(std::filesystem::path(RINGWORD_CONTENT_DIR) / "TitleData", content / "TitleData",
                              std::filesystem::copy_options::recursive);
        auto versions = nlohmann::json::parse(std::ifstream(content / "TitleData" / "versions"));
        versions["keys"]["server"]["tagVersion"] = "server-newer";
        versions["keys"]["ghost"] = {{"key", "ghost"}, {"tagVersion", "ghost-1"}};
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the backend is pointed at it.
        std::ofstream(content / "TitleData" / "versions") << versions.dump();
        sdk::playfab::PlayFabClientTesting::UseContent(content);
        UseTransport(GetParam(), content);
    }
    // Over loopback the answers take real time: each frame lets a little pass.
    void SignIn() {
        Manager().Login();
        // Stops early on a fatal error and gives up after 20000 frames, which is at least 4 s at
        // 200 microseconds each.
        for (int frame = 0; frame < 20000 && !ServicesHandler::PlayFabIsDoneLoading() &&
                            Manager().SignIn().fatalErrorTitle.empty();
             ++frame) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            host_.Frames(1);
        }
        ASSERT_TRUE(ServicesHandler::PlayFabIsDoneLoading()) << Manager().SignIn().fatalErrorTitle;
    }
};

TEST_P(NewerTitleDataTest, ANewerValueIsFetchedFromTheBackendAndAKeyItLacksIsReported) {
    SignIn();
    EXPECT_FALSE(GameVersionHandler::ReadLocalDataFromCachedFile("TitleData/server").empty())
        << "the newer value came and was kept";
    EXPECT_TRUE(host_.Logged(engine::LogType::Error, "The backend did not serve the title data of ghost"));
    EXPECT_FALSE(host_.Logged(engine::LogType::Error, "of server"));
}

INSTANTIATE_TEST_SUITE_P(Transports, NewerTitleDataTest, ::testing::Values(Transport::InProcess, Transport::Loopback),
                         TransportName);

}  // namespace
