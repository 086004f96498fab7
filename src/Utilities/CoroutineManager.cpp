#include "Utilities/CoroutineManager.h"

#include <algorithm>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Script.h"
#include "Utilities/CoroutineInfo.h"

std::shared_ptr<CoroutineInfo> CoroutineManager::StartRoutine(const std::string& name,
                                                              const engine::Ref<engine::Object>& owner,
                                                              const engine::Ref<engine::Object>& caller,
                                                              engine::Routine routine) {
    if (!routine) {
        return nullptr;
    }
    CoroutineManager* manager = CreateInstance(true);
    return manager->AddRoutine(std::make_shared<CoroutineInfo>(name, owner, caller, std::move(routine)));
}

std::shared_ptr<CoroutineInfo> CoroutineManager::StartRoutine(const engine::Ref<engine::Object>& owner,
                                                              engine::Routine routine) {
    return StartRoutine(std::string(), owner, nullptr, std::move(routine));
}

std::shared_ptr<CoroutineInfo> CoroutineManager::StartRoutine(engine::Routine routine) {
    return StartRoutine(std::string(), nullptr, nullptr, std::move(routine));
}

std::shared_ptr<CoroutineInfo> CoroutineManager::AddRoutine(std::shared_ptr<CoroutineInfo> info) {
    m_Coroutines.push_back(info);
    info->Coroutine = StartCoroutine(info->CommenceRoutine());
    return info;
}

void CoroutineManager::StopRoutine(const std::shared_ptr<CoroutineInfo>& info) {
    if (info && info->Coroutine) {
        StopCoroutine(info->Coroutine);
    }
    std::erase(m_Coroutines, info);
}

void CoroutineManager::StopAllRoutines(const engine::Ref<engine::Object>& owner) {
    if (!owner) {
        return;
    }
    if (auto* script = dynamic_cast<engine::Script*>(owner.Get())) {
        script->StopAllCoroutines();
    }
    CoroutineManager* manager = Instance();
    if (manager == nullptr) {
        return;
    }
    std::vector<std::shared_ptr<CoroutineInfo>> owned;
    std::erase_if(manager->m_Coroutines, [&](const std::shared_ptr<CoroutineInfo>& info) {
        if (info->Owner.Unchecked() == owner.Get()) {
            owned.push_back(info);
            return true;
        }
        return false;
    });
    for (const auto& info : owned) {
        manager->StopCoroutine(info->Coroutine);
    }
}

std::shared_ptr<CoroutineInfo> CoroutineManager::RunNextFrame(std::function<void()> callback) {
    return StartRoutine(CallAtEndOfFrame(std::move(callback)));
}

std::shared_ptr<CoroutineInfo> CoroutineManager::RunAfterDelay(float delaySeconds,
                                                               const engine::Ref<engine::Object>& owner,
                                                               std::function<void()> callback) {
    return StartRoutine(owner, CallAfter(delaySeconds, std::move(callback)));
}

void CoroutineManager::RunBlocking(engine::Routine routine) {
    while (routine.MoveNext()) {
    }
}

std::function<void()> CoroutineManager::Runner(std::function<engine::Routine()> routineFactory) {
    return [routineFactory = std::move(routineFactory)] { RunBlocking(routineFactory()); };
}

std::function<engine::Routine()> CoroutineManager::Convert(std::function<void()> action) {
    return [action = std::move(action)] {
        action();
        return engine::Routine();
    };
}

engine::Routine CoroutineManager::Finally(std::function<engine::Routine()> routineFactory, std::function<void()> fin) {
    engine::Routine routine;
    try {
        routine = routineFactory();
    } catch (...) {
        fin();
        throw;
    }
    while (true) {
        bool more = false;
        try {
            more = routine.MoveNext();
        } catch (...) {
            fin();
            throw;
        }
        if (!more) {
            break;
        }
        co_yield routine.Current();
    }
    fin();
}

engine::Routine CoroutineManager::CallAfter(float delaySeconds, std::function<void()> callback) {
    co_yield Seconds(delaySeconds);
    callback();
}

engine::Routine CoroutineManager::NestAfter(float delaySeconds, std::function<engine::Routine()> routineFactory) {
    co_yield Seconds(delaySeconds);
    co_yield routineFactory();
}

engine::Routine CoroutineManager::CallAtEndOfFrame(std::function<void()> callback) {
    co_yield EndOfFrame;
    callback();
}

void CoroutineManager::Forget(const CoroutineInfo& info) {
    std::erase_if(m_Coroutines, [&info](const std::shared_ptr<CoroutineInfo>& held) { return held.get() == &info; });
}
