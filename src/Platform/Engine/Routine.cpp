/*
 * Runs coroutines, each as a stack of routines: a started run takes its first step at once, and
 * later steps come from the frame phase or the end-of-frame phase when its wait is over. What the
 * top routine yields either sets the next wait or pushes a nested routine that runs within the
 * same step. Stopping only marks a run; the world's list keeps it until compaction, which must not
 * happen while a phase is walking that list.
 */
#include "Platform/Engine/Routine.h"

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Script.h"
#include "Platform/Engine/World.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        // The source is left empty, so the coroutine frame has one owner and is destroyed once.
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

bool Routine::MoveNext() {
    if (Done()) {
        return false;
    }
    handle_.resume();
    // Takes the error out of the promise while rethrowing it, so one failure is reported to the
    // caller once.
    if (std::exception_ptr error = std::exchange(handle_.promise().error, nullptr)) {
        std::rethrow_exception(error);
    }
    return !handle_.done();
}

const Yielded& Routine::Current() const {
    static const Yielded nothing = nullptr;
    return handle_ ? handle_.promise().current : nothing;
}

Routine WaitUntil(std::function<bool()> predicate) {
    // Tested before the first yield, so a condition that already holds costs no frame.
    while (!predicate()) {
        co_yield nullptr;
    }
}

Routine WaitWhile(std::function<bool()> predicate) {
    while (predicate()) {
        co_yield nullptr;
    }
}

namespace detail {
namespace {

// Absorbs rounding in summed frame times: ten steps of 0.1 add up to just under 1.0 and must still
// end a one-second wait.
constexpr double kTimeEpsilon = 1e-6;

// Wraps an enumerator so that the stack holds only routines. It keeps a reference, so the
// enumerator must outlive the run's use of it.
Routine Drive(Enumerator& enumerator) {
    while (enumerator.MoveNext()) {
        co_yield enumerator.Current();
    }
}

// Applies what the top routine yielded. True when the run now waits; false when it goes on at once (a nested
// routine or enumerator was pushed).
bool ApplyYield(RoutineRun& run, const Yielded& value) {
    World& world = TheWorld();
    const Clock& clock = world.clock;
    using Wait = RoutineRun::Wait;
    // A wait yielded in frame 7 is ready in frame 8 at the earliest, so even zero seconds last
    // until the next frame.
    run.readyFrame = clock.frameCount + 1;
    return std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, Routine*>) {
                run.stack.push_back(std::move(*v));
                return false;
            } else if constexpr (std::is_same_v<V, Enumerator*>) {
                run.stack.push_back(Drive(*v));
                return false;
            } else if constexpr (std::is_same_v<V, WaitForSeconds>) {
                run.wait = Wait::Seconds;
                run.until = clock.time + static_cast<double>(v.seconds);
            } else if constexpr (std::is_same_v<V, WaitForSecondsRealtime>) {
                run.wait = Wait::Realtime;
                run.until = clock.realtime + static_cast<double>(v.seconds);
            } else if constexpr (std::is_same_v<V, WaitForEndOfFrame>) {
                run.wait = Wait::EndOfFrame;
                // Yielded before the end-of-frame phase, the wait ends in this same frame; yielded
                // during that phase, it lasts until the next frame's.
                run.readyFrame = world.inEndOfFrame ? clock.frameCount + 1 : clock.frameCount;
            } else if constexpr (std::is_same_v<V, std::shared_ptr<AsyncOperation>>) {
                // A null operation becomes a plain one-frame wait, because the readiness check
                // dereferences the pointer.
                run.wait = v ? Wait::Operation : Wait::NextFrame;
                run.operation = v;
            } else if constexpr (std::is_same_v<V, Task>) {
                run.wait = Wait::Task;
                run.task = v;
            } else {
                run.wait = Wait::NextFrame;  // nullptr and the fixed-update wait
            }
            return true;
        },
        value);
}

// Leaves the run and its stack in place, since a routine may stop its own run while it is still
// executing on that stack.
void Finish(RoutineRun& run) {
    run.stopped = true;
    TheWorld().routinesStopped = true;
}

// Steps the run's top routine until it waits or the stack is empty. A finished nested routine hands over
// to its parent within the same step.
void Advance(RoutineRun& run) {
    run.operation.reset();
    run.task.reset();
    while (!run.stack.empty() && !run.stopped) {
        bool more = false;
        try {
            more = run.stack.back().MoveNext();
        } catch (...) {
            // An exception ends the whole run: parent routines lower in the stack are not resumed
            // and cannot catch it.
            Debug::LogException(std::current_exception());
            Finish(run);
            return;
        }
        if (run.stopped) {
            return;  // stopped from inside its own step
        }
        if (!more) {
            run.stack.pop_back();
            continue;
        }
        if (ApplyYield(run, run.stack.back().Current())) {
            return;
        }
    }
    Finish(run);
}

bool Ready(const RoutineRun& run) {
    const Clock& clock = TheWorld().clock;
    if (run.stopped || clock.frameCount < run.readyFrame) {
        return false;
    }
    using Wait = RoutineRun::Wait;
    switch (run.wait) {
        case Wait::NextFrame:
            return true;
        case Wait::Seconds:
            return clock.time + kTimeEpsilon >= run.until;
        case Wait::Realtime:
            return clock.realtime + kTimeEpsilon >= run.until;
        case Wait::EndOfFrame:
            // The frame phase passes these over; only the end-of-frame phase resumes them.
            return false;
        case Wait::Operation:
            return run.operation->isDone();
        case Wait::Task:
            return run.task->IsCompleted();
    }
    return false;
}

template <class Due>
void RunDue(Due due) {
    World& world = TheWorld();
    // The count is fixed up front: a step may start new runs, which have already taken their first
    // step and must not get a second in this pass. Indexing survives the list growing, and each
    // run stays at its own heap address.
    const std::size_t count = world.routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineRun& run = *world.routines[i];
        if (due(run)) {
            Advance(run);
        }
    }
}

}  // namespace

Coroutine Routines::Start(Script& owner, Routine routine) {
    if (!routine) {
        return {};
    }
    if (!owner.gameObject()->activeInHierarchy() || owner.gameObject()->destroying()) {
        Debug::LogError("Coroutine couldn't be started because the the game object '" + owner.name() +
                        "' is inactive!");
        return {};
    }
    World& world = TheWorld();
    auto run = std::make_unique<RoutineRun>();
    run->id = ++world.lastRoutineId;
    run->owner = &owner;
    run->stack.push_back(std::move(routine));
    RoutineRun& started = *run;
    world.routines.push_back(std::move(run));
    // Runs the routine up to its first wait before returning, so the handle may already belong to
    // a finished run.
    Advance(started);
    return Coroutine(started.id);
}

void Routines::Stop(Script& owner, Coroutine coroutine) {
    for (const auto& run : TheWorld().routines) {
        // The owner must match as well as the id, so a script cannot stop another script's
        // coroutine.
        if (run->id == coroutine.id() && run->owner == &owner) {
            Finish(*run);
        }
    }
}

void Routines::StopAll(const Script& owner) {
    for (const auto& run : TheWorld().routines) {
        if (run->owner == &owner && !run->stopped) {
            Finish(*run);
        }
    }
}

void Routines::RunFramePhase() {
    RunDue([](const RoutineRun& run) { return Ready(run); });
}

void Routines::RunEndOfFrame() {
    World& world = TheWorld();
    const int frame = world.clock.frameCount;
    world.inEndOfFrame = true;
    RunDue([frame](const RoutineRun& run) {
        return !run.stopped && run.wait == RoutineRun::Wait::EndOfFrame && run.readyFrame <= frame;
    });
    world.inEndOfFrame = false;
}

void Routines::Compact() {
    World& world = TheWorld();
    if (!world.routinesStopped) {
        return;
    }
    world.routinesStopped = false;
    std::vector<std::unique_ptr<RoutineRun>> finished;
    std::size_t kept = 0;
    for (auto& run : world.routines) {
        if (run->stopped) {
            finished.push_back(std::move(run));
        } else {
            // Keeps the start order: A, stopped B, C becomes A, C. Before the first stopped run,
            // this moves a pointer onto itself, which leaves it unchanged.
            world.routines[kept++] = std::move(run);
        }
    }
    world.routines.resize(kept);
    // `finished` goes here: the routines' frames are freed once the list is consistent again.
}

}  // namespace detail
}  // namespace engine
