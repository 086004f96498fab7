/*
 * Works out, from the live scene at the moment of the call, what keeps the player's input busy,
 * and puts it into words. Current() gathers the tutorial first, then the level's own holds, then
 * the hub's dialogs and the scene cover; the ring texts are built from that list. No hold is
 * cached here, so each call looks everything up again and a list describes only the moment it was
 * taken. Dismiss callbacks may run later than that, so they keep an engine::Ref to their screen
 * and test it before use.
 */
#include "InputHolds.h"

#include <memory>
#include <optional>
#include <utility>

#include "GameSetup/RestartGameTab.h"
#include "GameSetup/ServicesHandler.h"
#include "Gameplay/Hints/AutoWordHints.h"
#include "Gameplay/LevelManager.h"
#include "Gameplay/Missions/DovevaMission.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Text.h"
#include "UI/AuthenticationScreenController.h"
#include "UI/AuthenticationScreenNodes.h"
#include "UI/ErrorScreensTab.h"
#include "UI/ErrorScreensTabNodes.h"
#include "UI/HolePunch.h"
#include "UI/NewsScreenController.h"
#include "UI/OnboardingView.h"
#include "UI/SettingsController.h"
#include "UI/UIController.h"

namespace {

// Target, drawnByTheGame and holdsRing keep the struct's defaults, so a hold blocks the ring and
// is left to the front ends to draw unless the caller changes it afterwards.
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
    // The first child text that is not empty wins, so an icon button with a blank text ahead of
    // its label still reads by the label.
    std::string label;
    for (const ui::Text* text : target.GetComponentsInChildren<ui::Text>()) {
        if (!text->GetParsedText().empty()) {
            label = text->GetParsedText();
            break;
        }
    }
    return "a press on " + (label.empty() ? target.name() : label);
}

// A tutorial without a title here still gets a readable one from its own name: "abc" becomes "abc
// tutorial".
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
    // Several views can exist at once, hidden ones among them, so both the subject and the
    // visibility must match. A null result means that the tutorial is active but not on screen
    // yet.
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
    // A target may have been destroyed since the hole was cut, so dead references are passed over
    // and the first live one counts.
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
    // "its start" stands until something below replaces it, which is what a tutorial whose view is
    // not shown yet reports.
    InputHold hold = Hold(InputHold::Kind::Tutorial, TutorialTitle(name), "its start");
    OnboardingView* view = ShownViewOf(name);
    if (view != nullptr) {
        hold.target = FirstTarget(*view);
        hold.drawnByTheGame = view->gameObject()->GetComponentInParent<ui::Canvas>() != nullptr;
    }
    // Tested before the missing view, so the swipe tutorial reads the same before and after its
    // view shows. Returning here also means that it never gets a dismiss callback, even when its
    // view has a button.
    if (name == AutoWordHints::SwipeTutorialID) {
        hold.waitsFor = "a word traced over the ring";
        hold.holdsRing = false;
        return hold;
    }
    if (view == nullptr) {
        return hold;
    }
    if (ButtonShows(*view)) {
        // With a hole around Shuffle and a visible button this reads "a press on Shuffle or its
        // button"; without a live target it is just "its button".
        hold.waitsFor = hold.target != nullptr ? PressOn(*hold.target) + " or its button" : "its button";
        // The reference, not the raw view, is captured: the hold can outlive the view, and the
        // callback then does nothing.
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

// The three checks are independent, so one level can add up to three holds, in this order. Outside
// a level at play none of them is reported, even if input is blocked.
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

// A screen of the game's own canvas, drawn with its buttons: the front ends only list it.
InputHold DrawnHold(const engine::GameObject& screen, std::string what, std::string waitsFor,
                    std::function<void()> dismiss = {}) {
    InputHold hold = Hold(InputHold::Kind::Dialog, std::move(what), std::move(waitsFor), std::move(dismiss));
    // A screen that has no canvas above it keeps the flag false, which leaves the drawing to the
    // front ends.
    hold.drawnByTheGame = screen.GetComponentInParent<ui::Canvas>() != nullptr;
    return hold;
}

// The services hub's dialogs of a call that cannot go on, with what they say.
void AddBackendDialogs(std::vector<InputHold>& holds) {
    const ServicesHandler* services = ServicesHandler::Instance();
    if (services == nullptr) {
        return;
    }
    // Either dialog may be missing or hidden, and both are listed when both show.
    for (const RestartGameTab* dialog : {services->RestartTab(), services->TooManyRequestsDialog()}) {
        if (dialog == nullptr || !dialog->gameObject()->activeInHierarchy()) {
            continue;
        }
        const std::string header = dialog->Header ? dialog->Header->GetParsedText() : std::string();
        const std::string message = dialog->Message ? dialog->Message->GetParsedText() : std::string();
        // Header "Oops" and message "Try again" give "Oops: Try again"; with one of them empty the
        // other stands alone, and with both empty the brackets below are left out too.
        const std::string said = header.empty() ? message : message.empty() ? header : header + ": " + message;
        // The wording follows the form that the dialog shows now, not which of the two pointers it
        // came from.
        const bool restart = dialog->Shown() == RestartGameTab::Form::RestartGame;
        holds.push_back(DrawnHold(*dialog->gameObject(),
                                  std::string(restart ? "restart dialog" : "too-many-requests dialog") +
                                      (said.empty() ? "" : " (" + said + ")"),
                                  restart ? "its Restart button" : "the backend"));
    }
}

void AddErrorScreens(const UIController& hub, std::vector<InputHold>& holds) {
    ErrorScreensTab* errors = hub.Kept<ErrorScreensTab>(kErrorScreensTab);
    if (errors == nullptr) {
        return;
    }
    // Copied into the callbacks below, so that they can tell whether the tab still exists when
    // they run.
    const engine::Ref<ErrorScreensTab> tab(errors);
    const engine::GameObject& screen = *errors->gameObject();
    // The generic error is tested on its own and can be listed beside one of the next two screens.
    // Those exclude each other here: restart-to-continue hides account-lost from the list.
    if (errors->GenericErrorShown()) {
        holds.push_back(DrawnHold(screen, "error screen", "its Close button", [tab] {
            if (tab) {
                tab->CloseGenericError();
            }
        }));
    }
    if (errors->RestartToContinueShown()) {
        holds.push_back(DrawnHold(screen, "restart-to-continue screen", "its Restart button", [tab] {
            if (tab) {
                tab->UI__RestartGame();
            }
        }));
    } else if (errors->AccountLostShown()) {
        // No dismiss callback is given, so the front ends have nothing to call for this screen.
        holds.push_back(DrawnHold(screen, "account-lost screen", "the support desk"));
    }
}

// The backend dialogs come from the services handler rather than the hub, yet they are reached
// only through here, so without a hub they are not listed either.
void AddDialogs(const UIController& hub, std::vector<InputHold>& holds) {
    AddBackendDialogs(holds);
    AddErrorScreens(hub, holds);
    if (const auto* signIn = hub.Kept<AuthenticationScreenController>(kAuthenticationScreen);
        signIn != nullptr && signIn->IsShown()) {
        holds.push_back(DrawnHold(*signIn->gameObject(), "sign-in choice", "a service or the guest button"));
    }
}

void AddSceneCover(const UIController& hub, std::vector<InputHold>& holds) {
    // Cover holds go through Hold() directly, so they are not marked as drawn by the game.
    if (const engine::Animator* clouds = hub.CloudTransition();
        clouds != nullptr && clouds->gameObject()->activeInHierarchy()) {
        holds.push_back(Hold(InputHold::Kind::Cover, "scene change cover", "the next scene"));
    }
}

}  // namespace

std::vector<InputHold> InputHolds::Current() {
    std::vector<InputHold> holds;
    // The tutorial and the level's holds are gathered even while there is no hub; only the dialogs
    // and the cover depend on it.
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

// Takes a fresh list; a caller that already has one passes it to the other overload and saves the
// second scan.
std::string InputHolds::HoldingTheRing() { return HoldingTheRing(Current()); }

std::string InputHolds::HoldingTheRing(const std::vector<InputHold>& holds) {
    std::string holding;
    for (const InputHold& hold : holds) {
        // A swipe tutorial together with a pause gives just "pause", since the swipe tutorial does
        // not hold the ring.
        if (hold.holdsRing) {
            holding += (holding.empty() ? "" : ", ") + hold.what;
        }
    }
    return holding;
}

std::string InputHolds::WhyTheRingTakesNoWord() {
    // The order decides the answer: a hold is named before the settings screen, and both before
    // the lack of a level, so a dialog shown outside a level is reported as the dialog.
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
