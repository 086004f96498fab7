/*
 * Drives the game's client through sign-in, function calls, profile, inventory and title data, and
 * checks both what its callbacks receive and what the server's store holds afterwards. Most tests
 * sign in, send a request and run frames until a callback has filled a local variable. Failures
 * are armed through PlayFabClientTesting just before the call they should hit. The id call-1 is
 * often sent again on purpose, since the balance then shows whether a call was applied once. The
 * last test has no server and runs its own host.
 */
#include "Platform/Backend/BackendServerFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Backend/LocalBackend.h"
#include "Platform/Backend/PlayFabClient.h"
#include "Platform/Backend/PlayFabClientTesting.h"
#include "Platform/Backend/ProfileService.h"
#include "Platform/Engine/TestHost.h"

namespace {

using sdk::playfab::BackendFault;
using sdk::playfab::BackendServer;
using sdk::playfab::ExecuteFunctionRequest;
using sdk::playfab::ExecuteFunctionResult;
using sdk::playfab::PlayFabClient;
using sdk::playfab::PlayFabClientTesting;
using sdk::playfab::PlayFabError;


TEST_F(BackendServerTest, SignsInAndAppliesACallOnTheServer) {
    SignIn();
    EXPECT_TRUE(PlayFabClient::IsClientLoggedIn());
    // The store's own lookup of the ticket has to give the id the client holds, so both ends agree
    // on the player.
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
    // Both callbacks set the flag, so an error delivered inside the call would be caught as surely
    // as a result.
    PlayFabClient::ExecuteFunction(request, [&](const auto&) { answered = true; }, [&](const auto&) { answered = true; });
    EXPECT_FALSE(answered);
    EXPECT_TRUE(FramesUntil([&] { return answered; }));
}

// One injected failure with what the client should report. coinsAfter tells whether the server had
// applied the call before it failed: 0 for no, 5 for yes.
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
    // Armed after the sign-in and for one call only, so the retry further down meets no fault.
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

// Both timeouts report HTTP 408, but 1470 comes with a call that was not applied and 1123 with one
// that was. For ClientTimeout the balance is already 5 when the client gives up, and the retry
// under the same id keeps it at 5; for BackendTimeout the retry takes it from 0 to 5.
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
    // The expiry itself arrives as a function result whose Result field names it, not as an error.
    // Only the next call with that ticket is refused with an error.
    ASSERT_TRUE(expired.result);
    EXPECT_EQ(expired.result->FunctionResult.value("Result", ""), "EntityTokenExpired");
    const Outcome refused = Call("call-1");
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->ErrorCode, 1100);

    // Call reads the ticket anew each time, so the third attempt carries the one from this
    // sign-in. The three attempts under one id add up to 5 coins.
    SignIn();
    EXPECT_TRUE(Call("call-1").result);
    EXPECT_EQ(Coins(), 5);
}

TEST_F(BackendServerTest, SwitchingBackendsDropsTheCallInFlightUnanswered) {
    SignIn();
    // The slow answer keeps the call in flight while the client is switched over.
    PlayFabClientTesting::Functions().FailNext(1, BackendFault::Of(BackendFault::Kind::Slow, 1.0f));
    bool answered = false;
    ExecuteFunctionRequest request;
    request.FunctionName = "storeWordsMade";
    request.SessionTicket = PlayFabClient::SessionTicket();
    PlayFabClient::ExecuteFunction(request, [&](const auto&) { answered = true; }, [&](const auto&) { answered = true; });
    // Two frames run with the call pending before the switch, and ten after it give a late answer
    // the chance to show up. Since both callbacks set the flag, an error for the dropped call
    // would fail the test too.
    host_.Frames(2);
    PlayFabClient::UseServer("");
    host_.Frames(10);
    EXPECT_FALSE(answered);
    EXPECT_TRUE(PlayFabClient::ServerUrl().empty());
}

TEST_F(BackendServerTest, EveryCallButTheSignInNeedsATicketTheStoreKnows) {
    bool refused = false;
    // Only a 401 sets the flag; with any other error the wait runs out and the test fails.
    PlayFabClient::GetTitleData({"x"}, nullptr, [&](const PlayFabError& error) { refused = error.HttpCode == 401; });
    ASSERT_TRUE(FramesUntil([&] { return refused; }));

    SignIn();
    // Without a ticket the call ends in 1074, whereas a ticket that was replaced, as below, gives
    // 1100.
    PlayFabClient::ForgetAllCredentials();
    const Outcome withoutTicket = Call("call-1");
    ASSERT_TRUE(withoutTicket.error);
    EXPECT_EQ(withoutTicket.error->ErrorCode, 1074);

    SignIn();
    const std::string oldTicket = PlayFabClient::SessionTicket();
    // A second sign-in of the same device replaces its ticket, so the one saved before it is no
    // longer known to the store.
    SignIn();
    ExecuteFunctionRequest request;
    request.FunctionName = "storeWordsMade";
    request.SessionTicket = oldTicket;
    std::optional<PlayFabError> stale;
    // Were the old ticket accepted, stale would stay empty and the wait below would fail.
    PlayFabClient::ExecuteFunction(request, nullptr, [&](const PlayFabError& error) { stale = error; });
    ASSERT_TRUE(FramesUntil([&] { return stale.has_value(); }));
    EXPECT_EQ(stale->ErrorCode, 1100);
    EXPECT_EQ(stale->HttpCode, 401);
}

TEST_F(BackendServerTest, TheInventoryAnswersAlikeOverHttpAndInProcess) {
    using sdk::playfab::UserInventoryResult;
    // Runs once for each backend. It signs in every time because the ticket has to come from the
    // backend then in use, and sends the same reward so that both inventories should hold 5 CO.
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
    // The three requests are under way together and may be answered in any order, so the wait is
    // for all of them.
    ASSERT_TRUE(FramesUntil([&] { return titleData && catalog && written; }));
    // An unknown key is left out of the answer and does not make the request fail.
    EXPECT_TRUE(titleData->empty());
    EXPECT_TRUE(nlohmann::json::parse(*catalog).is_array());
    const auto player = server_->Backend().PlayerIdOfTicket(PlayFabClient::SessionTicket());
    // Comparing the whole list also shows that the event was stored once.
    EXPECT_EQ(server_->Backend().EventNames(*player), std::vector<std::string>{"level_started"});
}

TEST_F(BackendServerTest, ServesThePlayersSegmentsAndTheProfileWithTheSignIn) {
    SignIn();
    std::optional<sdk::playfab::GetPlayerSegmentsResult> segments;
    PlayFabClient::GetPlayerSegments([&](const auto& result) { segments = result; }, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return segments.has_value(); }));
    EXPECT_EQ(segments->SegmentNames, (std::optional<std::vector<std::string>>{{"All Players"}}));
    std::optional<sdk::playfab::LoginResult> login;
    // Signs in again to see the answer itself, which SignIn throws away.
    PlayFabClient::LoginWithDevice("device-1", [&](const auto& result) { login = result; }, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return login.has_value(); }));
    ASSERT_TRUE(login->AccountInfo && login->PlayerProfile);
    EXPECT_EQ(login->AccountInfo->PlayFabId, login->PlayFabId);
}

// The profile service, signed in, goes to the server: a name it takes comes back with the next sign-in, one it
// refuses is answered as an error.
TEST_F(BackendServerTest, TheProfilesNameGoesToTheServerAndComesBackWithTheSignIn) {
    SignIn();
    std::vector<std::string> answers;
    // Makes a callback that notes its outcome. The text is captured by value because the parameter
    // is gone once this returns, while answers is shared by reference.
    const auto answer = [&](const char* what) { return [&answers, what] { answers.push_back(what); }; };
    sdk::playfab::ProfileService::UpdateUserTitleDisplayName({"Ada"}, answer("taken"), [&](const auto&) { answers.push_back("refused"); });
    sdk::playfab::ProfileService::UpdateAvatarUrl({"avatar_conductor"}, answer("taken"), nullptr);
    // The avatar request has no error callback, so its refusal would show here as a wait that runs
    // out.
    ASSERT_TRUE(FramesUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector<std::string>{"taken", "taken"}));
    std::optional<sdk::playfab::LoginResult> login;
    // A new sign-in as the same device brings the profile from the server, so the values checked
    // are the stored ones.
    PlayFabClient::LoginWithDevice("device-1", [&](const auto& result) { login = result; }, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return login.has_value(); }));
    ASSERT_TRUE(login->PlayerProfile);
    EXPECT_EQ(login->PlayerProfile->DisplayName, "Ada");
    EXPECT_EQ(login->PlayerProfile->AvatarUrl, "avatar_conductor");
    std::optional<sdk::playfab::PlayFabError> refused;
    // The name Al is refused where Ada was taken, and the refusal reaches the error callback.
    PlayFabClient::UpdateProfile(sdk::playfab::ProfileField::DisplayName, "Al", nullptr,
                                 [&](const auto& error) { refused = error; });
    ASSERT_TRUE(FramesUntil([&] { return refused.has_value(); }));
    EXPECT_EQ(refused->Error, "InvalidParams");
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
        // Without the reset, the second wait would end at once on the first round's answer.
        answer.reset();
        PlayFabClient::ExecuteDirectFunction(
            host, request, [&](long status, const std::string& body) { answer = {status, body}; }, nullptr);
        ASSERT_TRUE(FramesUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(answer->first, 200);
        // Data sits at the top level of the body, with no envelope around it.
        EXPECT_TRUE(nlohmann::json::parse(answer->second).contains("Data"));
    }
    EXPECT_EQ(Coins(), 2) << "the same call id is applied once";

    PlayFabClient::ForgetAllCredentials();
    answer.reset();
    PlayFabClient::ExecuteDirectFunction(host, request, [&](long status, const std::string& body) { answer = {status, body}; },
                                         nullptr);
    ASSERT_TRUE(FramesUntil([&] { return answer.has_value(); }));
    // In the direct form a refusal by the server comes through the answer callback as a status,
    // not through the error callback.
    EXPECT_EQ(answer->first, 401);

    PlayFabClient::SetTitleId("");
    std::optional<PlayFabError> unsent;
    // This failure does use the error callback, with a message that names the missing setting.
    PlayFabClient::ExecuteDirectFunction(host, request, nullptr, [&](const PlayFabError& error) { unsent = error; });
    ASSERT_TRUE(FramesUntil([&] { return unsent.has_value(); }));
    EXPECT_NE(unsent->ErrorMessage.find("TitleId"), std::string::npos);
}

TEST(BackendClientTest, AServerThatIsNotThereIsAServiceUnavailableError) {
    engine::TestHost host;
    // Nothing is expected to listen on this port, so the sign-in has to fail by itself, within the
    // short timeouts given here.
    PlayFabClient::UseServer("http://127.0.0.1:1", {std::chrono::milliseconds(500), std::chrono::milliseconds(500)});
    std::optional<PlayFabError> error;
    PlayFabClient::LoginWithDevice("device-1", nullptr, [&](const PlayFabError& failure) { error = failure; });
    // The same bound as the fixture's FramesUntil, written out because this test starts no server
    // and so does not use the fixture.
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
