#pragma once

#include <vector>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Object.h"
#include "Platform/UI/Button.h"
#include "Utilities/ButtonStateObserver.h"

// A button that reports each change of its visual state to an event and to its observers.
class HookableButton : public ui::Button {
public:
    using State = ButtonStateObserver::State;

    engine::Event<State, bool>& OnStateChanged() { return m_OnStateChanged; }
    // Raises the event, then tells each observer in list order; destroyed observers are skipped.
    void HandleObservers(State state, bool instant);

    std::vector<engine::Ref<ButtonStateObserver>> m_StateObservers;

protected:
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    engine::Event<State, bool> m_OnStateChanged;
};
