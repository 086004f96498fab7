#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Platform/Sdk/ScriptedOutcomes.h"

// The consent manager that the publisher framework brings: the privacy-options form for players who have
// already answered, and the text of the settings screen's privacy button. Tests script it through
// ConsentTesting.
namespace sdk::consent {

// Whether the consent manager is part of this build; without it there is no privacy form to show.
bool IsAvailable();
// The privacy button's label; empty without a consent manager.
std::string PrivacyButtonText();
// Shows the privacy-options form. `onClosed` runs once when the player closed it, with the reason when the
// form could not be shown (none when it was shown).
void ShowPrivacyOptions(std::function<void(const std::optional<std::string>& error)> onClosed);

class ConsentTesting {
public:
    static void SetAvailable(bool available);
    static void SetPrivacyButtonText(std::string text);
    // How the next forms end: a scripted failure is the reason the form could not be shown.
    static ScriptedOutcomes<std::string>& Forms();
    // The forms shown, failed ones included.
    static int FormsShown();
};

}  // namespace sdk::consent
