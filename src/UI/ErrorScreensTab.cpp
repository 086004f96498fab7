#include "UI/ErrorScreensTab.h"

#include <utility>

#include "Data/Player/UserData.h"
#include "GameSetup/ResetManager.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localization.h"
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
    if (m_DetailsButton) {
        m_DetailsButton->onClick().AddListener([this] { ShowDetails(true); });
    }
    if (m_CloseDetailsButton) {
        m_CloseDetailsButton->onClick().AddListener([this] { ShowDetails(false); });
    }
}

void ErrorScreensTab::ShowDetails(bool shown) {
    if (m_DetailsOverlay) {
        m_DetailsOverlay->SetActive(shown);
    }
}

void ErrorScreensTab::ShowIDButton() {
    if (!m_IDButton || m_IDButton->activeSelf()) {
        return;
    }
    if (const std::string id = UserData::RecentPlayFabID(); !id.empty()) {
        m_IDButton->SetActive(true);
        if (m_IDButtonLabel) {
            m_IDButtonLabel->SetText("ID: " + id);
        }
    }
}

namespace {

std::string Translation(const std::string& term) { return loc::Localization::GetTranslation(term).value_or(""); }

}  // namespace

void ErrorScreensTab::OpenAuthenticationError(const AuthenticationError& error) {
    gameObject()->SetActive(true);
    if (m_ErrorCodeText) {
        m_ErrorCodeText->SetText(error.code);
    }
    if (m_ErrorHeaderText) {
        m_ErrorHeaderText->SetText(Translation("genericErrorScreen_authentication_header"));
    }
    if (m_ErrorDescriptionText) {
        m_ErrorDescriptionText->SetText(Translation("genericErrorScreen_authentication_description"));
    }
    if (m_ErrorDetailsText) {
        m_ErrorDetailsText->SetText(error.details);
    }
    if (m_DetailsButton) {
        m_DetailsButton->gameObject()->SetActive(!error.details.empty());
    }
    ShowDetails(false);
    ShowIDButton();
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
