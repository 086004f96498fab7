/*
 * Steps the engine loop by hand through the test host and checks what a frame does: the order of
 * its phases, the queue of main-thread work, and the clocks. Scripts, hooks and posted callbacks
 * write labels to the shared Calls() list, so one comparison shows their relative order.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Platform/Engine/FrameHooks.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/MainThread.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Engine/Time.h"
#include "Probe.h"

namespace {

using engine::FrameHooks;
using engine::FramePhase;
using engine::GameObject;
using engine::MainThread;
using engine::Time;
using enginetest::Calls;
using enginetest::Probe;
using Strings = std::vector<std::string>;

class FrameTest : public ::testing::Test, public engine::TestHost {
protected:
    FrameTest() { Calls().clear(); }
    // The hooks belong to FrameHooks, not to the fixture, so without this they would still be
    // called in later tests.
    ~FrameTest() override {
        for (auto& [phase, token] : hooks_) {
            FrameHooks::Of(phase).Unsubscribe(token);
        }
    }
    void Hook(FramePhase phase, const std::string& label) {
        hooks_.emplace_back(phase, FrameHooks::Of(phase).Subscribe([label] { Calls().push_back(label); }));
    }
    std::vector<std::pair<FramePhase, engine::Event<>::Token>> hooks_;
};

TEST_F(FrameTest, OneFrameRunsEveryPhaseInOrder) {
    Probe* probe = GameObject::Create("p")->AddComponent<Probe>();
    // Subscribed in the reverse of the order in which they run, so the result shows the order of
    // the phases and not of the subscriptions.
    Hook(FramePhase::EndOfFrame, "end-of-frame");
    Hook(FramePhase::Tweens, "tweens");
    Hook(FramePhase::Routines, "routines");
    probe->onUpdate = [](Probe& self) {
        engine::Object::Destroy(self.gameObject());
        MainThread::Post([] { Calls().push_back("main-thread"); });
    };
    // Drops what the creation of the probe has already recorded.
    Calls().clear();
    Frames(1);
    // Destroy is called in Update, yet the probe still gets LateUpdate; its OnDisable and
    // OnDestroy follow the end-of-frame hook. Posted work comes last, still within the same frame.
    EXPECT_EQ(Calls(), (Strings{"p.Start", "p.Update", "routines", "p.LateUpdate", "tweens", "end-of-frame",
                                "p.OnDisable", "p.OnDestroy", "main-thread"}));
}

TEST_F(FrameTest, MainThreadWorkPostedWhileTheQueueRunsWaitsForTheNextFrame) {
    MainThread::Post([] {
        Calls().push_back("first");
        MainThread::Post([] { Calls().push_back("second"); });
    });
    Frames(1);
    EXPECT_EQ(Calls(), (Strings{"first"}));
    Frames(1);
    EXPECT_EQ(Calls(), (Strings{"first", "second"}));
}

TEST_F(FrameTest, OtherThreadsCanPost) {
    int ran = 0;
    std::thread worker([&ran] {
        for (int i = 0; i < 100; ++i) {
            MainThread::Post([&ran] { ++ran; });
        }
    });
    // Joining first means all 100 callbacks are queued before the frame. They run inside Frames,
    // so ran needs no lock.
    worker.join();
    EXPECT_EQ(ran, 0);
    Frames(1);
    EXPECT_EQ(ran, 100);
}

TEST_F(FrameTest, AThrowingMainThreadCallbackIsLoggedAndTheRestRun) {
    MainThread::Post([] { throw std::logic_error("callback broke"); });
    MainThread::Post([] { Calls().push_back("after"); });
    Frames(1);
    EXPECT_EQ(Calls(), (Strings{"after"}));
    EXPECT_TRUE(Logged(engine::LogType::Exception, "std::logic_error: callback broke"));
}

TEST_F(FrameTest, TimeAdvancesByEachStepAndScaledTimeFollowsTheScale) {
    EXPECT_EQ(Time::frameCount(), 0);
    Step(0.5f);
    Time::SetTimeScale(2.0f);
    Step(0.25f);
    Time::SetTimeScale(-1.0f);
    // The negative scale is ignored and the 2 set before stays.
    EXPECT_FLOAT_EQ(Time::timeScale(), 2.0f);
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
    // Scaled time is 0.5 * 1 + 0.25 * 2 = 1.0, while unscaled time is 0.5 + 0.25 = 0.75.
    EXPECT_FLOAT_EQ(Time::time(), 1.0f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.75f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.75f);
    Time::SetTimeScale(0.0f);
    // At scale 0 scaled time stands still at 1.0 and unscaled time goes on to 1.75.
    Step(1.0f);
    EXPECT_FLOAT_EQ(Time::time(), 1.0f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.75f);
}

TEST_F(FrameTest, AdvanceStepsWholeFramesUntilTheTimeHasPassed) {
    struct Case {
        float seconds;
        int frames;
    };
    int total = 0;
    // Frames last a 60th of a second. 0.01 s is shorter than that but still costs one whole frame,
    // and 0 s costs none, so the running total goes 60, 90, 91, 91.
    for (const Case& c : {Case{1.0f, 60}, Case{0.5f, 30}, Case{0.01f, 1}, Case{0.0f, 0}}) {
        Advance(c.seconds);
        total += c.frames;
        EXPECT_EQ(Time::frameCount(), total) << c.seconds;
    }
}

}  // namespace
