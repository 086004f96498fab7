#include "UI/ErrorScreensTab.h"

#include <utility>

#include "GameSetup/ResetManager.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "PlayFab/LoginManager.h"

void ErrorScreensTab::Awake() {
    if (m_RestartButton) {
        m_RestartButton->onClick().AddListener([this] { UI__RestartGame(); });
    }
    if (m_CloseErrorButton) {
        m_CloseErrorButton->onClick().AddListener([this] { UI__CloseAuthenticationError(); });
    }
}

void ErrorScreensTab::OpenAuthenticationError(const AuthenticationError& error) {
    gameObject()->SetActive(true);
    if (m_ErrorCodeText) {
        m_ErrorCodeText->SetText(error.code);
    }
    if (m_ErrorDetailsText) {
        m_ErrorDetailsText->SetText(error.details);
    }
    if (m_AuthenticationErrorScreen) {
        m_AuthenticationErrorScreen->SetActive(true);
    }
    onCloseError_ = error.onClose;
}

void ErrorScreensTab::UI__CloseAuthenticationError() {
    if (m_AuthenticationErrorScreen) {
        m_AuthenticationErrorScreen->SetActive(false);
    }
    if (!m_RestartToContinueScreen || !m_RestartToContinueScreen->activeSelf()) {
        gameObject()->SetActive(false);
    }
    if (auto onClose = std::exchange(onCloseError_, nullptr)) {
        onClose();
    }
}

bool ErrorScreensTab::AuthenticationErrorShown() const {
    return gameObject()->activeInHierarchy() && m_AuthenticationErrorScreen && m_AuthenticationErrorScreen->activeSelf();
}

void ErrorScreensTab::OpenRestartToContinueError() {
    gameObject()->SetActive(true);
    if (m_RestartToContinueScreen) {
        m_RestartToContinueScreen->SetActive(true);
    }
    ++restartToContinueShows_;
}

bool ErrorScreensTab::RestartToContinueShown() const {
    return gameObject()->activeInHierarchy() && m_RestartToContinueScreen && m_RestartToContinueScreen->activeSelf();
}

void ErrorScreensTab::UI__RestartGame() { ResetManager::UI__RestartGame(); }
