#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "Platform/Engine/Event.h"

namespace ui {

// The event of a UI control (a button's click, a toggle's change). It keeps two lists: the listeners that
// the object's template wired (persistent: they stay when code clears its own) and the listeners added by
// code. Invoking calls the persistent ones first, each list in the order added.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    using Token = typename engine::Event<Args...>::Token;

    Token AddListener(Listener listener) { return runtime_.Subscribe(std::move(listener)); }
    bool RemoveListener(Token token) { return runtime_.Unsubscribe(token); }
    // Removes what code added; the template's listeners stay.
    void RemoveAllListeners() { runtime_.Clear(); }
    std::size_t GetListenerCount() const { return runtime_.Count(); }

    void AddPersistentListener(Listener listener) { persistent_.Subscribe(std::move(listener)); }
    std::size_t GetPersistentEventCount() const { return persistent_.Count(); }

    void Invoke(Args... args) const {
        persistent_.Invoke(args...);
        runtime_.Invoke(args...);
    }

private:
    engine::Event<Args...> persistent_;
    engine::Event<Args...> runtime_;
};

}  // namespace ui
