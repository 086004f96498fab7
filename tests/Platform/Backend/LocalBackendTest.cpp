#include "Platform/Backend/LocalBackend.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <variant>

#include "Platform/Json/Base64.h"
#include "Platform/Json/Gzip.h"

namespace {

using sdk::playfab::BackendFault;
using sdk::playfab::ExecuteFunctionRequest;
using sdk::playfab::ExecuteFunctionResult;
using sdk::playfab::LocalBackend;
using sdk::playfab::PlayFabError;

class LocalBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("ringword-backend-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        backend_ = std::make_unique<LocalBackend>(File());
        login_ = backend_->LoginWithDevice("device-1");
    }
    void TearDown() override {
        backend_.reset();
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path File() const { return folder_ / "store.sqlite"; }

    ExecuteFunctionRequest Call(const char* parameters, std::string callId) const {
        ExecuteFunctionRequest request;
        request.FunctionName = "storeWordsMade";
        request.FunctionParameter = nlohmann::json::parse(parameters);
        request.SessionTicket = login_.SessionTicket;
        request.CallId = std::move(callId);
        return request;
    }

    LocalBackend::Answer Run(const ExecuteFunctionRequest& request, std::optional<BackendFault> fault = std::nullopt) {
        return backend_->ExecuteFunction(request, fault);
    }

    std::filesystem::path folder_;
    std::unique_ptr<LocalBackend> backend_;
    sdk::playfab::LoginResult login_;
};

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

TEST_F(LocalBackendTest, AnExpiredTicketAnswersOnceThenEveryCallIsRefusedUntilANewSignIn) {
    const auto expired = Run(Call("{}", "a"), BackendFault::Of(BackendFault::Kind::ExpiredSignIn));
    ASSERT_TRUE(std::holds_alternative<ExecuteFunctionResult>(expired));
    EXPECT_EQ(std::get<ExecuteFunctionResult>(expired).FunctionResult["Result"], "EntityTokenExpired");
    const auto refused = Run(Call("{}", "a"));
    ASSERT_TRUE(std::holds_alternative<PlayFabError>(refused));
    EXPECT_EQ(std::get<PlayFabError>(refused).ErrorCode, 1100);
    const auto again = backend_->LoginWithDevice("device-1");
    EXPECT_EQ(again.PlayFabId, login_.PlayFabId) << "the device keeps its account";
    EXPECT_FALSE(again.NewlyCreated);
    login_ = again;
    EXPECT_TRUE(std::holds_alternative<ExecuteFunctionResult>(Run(Call("{}", "a"))));
}

TEST_F(LocalBackendTest, TheContentIsServedAsTitleDataCatalogueAndTheSignInsVersions) {
    const auto content = folder_ / "content";
    std::filesystem::create_directories(content / "TitleData");
    const auto write = [&](const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    };
    write(content / "TitleData" / "server", R"({"functions":[]})");
    write(content / "catalog", R"([{"ItemId":"hat"}])");
    write(content / "catalogVersion", R"("catalog-3")");
    write(content / "versions", R"({"keys":{"server":{"key":"server","tagVersion":"s-1"}}})");
    write(folder_ / "secret", "outside");
    backend_ = std::make_unique<LocalBackend>(File(), content);
    login_ = backend_->LoginWithDevice("device-1");
    const auto values = backend_->GetTitleData({"server", "missing", "../secret", "catalog"});
    EXPECT_EQ(values, (std::map<std::string, std::string>{{"server", R"({"functions":[]})"}}));
    EXPECT_EQ(backend_->GetCatalogItems(), R"([{"ItemId":"hat"}])");
    auto request = Call("{}", "sign-in");
    request.FunctionName = "authenticate";
    const auto answer = std::get<ExecuteFunctionResult>(Run(request)).FunctionResult["Data"];
    EXPECT_EQ(answer["catalogVersion"], "catalog-3");
    EXPECT_EQ(answer["versions"][0]["keys"]["server"]["tagVersion"], "s-1");
    EXPECT_GT(answer["serverTime"].get<std::int64_t>(), 0);
}

std::string IntegrityOf(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string answer;
    if (sqlite3_open(file.string().c_str(), &db) == SQLITE_OK) {
        sqlite3_exec(
            db, "PRAGMA integrity_check",
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) += values[0] ? values[0] : "";
                return 0;
            },
            &answer, nullptr);
    }
    sqlite3_close(db);
    return answer;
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
        EXPECT_EQ(IntegrityOf(File()), "ok");
        LocalBackend reopened(File());
        const auto login = reopened.LoginWithDevice("device-1");
        applied = reopened.AppliedCallCount(login.PlayFabId);
        EXPECT_EQ(reopened.Balance(login.PlayFabId, "CO"), 3 * applied);
    }
    EXPECT_GT(applied, 0) << "the kills fell among applied calls";
}

}  // namespace
