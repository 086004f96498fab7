/*
 * Runs coroutines under a simulated engine host and compares the order and frame of what they did.
 * Routines append "text@frame" marks to one global list, the test steps the host with Frames or
 * Advance, and the whole list is then compared, so an extra, missing or late step fails. Starting
 * a routine already runs it to its first wait, which is why many lists open with marks at frame 0.
 * The cases cover nesting, owners, delays, stopping, exceptions and the helpers that run without
 * the manager.
 */
#include "Utilities/CoroutineManager.h"

#include <gtest/gtest.h>

#include "Platform/Engine/FrameHooks.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Engine/Time.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Routine;
using engine::Time;
using Strings = std::vector<std::string>;

// Global because the routines are free functions and captureless lambdas with no access to the
// fixture. It outlives a single test, so it has to be emptied before each one.
Strings g_marks;

void Mark(const std::string& what) { g_marks.push_back(what + "@" + std::to_string(Time::frameCount())); }

// Leaves count + 1 marks: "begins" when it is started, then one after each resumed null yield.
// With count 2 started in frame 0, the marks fall in frames 0, 1 and 2.
Routine Nulls(std::string name, int count) {
    Mark(name + " begins");
    for (int i = 0; i < count; ++i) {
        co_yield nullptr;
        Mark(name + " step " + std::to_string(i + 1));
    }
}

// The name is taken by value because it is read after the wait. A coroutine copies value
// parameters into its own frame, while a reference could outlive the caller's string.
Routine WaitThenMark(std::string name, float seconds) {
    co_yield CoroutineManager::Seconds(seconds);
    Mark(name);
}

class Owner : public engine::Script {};

// Being a TestHost itself, the fixture gives each test a fresh engine whose frame count starts at
// 0, which the literal frame numbers in the expected marks rely on.
class CoroutineManagerTest : public ::testing::Test, public engine::TestHost {
protected:
    CoroutineManagerTest() { g_marks.clear(); }
};

TEST_F(CoroutineManagerTest, ARoutineRunsToItsFirstWaitBeforeStartRoutineReturns) {
    auto info = CoroutineManager::StartRoutine(Nulls("r", 1));
    EXPECT_EQ(g_marks, (Strings{"r begins@0"}));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->Coroutine);
    EXPECT_FALSE(info->HasOwner);
    ASSERT_NE(CoroutineManager::Instance(), nullptr);
    // The manager's object sits in the scene that is kept across loads, so its routines do not end
    // with the scene that started them.
    EXPECT_EQ(CoroutineManager::Instance()->gameObject()->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(CoroutineManager::Instance()->hideFlags(), engine::HideFlags::DontSave);
    Frames(1);
    EXPECT_EQ(g_marks, (Strings{"r begins@0", "r step 1@1"}));
}

TEST_F(CoroutineManagerTest, ANestedRoutineResumesItsParentInTheStepItFinishes) {
    auto parent = []() -> Routine {
        Mark("parent begins");
        co_yield Nulls("child", 2);
        Mark("parent resumes");
        co_yield nullptr;
        Mark("parent ends");
    };
    CoroutineManager::StartRoutine(parent());
    Frames(3);
    // The child's last step and the parent's resumption share frame 2; handing control back costs
    // no extra frame. Only the parent's own null yield moves its end to frame 3.
    EXPECT_EQ(g_marks, (Strings{"parent begins@0", "child begins@0", "child step 1@1", "child step 2@2",
                                "parent resumes@2", "parent ends@3"}));
}

TEST_F(CoroutineManagerTest, IgnoreThisYieldCostsNoFrame) {
    auto skipper = []() -> Routine {
        co_yield CoroutineManager::IgnoreThisYield;
        co_yield CoroutineManager::IgnoreThisYield;
        co_yield CoroutineManager::IgnoreThisYield;
        Mark("after three skips");
        co_yield nullptr;
        Mark("next frame");
    };
    CoroutineManager::StartRoutine(skipper());
    // No frame has been run yet, so all three skipped yields were consumed inside StartRoutine.
    EXPECT_EQ(g_marks, (Strings{"after three skips@0"}));
    Frames(1);
    EXPECT_EQ(g_marks, (Strings{"after three skips@0", "next frame@1"}));
}

TEST_F(CoroutineManagerTest, AnOwnerDestroyedDuringAWaitEndsTheRoutineWhenTheWaitIsOver) {
    Owner* owner = GameObject::Create("owner")->AddComponent<Owner>();
    auto info = CoroutineManager::StartRoutine(owner, WaitThenMark("after wait", 2.0f));
    EXPECT_TRUE(info->HasOwner);
    Frames(1);
    engine::Object::Destroy(owner->gameObject());
    // Moves past the 2 second wait that began before the owner was destroyed. The mark after the
    // wait must not appear, as the routine ends instead of resuming.
    Advance(3.0f);
    EXPECT_TRUE(g_marks.empty());
}

TEST_F(CoroutineManagerTest, AnInactiveOwnerPausesTheRoutineWhichResumesUnchanged) {
    Owner* owner = GameObject::Create("owner")->AddComponent<Owner>();
    CoroutineManager::StartRoutine(owner, Nulls("bound", 3));
    Frames(1);
    owner->gameObject()->SetActive(false);
    Frames(5);
    owner->gameObject()->SetActive(true);
    Frames(2);
    // Step 1 falls in frame 1, the owner is inactive for frames 2 to 6, and step 2 follows in
    // frame 7. The paused frames neither consume steps nor restart the routine.
    EXPECT_EQ(g_marks, (Strings{"bound begins@0", "bound step 1@1", "bound step 2@7", "bound step 3@8"}));
}

TEST_F(CoroutineManagerTest, AnOwnerAlreadyDestroyedCountsAsNone) {
    // Held in a Ref because the object is destroyed before it is passed on. A destroyed owner is
    // treated like no owner, so the routine runs unbound instead of being refused.
    Ref<Owner> owner = GameObject::Create("owner")->AddComponent<Owner>();
    engine::Object::DestroyImmediate(owner->gameObject());
    auto info = CoroutineManager::StartRoutine(owner, Nulls("free", 1));
    EXPECT_FALSE(info->HasOwner);
    Frames(1);
    EXPECT_EQ(g_marks, (Strings{"free begins@0", "free step 1@1"}));
}

TEST_F(CoroutineManagerTest, EmptyRoutinesStartNothing) {
    Owner* owner = GameObject::Create("owner")->AddComponent<Owner>();
    EXPECT_EQ(CoroutineManager::StartRoutine(owner, Routine()), nullptr);
    EXPECT_EQ(CoroutineManager::StartRoutine(Routine()), nullptr);
    // Checks that an empty routine returns before the manager is created, whether or not an owner
    // was given.
    EXPECT_EQ(CoroutineManager::Instance(), nullptr) << "nothing needed the manager yet";
}

TEST_F(CoroutineManagerTest, RunNextFrameCallsBackAtTheEndOfTheSameFrame) {
    // The tween subscriber serves as a marker for the order of phases within one frame.
    const auto token = engine::FrameHooks::Of(engine::FramePhase::Tweens).Subscribe([] { Mark("tweens"); });
    Owner* owner = GameObject::Create("owner")->AddComponent<Owner>();
    CoroutineManager::Instance();
    owner->StartCoroutine([]() -> Routine {
        co_yield nullptr;
        CoroutineManager::RunNextFrame([] { Mark("callback"); });
        Mark("asked");
    }());
    Frames(2);
    engine::FrameHooks::Of(engine::FramePhase::Tweens).Unsubscribe(token);
    // Despite the method's name, the callback runs in frame 1, the frame that asked for it, but
    // after that frame's tween phase. Code that relies on tweens having been applied depends on
    // this order.
    EXPECT_EQ(g_marks, (Strings{"asked@1", "tweens@1", "callback@1", "tweens@2"}));
}

TEST_F(CoroutineManagerTest, RunAfterDelayWaitsScaledTime) {
    Time::SetTimeScale(0.5f);
    CoroutineManager::RunAfterDelay(0.5f, [] { Mark("half a second"); });
    CoroutineManager::RunAfterDelay(0.25f, [] { return Nulls("factory", 1); });
    Advance(1.0f);
    // At time scale 0.5 a scaled delay takes twice as long in host time. With 60 frames a second,
    // 0.25 s ends after 0.5 s at frame 30, and 0.5 s ends after 1 s at frame 60. The callback that
    // returns a routine has it started at once, in frame 30.
    EXPECT_EQ(g_marks, (Strings{"factory begins@30", "factory step 1@31", "half a second@60"}));
}

TEST_F(CoroutineManagerTest, RunAfterDelayWithAnOwnerIsBoundToIt) {
    Owner* owner = GameObject::Create("owner")->AddComponent<Owner>();
    CoroutineManager::RunAfterDelay(0.1f, owner, [] { Mark("never"); });
    // A null owner is accepted and means unbound, so this call still happens after 0.1 s, at frame
    // 6.
    CoroutineManager::RunAfterDelay(0.1f, nullptr, [] { Mark("unbound"); });
    engine::Object::Destroy(owner->gameObject());
    Advance(0.5f);
    EXPECT_EQ(g_marks, (Strings{"unbound@6"}));
}

TEST_F(CoroutineManagerTest, StopAllRoutinesStopsExactlyThoseOfTheOwner) {
    Owner* owner = GameObject::Create("owner")->AddComponent<Owner>();
    Owner* other = GameObject::Create("other")->AddComponent<Owner>();
    CoroutineManager::StartRoutine(owner, Nulls("waiting", 5));
    CoroutineManager::StartRoutine(owner, WaitThenMark("sleeping", 1.0f));
    // Started on the script itself and not through the manager, yet StopAllRoutines has to end it
    // too.
    owner->StartCoroutine(Nulls("own", 5));
    CoroutineManager::StartRoutine(other, Nulls("other's", 2));
    CoroutineManager::StartRoutine(Nulls("free", 2));
    // Drops the "begins" marks left by starting, so that the list shows just what runs after the
    // stop.
    g_marks.clear();
    CoroutineManager::StopAllRoutines(owner);
    Advance(2.0f);
    EXPECT_EQ(g_marks, (Strings{"other's step 1@1", "free step 1@1", "other's step 2@2", "free step 2@2"}));
    EXPECT_TRUE(CoroutineManager::Instance()->Coroutines().empty()) << "ended routines drop their records";
}

TEST_F(CoroutineManagerTest, StopRoutineEndsOneAndForgetsItsRecord) {
    auto stopped = CoroutineManager::StartRoutine(Nulls("stopped", 3));
    auto kept = CoroutineManager::StartRoutine(Nulls("kept", 3));
    CoroutineManager* manager = CoroutineManager::Instance();
    manager->StopRoutine(stopped);
    // Stopping a routine twice, or stopping null, is harmless and must not touch the record of the
    // other routine.
    manager->StopRoutine(stopped);
    manager->StopRoutine(nullptr);
    EXPECT_EQ(manager->Coroutines().size(), 1u);
    Frames(1);
    EXPECT_EQ(g_marks, (Strings{"stopped begins@0", "kept begins@0", "kept step 1@1"}));
}

TEST_F(CoroutineManagerTest, WaitsForOperationsAndTasksArePolledAtTheEndOfTheFrame) {
    class Operation : public engine::AsyncOperation {
    public:
        using AsyncOperation::Complete;
    };
    auto operation = std::make_shared<Operation>();
    engine::Task task;
    // The operation and task come in as parameters, not captures. The lambda is a temporary that
    // dies after this statement, and captures would die with it while the routine is still
    // suspended.
    CoroutineManager::StartRoutine([](std::shared_ptr<engine::AsyncOperation> op, engine::Task t) -> Routine {
        co_yield op;
        Mark("operation done");
        co_yield t;
        Mark("task done");
    }(operation, task));
    Frames(2);
    operation->Complete();
    Frames(1);
    // The routine waits on its own copy of the task, so completing this one reaches it only
    // because copies share their state.
    task.Complete();
    Frames(1);
    EXPECT_EQ(g_marks, (Strings{"operation done@3", "task done@4"}));
}

TEST_F(CoroutineManagerTest, AThrowingRoutineIsLoggedEndedAndKeepsItsRecord) {
    auto faulty = []() -> Routine {
        co_yield nullptr;
        throw std::runtime_error("routine broke");
    };
    auto info = CoroutineManager::StartRoutine(faulty());
    CoroutineManager::StartRoutine(Nulls("healthy", 2));
    Frames(2);
    EXPECT_TRUE(Logged(engine::LogType::Exception, "std::runtime_error: routine broke"));
    EXPECT_EQ(g_marks, (Strings{"healthy begins@0", "healthy step 1@1", "healthy step 2@2"}));
    const auto& records = CoroutineManager::Instance()->Coroutines();
    // A routine that throws keeps its record, unlike one that ends or is stopped, whose record is
    // removed. The healthy routine is not disturbed by the exception.
    EXPECT_EQ(std::count(records.begin(), records.end(), info), 1);
}

TEST_F(CoroutineManagerTest, RoutinesSurviveSceneLoads) {
    engine::SceneManager::RegisterScene("Next", [](engine::Scene) {});
    CoroutineManager::StartRoutine(Nulls("survivor", 2));
    // Requested while the routine waits; its steps still come in frames 1 and 2, with no gap for
    // the scene change.
    engine::SceneManager::LoadScene("Next");
    Frames(2);
    EXPECT_EQ(g_marks, (Strings{"survivor begins@0", "survivor step 1@1", "survivor step 2@2"}));
}

TEST_F(CoroutineManagerTest, RunBlockingAndRunnerStepToTheEndWithoutWaiting) {
    // Steps the routine in a plain loop that ignores what it yields: the 100 second wait passes at
    // once and the nested routine is dropped without running, so it leaves no mark.
    CoroutineManager::RunBlocking([]() -> Routine {
        Mark("a");
        co_yield CoroutineManager::Seconds(100.0f);
        co_yield Nulls("nested never runs", 1);
        Mark("b");
    }());
    const auto runner = CoroutineManager::Runner([] { return Nulls("run", 2); });
    // The factory is called here and not when the runner is made. All steps finish within this
    // call, so the marks stay at frame 0 and no manager is created.
    runner();
    EXPECT_EQ(g_marks, (Strings{"a@0", "b@0", "run begins@0", "run step 1@0", "run step 2@0"}));
    EXPECT_EQ(CoroutineManager::Instance(), nullptr);
}

TEST_F(CoroutineManagerTest, ConvertRunsTheActionAndMakesNoRoutine) {
    const auto factory = CoroutineManager::Convert([] { Mark("converted"); });
    CoroutineManager::StartRoutine([](std::function<Routine()> f) -> Routine {
        // f() runs the action and hands back an empty routine. Yielding that costs no frame, so
        // "after" is still marked at frame 0.
        co_yield f();
        Mark("after");
    }(factory));
    EXPECT_EQ(g_marks, (Strings{"converted@0", "after@0"}));
}

TEST_F(CoroutineManagerTest, FinallyRunsItsActionOnEveryWayOut) {
    // One way out of a routine, with the marks it must leave and whether an exception should reach
    // the log.
    struct Case {
        std::string name;
        std::function<Routine()> factory;
        bool throws;
        Strings marks;
    };
    const std::vector<Case> cases = {
        {"ends", [] { return Nulls("inner", 1); }, false, {"inner begins@0", "inner step 1@1", "fin@1"}},
        {"throws while made", []() -> Routine { throw std::logic_error("make failed"); }, true, {"fin@0"}},
        {"throws while stepped",
         []() -> Routine {
             // The factory itself succeeds and returns a routine that fails on its second step,
             // which separates this case from the one whose factory throws.
             return []() -> Routine {
                 co_yield nullptr;
                 throw std::logic_error("step failed");
             }();
         },
         true,
         {"fin@1"}},
    };
    for (const Case& c : cases) {
        // A new host for each case restarts the frame count and the log, so the marks start at
        // frame 0 and exceptions of earlier cases are not counted.
        engine::TestHost host;
        g_marks.clear();
        CoroutineManager::StartRoutine(CoroutineManager::Finally(c.factory, [] { Mark("fin"); }));
        host.Frames(2);
        EXPECT_EQ(g_marks, c.marks) << c.name;
        EXPECT_EQ(host.LogTexts(engine::LogType::Exception).size(), c.throws ? 1u : 0u) << c.name;
    }
}

TEST_F(CoroutineManagerTest, FinallyPassesNestedRoutinesOnToTheManager) {
    CoroutineManager::StartRoutine(CoroutineManager::Finally(
        []() -> Routine {
            return []() -> Routine {
                co_yield Nulls("nested", 1);
                Mark("outer resumes");
            }();
        },
        [] { Mark("fin"); }));
    Frames(1);
    // The nested routine yielded inside the wrapped one is really waited for, and the final action
    // comes after the outer routine has resumed and ended, all in frame 1.
    EXPECT_EQ(g_marks, (Strings{"nested begins@0", "nested step 1@1", "outer resumes@1", "fin@1"}));
}

}  // namespace
