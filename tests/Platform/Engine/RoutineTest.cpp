/*
 * Checks when coroutines run within a frame and what ends them. Routines and the probe's hooks
 * write to one shared list of calls, and routine entries carry the frame number, so a single
 * expected list proves both order and timing. The fixture spends frame 1 on starting the probe; a
 * routine started in a test body therefore begins at frame 1, and the first frame the test runs is
 * number 2. Where hook calls only add noise, Without filters them out by suffix.
 */
#include "Platform/Engine/Routine.h"

#include <gtest/gtest.h>

#include "Platform/Engine/FrameHooks.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Script.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Engine/Time.h"
#include "Probe.h"

namespace {

using engine::Coroutine;
using engine::GameObject;
using engine::Routine;
using engine::Time;
using enginetest::Calls;
using enginetest::Probe;
using Strings = std::vector<std::string>;

// Appends to the same list the probes use, which puts routine steps and hook calls in one
// sequence.
void Mark(const std::string& what) { Calls().push_back(what + "@" + std::to_string(Time::frameCount())); }

// The name is taken by value because the coroutine frame keeps its parameters between steps; a
// reference to a caller's temporary would dangle after the first yield. A count of 2 gives one
// "begins" and two "step" entries.
Routine YieldNulls(std::string name, int count) {
    Mark(name + " begins");
    for (int i = 0; i < count; ++i) {
        co_yield nullptr;
        Mark(name + " step");
    }
}

class RoutineTest : public ::testing::Test, public engine::TestHost {
protected:
    RoutineTest() {
        // The list is static and still holds the calls of earlier tests. It is cleared again below
        // to drop the probe's own start.
        Calls().clear();
        probe_ = GameObject::Create("p")->AddComponent<Probe>();
        Frames(1);  // the probe has started
        Calls().clear();
    }
    Probe* probe_ = nullptr;
};

TEST_F(RoutineTest, TheFirstStepRunsAtOnceAndEachNullWaitsOneFrameAfterUpdate) {
    // The routine begins inside this call, before any frame runs. Its two nulls end in frames 2
    // and 3, each time after the probe's Update, and frame 4 shows the Update alone.
    probe_->StartCoroutine(YieldNulls("r", 2));
    Frames(3);
    EXPECT_EQ(enginetest::Without(Calls(), ".LateUpdate"),
              (Strings{"r begins@1", "p.Update", "r step@2", "p.Update", "r step@3", "p.Update"}));
}

TEST_F(RoutineTest, ANestedRoutineRunsInPlaceAndItsParentResumesInTheStepItEnds) {
    auto parent = []() -> Routine {
        Mark("parent begins");
        // The child begins in the same step that yields it, and when it ends in frame 3 the parent
        // goes on at once, without losing a frame.
        co_yield YieldNulls("child", 2);
        Mark("parent resumes");
    };
    probe_->StartCoroutine(parent());
    Frames(3);
    EXPECT_EQ(enginetest::Without(enginetest::Without(Calls(), ".LateUpdate"), ".Update"),
              (Strings{"parent begins@1", "child begins@1", "child step@2", "child step@3", "parent resumes@3"}));
}

TEST_F(RoutineTest, WaitsForScaledAndUnscaledSeconds) {
    auto waiter = [](std::string name, engine::Yielded wait) -> Routine {
        co_yield wait;
        Mark(name);
    };
    // At half speed, 0.5 scaled seconds take 1 real second. The expected frames show 60 frames to
    // a second: the realtime wait ends 30 frames after frame 1, the scaled one 60 frames after it,
    // and a wait of zero still costs one frame.
    Time::SetTimeScale(0.5f);
    probe_->StartCoroutine(waiter("scaled", engine::WaitForSeconds{0.5f}));
    probe_->StartCoroutine(waiter("realtime", engine::WaitForSecondsRealtime{0.5f}));
    probe_->StartCoroutine(waiter("zero", engine::WaitForSeconds{0.0f}));
    Advance(1.0f);
    EXPECT_EQ(enginetest::Without(enginetest::Without(Calls(), ".LateUpdate"), ".Update"),
              (Strings{"zero@2", "realtime@31", "scaled@61"}));
}

TEST_F(RoutineTest, EndOfFrameResumesAfterTheTweensOfTheSameFrame) {
    const auto token = engine::FrameHooks::Of(engine::FramePhase::Tweens).Subscribe([] { Mark("tweens"); });
    probe_->onUpdate = [](Probe& self) {
        // Clears the hook so that the routine is started in the first Update only.
        self.onUpdate = nullptr;
        self.StartCoroutine([]() -> Routine {
            // The routine starts during Update of frame 2, and the end of that same frame is still
            // ahead, so the first wait ends there. The second wait must last until the end of
            // frame 3 instead of being satisfied again at once.
            co_yield engine::WaitForEndOfFrame{};
            Mark("end of frame");
            co_yield engine::WaitForEndOfFrame{};
            Mark("end of next frame");
        }());
    };
    Frames(2);
    engine::FrameHooks::Of(engine::FramePhase::Tweens).Unsubscribe(token);
    // Without the leading dot the suffix matches both Update and LateUpdate.
    EXPECT_EQ(enginetest::Without(Calls(), "Update"),
              (Strings{"tweens@2", "end of frame@2", "tweens@3", "end of next frame@3"}));
}

class Operation : public engine::AsyncOperation {
public:
    using AsyncOperation::Complete;
};

TEST_F(RoutineTest, WaitsForOperationsTasksAndPredicates) {
    auto operation = std::make_shared<Operation>();
    engine::Task task;
    bool flag = false;
    // The values are passed as parameters, not captured. Captures live in the lambda object, which
    // is gone after this statement, while parameters are kept in the coroutine frame. The flag
    // goes in by pointer because the test changes it later.
    probe_->StartCoroutine([](std::shared_ptr<Operation> op, engine::Task t, bool* f) -> Routine {
        co_yield std::shared_ptr<engine::AsyncOperation>(op);
        Mark("operation done");
        co_yield t;
        Mark("task done");
        co_yield engine::WaitUntil([f] { return *f; });
        Mark("flag set");
    }(operation, task, &flag));
    // Nothing is complete during frames 2 and 3. Each wait is then fulfilled between two frames
    // and seen in the next one, giving frames 4, 5 and 6.
    Frames(2);
    operation->Complete();
    Frames(1);
    // The routine holds its own copy of the task, and failing this one resumes it, so the copies
    // share their state.
    task.Fail(std::make_exception_ptr(std::runtime_error("failed tasks count as completed")));
    Frames(1);
    flag = true;
    Frames(1);
    EXPECT_EQ(enginetest::Without(enginetest::Without(Calls(), ".LateUpdate"), ".Update"),
              (Strings{"operation done@4", "task done@5", "flag set@6"}));
    EXPECT_TRUE(task.IsFaulted());
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutinesButDisablingTheScriptDoesNot) {
    probe_->StartCoroutine(YieldNulls("a", 10));
    // Disabling the script calls OnDisable but leaves the routine alive, hence the step in frame
    // 2.
    probe_->SetEnabled(false);
    Frames(1);
    probe_->SetEnabled(true);
    probe_->gameObject()->SetActive(false);
    // Reactivation does not bring the routine back: ten steps were asked for, yet frames 3 and 4
    // show none.
    probe_->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_EQ(enginetest::Without(enginetest::Without(Calls(), ".LateUpdate"), ".Update"),
              (Strings{"a begins@1", "p.OnDisable", "a step@2", "p.OnEnable", "p.OnDisable", "p.OnEnable"}));
}

TEST_F(RoutineTest, ARoutineCannotStartOnAnInactiveObject) {
    probe_->gameObject()->SetActive(false);
    EXPECT_FALSE(probe_->StartCoroutine(YieldNulls("never", 1)));
    EXPECT_TRUE(Logged(engine::LogType::Error, "Coroutine couldn't be started because the the game object 'p'"));
    EXPECT_FALSE(probe_->StartCoroutine(Routine()));
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndEndsAloneWithItsNestedStack) {
    auto faulty = []() -> Routine {
        co_yield nullptr;
        // The nested routine begins in frame 2 and throws in frame 3. The exception ends the
        // parent too, so its last line is not reached, while the healthy routine still steps in
        // frames 3 and 4.
        co_yield []() -> Routine {
            co_yield nullptr;
            throw std::out_of_range("nested broke");
        }();
        Mark("never");
    };
    probe_->StartCoroutine(faulty());
    probe_->StartCoroutine(YieldNulls("healthy", 3));
    Frames(4);
    EXPECT_EQ(LogTexts(engine::LogType::Exception), (Strings{"std::out_of_range: nested broke"}));
    EXPECT_EQ(enginetest::Without(enginetest::Without(Calls(), ".LateUpdate"), ".Update"),
              (Strings{"healthy begins@1", "healthy step@2", "healthy step@3", "healthy step@4"}));
}

TEST_F(RoutineTest, StoppingOneRoutineLeavesTheOthersAndMayHappenFromInsideIt) {
    Coroutine self;
    Probe* probe = probe_;
    self = probe_->StartCoroutine([](Probe* p, Coroutine* me) -> Routine {
        // The first step runs inside StartCoroutine, before its result is assigned to self. The
        // routine has to yield once before it may read the handle through the pointer.
        co_yield nullptr;
        Mark("stops itself");
        // A running coroutine cannot be cut off mid-step, so it goes on to its next yield and is
        // not resumed from there.
        p->StopCoroutine(*me);
        co_yield nullptr;
        Mark("never");
    }(probe, &self));
    const Coroutine other = probe_->StartCoroutine(YieldNulls("other", 5));
    probe_->StartCoroutine(YieldNulls("kept", 2));
    probe_->StopCoroutine(other);
    Frames(3);
    EXPECT_EQ(enginetest::Without(enginetest::Without(Calls(), ".LateUpdate"), ".Update"),
              (Strings{"other begins@1", "kept begins@1", "stops itself@2", "kept step@2", "kept step@3"}));
}

TEST_F(RoutineTest, DestroyingTheScriptEndsItsRoutines) {
    probe_->StartCoroutine(YieldNulls("a", 5));
    // Destroy takes effect late in the frame: the routine still steps in frame 2, then the hooks
    // run, and frame 3 brings no step.
    engine::Object::Destroy(probe_);
    Frames(2);
    EXPECT_EQ(enginetest::Without(enginetest::Without(Calls(), ".LateUpdate"), ".Update"),
              (Strings{"a begins@1", "a step@2", "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(RoutineTest, ManualSteppingShowsEveryYieldedValue) {
    Routine routine = []() -> Routine {
        co_yield engine::WaitForSeconds{2.0f};
        co_yield YieldNulls("inner", 1);
        co_yield engine::WaitForFixedUpdate{};
    }();
    // Before the first MoveNext the body has not begun, and Current reads as null.
    EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(routine.Current()));
    ASSERT_TRUE(routine.MoveNext());
    EXPECT_EQ(std::get<engine::WaitForSeconds>(routine.Current()).seconds, 2.0f);
    // MoveNext does not honour waits; it only steps. The two seconds yielded above pass at once,
    // because waiting is left to whoever drives the routine.
    ASSERT_TRUE(routine.MoveNext());
    // A nested routine is exposed as a pointer. Moving it out lets the test step it by hand, and
    // the outer routine then continues without it.
    Routine inner = std::move(*std::get<Routine*>(routine.Current()));
    EXPECT_TRUE(inner.MoveNext());
    EXPECT_FALSE(inner.MoveNext());
    ASSERT_TRUE(routine.MoveNext());
    EXPECT_TRUE(std::holds_alternative<engine::WaitForFixedUpdate>(routine.Current()));
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_TRUE(routine.Done());
    // Stepping a finished routine is allowed and keeps returning false.
    EXPECT_FALSE(routine.MoveNext());
}

}  // namespace
