#include "InputHolds.h"

#include <memory>
#include <optional>
#include <utility>

#include "Gameplay/Hints/AutoWordHints.h"
#include "Gameplay/LevelManager.h"
#include "Gameplay/Missions/DovevaMission.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Text.h"
#include "UI/ConnectionDialogNodes.h"
#include "UI/ConnectionDialogs.h"
#include "UI/ErrorScreensTab.h"
#include "UI/ErrorScreensTabNodes.h"
#include "UI/HolePunch.h"
#include "UI/NewsScreenController.h"
#include "UI/OnboardingView.h"
#include "UI/SettingsController.h"
#include "UI/UIController.h"

namespace {

InputHold Hold(InputHold::Kind kind, std::string what, std::string waitsFor, std::function<void()> dismiss = {}) {
    InputHold hold;
    hold.kind = kind;
    hold.what = std::move(what);
    hold.waitsFor = std::move(waitsFor);
    hold.dismiss = std::move(dismiss);
    return hold;
}

// "a press on Shuffle": a hole target by its button's label, else by its name.
std::string PressOn(const engine::GameObject& target) {
    std::string label;
    for (const ui::Text* text : target.GetComponentsInChildren<ui::Text>()) {
        if (!text->GetParsedText().empty()) {
            label = text->GetParsedText();
            break;
        }
    }
    return "a press on " + (label.empty() ? target.name() : label);
}

std::string TutorialTitle(const std::string& name) {
    if (name == LevelManager::ShuffleOnboardingName) {
        return "shuffle tutorial";
    }
    if (name == AutoWordHints::SwipeTutorialID) {
        return "swipe tutorial";
    }
    if (name == DovevaMission::TutorialName) {
        return "Doveva tutorial";
    }
    if (name == LevelManager::kOneHint) {
        return "hint tutorial";
    }
    if (name == LevelManager::kFriendHint) {
        return "friend hint tutorial";
    }
    return name + " tutorial";
}

// The active tutorial's view, once it shows.
OnboardingView* ShownViewOf(const std::string& name) {
    for (OnboardingView* view : engine::Object::FindObjectsOfType<OnboardingView>()) {
        if (view->Subject() == name && view->gameObject()->activeInHierarchy()) {
            return view;
        }
    }
    return nullptr;
}

// What the first hole of the view is cut around, when it is a scene object that still exists.
const engine::GameObject* FirstTarget(OnboardingView& view) {
    HolePunch* cover = view.GetHolePunch();
    if (cover == nullptr || cover->HoleCount() == 0) {
        return nullptr;
    }
    for (const engine::Ref<engine::Transform>& target : cover->FirstHole().View.Targets) {
        if (const engine::Transform* live = target.Get()) {
            return live->gameObject();
        }
    }
    return nullptr;
}

bool ButtonShows(const OnboardingView& view) {
    const ui::Button* button = view.m_Button.Get();
    return button != nullptr && button->gameObject()->activeInHierarchy();
}

// The active tutorial, with what its view (once it shows) waits for: a press on what its hole lets through,
// or its own button. The swipe tutorial only shows the way over the ring, through its hole.
std::optional<InputHold> Tutorial() {
    const std::string& name = UIController::ActiveOnboarding();
    // The news hold the tutorial slot only to keep other tutorials waiting; their popups draw themselves.
    if (name.empty() || name == NewsScreenController::NewsOnboardingName) {
        return std::nullopt;
    }
    InputHold hold = Hold(InputHold::Kind::Tutorial, TutorialTitle(name), "its start");
    OnboardingView* view = ShownViewOf(name);
    if (view != nullptr) {
        hold.target = FirstTarget(*view);
        hold.drawnByTheGame = view->gameObject()->GetComponentInParent<ui::Canvas>() != nullptr;
    }
    if (name == AutoWordHints::SwipeTutorialID) {
        hold.waitsFor = "a word traced over the ring";
        hold.holdsRing = false;
        return hold;
    }
    if (view == nullptr) {
        return hold;
    }
    if (ButtonShows(*view)) {
        hold.waitsFor = hold.target != nullptr ? PressOn(*hold.target) + " or its button" : "its button";
        hold.dismiss = [shown = engine::Ref<OnboardingView>(view)] {
            if (OnboardingView* live = shown.Get()) {
                live->HandleBackButtonPressed();
            }
        };
    } else if (hold.target != nullptr) {
        hold.waitsFor = PressOn(*hold.target);
    }
    return hold;
}

void AddLevelHolds(std::vector<InputHold>& holds) {
    const LevelManager* level = LevelManager::Instance();
    if (level == nullptr || !level->IsLevelPlaying()) {
        return;
    }
    if (UIController::IsInputBlocked()) {
        holds.push_back(Hold(InputHold::Kind::Blocker, "level start blocker", "the hint buttons to come in"));
    }
    if (LevelManager::IsPaused()) {
        holds.push_back(Hold(InputHold::Kind::Blocker, "pause", "what paused the level to close"));
    }
    if (level->VariationPreparing()) {
        holds.push_back(Hold(InputHold::Kind::Blocker, "level variation", "its preparation"));
    }
}

void AddDialogs(const UIController& hub, std::vector<InputHold>& holds) {
    for (const ScreenDesc* desc : {&kTooManyRequestsDialog, &kRestartDialog}) {
        const ConnectionDialog* dialog = hub.Kept<ConnectionDialog>(*desc);
        if (dialog == nullptr || !dialog->IsShown()) {
            continue;
        }
        const ConnectionDialog::Texts& texts = dialog->Shown();
        const std::string said = texts.header.empty() ? texts.message : texts.header + ": " + texts.message;
        holds.push_back(Hold(InputHold::Kind::Dialog,
                             "dialog " + dialog->gameObject()->name() + (said.empty() ? "" : " (" + said + ")"),
                             "the backend"));
    }
    ErrorScreensTab* errors = hub.Kept<ErrorScreensTab>(kErrorScreensTab);
    if (errors == nullptr) {
        return;
    }
    const engine::Ref<ErrorScreensTab> tab(errors);
    if (errors->RestartToContinueShown()) {
        holds.push_back(Hold(InputHold::Kind::Dialog, "restart-to-continue screen", "its Restart button", [tab] {
            if (tab) {
                tab->UI__RestartGame();
            }
        }));
    } else if (errors->AuthenticationErrorShown()) {
        holds.push_back(Hold(InputHold::Kind::Dialog, "sign-in error screen", "its Close button", [tab] {
            if (tab) {
                tab->UI__CloseAuthenticationError();
            }
        }));
    }
}

void AddSceneCover(const UIController& hub, std::vector<InputHold>& holds) {
    if (const engine::Animator* clouds = hub.CloudTransition();
        clouds != nullptr && clouds->gameObject()->activeInHierarchy()) {
        holds.push_back(Hold(InputHold::Kind::Cover, "scene change cover", "the next scene"));
    }
}

}  // namespace

std::vector<InputHold> InputHolds::Current() {
    std::vector<InputHold> holds;
    if (std::optional<InputHold> tutorial = Tutorial()) {
        holds.push_back(std::move(*tutorial));
    }
    AddLevelHolds(holds);
    if (const UIController* hub = UIController::Instance()) {
        AddDialogs(*hub, holds);
        AddSceneCover(*hub, holds);
    }
    return holds;
}

std::string InputHolds::HoldingTheRing() { return HoldingTheRing(Current()); }

std::string InputHolds::HoldingTheRing(const std::vector<InputHold>& holds) {
    std::string holding;
    for (const InputHold& hold : holds) {
        if (hold.holdsRing) {
            holding += (holding.empty() ? "" : ", ") + hold.what;
        }
    }
    return holding;
}

std::string InputHolds::WhyTheRingTakesNoWord() {
    if (const std::string holding = HoldingTheRing(); !holding.empty()) {
        return "input held by: " + holding;
    }
    // The settings screen draws itself, so it is no hold of the status canvas; it keeps words off the ring all
    // the same.
    if (SettingsController::IsShowing()) {
        return "input held by: settings screen";
    }
    const LevelManager* level = LevelManager::Instance();
    return level == nullptr || !level->IsLevelPlaying() ? "no level is at play" : std::string();
}
