#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

#include "Platform/Engine/AsyncOperation.h"
#include "Platform/Engine/Task.h"

namespace engine {

// Wait instructions a routine can yield.
struct WaitForSeconds {
    float seconds = 0.0f;  // of scaled game time
};
struct WaitForSecondsRealtime {
    float seconds = 0.0f;  // of unscaled time
};
// Resumes at the end of the frame, after the tweens.
struct WaitForEndOfFrame {};
// There is no physics step here: resumes with the routines of the next frame.
struct WaitForFixedUpdate {};

class Routine;

// An iterator object that a routine can yield by reference (a shared instance, not owned by the routine):
// stepped in place like a nested routine.
class Enumerator;

// What a routine yielded: nothing (wait for the next frame), a wait instruction, an asynchronous
// operation, a task, a nested routine (owned by the yielding routine until someone takes it with
// `std::move(*routine)`) or a shared enumerator.
using Yielded = std::variant<std::nullptr_t, WaitForSeconds, WaitForSecondsRealtime, WaitForEndOfFrame,
                             WaitForFixedUpdate, std::shared_ptr<AsyncOperation>, Task, Routine*, Enumerator*>;

class Enumerator {
public:
    virtual ~Enumerator() = default;
    // Steps once; false when finished.
    virtual bool MoveNext() = 0;
    virtual Yielded Current() const = 0;
};

struct RoutinePromise;

// An engine routine: a C++20 coroutine that yields `Yielded` values.
//
//   engine::Routine Blink(engine::Ref<Image> image) {
//       while (image) {
//           co_yield engine::WaitForSeconds{0.5f};
//           ...
//       }
//   }
//
// It does nothing until stepped. `MoveNext` runs it to its next yield (false once it returned) and throws
// what the routine threw. A scheduler (the engine's, through `Script::StartCoroutine`, or one of the game's)
// decides what each yielded value means.
class Routine {
public:
    using promise_type = RoutinePromise;

    Routine() = default;
    explicit Routine(std::coroutine_handle<RoutinePromise> handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    bool MoveNext();
    // The value of the last yield (nullptr before the first step and after the end).
    const Yielded& Current() const;

private:
    std::coroutine_handle<RoutinePromise> handle_;
};

struct RoutinePromise {
    Yielded current = nullptr;
    Routine nested;  // a yielded nested routine lives here until a scheduler takes it
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() { current = nullptr; }
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always yield_value(Routine&& routine) {
        nested = std::move(routine);
        current = &nested;
        return {};
    }
    std::suspend_always yield_value(Enumerator& enumerator) {
        current = &enumerator;
        return {};
    }
    template <class V>
        requires std::is_constructible_v<Yielded, V&&>
    std::suspend_always yield_value(V&& value) {
        current = std::forward<V>(value);
        return {};
    }
};

// A routine that waits until / while the predicate holds, testing it once per step.
Routine WaitUntil(std::function<bool()> predicate);
Routine WaitWhile(std::function<bool()> predicate);

// The handle of a routine started on a script; empty when nothing was started.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::uint64_t id) : id_(id) {}
    std::uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    friend bool operator==(const Coroutine&, const Coroutine&) = default;

private:
    std::uint64_t id_ = 0;
};

}  // namespace engine
