#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"
#include "Utilities/CoroutineInfo.h"
#include "Utilities/DummyYield.h"
#include "Utilities/PersistentSingleton.h"

// Runs routines on one persistent component, so they survive scene loads and do not depend on the
// component that started them. Each routine's nested routines, asynchronous operations and tasks are
// stepped here; an owner object ends the routine when destroyed and pauses it while inactive.
class CoroutineManager : public PersistentSingleton<CoroutineManager> {
public:
    static inline const engine::WaitForEndOfFrame EndOfFrame{};
    static inline DummyYield IgnoreThisYield;

    // nullptr (and nothing started) for an empty routine. The routine runs to its first wait before this
    // returns.
    static std::shared_ptr<CoroutineInfo> StartRoutine(const std::string& name, const engine::Ref<engine::Object>& owner,
                                                       const engine::Ref<engine::Object>& caller,
                                                       engine::Routine routine);
    static std::shared_ptr<CoroutineInfo> StartRoutine(const engine::Ref<engine::Object>& owner,
                                                       engine::Routine routine);
    static std::shared_ptr<CoroutineInfo> StartRoutine(engine::Routine routine);

    std::shared_ptr<CoroutineInfo> AddRoutine(std::shared_ptr<CoroutineInfo> info);
    void StopRoutine(const std::shared_ptr<CoroutineInfo>& info);
    // Stops the routines a live owner script started itself and every routine started here with that owner.
    static void StopAllRoutines(const engine::Ref<engine::Object>& owner);

    static engine::WaitForSeconds Seconds(float seconds) { return engine::WaitForSeconds{seconds}; }

    // Calls back at the end of the current frame.
    static std::shared_ptr<CoroutineInfo> RunNextFrame(std::function<void()> callback);
    // Calls back after that many seconds of scaled time (bound to `owner` in the second form).
    template <class F>
        requires std::is_void_v<std::invoke_result_t<F&>>
    static std::shared_ptr<CoroutineInfo> RunAfterDelay(float delaySeconds, F callback) {
        return StartRoutine(CallAfter(delaySeconds, std::function<void()>(std::move(callback))));
    }
    static std::shared_ptr<CoroutineInfo> RunAfterDelay(float delaySeconds, const engine::Ref<engine::Object>& owner,
                                                        std::function<void()> callback);
    // Waits, then runs the routine the factory makes as a nested routine.
    template <class F>
        requires std::same_as<std::invoke_result_t<F&>, engine::Routine>
    static std::shared_ptr<CoroutineInfo> RunAfterDelay(float delaySeconds, F routineFactory) {
        return StartRoutine(NestAfter(delaySeconds, std::function<engine::Routine()>(std::move(routineFactory))));
    }

    // Steps the routine to its end at once; what it yields is ignored (nested routines do not run).
    static void RunBlocking(engine::Routine routine);
    static std::function<void()> Runner(std::function<engine::Routine()> routineFactory);
    // A factory that runs the action and makes no routine.
    static std::function<engine::Routine()> Convert(std::function<void()> action);
    // Runs the factory's routine, yielding what it yields; `fin` runs when it ends, and also when making or
    // stepping it throws (the exception then goes on unchanged).
    static engine::Routine Finally(std::function<engine::Routine()> routineFactory, std::function<void()> fin);

    const std::vector<std::shared_ptr<CoroutineInfo>>& Coroutines() const { return m_Coroutines; }

private:
    friend class CoroutineInfo;

    static engine::Routine CallAfter(float delaySeconds, std::function<void()> callback);
    static engine::Routine NestAfter(float delaySeconds, std::function<engine::Routine()> routineFactory);
    static engine::Routine CallAtEndOfFrame(std::function<void()> callback);
    void Forget(const CoroutineInfo& info);

    std::vector<std::shared_ptr<CoroutineInfo>> m_Coroutines;
};
