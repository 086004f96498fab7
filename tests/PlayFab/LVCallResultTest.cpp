#include "PlayFab/LVCallResult.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "Platform/Backend/CloudScriptModels.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Localization/Localization.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/QueuedPlayFabRequest.h"

namespace {

using R = ServerResultID;

std::shared_ptr<QueuedPlayFabRequest> Request(std::string function, int tries, int maxRetries) {
    auto request = std::make_shared<QueuedPlayFabRequest>();
    request->Name = std::move(function);
    request->m_Tries = tries;
    request->m_MaxRetries = maxRetries;
    return request;
}

LVCallResult Refused(int code, int http, std::string message = "", std::string function = "storeWordsMade",
                     int tries = 1, int maxRetries = 5) {
    return LVCallResult(Request(std::move(function), tries, maxRetries),
                        sdk::playfab::PlayFabError("Failure", std::move(message), code, http));
}

LVCallResult Answered(const nlohmann::json& functionResult, int tries = 1, int maxRetries = 5) {
    sdk::playfab::ExecuteFunctionResult result;
    result.FunctionResult = functionResult;
    return LVCallResult(Request("storeWordsMade", tries, maxRetries), result);
}

// What the queue does with one failure, as the result decides it.
struct Classified {
    R code;
    int http;
    bool retry;
    bool loginAgain;
    bool timedOut;
    bool dialog;
};

void ExpectClassified(const LVCallResult& result, const Classified& expected) {
    EXPECT_EQ(result.ResultCode, expected.code) << engine::EnumName(result.ResultCode);
    EXPECT_EQ(result.HttpCode, expected.http);
    EXPECT_EQ(result.ShouldRetryRequest(), expected.retry);
    EXPECT_EQ(result.ShouldLoginAgain(), expected.loginAgain);
    EXPECT_EQ(result.IsTimedOut(), expected.timedOut);
    EXPECT_EQ(result.ShouldDisplayDialog(), expected.dialog);
}

class LVCallResultTest : public ::testing::Test {
protected:
    engine::TestHost host_;
};

TEST_F(LVCallResultTest, BackendErrorsAreClassified) {
    struct Case {
        const char* what;
        LVCallResult result;
        Classified expected;
    };
    const Case cases[] = {
        {"unavailable with tries left: waited out", Refused(1123, 503), {R::HttpError, 503, true, false, false, false}},
        {"unavailable without tries left: hard", Refused(1123, 503, "", "storeWordsMade", 5, 5),
         {R::HttpError, 503, false, false, false, true}},
        {"internal server error over HTTP 500: hard", Refused(1110, 500), {R::HttpError, 500, false, false, false, true}},
        {"function time limit: timed out, not retried", Refused(1470, 200), {R::Timeout, 408, false, false, true, false}},
        {"API time limit: timed out and retried", Refused(1206, 200), {R::Timeout, 408, true, false, true, false}},
        {"expired session over 401", Refused(1100, 401), {R::HttpError, 401, false, true, false, true}},
        {"argument too large", Refused(1471, 200), {R::FunctionArgumentTooLarge, 200, false, false, false, true}},
        {"friend not found is an answer", Refused(1473, 400, "AccountNotFound", "connectFriends"),
         {R::FriendAccountNotFound, 200, false, false, false, false}},
        {"other function failure over HTTP", Refused(1473, 200, "boom"),
         {R::CloudScriptAzureFunctionsHTTPRequestError, 200, false, false, false, true}},
        {"unlisted error without message", Refused(1001, 200), {R::DependencyError, 200, true, false, false, false}},
        {"developer tunnel down", Refused(1001, 200, "ERR_NGROK_3200"), {R::NGROKNotRunning, 200, true, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectClassified(c.result, c.expected);
    }
}

TEST_F(LVCallResultTest, FunctionResultMembersAreReadAndBadOnesIgnored) {
    struct Case {
        const char* what;
        nlohmann::json functionResult;
        Classified expected;
    };
    const Case cases[] = {
        {"plain answer", {{"Data", {{"a", 1}}}}, {R::OK, 200, false, false, false, false}},
        {"coupon answer", {{"Result", "UnknownCouponCode"}}, {R::UnknownCouponCode, 200, false, false, false, false}},
        {"device not current asks for a sign-in but is never retried", {{"Result", "DeviceNotCurrent"}},
         {R::DeviceNotCurrent, 200, false, true, false, true}},
        {"expired token signs in again", {{"Result", "EntityTokenExpired"}}, {R::EntityTokenExpired, 200, true, true, false, false}},
        {"unknown result name", {{"Result", "NoSuchResult"}}, {R::InvalidResultCode, 200, false, false, false, true}},
        {"HTTP status by name", {{"HttpCode", "NotFound"}}, {R::OK, 404, false, false, false, false}},
        {"unknown HTTP name", {{"HttpCode", "Teapot"}}, {R::OK, 400, false, false, false, false}},
        {"a reported error that does not read", {{"Error", 5}}, {R::OK, 200, false, false, false, false}},
        {"an embedded backend error", {{"PlayFabError", {{"error", "ServiceUnavailable"}, {"errorCode", 1123}, {"code", 503}}}},
         {R::DependencyError, 503, true, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectClassified(Answered(c.functionResult), c.expected);
    }
    EXPECT_FALSE(Answered({{"Error", 5}}).Error.has_value());
    EXPECT_EQ(Answered({{"Data", {{"a", 1}}}}).Data, (nlohmann::json{{"a", 1}}));
}

TEST_F(LVCallResultTest, ErrorEventsNameTheFailure) {
    struct Case {
        const char* what;
        LVCallResult result;
        const char* event;
    };
    const Case cases[] = {
        {"waited out: no event", Refused(1123, 503), ""},
        {"hard backend error", Refused(1110, 500), "PlayFabError"},
        {"timed out and hard", Refused(1473, 408, "The operation has timed out"), "RequestTimedOut"},
        {"device not current", Answered({{"Result", "DeviceNotCurrent"}}), "DeviceNotCurrent"},
        {"economy discrepancy", Answered({{"Result", "EconomyDiscrepancy"}}), "EconomyDiscrepancy"},
        {"invalid result code", Answered({{"Result", "?"}}), "HardError"},
        {"retried code", Answered({{"Result", "InternalError"}}), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.result.ErrorEventName(), c.event);
    }
}

TEST_F(LVCallResultTest, TheDetailsNameTriesAndKeepTheServersStackTraceFromThePlayer) {
    sdk::playfab::ExecuteFunctionResult answer;
    answer.Error = sdk::playfab::FunctionExecutionError{"TypeError", "x is undefined", "at secret (server.js:12)"};
    answer.FunctionResult = std::string(1200, 'z');
    LVCallResult result(Request("finishLevel", 3, 5), answer);
    const std::string details = result.GetErrorDetails();
    EXPECT_NE(details.find("Function: finishLevel (PlayFab Relay)"), std::string::npos) << details;
    EXPECT_NE(details.find("Retries: 3/ 5"), std::string::npos) << details;
    EXPECT_NE(details.find("TypeError: x is undefined"), std::string::npos) << details;
    EXPECT_EQ(details.find("server.js"), std::string::npos) << "the trace goes to the log only";
    EXPECT_TRUE(details.ends_with(std::string(997, 'z') + "...")) << "the raw text closes the report, cut";
    result.LogErrorReport();
    EXPECT_TRUE(host_.Logged(engine::LogType::Error, "server.js:12"));

    LVCallResult unlimited(Request("finishLevel", 3, std::numeric_limits<int>::max()), sdk::playfab::ExecuteFunctionResult{});
    EXPECT_NE(unlimited.GetErrorDetails().find("Retries: 3\n"), std::string::npos);
    EXPECT_EQ(details.find("Server: "), std::string::npos) << "no backend manager, no environment";
}

TEST_F(LVCallResultTest, TheDetailsNameTheEnvironmentOfTheBackendManager) {
    engine::PlayerPrefs::SetString(PlayFabManager::EnvironmentKey, "QA");
    PlayFabManager manager;
    const std::string details = Refused(1110, 500).GetErrorDetails();
    EXPECT_NE(details.find("\nServer: QA\nRetries: 1/ 5\n"), std::string::npos) << details;
}

TEST_F(LVCallResultTest, MessagesComeFromTheTermsOfTheCodeAndTheBackendError) {
    loc::Localization::AddTerms("en-US", {{"UI/error_generic", "Something failed: {0}"},
                                          {"UI/error_http_ServiceUnavailable", "{0}: {1}"},
                                          {"UI/error_pf_AccountDeleted", "Your account is gone"}});
    loc::Localization::SetCurrentLanguage("en-US");
    EXPECT_EQ(Answered({{"Result", "InternalError"}}).GetLocalizedDisplayMessage(), "Something failed: Internal error");
    EXPECT_EQ(Refused(1123, 503, "", "storeWordsMade", 5, 5).GetLocalizedDisplayMessage(), "Http error: ServiceUnavailable");
    LVCallResult deleted(Request("x", 1, 5), sdk::playfab::PlayFabError("AccountDeleted", "", 1322, 400));
    EXPECT_EQ(deleted.GetLocalizedDisplayMessage(), "Your account is gone");
    EXPECT_FALSE(deleted.ShouldShowWifiIcon());
}

}  // namespace
