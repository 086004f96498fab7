/*
 * Tests the queue that carries cloud calls and player events to the backend: merging, packing,
 * limits, retries, quitting and error handling. Calls are queued, frames or Drain() move time on,
 * and the tests then look at Sent() for what went out and at Backend() for what was applied.
 * Faults armed with FailNext hit the next calls in order, so they have to be set before the call
 * that should meet them. SetUp signs in first, because the queue belongs to a signed-in player. A
 * call that is sent again appears in Sent() once per attempt, which explains the counts and
 * indices used below.
 */
#include "PlayFab/PlayFabRequestQueue.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameSetup/ServicesHandler.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/Time.h"
#include "Platform/Json/Base64.h"
#include "Platform/Json/Gzip.h"
#include "PlayFab/BackendFixture.h"
#include "PlayFab/LVCallResult.h"

namespace {

using sdk::playfab::BackendFault;

class PlayFabRequestQueueTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        SignIn();
    }

    static serial::Doc Parameters(const char* json) { return serial::Doc::parse(json); }

    // Shares its name with the fixture's Queue(), which returns the request queue. This overload
    // would hide that one, hence the qualified call in the body and the using-declaration after
    // it.
    void Queue(const std::string& function, const char* json, QueuedPlayFabRequest::Callback onSuccess = nullptr) {
        PlayFabRequestQueueTest::Queue().QueueCloudScript(function, "", Parameters(json), false, std::move(onSuccess),
                                                          nullptr, PlayFabManager::kNoRetryLimit, true);
    }
    using BackendTest::Queue;

    // Sends one call and lets its answer arrive, so that the next call waits out the spacing.
    void SendOneAndAnswer() {
        Queue("warmUp", R"({"rewards":[{"DI":1}]})");
        // Two frames are enough to send the call and take its answer; the check that follows makes
        // sure that nothing is left waiting.
        host_.Frames(2);
        ASSERT_EQ(Queue().NumRequests(), 0u);
    }
};

// The warm-up starts the spacing, so the calls after it wait together and can merge. Rewards add
// up, 5 + 3 + 2 = 10 CO. For totals the first value seen of each currency stays: CO 100 from the
// first call, DI 4 from the second. The event between the calls does not stop the merging, but the
// call with a callback does: "5" may not move past "4".
TEST_F(PlayFabRequestQueueTest, FollowUpsOfMergeableFunctionsJoinTheWaitingCall) {
    MakeMergeable({"storeWordsMade", "softCurrencyChanged"});
    SendOneAndAnswer();
    Queue("storeWordsMade", R"({"k":"1","rewards":[{"CO":5}],"totals":[{"CO":100}]})");
    Queue().QueuePlayStreamEvent("word_made", Parameters(R"({"source":"level","word":"ring"})"));
    Queue("softCurrencyChanged", R"({"k":"2","rewards":[{"CO":3}],"prices":[{"DI":1}],"totals":[{"CO":105},{"DI":4}]})");
    Queue("storeWordsMade", R"({"k":"3","rewards":[{"CO":2}],"totals":[{"CO":108}]})");
    Queue("storeWordsMade", R"({"k":"4"})", [](const LVCallResult&) {});
    Queue("storeWordsMade", R"({"k":"5"})");
    Drain();
    ASSERT_EQ(Sent().size(), 4u) << "warm-up, the merged call, the call with a callback, the one after it";
    const nlohmann::json& merged = Sent()[1].FunctionParameter;
    EXPECT_EQ(merged["k"], "3") << "plain keys take the newest value";
    EXPECT_EQ(merged["rewards"], nlohmann::json::parse(R"([{"CO":10}])"));
    EXPECT_EQ(merged["prices"], nlohmann::json::parse(R"([{"DI":1}])"));
    EXPECT_EQ(merged["totals"], nlohmann::json::parse(R"([{"CO":100},{"DI":4}])"))
        << "balances before the first action, not their sum";
    EXPECT_EQ(Sent()[2].FunctionParameter["k"], "4") << "a callback stops the walk";
    EXPECT_EQ(Sent()[3].FunctionParameter["k"], "5");
    const auto events = Backend().EventNames(PlayerId());
    EXPECT_NE(std::find(events.begin(), events.end(), "word_made"), events.end()) << "the event kept its place";
}

TEST_F(PlayFabRequestQueueTest, LongParameterTextsTravelZippedWithoutTheSessionTicket) {
    const auto withText = [](std::size_t length) {
        serial::Doc params = serial::Doc::object();
        params["x"] = std::string(length - 8, 'a');  // {"x":"..."} is 8 characters around the text
        return params;
    };
    int answered = 0;
    const auto onAnswer = [&answered](const LVCallResult& result) { answered += result.IsOKResult() ? 1 : 0; };
    // 40960 characters is the longest parameter text sent plainly; the second call is one
    // character longer and travels as a single "zip" entry.
    Queue().QueueCloudScript("friendGame", "", withText(40960), false, onAnswer, nullptr, 5, true);
    Drain();
    Queue().QueueCloudScript("friendGame", "", withText(40961), false, onAnswer, nullptr, 5, true);
    Drain();
    ASSERT_EQ(Sent().size(), 2u);
    EXPECT_FALSE(Sent()[0].FunctionParameter.contains("zip"));
    ASSERT_TRUE(Sent()[1].FunctionParameter.contains("zip"));
    ASSERT_EQ(Sent()[1].FunctionParameter.size(), 1u);
    const std::string text = serial::GzipDecompress(serial::Base64Decode(Sent()[1].FunctionParameter["zip"].get<std::string>()));
    EXPECT_EQ(text.size(), 40961u);
    for (const auto& sent : Sent()) {
        EXPECT_FALSE(sent.FunctionParameter.contains("ClientSessionTicket"));
        EXPECT_FALSE(sent.SessionTicket.empty()) << "the ticket is the call's authentication";
    }
    // The text inside the zip is searched as well, since a ticket packed there would not show
    // among the outer keys.
    EXPECT_EQ(text.find(sdk::playfab::PlayFabClient::SessionTicket()), std::string::npos);
    EXPECT_EQ(answered, 2) << "the backend unpacks the zip form";
}

// With the maximum at 20, the first call is held for 60 s so that the rest pile up. 14 calls and
// one event make 15, which is where further events are dropped. Five more calls reach 20 without a
// dialog, and the next one, the 21st request, opens it.
TEST_F(PlayFabRequestQueueTest, TheMaximumShowsADialogButRefusesNoCallAndEventsGiveWayFirst) {
    std::vector<bool> dialog;
    Queue().TooManyRequestsDialog().Subscribe([&](bool shown) { dialog.push_back(shown); });
    Faults().FailNext(1, BackendFault::Of(BackendFault::Kind::Slow, 60.0f));
    for (int i = 0; i < 14; ++i) {
        Queue("c" + std::to_string(i), "{}");
    }
    Queue().QueuePlayStreamEvent("kept", {});
    EXPECT_EQ(Queue().NumRequests(), 15u);
    Queue().QueuePlayStreamEvent("dropped", {});
    EXPECT_EQ(Queue().NumRequests(), 15u) << "max(2, 20 - 5) requests keep events out";
    for (int i = 14; i < 19; ++i) {
        Queue("c" + std::to_string(i), "{}");
    }
    EXPECT_TRUE(dialog.empty());
    Queue("c19", "{}");
    EXPECT_EQ(Queue().NumRequests(), 21u) << "the 21st is still queued";
    EXPECT_EQ(dialog, std::vector<bool>{true});
    // Stops just above half the maximum: at 11 the dialog must still be up, and it goes when 10
    // remain.
    while (Queue().NumRequests() > 11) {
        host_.Advance(0.5f);
    }
    EXPECT_EQ(dialog, std::vector<bool>{true});
    Drain();
    EXPECT_EQ(dialog, (std::vector<bool>{true, false})) << "gone at half the maximum";
    Queue().MaxQueuedRequests = 5;
    // The limit for events has a floor: 5 - 5 would leave 0, so max(2, 0) gives 2.
    EXPECT_EQ(Queue().MaxQueuedRequestsForPlayStream(), 2);
}

TEST_F(PlayFabRequestQueueTest, RetriesWaitAGrowingRandomDelayAndASuccessResetsIt) {
    // Works out the expected delays from the same random sequence the queue will draw. Each step
    // adds 0.8 to 2.0 s, so the first delay lies between 1.8 and 3.0 s, and 12 s is the cap.
    engine::Random::InitState(11);
    std::vector<float> expected;
    float delay = 1.0f;
    for (int i = 0; i < 8; ++i) {
        delay = std::min(delay + engine::Random::Range(0.8f, 2.0f), 12.0f);
        expected.push_back(delay);
    }
    // Seeding again rewinds the sequence for the queue. Any other draw between here and the
    // retries would shift it and break the comparison.
    engine::Random::InitState(11);
    Faults().FailNext(8, BackendFault::WithResult("InternalError"));
    std::vector<float> failedAt;
    Queue().QueueCloudScript("storeWordsMade", "", Parameters(R"({"rewards":[{"CO":4}]})"), false, nullptr,
                             [&](const LVCallResult&) { failedAt.push_back(engine::Time::realtimeSinceStartup()); },
                             PlayFabManager::kNoRetryLimit, true);
    Drain();
    ASSERT_EQ(failedAt.size(), expected.size());
    // Eight failures give seven gaps, so the last expected delay is not measured here.
    for (std::size_t failure = 0; failure + 1 < failedAt.size(); ++failure) {
        SCOPED_TRACE(failure);
        // the error callback runs before the delay step, so the delay waited after failure i is expected[i]
        EXPECT_NEAR(failedAt[failure + 1] - failedAt[failure], expected[failure], 0.05f);
    }
    // Eight steps could add as little as 6.4 s and stay below the cap, so this confirms that the
    // chosen seed does reach it.
    EXPECT_EQ(expected.back(), 12.0f) << "capped";
    Drain();
    EXPECT_FLOAT_EQ(Queue().RetryDelay(), 1.0f);
    // Nine attempts were made, yet the reward of 4 is credited once.
    EXPECT_EQ(Backend().Balance(PlayerId(), "CO"), 4);
}

TEST_F(PlayFabRequestQueueTest, AQuitWaitsForTheQueueWhichThenGoesOutBackToBack) {
    int quits = 0;
    engine::Application::quitting().Subscribe([&] { ++quits; });
    Queue("a", "{}");
    Queue("b", "{}");
    Queue("c", "{}");
    // The refused quit is not carried out later by itself. It makes the queue drop its spacing,
    // and the game has to ask again once the queue is empty.
    engine::Application::Quit();
    host_.Frames(1);
    EXPECT_EQ(quits, 0) << "refused while calls are queued";
    host_.Frames(12);
    EXPECT_EQ(Queue().NumRequests(), 0u) << "sent without spacing";
    engine::Application::Quit();
    host_.Frames(1);
    EXPECT_EQ(quits, 1);
}

TEST_F(PlayFabRequestQueueTest, AnotherPlayersSignInDropsThePreviousPlayersCalls) {
    Faults().FailNext(1, BackendFault::Of(BackendFault::Kind::Slow, 30.0f));
    int answers = 0;
    Queue("a", "{}", [&](const LVCallResult&) { ++answers; });
    Queue("b", "{}", [&](const LVCallResult&) { ++answers; });
    SignIn("device-2");
    EXPECT_EQ(Queue().NumRequests(), 0u);
    // 31 s is longer than the 30 s delay, so a late answer to "a" would have arrived by now and
    // been counted.
    host_.Advance(31.0f);
    EXPECT_EQ(answers, 0) << "dropped without callbacks";
    SignIn("device-2");
    Queue("c", "{}", [&](const LVCallResult&) { ++answers; });
    Drain();
    EXPECT_EQ(answers, 1) << "the same player again keeps the queue";
}

TEST_F(PlayFabRequestQueueTest, FailuresThatMayHaveBeenAppliedAreSentAgainAndAppliedOnce) {
    struct Case {
        const char* what;
        BackendFault fault;
    };
    // Whether or not the first attempt was applied, the balance must grow by exactly 3 for each
    // case. A second application would show as 6, and a lost call as 0.
    const Case cases[] = {
        {"the backend died after applying", BackendFault::Of(BackendFault::Kind::CrashAfterApplying)},
        {"the call ran out of time", BackendFault::Of(BackendFault::Kind::Timeout)},
        {"the sign-in expired", BackendFault::Of(BackendFault::Kind::ExpiredSignIn)},
        {"a slow answer", BackendFault::Of(BackendFault::Kind::Slow, 5.0f)},
        {"the service was briefly away", BackendFault::WithError(1123, 503, "ServiceUnavailable")},
    };
    std::int64_t expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Faults().FailNext(1, c.fault);
        int successes = 0;
        Queue().QueueCloudScript("storeWordsMade", "", Parameters(R"({"rewards":[{"CO":3}]})"), false,
                                 [&](const LVCallResult&) { ++successes; }, nullptr, 5, true);
        Drain();
        expected += 3;
        EXPECT_EQ(successes, 1);
        EXPECT_EQ(Backend().Balance(PlayerId(), "CO"), expected);
    }
}

// The failed call still gets its error callback, while "b" is dropped together with the queue. The
// error also reaches the backend as a player event, although the queue has been cleared.
TEST_F(PlayFabRequestQueueTest, AHardErrorClearsTheQueueAndShowsTheRestartDialogOnce) {
    int hardErrors = 0;
    Queue().HardError().Subscribe([&](const LVCallResult& result) {
        ++hardErrors;
        EXPECT_EQ(result.ResultCode, ServerResultID::HttpError);
    });
    Faults().FailNext(1, BackendFault::WithError(1110, 500, "InternalServerError"));
    int errors = 0;
    Queue().QueueCloudScript("storeWordsMade", "", {}, false, nullptr, [&](const LVCallResult&) { ++errors; }, 5, true);
    Queue("b", "{}");
    host_.Frames(4);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(hardErrors, 1);
    EXPECT_EQ(Queue().NumRequests(), 0u);
    const auto events = Backend().EventNames(PlayerId());
    EXPECT_NE(std::find(events.begin(), events.end(), "PlayFabError"), events.end());
}

TEST_F(PlayFabRequestQueueTest, EventNamesAreCutToTheBackendsLength) {
    // 70 characters exceed the limit of 64 on both paths. The queued name becomes 61 characters
    // plus three dots, which is 64 again.
    const std::string name(70, 'e');
    Queue().QueuePlayStreamEvent(name, Parameters(R"({"item":"hat"})"));
    Queue().WritePlayStreamEvent(name, nlohmann::json::object());
    Drain();
    const auto events = Backend().EventNames(PlayerId());
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], std::string(61, 'e') + "...") << "queued";
    EXPECT_EQ(events[1], std::string(64, 'e')) << "a direct write keeps the first 64 characters";
}

TEST_F(PlayFabRequestQueueTest, WhileTheRestartDialogIsUpAFailureOnlyRunsItsErrorCallback) {
    int hardErrors = 0;
    Queue().HardError().Subscribe([&](const LVCallResult&) { ++hardErrors; });
    // The first failure puts the dialog up. The second one, armed below, then meets a queue that
    // is already in that state.
    Faults().FailNext(1, BackendFault::WithResult("DeviceNotCurrent"));
    Queue("a", "{}");
    host_.Frames(4);
    ASSERT_EQ(hardErrors, 1);
    Faults().FailNext(1, BackendFault::WithResult("DeviceNotCurrent"));
    int errors = 0;
    Queue().QueueCloudScript("b", "", {}, false, nullptr, [&](const LVCallResult&) { ++errors; }, 5, true);
    // 20 s is longer than the 12 s cap on the retry delay, so a retry would have shown up in
    // Sent() by now.
    host_.Advance(20.0f);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(hardErrors, 1) << "no second dialog";
    EXPECT_EQ(Queue().NumRequests(), 1u) << "the call stays at the head until the game restarts";
    EXPECT_EQ(Sent().size(), 2u) << "and nothing else is sent";
}

// The hooks the start-up wires: the hub's player-event switch and the loader's loading state.
TEST_F(PlayFabRequestQueueTest, TheHubsSwitchAsksForPlayerEventsAndTheLoaderAloneSeesConnectionProblems) {
    int problemsShown = 0;
    Queue().ConnectionProblem().Subscribe([&](const LVCallResult&) { ++problemsShown; });

    ServicesHandler::SetShouldSendPlaystreamEvents(true);
    ServicesHandler::SetPlayFabIsDoneLoading(false);
    Faults().FailNext(1, BackendFault::WithResult("InternalError"));
    Queue("storeWordsMade", R"({"k":"1"})");
    Drain();
    ServicesHandler::SetShouldSendPlaystreamEvents(false);
    ServicesHandler::SetPlayFabIsDoneLoading(true);
    Faults().FailNext(1, BackendFault::WithResult("InternalError"));
    Queue("storeWordsMade", R"({"k":"2"})");
    Drain();

    // Each of the two calls fails once and is sent again, so entries 0 and 1 belong to the first
    // and 2 and 3 to the second. The switch is read from the first attempt of each.
    ASSERT_EQ(Sent().size(), 4u);
    EXPECT_TRUE(Sent()[0].GeneratePlayStreamEvent) << "the function asks for none, the hub for every one";
    EXPECT_FALSE(Sent()[2].GeneratePlayStreamEvent);
    EXPECT_EQ(problemsShown, 1) << "shown while loading only";
}

// The platform sign-in's hook, set for one test only.
struct FacebookReconnection {
    explicit FacebookReconnection(std::function<bool(std::function<void()>)> hook) {
        PlayFabRequestQueue::ReconnectFacebookSource() = std::move(hook);
    }
    // The hook is static and its function refers to locals of the test. Clearing it in the
    // destructor also covers a test that an ASSERT ends early.
    ~FacebookReconnection() { PlayFabRequestQueue::ReconnectFacebookSource() = nullptr; }
};

TEST_F(PlayFabRequestQueueTest, AFacebookErrorReconnectsFacebookBeforeTheDeviceSignsInAgain) {
    int asked = 0;
    bool reconnectable = true;
    std::function<void()> reconnected;
    // Returning true means a reconnection is under way and "then" will be called when it is done;
    // false means there is nothing to wait for. The object is declared after the locals it refers
    // to, so it is destroyed before them.
    const FacebookReconnection hook([&](std::function<void()> then) {
        ++asked;
        reconnected = std::move(then);
        return reconnectable;
    });
    const auto facebookError = BackendFault::WithError(1143, 200, "FacebookAPIError");
    Faults().FailNext(1, facebookError);
    Queue("storeWordsMade", R"({"rewards":[{"CO":3}]})");
    host_.Advance(5.0f);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Sent().size(), 1u) << "nothing goes out while Facebook reconnects";
    ASSERT_TRUE(reconnected);
    // Running the kept continuation stands for the end of the reconnection. Then the device signs
    // in and the waiting call goes out again, with a new ticket.
    reconnected();
    Drain();
    ASSERT_EQ(Sent().size(), 2u);
    EXPECT_NE(Sent()[1].SessionTicket, Sent()[0].SessionTicket) << "signed in again once reconnected";

    reconnectable = false;
    Faults().FailNext(1, facebookError);
    Queue("storeWordsMade", R"({"rewards":[{"CO":3}]})");
    Drain();
    EXPECT_EQ(asked, 2);
    // Two attempts of the first call and two of the second make four, so entries 2 and 3 are the
    // attempts before and after the new sign-in.
    ASSERT_EQ(Sent().size(), 4u) << "nothing to reconnect: signed in again at once";
    EXPECT_NE(Sent()[3].SessionTicket, Sent()[2].SessionTicket);

    Faults().FailNext(1, BackendFault::Of(BackendFault::Kind::ExpiredSignIn));
    Queue("storeWordsMade", R"({"rewards":[{"CO":3}]})");
    Drain();
    EXPECT_EQ(asked, 2) << "another reason to sign in again asks nothing of Facebook";
    // Three calls of 3 CO each were credited once, although all of them had to be sent twice.
    EXPECT_EQ(Backend().Balance(PlayerId(), "CO"), 9);
}

}  // namespace
