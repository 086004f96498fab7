#include "Platform/Backend/BackendServer.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Backend/LocalBackend.h"
#include "Platform/Backend/PlayFabClient.h"
#include "Platform/Backend/PlayFabClientTesting.h"
#include "Platform/Backend/RawHttp.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/SignIn/PlatformTokens.h"

namespace {

using sdk::playfab::BackendFault;
using sdk::playfab::BackendServer;
using sdk::playfab::ExecuteFunctionRequest;
using sdk::playfab::ExecuteFunctionResult;
using sdk::playfab::PlayFabClient;
using sdk::playfab::PlayFabClientTesting;
using sdk::playfab::PlayFabError;

// The game's backend client against the embedded backend served on loopback, in this process.
class BackendServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_.emplace(BackendServer::Options{host_.DataPath() / "server" / "store.sqlite", {}, true});
        port_ = server_->Start();
        ASSERT_GT(port_, 0);
        PlayFabClient::UseServer(Url(), {std::chrono::milliseconds(2000), std::chrono::milliseconds(1000)});
    }
    void TearDown() override {
        PlayFabClient::UseServer("");
        server_->Stop();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // Runs frames until `done`, for at most a few seconds of real time.
    template <class Done>
    bool FramesUntil(Done done) {
        for (int frame = 0; frame < 5000 && !done(); ++frame) {
            host_.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    void SignIn() {
        bool signedIn = false;
        PlayFabClient::LoginWithDevice("device-1", [&](const auto&) { signedIn = true; }, nullptr);
        ASSERT_TRUE(FramesUntil([&] { return signedIn; }));
    }

    struct Outcome {
        std::optional<ExecuteFunctionResult> result;
        std::optional<PlayFabError> error;
        bool done() const { return result || error; }
    };

    Outcome Call(std::string callId, const char* parameters = R"({"rewards":[{"CO":5}]})") {
        ExecuteFunctionRequest request;
        request.FunctionName = "storeWordsMade";
        request.FunctionParameter = nlohmann::json::parse(parameters);
        request.SessionTicket = PlayFabClient::SessionTicket();
        request.CallId = std::move(callId);
        Outcome outcome;
        PlayFabClient::ExecuteFunction(
            request, [&](const ExecuteFunctionResult& result) { outcome.result = result; },
            [&](const PlayFabError& error) { outcome.error = error; });
        EXPECT_TRUE(FramesUntil([&] { return outcome.done(); }));
        return outcome;
    }

    std::int64_t Coins() {
        const auto player = server_->Backend().PlayerIdOfTicket(PlayFabClient::SessionTicket());
        return player ? server_->Backend().Balance(*player, "CO") : -1;
    }

    engine::TestHost host_;
    std::optional<BackendServer> server_;
    int port_ = 0;
};

TEST_F(BackendServerTest, SignsInAndAppliesACallOnTheServer) {
    SignIn();
    EXPECT_TRUE(PlayFabClient::IsClientLoggedIn());
    EXPECT_EQ(server_->Backend().PlayerIdOfTicket(PlayFabClient::SessionTicket()), PlayFabClient::PlayFabId());

    const Outcome outcome = Call("call-1");
    ASSERT_TRUE(outcome.result) << outcome.error->ErrorMessage;
    EXPECT_EQ(outcome.result->FunctionName, "storeWordsMade");
    EXPECT_TRUE(outcome.result->FunctionResult.contains("Data"));
    EXPECT_EQ(Coins(), 5);
}

TEST_F(BackendServerTest, AnswerArrivesInALaterFrameNeverInsideTheCall) {
    SignIn();
    bool answered = false;
    ExecuteFunctionRequest request;
    request.FunctionName = "storeWordsMade";
    request.SessionTicket = PlayFabClient::SessionTicket();
    PlayFabClient::ExecuteFunction(request, [&](const auto&) { answered = true; }, [&](const auto&) { answered = true; });
    EXPECT_FALSE(answered);
    EXPECT_TRUE(FramesUntil([&] { return answered; }));
}

struct FaultCase {
    const char* name;
    BackendFault fault;
    int errorCode;
    int httpCode;
    std::int64_t coinsAfter;
};

class BackendServerFaultTest : public BackendServerTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(BackendServerFaultTest, ReachesTheClientAsAnError) {
    const FaultCase& c = GetParam();
    SignIn();
    PlayFabClientTesting::Functions().FailNext(1, c.fault);
    const Outcome outcome = Call("call-1");
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->ErrorCode, c.errorCode);
    EXPECT_EQ(outcome.error->HttpCode, c.httpCode);
    EXPECT_EQ(Coins(), c.coinsAfter);

    // The retry of the same call applies it exactly once, however the first attempt ended.
    const Outcome retry = Call("call-1");
    ASSERT_TRUE(retry.result);
    EXPECT_EQ(Coins(), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BackendServerFaultTest,
    ::testing::Values(FaultCase{"ErrorEnvelope", BackendFault::WithError(1199, 429, "APIClientRequestRateLimitExceeded"),
                                1199, 429, 0},
                      FaultCase{"Non200", BackendFault::WithError(1123, 503, "ServiceUnavailable"), 1123, 503, 0},
                      FaultCase{"BackendTimeout", BackendFault::Of(BackendFault::Kind::Timeout), 1470, 408, 0},
                      FaultCase{"ClientTimeout", BackendFault::Of(BackendFault::Kind::Slow, 2.0f), 1123, 408, 5},
                      FaultCase{"DroppedAfterApplying", BackendFault::Of(BackendFault::Kind::CrashAfterApplying), 1123,
                                503, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackendServerTest, AnExpiredSignInRefusesItsTicketUntilTheDeviceSignsInAgain) {
    SignIn();
    PlayFabClientTesting::Functions().FailNext(1, BackendFault::Of(BackendFault::Kind::ExpiredSignIn));
    const Outcome expired = Call("call-1");
    ASSERT_TRUE(expired.result);
    EXPECT_EQ(expired.result->FunctionResult.value("Result", ""), "EntityTokenExpired");
    const Outcome refused = Call("call-1");
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->ErrorCode, 1100);

    SignIn();
    EXPECT_TRUE(Call("call-1").result);
    EXPECT_EQ(Coins(), 5);
}

TEST_F(BackendServerTest, SwitchingBackendsDropsTheCallInFlightUnanswered) {
    SignIn();
    PlayFabClientTesting::Functions().FailNext(1, BackendFault::Of(BackendFault::Kind::Slow, 1.0f));
    bool answered = false;
    ExecuteFunctionRequest request;
    request.FunctionName = "storeWordsMade";
    request.SessionTicket = PlayFabClient::SessionTicket();
    PlayFabClient::ExecuteFunction(request, [&](const auto&) { answered = true; }, [&](const auto&) { answered = true; });
    host_.Frames(2);
    PlayFabClient::UseServer("");
    host_.Frames(10);
    EXPECT_FALSE(answered);
    EXPECT_TRUE(PlayFabClient::ServerUrl().empty());
}

TEST_F(BackendServerTest, EveryCallButTheSignInNeedsATicketTheStoreKnows) {
    bool refused = false;
    PlayFabClient::GetTitleData({"x"}, nullptr, [&](const PlayFabError& error) { refused = error.HttpCode == 401; });
    ASSERT_TRUE(FramesUntil([&] { return refused; }));

    SignIn();
    PlayFabClient::ForgetAllCredentials();
    const Outcome withoutTicket = Call("call-1");
    ASSERT_TRUE(withoutTicket.error);
    EXPECT_EQ(withoutTicket.error->ErrorCode, 1074);

    SignIn();
    const std::string oldTicket = PlayFabClient::SessionTicket();
    SignIn();
    ExecuteFunctionRequest request;
    request.FunctionName = "storeWordsMade";
    request.SessionTicket = oldTicket;
    std::optional<PlayFabError> stale;
    PlayFabClient::ExecuteFunction(request, nullptr, [&](const PlayFabError& error) { stale = error; });
    ASSERT_TRUE(FramesUntil([&] { return stale.has_value(); }));
    EXPECT_EQ(stale->ErrorCode, 1100);
    EXPECT_EQ(stale->HttpCode, 401);
}

TEST_F(BackendServerTest, TheInventoryAnswersAlikeOverHttpAndInProcess) {
    using sdk::playfab::UserInventoryResult;
    const auto askInventory = [&] {
        SignIn();
        EXPECT_TRUE(Call("call-1", R"({"rewards":[{"CO":5}]})").result);
        std::optional<UserInventoryResult> inventory;
        PlayFabClient::GetUserInventory([&](const UserInventoryResult& held) { inventory = held; }, nullptr);
        EXPECT_TRUE(FramesUntil([&] { return inventory.has_value(); }));
        return inventory;
    };
    const auto overHttp = askInventory();
    PlayFabClient::UseServer("");
    const auto inProcess = askInventory();
    for (const auto* inventory : {&overHttp, &inProcess}) {
        ASSERT_TRUE(inventory->has_value());
        EXPECT_EQ((*inventory)->VirtualCurrency, (std::map<std::string, std::int32_t>{{"CO", 5}}));
        EXPECT_TRUE((*inventory)->Inventory.empty());
    }

    PlayFabClient::UseServer(Url());
    PlayFabClient::ForgetAllCredentials();
    std::optional<PlayFabError> refused;
    PlayFabClient::GetUserInventory(nullptr, [&](const PlayFabError& error) { refused = error; });
    ASSERT_TRUE(FramesUntil([&] { return refused.has_value(); }));
    EXPECT_EQ(refused->ErrorCode, 1074) << "signed out, the store is not asked";
}

TEST_F(BackendServerTest, ServesTitleDataCatalogueAndEvents) {
    SignIn();
    std::optional<std::map<std::string, std::string>> titleData;
    PlayFabClient::GetTitleData({"versions", "no-such-key"}, [&](const auto& values) { titleData = values; }, nullptr);
    std::optional<std::string> catalog;
    PlayFabClient::GetCatalogItems([&](const std::string& items) { catalog = items; }, nullptr);
    bool written = false;
    PlayFabClient::WritePlayerEvent({"level_started", {{"level", 1}}, PlayFabClient::SessionTicket()},
                                    [&] { written = true; }, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return titleData && catalog && written; }));
    EXPECT_TRUE(titleData->empty());
    EXPECT_TRUE(nlohmann::json::parse(*catalog).is_array());
    const auto player = server_->Backend().PlayerIdOfTicket(PlayFabClient::SessionTicket());
    EXPECT_EQ(server_->Backend().EventNames(*player), std::vector<std::string>{"level_started"});
}

TEST_F(BackendServerTest, ServesThePlayersSegmentsAndTheProfileWithTheSignIn) {
    SignIn();
    std::optional<sdk::playfab::GetPlayerSegmentsResult> segments;
    PlayFabClient::GetPlayerSegments([&](const auto& result) { segments = result; }, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return segments.has_value(); }));
    EXPECT_EQ(segments->SegmentNames, (std::optional<std::vector<std::string>>{{"All Players"}}));
    std::optional<sdk::playfab::LoginResult> login;
    PlayFabClient::LoginWithDevice("device-1", [&](const auto& result) { login = result; }, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return login.has_value(); }));
    ASSERT_TRUE(login->AccountInfo && login->PlayerProfile);
    EXPECT_EQ(login->AccountInfo->PlayFabId, login->PlayFabId);
}

TEST_F(BackendServerTest, DirectFormAnswersTheFunctionResultAsTheBody) {
    SignIn();
    sdk::playfab::rest::DirectFunctionRequest request;
    request.FunctionName = "storeWordsMade-developer";
    request.FunctionParameter = nlohmann::json::parse(R"({"rewards":[{"CO":2}]})");
    request.CallId = "direct-1";
    std::optional<std::pair<long, std::string>> answer;
    const std::string host = "127.0.0.1:" + std::to_string(port_);
    for (int send = 0; send < 2; ++send) {
        answer.reset();
        PlayFabClient::ExecuteDirectFunction(
            host, request, [&](long status, const std::string& body) { answer = {status, body}; }, nullptr);
        ASSERT_TRUE(FramesUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(answer->first, 200);
        EXPECT_TRUE(nlohmann::json::parse(answer->second).contains("Data"));
    }
    EXPECT_EQ(Coins(), 2) << "the same call id is applied once";

    PlayFabClient::ForgetAllCredentials();
    answer.reset();
    PlayFabClient::ExecuteDirectFunction(host, request, [&](long status, const std::string& body) { answer = {status, body}; },
                                         nullptr);
    ASSERT_TRUE(FramesUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->first, 401);

    PlayFabClient::SetTitleId("");
    std::optional<PlayFabError> unsent;
    PlayFabClient::ExecuteDirectFunction(host, request, nullptr, [&](const PlayFabError& error) { unsent = error; });
    ASSERT_TRUE(FramesUntil([&] { return unsent.has_value(); }));
    EXPECT_NE(unsent->ErrorMessage.find("TitleId"), std::string::npos);
}

// The game's client on one device, a second device on a connection of its own signing in with the Facebook
// account the first one linked: both devices' calls are applied.
TEST_F(BackendServerTest, ASecondDeviceSigningInToTheAccountLeavesTheFirstOneSignedIn) {
    SignIn();
    const std::string token = sdk::signin::PlatformTokens::Issue(sdk::signin::Platform::Facebook, "fb-1");
    bool linked = false;
    PlayFabClient::LinkFacebookAccount(token, false, [&] { linked = true; }, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return linked; }));

    RawConnection secondDevice(port_);
    std::string login;
    ASSERT_TRUE(secondDevice.Send(
        Post("/Client/LoginWithFacebook", nlohmann::json{{"TitleId", "ringword"}, {"AccessToken", token}}.dump())));
    ASSERT_EQ(secondDevice.Answer(&login), 200) << login;
    const std::string ticket = nlohmann::json::parse(login)["data"]["SessionTicket"];
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(Call("first-" + std::to_string(round)).result);
        const nlohmann::json call = {{"FunctionName", "storeWordsMade"},
                                     {"FunctionParameter", {{"rewards", {{{"CO", 1}}}}}},
                                     {"CustomTags", {{"CallId", "second-" + std::to_string(round)}}}};
        ASSERT_TRUE(secondDevice.Send(Post("/CloudScript/ExecuteFunction", call.dump(), "application/json",
                                           "X-EntityToken: " + ticket + "\r\n")));
        EXPECT_EQ(secondDevice.Answer(), 200);
    }
    EXPECT_EQ(Coins(), 5 * 5 + 5);
}

TEST_F(BackendServerTest, ABodyThatIsNotDeclaredJsonOrNestsTooDeeplyIsRefusedUnread) {
    RawConnection connection(port_);
    const std::string login = R"({"TitleId":"ringword","AndroidDeviceId":"device-1"})";
    std::string body;
    ASSERT_TRUE(connection.Send(Post("/Client/LoginWithAndroidDeviceID", login, "text/plain")));
    EXPECT_EQ(connection.Answer(&body), 415);
    EXPECT_NE(body.find("application/json"), std::string::npos);
    ASSERT_TRUE(connection.Send(Post("/Client/LoginWithAndroidDeviceID", std::string(1000000, '['))));
    EXPECT_EQ(connection.Answer(&body), 400);
    ASSERT_TRUE(connection.Send(Post("/Client/LoginWithAndroidDeviceID", login, "application/json; charset=utf-8")));
    EXPECT_EQ(connection.Answer(&body), 200);
    ASSERT_TRUE(connection.Send(Post("/Client/NoSuchCall", "{}")));
    EXPECT_EQ(connection.Answer(&body), 404);
}

TEST_F(BackendServerTest, AnInternalFailureIsAnsweredWithAnIdAloneAndLoggedInFull) {
    std::vector<std::string> logged;
    server_->Backend().SetFailureLog([&](const std::string& id, const std::string& what) { logged.push_back(id + " " + what); });
    SignIn();
    ASSERT_TRUE(Call("call-1").result);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((host_.DataPath() / "server" / "store.sqlite").c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "UPDATE calls SET answer = 'SELECT * FROM secrets'", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    const Outcome outcome = Call("call-1");
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->ErrorCode, 1110);
    EXPECT_EQ(outcome.error->HttpCode, 500);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(outcome.error->ErrorMessage, "Internal error " + logged[0].substr(0, logged[0].find(' ')));
    EXPECT_EQ(Coins(), 5);
}

TEST(BackendClientTest, AServerThatIsNotThereIsAServiceUnavailableError) {
    engine::TestHost host;
    PlayFabClient::UseServer("http://127.0.0.1:1", {std::chrono::milliseconds(500), std::chrono::milliseconds(500)});
    std::optional<PlayFabError> error;
    PlayFabClient::LoginWithDevice("device-1", nullptr, [&](const PlayFabError& failure) { error = failure; });
    for (int frame = 0; frame < 5000 && !error; ++frame) {
        host.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(error);
    EXPECT_EQ(error->ErrorCode, 1123);
    EXPECT_EQ(error->HttpCode, 503);
    EXPECT_FALSE(PlayFabClient::IsClientLoggedIn());
}

}  // namespace
