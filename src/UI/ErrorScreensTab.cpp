#include "UI/ErrorScreensTab.h"

#include <utility>

#include "GameSetup/ResetManager.h"
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "PlayFab/LoginManager.h"
#include "UI/UIController.h"
#include "Utilities/LVAddressables.h"

namespace {

constexpr char kErrorScreensTab[] = "prefabs/ErrorScreensTab";

engine::Ref<ErrorScreensTab>& Loaded() {
    struct Tag;
    return engine::StaticState::Fresh<engine::Ref<ErrorScreensTab>, Tag>();
}

enum class ErrorScreensTabNode : std::uint8_t {
    Root,
    AuthenticationError,
    ErrorCode,
    ErrorDetails,
    CloseButton,
    RestartToContinue,
    RestartButton
};

// Brings the tab in front of every other screen.
void ShowTab(engine::GameObject& tab) {
    tab.SetActive(true);
    tab.transform()->SetAsLastSibling();
}

}  // namespace

ErrorScreensTab* ErrorScreensTab::Load() {
    engine::Ref<ErrorScreensTab>& tab = Loaded();
    if (!tab) {
        if (UIController* hub = UIController::Instance()) {
            tab = LVAddressables::InstantiateGameObject<ErrorScreensTab>(kErrorScreensTab, hub);
        }
    }
    return tab.Get();
}

void ErrorScreensTab::Awake() {
    if (m_RestartButton) {
        m_RestartButton->onClick().AddListener([this] { UI__RestartGame(); });
    }
    if (m_CloseErrorButton) {
        m_CloseErrorButton->onClick().AddListener([this] { UI__CloseAuthenticationError(); });
    }
}

void ErrorScreensTab::OpenAuthenticationError(const AuthenticationError& error) {
    ShowTab(*gameObject());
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
    ShowTab(*gameObject());
    if (m_RestartToContinueScreen) {
        m_RestartToContinueScreen->SetActive(true);
    }
    ++restartToContinueShows_;
}

bool ErrorScreensTab::RestartToContinueShown() const {
    return gameObject()->activeInHierarchy() && m_RestartToContinueScreen && m_RestartToContinueScreen->activeSelf();
}

void ErrorScreensTab::UI__RestartGame() { ResetManager::UI__RestartGame(); }

const assets::TemplateTable& ErrorScreensTabTemplate() {
    using N = ErrorScreensTabNode;
    using assets::Add;
    using assets::Bind;
    static const assets::TemplateNode nodes[] = {
        {.id = N::Root, .make = Add<ui::RectTransform, ErrorScreensTab>(), .active = false},
        {.id = N::AuthenticationError,
         .name = "AuthenticationErrorScreen",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>(),
         .active = false,
         .binds = {Bind<&ErrorScreensTab::m_AuthenticationErrorScreen>()}},
        {.id = N::ErrorCode,
         .name = "ErrorCode",
         .parent = N::AuthenticationError,
         .make = Add<ui::RectTransform, ui::Text>(),
         .binds = {Bind<&ErrorScreensTab::m_ErrorCodeText>()}},
        {.id = N::ErrorDetails,
         .name = "ErrorDetails",
         .parent = N::AuthenticationError,
         .make = Add<ui::RectTransform, ui::Text>(),
         .binds = {Bind<&ErrorScreensTab::m_ErrorDetailsText>()}},
        {.id = N::CloseButton,
         .name = "CloseButton",
         .parent = N::AuthenticationError,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>(),
         .binds = {Bind<&ErrorScreensTab::m_CloseErrorButton>()}},
        {.id = N::RestartToContinue,
         .name = "RestartToContinueScreen",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>(),
         .active = false,
         .binds = {Bind<&ErrorScreensTab::m_RestartToContinueScreen>()}},
        {.id = N::RestartButton,
         .name = "RestartButton",
         .parent = N::RestartToContinue,
         .make = Add<ui::RectTransform, ui::Image, ui::Button>(),
         .binds = {Bind<&ErrorScreensTab::m_RestartButton>()}},
    };
    static const assets::TemplateTable table{.address = kErrorScreensTab, .nodes = nodes};
    return table;
}
