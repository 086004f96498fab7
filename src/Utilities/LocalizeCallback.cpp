/*
 * Keeps one action, replaced by each new one, and runs it on request whatever `Force` says; an
 * empty action runs nothing.
 */
#include "Utilities/LocalizeCallback.h"

void LocalizeCallback::Localize(std::function<void()> action) {
    m_LocalizeCallback = std::move(action);
    if (m_LocalizeCallback) {
        m_LocalizeCallback();
    }
}

void LocalizeCallback::SetLocalize(std::function<void()> action) { m_LocalizeCallback = std::move(action); }

void LocalizeCallback::DoLocalize(bool Force) {
    (void)Force;
    if (m_LocalizeCallback) {
        m_LocalizeCallback();
    }
}
