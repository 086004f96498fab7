#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "Platform/UI/EventSystem.h"
#include "Platform/UI/UIEvent.h"

// Binding actions to UI events: one action per event (every button click is bound this way), actions that
// run only once, and the current UI event system.
class Events {
public:
    // Removes what code added to `e` (the template's listeners stay), then adds `a`.
    template <class... A>
    static typename ui::UIEvent<A...>::Token Set(ui::UIEvent<A...>& e, std::type_identity_t<std::function<void(A...)>> a) {
        e.RemoveAllListeners();
        return e.AddListener(std::move(a));
    }
    template <class... A>
    static typename ui::UIEvent<A...>::Token SetOnce(ui::UIEvent<A...>& e, std::type_identity_t<std::function<void(A...)>> a) {
        e.RemoveAllListeners();
        return AddOnce(e, std::move(a));
    }
    // A listener that removes itself as it fires: after running `a` (or, with `before`, before running it).
    // Returns its token, with which the caller may remove it before it fires.
    template <class... A>
    static typename ui::UIEvent<A...>::Token AddOnce(ui::UIEvent<A...>& e, std::type_identity_t<std::function<void(A...)>> a,
                                                     bool before = false) {
        auto token = std::make_shared<typename ui::UIEvent<A...>::Token>(0);
        *token = e.AddListener([&e, token, a = std::move(a), before](A... args) {
            if (before) {
                a(args...);
            }
            if (!e.RemoveListener(*token)) {
                return;  // already fired (a nested firing reached it while `a` ran)
            }
            if (!before) {
                a(args...);
            }
        });
        return *token;
    }
    // The enabled event system, else the first one in the loaded scenes, inactive ones included.
    static ui::EventSystem* FindCurrentSystem();
};
