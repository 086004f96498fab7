/*
 * Follows calls that could not be delivered before a quit: they are written to a file, read back
 * at the next start and sent once the player has signed in. The first tests cover only the text
 * format, reading and writing it without a backend. The others run a whole device over either
 * transport, take the backend down, quit, start again and count what arrives. The call id ties the
 * runs together, since a repeat under the same id is not applied twice.
 */
#include "PlayFab/CallOutbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BackendFixture.h"
#include "Data/Economy/CurrencyManager.h"
#include "Data/Player/ProgressData.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/FileAccess.h"
#include "PlayFab/LVCallResult.h"
#include "PlayFab/PlayFabManager.h"

namespace {

// The ids are those of the calls expected to survive, in file order; problems is the number of
// complaints that reading must report.
struct ReadCase {
    const char* name;
    const char* text;
    std::vector<std::string> ids;
    std::size_t problems;
};

// One bad entry must not cost its neighbours. The last text has seven: a and e are good, and the
// five between them have an empty id, parameters that are an array, parameters that do not parse,
// a bare number and a count of tries that is text. So two calls are read and five problems named.
// An object without calls is simply empty, but an empty text is a problem.
TEST(CallOutboxReadTest, EachCallThatCanBeSentIsReadAndEveryOtherIsNamed) {
    const ReadCase cases[] = {
        {"Empty", "", {}, 1},
        {"NotJson", "{calls", {}, 1},
        {"NotAnObject", "[]", {}, 1},
        {"NoCalls", "{}", {}, 0},
        {"Whole", R"({"calls":[{"player":"P1","id":"a","function":"storeWordsMade","parameters":"{\"x\":1}","tries":2}]})",
         {"a"}, 0},
        {"SomeBad",
         R"({"calls":[{"id":"a","function":"f","parameters":"{}"},{"id":"","function":"f","parameters":"{}"},)"
         R"({"id":"b","function":"f","parameters":"[1]"},{"id":"c","function":"f","parameters":"{bad"},5,)"
         R"({"id":"d","function":"f","parameters":"{}","tries":"x"},{"id":"e","function":"g","parameters":"{}"}]})",
         {"a", "e"}, 5},
    };
    for (const ReadCase& c : cases) {
        std::vector<std::string> problems;
        std::vector<std::string> ids;
        for (const OutboxCall& call : CallOutbox::Read(c.text, &problems)) {
            ids.push_back(call.id);
        }
        EXPECT_EQ(ids, c.ids) << c.name;
        EXPECT_EQ(problems.size(), c.problems) << c.name;
    }
}

TEST(CallOutboxReadTest, WhatIsWrittenReadsBackTheSame) {
    // The two calls differ in each field, and the second has an empty player, empty parameters and
    // zero tries, so a value lost on the way and replaced by a default shows up in the first.
    const std::vector<OutboxCall> calls = {{"P1", "id-1", "storeWordsMade", R"({"rewards":[{"CO":3}],"ok":false})", true, 3},
                                           {"", "id-2", "activateTask-dev7", "{}", false, 0}};
    std::vector<std::string> problems;
    const std::vector<OutboxCall> read = CallOutbox::Read(CallOutbox::Write(calls), &problems);
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(read.size(), 2u);
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].player, calls[i].player);
        EXPECT_EQ(read[i].id, calls[i].id);
        EXPECT_EQ(read[i].function, calls[i].function);
        EXPECT_EQ(read[i].parameters, calls[i].parameters);
        EXPECT_EQ(read[i].playstream, calls[i].playstream);
        EXPECT_EQ(read[i].tries, calls[i].tries);
    }
}

// A device playing on while the backend answers every call "service unavailable", until it quits; then a next
// start with the backend back.
class CallOutboxTest : public BackendTest, public ::testing::WithParamInterface<Transport> {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        UseTransport(GetParam());
        SignIn();
    }

    // The count is only meant to outlast the test, so that every attempt fails however often the
    // queue retries.
    static void BackendDown() { Faults().FailNext(100000, sdk::playfab::BackendFault::WithError(1123, 503, "ServiceUnavailable")); }

    // Asks for the quit every frame, as the app's quit request does; the frames it took, or -1 when it was not
    // taken within ten seconds.
    int Quit() {
        // 600 frames at 60 a second make the ten seconds.
        for (int frame = 0; frame < 600; ++frame) {
            if (engine::Application::quitTaken()) {
                return frame;
            }
            // Asks again only when no request is standing, as the app may have put the last one
            // off to deliver its calls first.
            if (!engine::Application::quitRequested()) {
                engine::Application::Quit();
            }
            host_.Frames(1);
        }
        return -1;
    }

    // The next start of the game on this device: the world and the static state afresh, the data folder as the
    // last run left it, and the same backend.
    void StartAgain() {
        host_.Relaunch();
        // Calls the base class on purpose: the SetUp of this fixture would also sign in, and the
        // tests need to place faults or files before that happens.
        BackendTest::SetUp();
        if (GetParam() == Transport::Loopback) {
            // The relaunch starts the client's static state afresh, so it has to be pointed at the
            // loopback server again.
            sdk::playfab::PlayFabClient::UseServer(ServerUrl());
        }
    }

    static bool OutboxOnDisk() { return std::filesystem::exists(CallOutbox::Path()); }
    // Passing no problem list means entries that do not read are passed over silently; compare the
    // size when that matters.
    static std::vector<OutboxCall> OnDisk() { return CallOutbox::Read(engine::FileAccess::ReadRegularFile(CallOutbox::Path()).bytes, nullptr); }

    std::size_t SentCount(const std::string& callId) const {
        std::size_t count = 0;
        for (const auto& sent : Sent()) {
            count += sent.CallId == callId ? 1 : 0;
        }
        return count;
    }
};

TEST_P(CallOutboxTest, AQuitWithTheBackendDownEndsInTimeAndTheNextStartDeliversEachCallOnce) {
    // From here until the restart nothing is delivered, so each call made below is still waiting
    // when the quit comes.
    BackendDown();
    (*User().Currency)["CO"] += 7;
    Manager().StoreWordsMadeCall({Resource::Make(ResType::Currency, 7, "CO")}, {});
    User().Progress->SetUserDataDirty();
    Manager().ProgressDataChangedCall();
    // A pure question has no effect to lose, so of the three waiting calls only the first two are
    // kept.
    Manager().GetFriendsCall("", nullptr);
    const int frames = Quit();
    ASSERT_GE(frames, 0) << "a backend that does not answer cannot hold the quit";
    // The bound is in seconds, turned into frames at 60 a second, with five frames to spare for
    // the quit itself.
    EXPECT_LE(frames, static_cast<int>(PlayFabRequestQueue::kQuitDeliveryBound * 60.0f) + 5);
    EXPECT_EQ(Queue().CallsKeptAtQuit(), 2u) << "what only asks the backend is not kept";
    const std::vector<OutboxCall> kept = OnDisk();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].function, "storeWordsMade");
    EXPECT_EQ(kept[0].player, PlayerId());
    // Still zero: the seven coins exist only on the device and in the outbox, which makes the
    // later 7 proof of the delivery.
    EXPECT_EQ(Backend().Balance(PlayerId(), "CO"), 0);

    StartAgain();
    SignIn();
    Drain();
    EXPECT_EQ(Backend().Balance(PlayerId(), "CO"), 7);
    EXPECT_EQ(SentCount(kept[0].id), 1u) << "sent again under its own call id";
    EXPECT_EQ(SentCount(kept[1].id), 1u);
    EXPECT_FALSE(OutboxOnDisk()) << "delivered, the outbox is empty";

    // A run that died before it could empty its outbox sends the calls once more: the backend knows them.
    ASSERT_EQ(CallOutbox::Save(kept), "");
    StartAgain();
    SignIn();
    Drain();
    EXPECT_EQ(Backend().Balance(PlayerId(), "CO"), 7) << "nothing is applied twice";
    EXPECT_FALSE(OutboxOnDisk());
}

TEST_P(CallOutboxTest, ACallTheBackendRefusesAtTheNextStartIsDroppedAndTheGameGoesOn) {
    ASSERT_EQ(CallOutbox::Save({{PlayerId(), "refused-1", "storeWordsMade", R"({"prices":[{"CO":50}]})", false, 0}}), "");
    StartAgain();
    // Queued before the sign-in, so it meets the saved call, which goes out ahead of the one this
    // run makes.
    Faults().FailNext(1, sdk::playfab::BackendFault::WithResult("EconomyDiscrepancy"));
    int hardErrors = 0;
    Queue().HardError().Subscribe([&hardErrors](const LVCallResult&) { ++hardErrors; });
    SignIn();
    Manager().StoreWordsMadeCall({Resource::Make(ResType::Currency, 2, "CO")}, {});
    Drain();
    // The same refusal of a call made in this run would raise a hard error. For a call of an
    // earlier run it must not, or the player would be sent back at every start.
    EXPECT_EQ(hardErrors, 0);
    EXPECT_FALSE(OutboxOnDisk());
    EXPECT_EQ(Backend().Balance(PlayerId(), "CO"), 2) << "this run's call is delivered";
}

TEST_P(CallOutboxTest, AnotherPlayersCallsWaitForThatPlayer) {
    ASSERT_EQ(CallOutbox::Save({{"someone-else", "other-1", "storeWordsMade", R"({"rewards":[{"CO":4}]})", false, 0}}),
              "");
    StartAgain();
    SignIn();
    Drain();
    // Signing in as a different player neither sends the call nor drops it.
    EXPECT_EQ(SentCount("other-1"), 0u);
    BackendDown();
    Manager().StoreWordsMadeCall({Resource::Make(ResType::Currency, 1, "CO")}, {});
    ASSERT_GE(Quit(), 0);
    const std::vector<OutboxCall> kept = OnDisk();
    ASSERT_EQ(kept.size(), 2u);
    // The quit writes this run's call behind the one already waiting, so the other player's call
    // is not overwritten.
    EXPECT_EQ(kept[0].id, "other-1");
    EXPECT_EQ(kept[1].player, PlayerId());
}

TEST_P(CallOutboxTest, AnOutboxThatDoesNotReadWholeIsKeptAsideAndWhatReadsIsSent) {
    // The first call has an empty player and is still sent for whoever signs in; the second has a
    // number for an id and cannot be read.
    const std::string text = R"({"calls":[{"player":"","id":"good-1","function":"storeWordsMade",)"
                             R"("parameters":"{\"rewards\":[{\"CO\":3}]}"},{"id":7}]})";
    ASSERT_EQ(engine::FileAccess::ReplaceFile(CallOutbox::Path(), text), "");
    StartAgain();
    SignIn();
    Drain();
    EXPECT_EQ(Backend().Balance(PlayerId(), "CO"), 3);
    EXPECT_FALSE(OutboxOnDisk());
    const auto aside = engine::FileAccess::ReadRegularFile(CallOutbox::Path().parent_path() / CallOutbox::kUnreadableFileName);
    // The copy holds the whole text byte for byte, including the call that was delivered, so
    // nothing of the damaged file is lost when the outbox is emptied.
    EXPECT_EQ(aside.bytes, text);
}

INSTANTIATE_TEST_SUITE_P(Transports, CallOutboxTest, ::testing::Values(Transport::InProcess, Transport::Loopback),
                         TransportName);

}  // namespace
