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

protected:
    void Update() override {
        engine::PlayerPrefs::SetInt("frame", ++frame_);
        if (frame_ == 3 && onThirdFrame) {
            onThirdFrame();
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

    EXPECT_EQ(frames, 3);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"quitting", "OnApplicationQuit", "OnDestroy"}));
    if (end.logged != nullptr) {
        EXPECT_TRUE(host_.Logged(engine::LogType::Log, end.logged));
    }
    if (end.paced) {
        EXPECT_GT(now, FramePacer::Clock::time_point{}) << "the paced run waited for its frames";
    }
    host_.Relaunch();  // what the next run finds on disk
    EXPECT_EQ(engine::PlayerPrefs::GetInt("frame"), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, GameLoopTest,
    ::testing::Values(RunEnd{"TheGameQuits", [] { engine::Application::Quit(); }, false, nullptr},
                      RunEnd{"SigTerm", [] { std::raise(SIGTERM); }, false, "SIGTERM: quitting"},
                      RunEnd{"SigInt", [] { std::raise(SIGINT); }, false, "SIGINT: quitting"},
                      RunEnd{"SigTermWhilePaced", [] { std::raise(SIGTERM); }, true, "SIGTERM: quitting"},
                      RunEnd{"TheGameQuitsWhilePaced", [] { engine::Application::Quit(); }, true, nullptr},
                      RunEnd{"TheFrameLimit", nullptr, false, nullptr}),
    [](const ::testing::TestParamInfo<RunEnd>& info) { return info.param.name; });

}  // namespace
