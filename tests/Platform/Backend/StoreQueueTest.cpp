/*
 * Checks that calls arriving while the store is busy go in as one group and that each caller still
 * gets its own answer. One thread holds the first group open on a promise, eight more queue their
 * calls behind it, and the first is let go only once all eight are counted as waiting. The number
 * of groups, the balance and the applied calls then show that none was lost or repeated.
 */
#include "Platform/Backend/StoreQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "Platform/Backend/LocalBackend.h"
#include "Platform/Engine/TestHost.h"

namespace {

using sdk::playfab::ExecuteFunctionRequest;
using sdk::playfab::LocalBackend;
using sdk::playfab::PlayFabError;
using sdk::playfab::StoreQueue;
namespace http = sdk::playfab::http;

http::Answer ErrorAnswer(const PlayFabError& error) { return {error.HttpCode, error.Error}; }

// Waits until `done`, for at most ten seconds.
template <class Done>
bool WaitFor(Done done) {
    // The condition is tested before each sleep, so one already true costs no wait, and once more
    // after the last sleep.
    for (int wait = 0; wait < 10000 && !done(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// While one group is in the store, the calls that come meanwhile wait and go in as the next group together.
TEST(StoreQueueTest, TheCallsThatWaitWhileAGroupCommitsAreCommittedTogetherAndEachAnswered) {
    engine::TestHost host;
    LocalBackend backend(host.DataPath() / "store.sqlite");
    const auto login = backend.LoginWithDevice("device");
    StoreQueue queue(backend, ErrorAnswer);

    std::promise<void> release;
    std::atomic<bool> holding = false;
    std::thread first([&] {
        queue.Run([&](LocalBackend&) {
            holding = true;
            release.get_future().wait();
            return http::Answer{};
        });
    });
    // The players may start only now; a call that came earlier could join the first group and
    // spoil the count.
    ASSERT_TRUE(WaitFor([&] { return holding.load(); }));

    constexpr int kPlayers = 8;
    std::vector<http::Answer> answers(kPlayers);
    std::vector<std::thread> players;
    for (int n = 0; n < kPlayers; ++n) {
        players.emplace_back([&, n] {
            // Each thread writes only its own element of a vector sized beforehand, so no lock is
            // needed; n is captured by value because the loop goes on changing it.
            answers[n] = queue.Run([&, n](LocalBackend& store) {
                ExecuteFunctionRequest call;
                call.FunctionName = "storeWordsMade";
                call.FunctionParameter = {{"rewards", {{{"CO", 1}}}}};
                call.SessionTicket = login.SessionTicket;
                // The id comes back as the body, so answers handed to the wrong callers would
                // show.
                call.CallId = "call-" + std::to_string(n);
                const auto answer = store.ExecuteFunction(call, std::nullopt);
                return http::Answer{std::holds_alternative<PlayFabError>(answer) ? 500 : 200, call.CallId};
            });
        });
    }
    ASSERT_TRUE(WaitFor([&] { return queue.Waiting() == kPlayers; }));
    release.set_value();
    first.join();
    for (auto& player : players) {
        player.join();
    }
    // One group for the held call and one for the eight together; committed singly they would make
    // nine.
    EXPECT_EQ(queue.Groups(), 2u);
    for (int n = 0; n < kPlayers; ++n) {
        EXPECT_EQ(answers[n].status, 200);
        EXPECT_EQ(answers[n].body, "call-" + std::to_string(n)) << "each caller gets its own answer";
    }
    // Eight calls with a reward of 1 each, all on the one login, add up to 8.
    EXPECT_EQ(backend.Balance(login.PlayFabId, "CO"), kPlayers);
    EXPECT_EQ(backend.AppliedCallCount(login.PlayFabId), kPlayers);
}

}  // namespace
