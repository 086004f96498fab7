#include "UI/ErrorScreensTab.h"

#include "GameSetup/ResetManager.h"
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "UI/UIController.h"
#include "Utilities/LVAddressables.h"

namespace {

constexpr char kErrorScreensTab[] = "prefabs/ErrorScreensTab";

engine::Ref<ErrorScreensTab>& Loaded() {
    struct Tag;
    return engine::StaticState::Fresh<engine::Ref<ErrorScreensTab>, Tag>();
}

enum class ErrorScreensTabNode : std::uint8_t { Root, RestartToContinue, RestartButton };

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
}

void ErrorScreensTab::OpenRestartToContinueError() {
    gameObject()->SetActive(true);
    transform()->SetAsLastSibling();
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
