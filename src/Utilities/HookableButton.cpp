/*
 * Passes a button's state change on to its listeners, after the base class has applied the
 * transition itself.
 */
#include "Utilities/HookableButton.h"

void HookableButton::DoStateTransition(SelectionState state, bool instant) {
    ui::Button::DoStateTransition(state, instant);
    const auto observed = static_cast<State>(state);
    // The cast can yield a value the observers' enum does not define; such a state is not
    // reported.
    if (engine::EnumIsDefined(observed)) {
        HandleObservers(observed, instant);
    }
}

void HookableButton::HandleObservers(State state, bool instant) {
    m_OnStateChanged.Invoke(state, instant);
    for (const engine::Ref<ButtonStateObserver>& observer : m_StateObservers) {
        if (ButtonStateObserver* alive = observer.Get()) {
            alive->OnButtonStateTransition(state, instant);
        }
    }
}
