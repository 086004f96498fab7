/*
 * Tests the server where the game's own client cannot reach: raw connections act as a second
 * device or send bodies the client would not, and a direct SQLite connection spoils a stored row.
 * The fixture's client runs beside them, so effects on a signed-in player show up through Call and
 * Coins.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Backend/BackendServerFixture.h"
#include "Platform/Backend/RawHttp.h"
#include "Platform/SignIn/PlatformTokens.h"

namespace {

using sdk::playfab::PlayFabClient;

// The game's client on one device, a second device on a connection of its own signing in with the Facebook
// account the first one linked: both devices' calls are applied.
TEST_F(BackendServerTest, ASecondDeviceSigningInToTheAccountLeavesTheFirstOneSignedIn) {
    SignIn();
    const std::string token = sdk::signin::PlatformTokens::Issue(sdk::signin::Platform::Facebook, "fb-1");
    bool linked = false;
    PlayFabClient::LinkFacebookAccount(token, false, [&] { linked = true; }, nullptr);
    // The link has to be answered before the second device signs in with the same token, or that
    // sign-in would not be sure to reach the first device's account.
    ASSERT_TRUE(FramesUntil([&] { return linked; }));

    RawConnection secondDevice(port_);
    std::string login;
    ASSERT_TRUE(secondDevice.Send(
        Post("/Client/LoginWithFacebook", nlohmann::json{{"TitleId", "ringword"}, {"AccessToken", token}}.dump())));
    ASSERT_EQ(secondDevice.Answer(&login), 200) << login;
    const std::string ticket = nlohmann::json::parse(login)["data"]["SessionTicket"];
    // Every call has an id of its own, such as first-0 and second-0, because a repeated id would
    // be applied only once.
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
    // Five rounds of 5 coins from the first device and five of 1 from the second make 30, all on
    // one player.
    EXPECT_EQ(Coins(), 5 * 5 + 5);
}

TEST_F(BackendServerTest, ABodyThatIsNotDeclaredJsonOrNestsTooDeeplyIsRefusedUnread) {
    // The four requests share one RawConnection, so the 200 and the 404 answer requests sent after
    // two refusals.
    RawConnection connection(port_);
    const std::string login = R"({"TitleId":"ringword","AndroidDeviceId":"device-1"})";
    std::string body;
    ASSERT_TRUE(connection.Send(Post("/Client/LoginWithAndroidDeviceID", login, "text/plain")));
    EXPECT_EQ(connection.Answer(&body), 415);
    EXPECT_NE(body.find("application/json"), std::string::npos);
    ASSERT_TRUE(connection.Send(Post("/Client/LoginWithAndroidDeviceID", std::string(1000000, '['))));
    EXPECT_EQ(connection.Answer(&body), 400);
    // The same login text that got 415 as text/plain is taken here, charset parameter included, so
    // the declared type alone made the difference.
    ASSERT_TRUE(connection.Send(Post("/Client/LoginWithAndroidDeviceID", login, "application/json; charset=utf-8")));
    EXPECT_EQ(connection.Answer(&body), 200);
    ASSERT_TRUE(connection.Send(Post("/Client/NoSuchCall", "{}")));
    EXPECT_EQ(connection.Answer(&body), 404);
}

TEST_F(BackendServerTest, AnInternalFailureIsAnsweredWithAnIdAloneAndLoggedInFull) {
    std::vector<std::string> logged;
    // Each entry is the id, a space and the full text; the comparison below cuts the id out at the
    // first space.
    server_->Backend().SetFailureLog([&](const std::string& id, const std::string& what) { logged.push_back(id + " " + what); });
    SignIn();
    ASSERT_TRUE(Call("call-1").result);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((host_.DataPath() / "server" / "store.sqlite").c_str(), &db), SQLITE_OK);
    // Replaces the answer kept for call-1 with text that is not JSON, so repeating that id runs
    // into an internal failure.
    sqlite3_exec(db, "UPDATE calls SET answer = 'SELECT * FROM secrets'", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    const Outcome outcome = Call("call-1");
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->ErrorCode, 1110);
    EXPECT_EQ(outcome.error->HttpCode, 500);
    ASSERT_EQ(logged.size(), 1u);
    // An exact match, so the message can carry the id but nothing else of what was logged.
    EXPECT_EQ(outcome.error->ErrorMessage, "Internal error " + logged[0].substr(0, logged[0].find(' ')));
    // The reward of the first call stays and the failed repeat adds none.
    EXPECT_EQ(Coins(), 5);
}

}  // namespace
