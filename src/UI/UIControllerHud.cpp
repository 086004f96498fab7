// Which pieces of the heads-up display show: the active-task panel, the world, the main menu, the top bar
// and its corner buttons.
#include <string>

#include <fmt/format.h>

#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Player/UserData.h"
#include "GameSetup/SplashLoader.h"
#include "Gameplay/Words/WordManager.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/UITweens.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Progression/ActiveTaskWidget.h"
#include "Progression/VizurXPTopBarWidget.h"
#include "UI/MainMenu.h"
#include "UI/SafeArea.h"
#include "UI/UIController.h"
#include "Utilities/DoTween.h"
#include "World/LandmarkTileManager.h"

namespace {

constexpr float kMainMenuDelay = 0.2F;
constexpr float kTopButtonSeconds = 0.2F;
// A button switched without animation still goes through its sequence, in no time worth seeing.
constexpr float kTopButtonAtOnce = 0.0001F;
constexpr float kXPWidgetY = 45.0F;

void SetRootsActive(const std::string& sceneName, bool visible) {
    const engine::Scene scene = engine::SceneManager::GetSceneByName(sceneName);
    // A scene that is not loaded is skipped and the request is not remembered, so its roots keep
    // their own state if it loads later.
    if (!scene.isLoaded()) {
        return;
    }
    for (engine::GameObject* root : scene.GetRootGameObjects()) {
        root->SetActive(visible);
    }
}

}  // namespace

// Each piece is handled on its own, and an empty optional leaves that piece as it is, which
// differs from false, which hides it.
void UIController::SetUIVisible(std::optional<bool> mainMenu, std::optional<bool> world,
                                std::optional<bool> activeTask, std::optional<bool> topBar, bool animated) {
    if (activeTask.has_value()) {
        if (!*activeTask) {
            if (m_ActiveTaskWidget) {
                m_ActiveTaskWidget->Hide(animated);
            }
        } else {
            // With allowHide false, asking to show the panel when there is no playable task leaves
            // it as it stands instead of hiding it.
            ShowActiveTaskWidget(animated, false);
        }
    }
    if (world.has_value()) {
        SetWorldSceneVisible(*world);
    }
    if (mainMenu.has_value() && MainMenu) {
        MainMenu->Show(*mainMenu, animated, kMainMenuDelay);
    }
    if (topBar.has_value()) {
        if (TopBar) {
            TopBar->EnableRightButtons(*topBar);
            TopBar->EnableWidgets(*topBar);
        }
        // Called even without a top bar, so that IsTopWidgetVisible still records what was asked
        // for.
        ShowTopWidget(*topBar, animated);
    }
}

// The resting height of the hidden bar. The safe-area offset is added so that the bar is moved
// further by that amount; without a safe area it counts as 0.
float UIController::OutsideScreenY() const {
    return (m_SafeArea ? m_SafeArea->OffsetY() : 0.0F) + kTopBarParkedAbove;
}

void UIController::ShowTopWidget(bool show, bool animated) {
    // Recorded before the bar is looked up, so the request is kept even when there is no bar yet.
    // The type is written ::TopBar below because the member of the same name hides it.
    IsTopWidgetVisible = show;
    ::TopBar* bar = TopBar.Get();
    ui::RectTransform* rect = bar != nullptr ? bar->rectTransform.Get() : nullptr;
    if (rect == nullptr) {
        return;
    }
    bar->IsShowing = show;
    // A hide still sliding has to be stopped first, or its completion would deactivate a bar that
    // has just been shown again.
    DoTween::Kill(static_cast<const engine::Object*>(rect));
    const engine::Vector2 target{rect->anchoredPosition().x, show ? 0.0F : OutsideScreenY()};
    if (!animated) {
        rect->SetAnchoredPosition(target);
        bar->gameObject()->SetActive(show);
        if (!show) {
            ShowVizurXPCurrency();
        }
        return;
    }
    // Activated before the slide so that the bar is seen coming in; when hiding, it stays active
    // until the slide is complete.
    if (show) {
        bar->gameObject()->SetActive(true);
    }
    auto slide = tween::DOAnchorPos(*rect, target, MainMenuAnimationTime);
    if (!show) {
        // The slide can outlast the hub or the bar, so both are held as Refs and checked
        // separately.
        slide->OnComplete([hub = engine::Ref<UIController>(this), barRef = engine::Ref<::TopBar>(bar)] {
            if (hub) {
                hub->ShowVizurXPCurrency();
            }
            if (barRef) {
                barRef->gameObject()->SetActive(false);
            }
        });
    }
}

void UIController::ShowVizurXPCurrency() {
    VizurXPTopBarWidget* widget = TopBar ? TopBar->VizurXPWidget() : nullptr;
    ui::RectTransform* rect = widget != nullptr ? widget->rectTransform.Get() : nullptr;
    if (rect == nullptr) {
        return;
    }
    // Stops any tween on the widget first, which would otherwise overwrite the position set next.
    // Only y is reset; x is kept.
    DoTween::Kill(static_cast<const engine::Object*>(rect));
    rect->SetAnchoredPosition({rect->anchoredPosition().x, kXPWidgetY});
}

void UIController::ShowTopButton(ui::Button& button, bool show, bool animated) {
    // Activated before the scaling starts, since growth on an inactive button would not be seen.
    if (show) {
        button.gameObject()->SetActive(true);
    }
    // The instance id gives each button a sequence name of its own, so two buttons animated
    // together do not share one.
    auto sequence = DoTween::Sequence(&button, fmt::format("Object {0}", button.GetInstanceID()), TweenComplete::Kill);
    auto scale = tween::DOScale(*button.transform(), show ? 1.0F : 0.0F, animated ? kTopButtonSeconds : kTopButtonAtOnce);
    scale->SetEase(show ? tween::Ease::OutCubic : tween::Ease::InCubic);
    sequence->Append(scale);
    if (!show) {
        // Appended after the scale, so the button shrinks to 0 before it is deactivated.
        DoTween::AppendDeactivate(sequence, button.gameObject());
    }
}

void UIController::SwitchInfoButton(bool isOn, bool animated) {
    if (InfoButton) {
        ShowTopButton(*InfoButton, isOn, animated);
    }
}

void UIController::SwitchDictionaryButton(bool isOn, bool animated) {
    if (TopBar && TopBar->m_DictionaryButton) {
        // While the dictionary is locked, a request to show the button becomes a request to hide
        // it.
        ShowTopButton(*TopBar->m_DictionaryButton, isOn && UnlockedFeatures::IsUnlocked("default_dictionary"), animated);
    }
}

void UIController::ShowActiveTaskWidget(bool animated, bool allowHide) {
    const auto& region = UserData::Instance().CurrentRegion;
    const std::shared_ptr<PlayerTask> task = region != nullptr ? region->ActiveTask : nullptr;
    // A missing region, a missing task and a task that cannot be played now are treated alike: the
    // panel is hidden, but only if allowHide permits it.
    if (task != nullptr && task->CanPlayNow()) {
        // The panel is loaded only when there is something to show; the hiding branch uses
        // m_ActiveTaskWidget, so nothing is loaded just to be hidden. The task is set before Show
        // so that the panel appears with the right content.
        if (ActiveTaskWidget* panel = LoadActiveTaskWidget()) {
            panel->SetTask(task);
            panel->Show(animated);
        }
    } else if (allowHide && m_ActiveTaskWidget) {
        m_ActiveTaskWidget->Hide(animated);
    }
}

void UIController::SetWorldSceneVisible(bool visible) {
    SetRootsActive(SplashLoader::WorldScene, visible);
    SetRootsActive(SplashLoader::LandmarkScene, visible);
    // The landmark stage is switched through its own instance, in addition to the roots of the two
    // scenes.
    if (LandmarkTileManager* stage = LandmarkTileManager::Instance()) {
        stage->gameObject()->SetActive(visible);
    }
}

void UIController::SetGameplayUIVisible(std::optional<bool> gameplayUI) {
    const WordManager* words = WordManager::Instance();
    // An empty optional changes nothing, and neither does a call made while there is no word
    // manager or canvas. Only the canvas object is switched; the word manager itself is not.
    if (gameplayUI.has_value() && words != nullptr && words->m_Canvas) {
        words->m_Canvas->gameObject()->SetActive(*gameplayUI);
    }
}
