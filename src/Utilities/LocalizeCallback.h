#pragma once

#include <functional>

#include "Platform/Localization/Localizable.h"

// Runs an action whenever its object's texts have to be shown again: when enabled and after every
// language change.
class LocalizeCallback : public loc::Localizable {
public:
    // Stores the action and, when there is one, runs it at once.
    void Localize(std::function<void()> action);
    // Stores the action without running it.
    void SetLocalize(std::function<void()> action);
    void DoLocalize(bool Force) override;

private:
    std::function<void()> m_LocalizeCallback;
};
