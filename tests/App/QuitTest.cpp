// Quitting the booted game the ways a player does (the quit a front end asks, SIGTERM, a second SIGTERM), with
// the backend answering and with the backend gone: every way ends in bounded time, and what could not be
// delivered is delivered once at the next start.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

#include "BootedGameFixture.h"
#include "Data/Economy/CurrencyManager.h"
#include "Data/Journey/LevelState.h"
#include "Data/Player/StateFlagManager.h"
#include "FrameHost.h"
#include "GameLoop.h"
#include "Gameplay/Words/WordManager.h"
#include "KeyboardPlay.h"
#include "Platform/Backend/LocalBackend.h"
#include "Platform/Backend/PlayFabClient.h"
#include "Platform/Engine/FileAccess.h"
#include "PlayFab/CallOutbox.h"
#include "PlayFab/PlayFabManager.h"
#include "PointerDriver.h"
#include "QuitRequest.h"
#include "RingWord.h"

namespace {

using Clock = std::chrono::steady_clock;

// A front end that, from its first frame on, does one thing per frame of what it was given.
class ScriptedPlayer : public FrameHost {
public:
    explicit ScriptedPlayer(std::vector<std::function<void()>> steps) : steps_(std::move(steps)) {}
    void BeforeFrame() override {
        ++frames_;
        if (next_ < steps_.size()) {
            steps_[next_++]();
        }
    }
    int frames() const { return frames_; }

private:
    std::vector<std::function<void()>> steps_;
    std::size_t next_ = 0;
    int frames_ = 0;
};

// A loopback port nothing listens on: bound for a moment, then let go.
int FreePort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(socket);
    return ntohs(address.sin_port);
}

class QuitTest : public apptest::BootedGameTest {
protected:
    // Types on the window's keyboard, before a frame as the window hands keys over, and lets the frames run
    // until what was typed has been traced or tapped.
    void Type(const std::string& typed) {
        keys_.BeforeFrame();
        keys_.Type(typed);
        Frames(1);
        for (int frame = 0; frame < 600; ++frame) {
            keys_.BeforeFrame();
            Frames(1);
            if (keys_.pointerFree() && frame > 2) {
                return;
            }
        }
    }

    void PlayTheWholeLevel(LevelManager& level) {
        for (const std::string& word : level.CurrentMission()->GetAllWordsInPuzzle()) {
            Type(word + "\n");
        }
    }

    // The backend's server goes away: every call from now on finds nothing listening.
    static void BackendGone() {
        sdk::playfab::PlayFabClient::UseServer("http://127.0.0.1:" + std::to_string(FreePort()),
                                               {std::chrono::milliseconds(500), std::chrono::seconds(1)});
    }

    // The game loop of the app, from now until the game has quit, with `player` as its front end; the real
    // time it took.
    static Clock::duration RunToTheEnd(ScriptedPlayer& player) {
        const auto start = Clock::now();
        GameLoop::Run({.frames = -1, .pacer = nullptr, .host = &player});
        return Clock::now() - start;
    }

    // The next start of the app on this device: the data folder as the run left it, the embedded backend.
    LevelManager* StartAgain() {
        Relaunch();
        RegisterScreens();
        engine::SceneManager::LoadScene(Boot::kSceneName);
        return RunUntilALevelPlays();
    }

    static std::int64_t BackendCoins() {
        return sdk::playfab::PlayFabClient::Backend().Balance(sdk::playfab::PlayFabClient::PlayFabId(), "CO");
    }
    static std::string BackendRegions() {
        return sdk::playfab::PlayFabClient::Backend().Sections(sdk::playfab::PlayFabClient::PlayFabId())["regionsData"];
    }
    static std::int64_t DeviceCoins() { return UserData::Instance().Currency->GetAmount("CO"); }

    KeyboardPlay keys_;
};

// The second level's shuffle marks its tutorial done, a change of the state flags; the backend accepting it
// makes the section clean, so the quit that follows finds nothing more to send and ends.
TEST_F(QuitTest, AQuitAfterAShuffleEndsWithEverythingDelivered) {
    PointerDriver::EnsureEventSystem();
    LevelManager* first = RunUntilALevelPlays();
    ASSERT_NE(first, nullptr);
    PlayTheWholeLevel(*first);
    LevelManager* second = RunUntilALevelPlays(engine::Ref<LevelManager>(first));
    ASSERT_NE(second, nullptr);
    Type(" ");
    ASSERT_GT(WordManager::Instance()->m_ShuffleCount, 0);
    ASSERT_TRUE(UserData::Instance().StateFlags->HasFlag(StateFlagManager::Tutorial, LevelManager::ShuffleOnboardingName, false));

    QuitRequest quit;
    ScriptedPlayer player({[&quit] { quit.Ask(); }});
    RunToTheEnd(player);
    EXPECT_EQ(QuitRequest::Current(), QuitRequest::Outcome::Delivered);
    EXPECT_FALSE(std::filesystem::exists(CallOutbox::Path()));
    EXPECT_EQ(BackendCoins(), DeviceCoins());
}

TEST_F(QuitTest, SigtermWithTheBackendGoneEndsInTimeAndTheNextStartDeliversWhatWasKeptOnce) {
    PointerDriver::EnsureEventSystem();
    LevelManager* level = RunUntilALevelPlays();
    ASSERT_NE(level, nullptr);
    const std::string word = level->CurrentMission()->GetAllWordsInPuzzle().front();
    const std::int64_t coinsBefore = DeviceCoins();
    Type(word + "\n");
    ASSERT_TRUE(level->CurrentMission()->HasMadeWord(word));
    const std::int64_t coinsWithTheWord = DeviceCoins();
    ASSERT_GT(coinsWithTheWord, coinsBefore) << "a word made pays coins";
    BackendGone();

    ScriptedPlayer player({[] { std::raise(SIGTERM); }});
    const Clock::duration took = RunToTheEnd(player);
    EXPECT_LT(took, std::chrono::seconds(3));
    EXPECT_NE(QuitRequest::Current(), QuitRequest::Outcome::Delivered);
    ASSERT_TRUE(std::filesystem::exists(CallOutbox::Path()));
    EXPECT_LT(BackendCoins(), coinsWithTheWord) << "the word's coins never reached the backend";

    LevelManager* again = StartAgain();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(BackendCoins(), coinsWithTheWord) << "delivered once: neither lost nor paid twice";
    EXPECT_EQ(DeviceCoins(), coinsWithTheWord);
    EXPECT_NE(BackendRegions().find("\"w\":\"" + word + "\""), std::string::npos);
    const auto& state = LevelManager::CurrentTask()->levelState;
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(WordMadeAtExtensions::Has(state->wordsMade, word));
    EXPECT_FALSE(std::filesystem::exists(CallOutbox::Path()));
}

TEST_F(QuitTest, ASecondSigtermEndsAtOnceWithTheUnsentCallsKept) {
    PointerDriver::EnsureEventSystem();
    LevelManager* level = RunUntilALevelPlays();
    ASSERT_NE(level, nullptr);
    Type(level->CurrentMission()->GetAllWordsInPuzzle().front() + "\n");
    BackendGone();

    ScriptedPlayer player({[] { std::raise(SIGTERM); }, [] {}, [] { std::raise(SIGTERM); }});
    const Clock::duration took = RunToTheEnd(player);
    EXPECT_LT(took, std::chrono::seconds(1));
    EXPECT_EQ(QuitRequest::Current(), QuitRequest::Outcome::Forced);
    EXPECT_EQ(player.frames(), 3) << "no frame runs after the second signal's";
    ASSERT_TRUE(std::filesystem::exists(CallOutbox::Path()));
    const auto kept = CallOutbox::Read(engine::FileAccess::ReadRegularFile(CallOutbox::Path()).bytes, nullptr);
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.back().function, "storeWordsMade");
}

}  // namespace
