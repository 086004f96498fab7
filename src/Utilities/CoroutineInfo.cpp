#include "Utilities/CoroutineInfo.h"

#include "Platform/Engine/GameObject.h"
#include "Utilities/CoroutineManager.h"

namespace {

engine::Routine WaitForOperation(std::shared_ptr<engine::AsyncOperation> operation) {
    while (!operation->isDone()) {
        co_yield CoroutineManager::EndOfFrame;
    }
}

engine::Routine WaitForTask(engine::Task task) {
    while (!task.IsCompleted()) {
        co_yield CoroutineManager::EndOfFrame;
    }
}

engine::Routine Drive(engine::Enumerator& enumerator) {
    while (enumerator.MoveNext()) {
        co_yield enumerator.Current();
    }
}

engine::GameObject* SceneObjectOf(engine::Object* object) {
    if (auto* gameObject = dynamic_cast<engine::GameObject*>(object)) {
        return gameObject;
    }
    if (auto* component = dynamic_cast<engine::Component*>(object)) {
        return component->gameObject();
    }
    return nullptr;
}

}  // namespace

CoroutineInfo::CoroutineInfo(const std::string& name, const engine::Ref<engine::Object>& owner,
                             const engine::Ref<engine::Object>& caller, engine::Routine routine)
    : HasOwner(static_cast<bool>(owner)), Owner(HasOwner ? owner : nullptr) {
    (void)name;
    (void)caller;
    Iterators.push_back(std::move(routine));
}

engine::Routine CoroutineInfo::CommenceRoutine() { return Commence(shared_from_this()); }

// The frame keeps its record alive, so stopping the routine from inside its own step is safe.
engine::Routine CoroutineInfo::Commence(std::shared_ptr<CoroutineInfo> self) {
    while (self->UpdateRoutine()) {
        co_yield self->WaitForEngine();
    }
    // Ended by itself: nothing looks at the record again, so the manager lets go of it.
    if (CoroutineManager* manager = CoroutineManager::Instance()) {
        manager->Forget(*self);
    }
}

bool CoroutineInfo::UpdateRoutine() {
    while (true) {
        if (HasOwner) {
            engine::Object* owner = Owner.Get();
            if (owner == nullptr) {
                return false;
            }
            if (engine::GameObject* object = SceneObjectOf(owner); object != nullptr && !object->activeInHierarchy()) {
                return true;  // paused: the engine waits on the last wait again
            }
        }
        if (Iterators.empty()) {
            return false;
        }
        engine::Routine& top = Iterators.back();
        if (!top || !top.MoveNext()) {
            Iterators.pop_back();
            continue;
        }
        const engine::Yielded& value = top.Current();
        if (std::holds_alternative<std::nullptr_t>(value)) {
            return true;
        }
        if (const auto* enumerator = std::get_if<engine::Enumerator*>(&value)) {
            if (*enumerator == &CoroutineManager::IgnoreThisYield) {
                continue;
            }
            Iterators.push_back(Drive(**enumerator));
        } else if (const auto* nested = std::get_if<engine::Routine*>(&value)) {
            Iterators.push_back(std::move(**nested));
        } else if (const auto* operation = std::get_if<std::shared_ptr<engine::AsyncOperation>>(&value)) {
            if (!*operation) {
                return true;  // no operation: a plain one-frame wait
            }
            Iterators.push_back(WaitForOperation(*operation));
        } else if (const auto* task = std::get_if<engine::Task>(&value)) {
            Iterators.push_back(WaitForTask(*task));
        } else {
            return true;  // a wait instruction: the engine applies it
        }
    }
}

engine::Yielded CoroutineInfo::WaitForEngine() const {
    if (Iterators.empty()) {
        return nullptr;
    }
    const engine::Yielded& value = Iterators.back().Current();
    const bool steppedHere = std::holds_alternative<engine::Enumerator*>(value) ||
                             std::holds_alternative<engine::Routine*>(value) ||
                             std::holds_alternative<std::shared_ptr<engine::AsyncOperation>>(value) ||
                             std::holds_alternative<engine::Task>(value);
    return steppedHere ? engine::Yielded(nullptr) : value;
}
