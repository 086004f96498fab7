#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "Platform/Backend/BackendServer.h"
#include "Platform/Backend/LocalBackend.h"
#include "Platform/Backend/RawHttp.h"
#include "Platform/Backend/SmallDisk.h"
#include "Platform/Backend/SqliteStatement.h"
#include "Platform/Backend/StoreRows.h"
#include "Platform/Engine/SecureRandom.h"
#include "Platform/Engine/TestHost.h"

namespace {

using sdk::playfab::BackendServer;
using sdk::playfab::ExecuteFunctionRequest;
using sdk::playfab::LocalBackend;
using sdk::playfab::PlayFabError;
using sdk::playfab::StoreError;

constexpr std::size_t kDiskBytes = std::size_t{2} << 20;

// A won level's call: a reward and a section of fresh text, so that every call needs room on the disk.
ExecuteFunctionRequest Level(const std::string& ticket, int number) {
    ExecuteFunctionRequest request;
    request.FunctionName = "finishLevel";
    request.FunctionParameter = {{"rewards", {{{"CO", 1}}}}, {"progress", engine::SecureRandom::Hex(1024)}};
    request.SessionTicket = ticket;
    request.CallId = "level-" + std::to_string(number);
    return request;
}

// Each failure of a scenario as a line.
class Failures {
public:
    void Expect(bool holds, const std::string& what) {
        if (!holds) {
            text_ += what + "\n";
        }
    }
    std::string Text() const { return text_; }

private:
    std::string text_;
};

// What one call did on a disk that fills: applied, or refused with what the caller was told.
struct Played {
    bool applied = false;
    bool retryable = false;
    std::string told;
};

// Calls until the disk has refused twenty in a row; every refusal must be the retryable disk-full one.
int PlayUntilTheDiskIsFull(Failures& failures, const std::function<Played(int call)>& play) {
    int applied = 0;
    int refused = 0;
    for (int call = 0; call < 2000 && refused < 20; ++call) {
        const Played played = play(call);
        if (played.applied) {
            ++applied;
            continue;
        }
        ++refused;
        failures.Expect(played.retryable, "call " + std::to_string(call) + " answered " + played.told);
    }
    failures.Expect(refused > 0, "the disk never filled");
    failures.Expect(applied > 0, "the disk was full before the first call");
    return applied;
}

class FullDiskTest : public ::testing::Test, public engine::TestHost {
protected:
    std::filesystem::path Disk() const { return DataPath() / "disk"; }

    void RunOnSmallDisk(const std::function<std::string()>& scenario) {
        const auto failures = SmallDisk::Run(Disk(), kDiskBytes, scenario);
        if (!failures) {
            GTEST_SKIP() << "no file system can be mounted here (neither as root nor in a user namespace)";
        }
        EXPECT_EQ(*failures, "");
    }
};

// A disk that fills while the store is first made, at every amount of room from none to more than the store
// needs: the start fails with the disk-full error or succeeds, and once the room is back the store opens and
// holds whatever was answered as done.
TEST_F(FullDiskTest, AStoreMadeOnAFullDiskOpensOnceThereIsRoomAndLosesNothingThatWasAnswered) {
    RunOnSmallDisk([this] {
        Failures failures;
        for (std::size_t room = 0; room <= 256 * 1024; room += 16 * 1024) {
            const std::string round = "with " + std::to_string(room / 1024) + " KiB free: ";
            const std::filesystem::path store = Disk() / std::to_string(room) / "store.sqlite";
            std::filesystem::create_directories(store.parent_path());
            SmallDisk::Fill(Disk() / "filler", room);
            std::string player;
            try {
                LocalBackend backend(store);
                player = backend.LoginWithDevice("device").PlayFabId;
            } catch (const StoreError& full) {
                failures.Expect(full.DiskFull(), round + "not a full disk: " + full.what());
            } catch (const std::exception& other) {
                failures.Expect(false, round + "not a store error: " + other.what());
            }
            std::filesystem::remove(Disk() / "filler");
            try {
                LocalBackend backend(store);
                const auto again = backend.LoginWithDevice("device");
                failures.Expect(player.empty() || again.PlayFabId == player, round + "the player answered was lost");
                failures.Expect(StoreRows(store, "PRAGMA integrity_check") == "ok", round + "the store is damaged");
            } catch (const std::exception& failure) {
                failures.Expect(false, round + "the store does not open once there is room: " + failure.what());
            }
        }
        return failures.Text();
    });
}

// The disk fills during play: every call then answers the retryable disk-full error and nothing else, and once
// the room is back every call answered as applied is there and no other.
TEST_F(FullDiskTest, CallsOnAFullDiskAnswerTheRetryableErrorAndLoseNoEarlierCommit) {
    RunOnSmallDisk([this] {
        Failures failures;
        const std::filesystem::path store = Disk() / "store.sqlite";
        int applied = 0;
        std::string player;
        {
            LocalBackend backend(store);
            const auto login = backend.LoginWithDevice("device");
            player = login.PlayFabId;
            SmallDisk::Fill(Disk() / "filler", 96 * 1024);
            applied = PlayUntilTheDiskIsFull(failures, [&](int call) {
                const auto answer = backend.ExecuteFunction(Level(login.SessionTicket, call), std::nullopt);
                const auto* error = std::get_if<PlayFabError>(&answer);
                return error ? Played{false, error->ErrorCode == LocalBackend::kStoreFullErrorCode && error->HttpCode == 503,
                                      error->Error + ": " + error->ErrorMessage}
                             : Played{true, false, {}};
            });
            const auto event = backend.WritePlayerEvent({"level_won", nlohmann::json::object(), login.SessionTicket});
            failures.Expect(!event || event->ErrorCode == LocalBackend::kStoreFullErrorCode, "an event failed otherwise");
        }
        std::filesystem::remove(Disk() / "filler");
        LocalBackend backend(store);
        failures.Expect(StoreRows(store, "PRAGMA integrity_check") == "ok", "the store is damaged");
        failures.Expect(backend.Balance(player, "CO") == applied,
                        std::to_string(applied) + " calls answered as applied, " +
                            std::to_string(backend.Balance(player, "CO")) + " in the store");
        const auto login = backend.LoginWithDevice("device");
        failures.Expect(login.PlayFabId == player, "the player is another one");
        failures.Expect(std::holds_alternative<sdk::playfab::ExecuteFunctionResult>(
                            backend.ExecuteFunction(Level(login.SessionTicket, 5000), std::nullopt)),
                        "a call after the room is back fails");
        return failures.Text();
    });
}

// The server commits concurrent calls together: a commit the full disk refuses answers every call of it with
// the disk-full error over HTTP, and only what was answered as applied is in the store.
TEST_F(FullDiskTest, TheServerAnswersCallsOnAFullDiskWithTheRetryableErrorAndLosesNothingAnswered) {
    RunOnSmallDisk([this] {
        Failures failures;
        const std::filesystem::path store = Disk() / "store.sqlite";
        int applied = 0;
        std::string player;
        {
            BackendServer server{BackendServer::Options(store)};
            const int port = server.Start();
            RawConnection connection(port);
            std::string body;
            connection.Send(Post("/Client/LoginWithAndroidDeviceID", R"({"TitleId":"ringword","AndroidDeviceId":"device"})"));
            failures.Expect(connection.Answer(&body) == 200, "the sign-in failed: " + body);
            const std::string ticket = nlohmann::json::parse(body)["data"]["SessionTicket"];
            SmallDisk::Fill(Disk() / "filler", 96 * 1024);
            applied = PlayUntilTheDiskIsFull(failures, [&](int call) {
                const nlohmann::json request = {{"FunctionName", "finishLevel"},
                                                {"FunctionParameter", Level(ticket, call).FunctionParameter},
                                                {"CustomTags", {{"CallId", "level-" + std::to_string(call)}}}};
                connection.Send(Post("/CloudScript/ExecuteFunction", request.dump(), "application/json",
                                     "X-EntityToken: " + ticket + "\r\n"));
                const int status = connection.Answer(&body);
                const auto envelope = nlohmann::json::parse(body, nullptr, false);
                const bool full = status == 503 && envelope.is_object() &&
                                  envelope.value("errorCode", 0) == LocalBackend::kStoreFullErrorCode;
                return Played{status == 200, full, std::to_string(status) + " " + body};
            });
            player = *server.Backend().PlayerIdOfTicket(ticket);
        }
        std::filesystem::remove(Disk() / "filler");
        LocalBackend backend(store);
        failures.Expect(backend.Balance(player, "CO") == applied,
                        std::to_string(applied) + " calls answered as applied, " +
                            std::to_string(backend.Balance(player, "CO")) + " in the store");
        return failures.Text();
    });
}

}  // namespace
