#include "Platform/Backend/LocalBackendFixture.h"

#include "Platform/Backend/StoreRows.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "Platform/Engine/TestHost.h"
#include "Platform/Json/Base64.h"
#include "Platform/Json/Gzip.h"

namespace {

using sdk::playfab::BackendFault;
using sdk::playfab::ExecuteFunctionRequest;
using sdk::playfab::ExecuteFunctionResult;
using sdk::playfab::LocalBackend;
using sdk::playfab::LoginResult;
using sdk::playfab::PlayFabError;

constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();


TEST_F(LocalBackendTest, ACallIsAppliedOnceHoweverOftenItIsSent) {
    const auto request = Call(R"({"rewards":[{"CO":5},{"ID":"hat"}],"stats":"{\"a\":1}"})", "call-1");
    const auto first = Run(request, BackendFault::Of(BackendFault::Kind::CrashAfterApplying));
    ASSERT_TRUE(std::holds_alternative<PlayFabError>(first)) << "the answer was lost";
    const auto second = Run(request);
    const auto third = Run(request);
    ASSERT_TRUE(std::holds_alternative<ExecuteFunctionResult>(second));
    EXPECT_EQ(std::get<ExecuteFunctionResult>(second).FunctionResult, std::get<ExecuteFunctionResult>(third).FunctionResult);
    EXPECT_EQ(backend_->Balance(login_.PlayFabId, "CO"), 5);
    EXPECT_EQ(backend_->Balance(login_.PlayFabId, "hat"), 1);
    EXPECT_EQ(backend_->Sections(login_.PlayFabId).at("stats"), R"({"a":1})");
    EXPECT_EQ(backend_->AppliedCallCount(login_.PlayFabId), 1);
}

// A read commits nothing, so the store waits on no disk sync for it; answered again, it reads the store as it
// is then, which grants nothing twice.
TEST_F(LocalBackendTest, ACallThatChangesNothingCommitsNothingAndIsAnsweredFromTheStoreAsItIs) {
    const std::filesystem::path log = File().string() + "-wal";
    const auto walBefore = std::filesystem::file_size(log);
    const std::pair<const char*, const char*> reads[] = {
        {"getLinkedPlayerInfo", "{}"},
        {"getFriends", "{}"},
        {"storeWordsMade", R"({"rewards":[],"prices":[],"tags":[],"unknownKey":"x"})"},
    };
    for (const auto& [function, parameters] : reads) {
        SCOPED_TRACE(function);
        auto request = Call(parameters, std::string("read-") + function);
        request.FunctionName = function;
        ASSERT_TRUE(std::holds_alternative<ExecuteFunctionResult>(Run(request)));
        ASSERT_TRUE(std::holds_alternative<ExecuteFunctionResult>(Run(request)));
    }
    EXPECT_EQ(std::filesystem::file_size(log), walBefore) << "nothing was written";
    EXPECT_EQ(backend_->AppliedCallCount(login_.PlayFabId), 0);

    auto summary = Call("{}", "summary");
    summary.FunctionName = "getLinkedPlayerInfo";
    const auto before = std::get<ExecuteFunctionResult>(Run(summary)).FunctionResult;
    Run(Call(R"({"stats":[{"StatisticName":"vizurLevel","Value":7}]})", "level-up"));
    const auto after = std::get<ExecuteFunctionResult>(Run(summary)).FunctionResult;
    EXPECT_EQ(before["Data"]["vizurLevel"], 0);
    EXPECT_EQ(after["Data"]["vizurLevel"], 7) << "the same call id reads the store as it is now";
    EXPECT_EQ(backend_->AppliedCallCount(login_.PlayFabId), 1) << "only the call that changed something";
}

TEST_F(LocalBackendTest, APriceThePlayerCannotPayRefusesTheWholeCall) {
    ASSERT_TRUE(std::holds_alternative<ExecuteFunctionResult>(Run(Call(R"({"rewards":[{"CO":10}]})", "grant"))));
    const auto refused = Run(Call(R"({"rewards":[{"DI":3}],"prices":[{"CO":11}],"progress":"{}"})", "buy"));
    ASSERT_TRUE(std::holds_alternative<ExecuteFunctionResult>(refused));
    EXPECT_EQ(std::get<ExecuteFunctionResult>(refused).FunctionResult["Result"], "EconomyDiscrepancy");
    EXPECT_EQ(backend_->Balance(login_.PlayFabId, "CO"), 10);
    EXPECT_EQ(backend_->Balance(login_.PlayFabId, "DI"), 0);
    EXPECT_FALSE(backend_->Sections(login_.PlayFabId).contains("progress"));
    Run(Call(R"({"prices":[{"CO":10}]})", "pay"));
    EXPECT_EQ(backend_->Balance(login_.PlayFabId, "CO"), 0) << "a price that can be paid is";
}

// The device pays soft currencies (XP rations, letter experience) itself and sends their new balances in the
// "softCurrency" section; a won level's call carries such a price beside the section.
TEST_F(LocalBackendTest, ASoftCurrencyTheCallsSectionCarriesIsSettledByTheSection) {
    const char* wonLevel =
        R"({"prices":[{"xp_ration":16}],"rewards":[{"CO":4}],"progress":"{\"totalDistance\":16}",)"
        R"("softCurrency":"[{\"Balance\":34,\"ID\":\"xp_ration\"}]"})";
    const auto answer = Run(Call(wonLevel, "finish"));
    ASSERT_TRUE(std::holds_alternative<ExecuteFunctionResult>(answer));
    EXPECT_FALSE(std::get<ExecuteFunctionResult>(answer).FunctionResult.contains("Result"));
    EXPECT_EQ(backend_->Sections(login_.PlayFabId).at("progress"), R"({"totalDistance":16})");
    EXPECT_EQ(backend_->Balance(login_.PlayFabId, "CO"), 4);
    EXPECT_EQ(backend_->Balance(login_.PlayFabId, "xp_ration"), 0) << "no balance of its own";

    const auto refused = Run(Call(R"({"prices":[{"xp_ration":16}],"progress":"{}"})", "no-section"));
    ASSERT_TRUE(std::holds_alternative<ExecuteFunctionResult>(refused));
    EXPECT_EQ(std::get<ExecuteFunctionResult>(refused).FunctionResult["Result"], "EconomyDiscrepancy")
        << "without its section the price is a balance the player lacks";
}

TEST_F(LocalBackendTest, ArgumentsAreReadWhetherPlainOrZippedAndRefusedWhenUnreadable) {
    const std::string packed = serial::Base64Encode(serial::GzipCompress(R"({"rewards":[{"CO":2}]})"));
    struct Case {
        const char* what;
        nlohmann::json argument;
        bool applied;
    };
    const Case cases[] = {
        {"zipped", {{"zip", packed}}, true},
        {"zip that is no Base64", {{"zip", "%%%"}}, false},
        {"zip of a list", {{"zip", serial::Base64Encode(serial::GzipCompress("[1]"))}}, false},
        {"no object", nlohmann::json::array({1, 2}), false},
        {"resources of the wrong form", nlohmann::json::parse(R"({"rewards":[{"CO":"x"},7,{"ID":3}]})"), true},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto request = Call("{}", "call-" + std::to_string(index++));
        request.FunctionParameter = c.argument;
        const auto answer = Run(request);
        EXPECT_EQ(std::holds_alternative<ExecuteFunctionResult>(answer), c.applied);
    }
    EXPECT_EQ(backend_->Balance(login_.PlayFabId, "CO"), 2);
}

TEST_F(LocalBackendTest, TheContentIsServedAsTitleDataCatalogueAndTheSignInsVersions) {
    const auto content = folder_ / "content";
    std::filesystem::create_directories(content / "TitleData" / "TitleData");
    const auto write = [&](const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    };
    write(content / "TitleData" / "TitleData" / "server", R"({"functions":[]})");
    write(content / "catalog", R"([{"ItemId":"hat"}])");
    write(content / "catalogVersion", R"("catalog-3")");
    write(content / "TitleData" / "versions", R"({"keys":{"server":{"key":"server","tagVersion":"s-1"}}})");
    write(folder_ / "secret", "outside");
    backend_ = std::make_unique<LocalBackend>(File(), content);
    login_ = backend_->LoginWithDevice("device-1");
    const auto values = backend_->GetTitleData({"server", "missing", "../secret", "catalog", "versions"});
    EXPECT_EQ(values, (std::map<std::string, std::string>{{"server", R"({"functions":[]})"}}));
    EXPECT_EQ(backend_->GetCatalogItems(), R"([{"ItemId":"hat"}])");
    auto request = Call("{}", "sign-in");
    request.FunctionName = "authenticate";
    const auto answer = std::get<ExecuteFunctionResult>(Run(request)).FunctionResult["Data"];
    EXPECT_EQ(answer["catalogVersion"], "catalog-3");
    EXPECT_EQ(answer["versions"][0]["keys"]["server"]["tagVersion"], "s-1");
    EXPECT_GT(answer["serverTime"].get<std::int64_t>(), 0);
}

// The game's own content folder, as the game and ringword-backend serve it by default: every key its version
// map names is served.
TEST_F(LocalBackendTest, TheGamesContentFolderServesEveryKeyOfItsVersionMap) {
    backend_ = std::make_unique<LocalBackend>(File(), RINGWORD_CONTENT_DIR);
    login_ = backend_->LoginWithDevice("device-1");
    auto request = Call("{}", "sign-in");
    request.FunctionName = "authenticate";
    const auto versions = std::get<ExecuteFunctionResult>(Run(request)).FunctionResult["Data"]["versions"][0]["keys"];
    ASSERT_TRUE(versions.is_object());
    std::vector<std::string> keys;
    for (const auto& [name, entry] : versions.items()) {
        keys.push_back(entry.value("key", name));
    }
    ASSERT_FALSE(keys.empty());
    const auto values = backend_->GetTitleData(keys);
    for (const std::string& key : keys) {
        EXPECT_TRUE(values.contains(key)) << key;
    }
    EXPECT_NE(backend_->GetCatalogItems(), "[]");
}

// A child process applies calls in a loop and is killed at a random moment; after each kill the store
// opens, is intact, and holds exactly the rewards of the calls it applied.
TEST_F(LocalBackendTest, TheStoreSurvivesAProcessKilledAtAnyPoint) {
    backend_.reset();
    std::mt19937 random(7);
    int nextCall = 0;
    std::int64_t applied = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        const int firstCall = nextCall;
        nextCall += 100000;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            LocalBackend backend(File());
            const auto login = backend.LoginWithDevice("device-1");
            for (int call = firstCall;; ++call) {
                ExecuteFunctionRequest request;
                request.FunctionName = "storeWordsMade";
                request.FunctionParameter = {{"rewards", {{{"CO", 3}}}}, {"progress", std::to_string(call)}};
                request.SessionTicket = login.SessionTicket;
                request.CallId = std::to_string(call);
                backend.ExecuteFunction(request, std::nullopt);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + random() % 40));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_EQ(StoreRows(File(), "PRAGMA integrity_check"), "ok");
        LocalBackend reopened(File());
        const auto login = reopened.LoginWithDevice("device-1");
        applied = reopened.AppliedCallCount(login.PlayFabId);
        EXPECT_EQ(reopened.Balance(login.PlayFabId, "CO"), 3 * applied);
    }
    EXPECT_GT(applied, 0) << "the kills fell among applied calls";
}


TEST_F(LocalBackendTest, BalancesStopAtTheLargestAmountAndNeverWrap) {
    const std::string most = std::to_string(kMost);
    EXPECT_EQ(Apply(("{\"rewards\":[{\"CO\":" + most + "}]}").c_str(), "a"), "applied");
    EXPECT_EQ(Apply(("{\"rewards\":[{\"CO\":" + most + "}]}").c_str(), "b"), "applied");
    EXPECT_EQ(backend_->Balance(login_.PlayFabId, "CO"), kMost);
    EXPECT_EQ(StoreRows(File(), "SELECT typeof(amount) FROM balances WHERE id = 'CO'"), "integer");
    EXPECT_EQ(Apply(R"({"rewards":[{"CO":9223372036854775808},{"ID":"DI","Amount":18446744073709551615}]})", "c"),
              "applied");
    EXPECT_EQ(backend_->Balance(login_.PlayFabId, "CO"), kMost) << "an amount beyond the type grants nothing";
    EXPECT_EQ(backend_->Balance(login_.PlayFabId, "DI"), 0);
    EXPECT_EQ(Apply(("{\"prices\":[{\"CO\":" + most + "}]}").c_str(), "d"), "applied");
    EXPECT_EQ(backend_->Balance(login_.PlayFabId, "CO"), 0);
    EXPECT_EQ(Apply(R"({"prices":[{"CO":1}]})", "e"), "EconomyDiscrepancy");
}

TEST_F(LocalBackendTest, AnItemHeldBeyondCountIsListedAsTheMostInstances) {
    const auto content = folder_ / "content";
    std::filesystem::create_directories(content);
    std::ofstream(content / "catalog") << R"([{"ItemId":"hat"}])";
    backend_ = std::make_unique<LocalBackend>(File(), content);
    login_ = backend_->LoginWithDevice("device-1");
    EXPECT_EQ(Apply(("{\"rewards\":[{\"ID\":\"hat\",\"Amount\":" + std::to_string(kMost) + "}]}").c_str(), "hats"),
              "applied");
    const auto inventory = backend_->GetUserInventory(login_.SessionTicket);
    ASSERT_TRUE(std::holds_alternative<sdk::playfab::UserInventoryResult>(inventory));
    EXPECT_EQ(std::get<sdk::playfab::UserInventoryResult>(inventory).Inventory.size(),
              static_cast<std::size_t>(LocalBackend::kMostListedInstances));
}

TEST_F(LocalBackendTest, ASectionBeyondTheLimitOrAnArgumentThatUnpacksBeyondItRefusesTheCall) {
    backend_ = std::make_unique<LocalBackend>(File(), std::filesystem::path(), LocalBackend::Limits{1000});
    login_ = backend_->LoginWithDevice("device-1");
    auto call = Call(R"({"rewards":[{"CO":1}]})", "long");
    call.FunctionParameter["progress"] = std::string(1001, 'x');
    const auto refused = Run(call);
    ASSERT_TRUE(std::holds_alternative<PlayFabError>(refused));
    EXPECT_EQ(std::get<PlayFabError>(refused).ErrorCode, 1000);
    EXPECT_NE(std::get<PlayFabError>(refused).ErrorMessage.find("\"progress\""), std::string::npos);
    EXPECT_EQ(backend_->Balance(login_.PlayFabId, "CO"), 0) << "nothing of the call is applied";

    call.FunctionParameter["progress"] = std::string(1000, 'x');
    EXPECT_EQ(Outcome(Run(call)), "applied");

    const std::string huge = "{\"progress\":\"" + std::string(std::size_t{17} << 20, ' ') + "\"}";
    auto zipped = Call("{}", "bomb");
    zipped.FunctionParameter = {{"zip", serial::Base64Encode(serial::GzipCompress(huge))}};
    EXPECT_EQ(Outcome(Run(zipped)), "InvalidParams");
}

TEST_F(LocalBackendTest, AStoredAnswerThatDoesNotReadIsAnInternalErrorWhoseIdAloneIsAnswered) {
    std::vector<std::pair<std::string, std::string>> logged;
    backend_->SetFailureLog([&](const std::string& id, const std::string& what) { logged.emplace_back(id, what); });
    ASSERT_EQ(Apply(R"({"rewards":[{"CO":1}]})", "call-1"), "applied");
    StoreRows(File(), "UPDATE calls SET answer = 'not json {'");
    const auto answer = Run(Call(R"({"rewards":[{"CO":1}]})", "call-1"));
    ASSERT_TRUE(std::holds_alternative<PlayFabError>(answer));
    const PlayFabError& error = std::get<PlayFabError>(answer);
    EXPECT_EQ(error.ErrorCode, 1110);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(error.ErrorMessage, "Internal error " + logged[0].first);
    EXPECT_NE(logged[0].second.find("call-1"), std::string::npos) << "the log tells what failed";
    EXPECT_EQ(backend_->Balance(login_.PlayFabId, "CO"), 1) << "and nothing is applied twice";
}

TEST_F(LocalBackendTest, ConnectingAFriendTellsOnlyWhatFriendsSeeOfEachOther) {
    const LoginResult friendLogin = backend_->LoginWithDevice("friend-device");
    auto call = Call("{}", "connect");
    call.FunctionName = "connectFriends";
    call.FunctionParameter = {{"friendId", friendLogin.PlayFabId}};
    const auto answer = std::get<ExecuteFunctionResult>(Run(call)).FunctionResult;
    ASSERT_EQ(answer["Data"].size(), 1u);
    EXPECT_EQ(answer["Data"][0], (nlohmann::json{{"playFabId", friendLogin.PlayFabId}, {"vizurLevel", 0}}));
    call.FunctionParameter = {{"friendId", "0123456789ABCDEF0123456789ABCDEF"}};
    call.CallId = "stranger";
    EXPECT_EQ(Outcome(Run(call)), "FriendAccountNotFound");
}

// Calls committed together: each runs as in its own transaction, so a call that cannot pay is refused alone.
TEST_F(LocalBackendTest, CallsRunTogetherAreEachAppliedOrRefusedOnTheirOwnAndCommittedOnce) {
    std::vector<std::string> outcomes(4);
    const char* parameters[] = {R"({"rewards":[{"CO":2}]})", R"({"prices":[{"CO":5}],"progress":"p"})",
                                R"({"rewards":[{"CO":3}]})", R"({"rewards":[{"CO":3}]})"};
    const char* ids[] = {"a", "b", "c", "c"};
    std::vector<std::function<void()>> calls;
    for (std::size_t n = 0; n < outcomes.size(); ++n) {
        calls.push_back([&, n] { outcomes[n] = Outcome(Run(Call(parameters[n], ids[n]))); });
    }
    EXPECT_FALSE(backend_->RunTogether(calls));
    EXPECT_EQ(outcomes, (std::vector<std::string>{"applied", "EconomyDiscrepancy", "applied", "applied"}));
    EXPECT_EQ(backend_->Balance(login_.PlayFabId, "CO"), 5) << "the repeated call id is applied once";
    EXPECT_FALSE(backend_->Sections(login_.PlayFabId).contains("progress"));
    EXPECT_EQ(backend_->AppliedCallCount(login_.PlayFabId), 2);
}

}  // namespace
