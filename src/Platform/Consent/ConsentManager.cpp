/*
 * Stands in for a consent manager without drawing a form: the public calls and the test controls
 * work on one shared State, and a form's outcome is taken from its script.
 */
#include "Platform/Consent/ConsentManager.h"

#include <utility>

#include "Platform/Engine/StaticState.h"

namespace sdk::consent {
namespace {

struct State {
    bool available = true;
    std::string buttonText = "Privacy settings";
    ScriptedOutcomes<std::string> forms;
    int formsShown = 0;
};

State& TheState() { return engine::StaticState::Fresh<State>(); }

}  // namespace

bool IsAvailable() { return TheState().available; }

std::string PrivacyButtonText() { return IsAvailable() ? TheState().buttonText : std::string(); }

void ShowPrivacyOptions(std::function<void(const std::optional<std::string>& error)> onClosed) {
    State& state = TheState();
    ++state.formsShown;
    // Without a manager Take is not called, so a scripted outcome is not used up.
    std::optional<std::string> error = state.available ? state.forms.Take() : std::string("no consent manager");
    if (onClosed) {
        // Called before ShowPrivacyOptions returns, with the counter and the script already
        // updated.
        onClosed(error);
    }
}

void ConsentTesting::SetAvailable(bool available) { TheState().available = available; }

void ConsentTesting::SetPrivacyButtonText(std::string text) { TheState().buttonText = std::move(text); }

ScriptedOutcomes<std::string>& ConsentTesting::Forms() { return TheState().forms; }

int ConsentTesting::FormsShown() { return TheState().formsShown; }

}  // namespace sdk::consent
