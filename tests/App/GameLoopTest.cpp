#include "GameLoop.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "FramePacer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Script.h"
#include "Platform/Engine/TestHost.h"

namespace {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Keeps the number of its frame in the preferences, and on its third frame does what ends the run.
class Player : public engine::Script {
public:
    std::function<void()> onThirdFrame;
    std::function<void()> onFifthFrame;

protected:
    void Update() override {
        engine::PlayerPrefs::SetInt("frame", ++frame_);
        if (frame_ == 3 && onThirdFrame) {
            onThirdFrame();
        }
        if (frame_ == 5 && onFifthFrame) {
            onFifthFrame();
        }
    }
    void OnApplicationQuit() override { Calls().push_back("OnApplicationQuit"); }
    void OnDestroy() override { Calls().push_back("OnDestroy"); }

private:
    int frame_ = 0;
};

struct RunEnd {
    std::string name;
    std::function<void()> onThirdFrame;  // empty: the run ends by its frame limit
    bool paced;
    const char* logged;  // what the log says about it, or nullptr
    // A signal is seen after the frame it came in, and its quit is taken at the end of the next one.
    int framesRun = 3;
};

void PrintTo(const RunEnd& end, std::ostream* out) { *out << end.name; }

class GameLoopTest : public ::testing::TestWithParam<RunEnd> {
protected:
    GameLoopTest() { Calls().clear(); }
    engine::TestHost host_;
};

// A signal raised inside a frame is handled then (std::raise returns after the handler), so the loop sees it
// right after that frame, as it would a signal from outside.
TEST_P(GameLoopTest, EndsThroughTheQuitPathWithThePreferencesSaved) {
    const RunEnd& end = GetParam();
    engine::Application::quitting().Subscribe([] { Calls().push_back("quitting"); });
    engine::GameObject::Create("player")->AddComponent<Player>()->onThirdFrame = end.onThirdFrame;

    FramePacer::Clock::time_point now{};
    FramePacer pacer({[&now] { return now; }, [&now](FramePacer::Clock::time_point until) { now = until; }});
    const int frames = GameLoop::Run({.frames = end.onThirdFrame ? 1000 : 3, .pacer = end.paced ? &pacer : nullptr});

    EXPECT_EQ(frames, end.framesRun);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"quitting", "OnApplicationQuit", "OnDestroy"}));
    if (end.logged != nullptr) {
        EXPECT_TRUE(host_.Logged(engine::LogType::Log, end.logged));
    }
    if (end.paced) {
        EXPECT_GT(now, FramePacer::Clock::time_point{}) << "the paced run waited for its frames";
    }
    host_.Relaunch();  // what the next run finds on disk
    EXPECT_EQ(engine::PlayerPrefs::GetInt("frame"), end.framesRun);
}

// As while backend calls are still queued: the game refuses the first quits, and the signal's quit is asked
// again each frame until the game takes it, so that the calls leave and the preferences are saved.
TEST(GameLoopSignalTest, ASignalsQuitTheGameRefusesIsAskedAgainUntilTaken) {
    engine::TestHost host;
    int asked = 0;
    int quitting = 0;
    engine::Application::AddWantsToQuit([&asked] { return ++asked > 3; });
    engine::Application::quitting().Subscribe([&quitting] { ++quitting; });
    engine::GameObject::Create("player")->AddComponent<Player>()->onThirdFrame = [] { std::raise(SIGTERM); };

    EXPECT_EQ(GameLoop::Run({.frames = 1000}), 7) << "three frames, the one the quit was first asked in, three more";
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(quitting, 1);
    host.Relaunch();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("frame"), 7);
}

// The player's patience is the second signal: the run ends after the frame it came in, its quit run without
// asking the game (which would refuse it).
TEST(GameLoopSignalTest, ASecondSignalEndsTheRunAtOnce) {
    engine::TestHost host;
    int asked = 0;
    int quitting = 0;
    engine::Application::AddWantsToQuit([&asked] {
        ++asked;
        return false;
    });
    engine::Application::quitting().Subscribe([&quitting] { ++quitting; });
    auto* player = engine::GameObject::Create("player")->AddComponent<Player>();
    player->onThirdFrame = [player] {
        std::raise(SIGTERM);
        player->onThirdFrame = nullptr;
        player->onFifthFrame = [] { std::raise(SIGTERM); };
    };

    EXPECT_EQ(GameLoop::Run({.frames = 1000}), 5);
    EXPECT_EQ(quitting, 1);
    EXPECT_EQ(asked, 2) << "the first signal's quit was refused twice, the second's was not asked";
    EXPECT_TRUE(host.Logged(engine::LogType::Log, "SIGTERM again: ending now"));
}

// A run cut by its frame limit while the game still has calls to send leaves as a signalled one does.
TEST(GameLoopFrameLimitTest, AQuitTheGameRefusesAtTheFrameLimitIsAskedAgainUntilTaken) {
    engine::TestHost host;
    int asked = 0;
    int quitting = 0;
    engine::Application::AddWantsToQuit([&asked] { return ++asked > 2; });
    engine::Application::quitting().Subscribe([&quitting] { ++quitting; });
    engine::GameObject::Create("player")->AddComponent<Player>();

    EXPECT_EQ(GameLoop::Run({.frames = 3}), 3);
    EXPECT_EQ(asked, 3) << "refused at the limit and after the first frame on, taken after the second";
    EXPECT_EQ(quitting, 1);
    host.Relaunch();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("frame"), 5) << "the frames that let the calls leave ran and were saved";
}

// A game that never lets go cannot hold the run: it ends after the bound, and nothing is saved for it.
TEST(GameLoopFrameLimitTest, AQuitNeverTakenEndsTheRunAfterItsBound) {
    engine::TestHost host;
    engine::Application::AddWantsToQuit([] { return false; });
    engine::GameObject::Create("player")->AddComponent<Player>();

    EXPECT_EQ(GameLoop::Run({.frames = 3}), 3);
    EXPECT_TRUE(host.Logged(engine::LogType::Warning, "the game did not take the quit"));
}

INSTANTIATE_TEST_SUITE_P(
    Ends, GameLoopTest,
    ::testing::Values(RunEnd{"TheGameQuits", [] { engine::Application::Quit(); }, false, nullptr},
                      RunEnd{"SigTerm", [] { std::raise(SIGTERM); }, false, "SIGTERM: quitting", 4},
                      RunEnd{"SigInt", [] { std::raise(SIGINT); }, false, "SIGINT: quitting", 4},
                      RunEnd{"SigTermWhilePaced", [] { std::raise(SIGTERM); }, true, "SIGTERM: quitting", 4},
                      RunEnd{"TheGameQuitsWhilePaced", [] { engine::Application::Quit(); }, true, nullptr},
                      RunEnd{"TheFrameLimit", nullptr, false, nullptr}),
    [](const ::testing::TestParamInfo<RunEnd>& info) { return info.param.name; });

}  // namespace
