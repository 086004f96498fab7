/*
 * Shows two loading dialogs, the restart tab and the too-many-requests notice, both copied from
 * one prefab. The prefab and the possible parents live in shared statics that other code fills
 * through the reference-returning accessors. Showing a dialog picks the current parent, copies the
 * prefab if needed, then calls the copy's own show method. The restart copy is kept and reused,
 * while the other is destroyed when turned off or when the parent has changed.
 */
#include "GameSetup/ResetManager.h"
#include "GameSetup/RestartGameTab.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Assets/Addressables.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/Engine/Transform.h"
#include "Utilities/GameObjects.h"

namespace {

struct LoadStatics {
    engine::Ref<engine::Script> gameLoader;
    engine::Ref<engine::Transform> dialogParent;
    engine::Ref<engine::Transform> dialogParentAfterLoad;
    engine::Ref<RestartGameTab> restartTabPrefab;
};

LoadStatics& Statics() { return engine::StaticState::Fresh<LoadStatics>(); }

bool IsActive(const engine::Ref<RestartGameTab>& tab) { return tab && tab->gameObject()->activeInHierarchy(); }

}  // namespace

engine::Ref<engine::Script>& ServicesHandler::CurrentGameLoader() { return Statics().gameLoader; }

engine::Ref<engine::Transform>& ServicesHandler::YesNoTabParentDuringLoad() { return Statics().dialogParent; }

engine::Ref<engine::Transform>& ServicesHandler::DialogParentAfterLoad() { return Statics().dialogParentAfterLoad; }

engine::Ref<RestartGameTab>& ServicesHandler::RestartGameTabPrefab() { return Statics().restartTabPrefab; }

// The loading screen's holder takes the dialogs while it is there; after it, the UI hub does, so that a call
// that cannot go on still shows its dialog over the game.
engine::Transform* ServicesHandler::DialogParent() const {
    if (engine::Transform* loading = YesNoTabParentDuringLoad().Get()) {
        return loading;
    }
    return DialogParentAfterLoad().Get();
}

namespace {

// A copy of the template the loading screen handed over; none when what it handed is no loaded template.
RestartGameTab* NewDialog(engine::Transform* parent) {
    // The prefab reference is followed without a test, so callers must check
    // RestartGameTabPrefab() first, as both callers here do.
    engine::GameObject* prefab = ServicesHandler::RestartGameTabPrefab()->gameObject();
    engine::GameObject* copy = assets::Addressables::Instantiate(prefab, parent);
    return copy != nullptr ? copy->GetComponent<RestartGameTab>() : nullptr;
}

}  // namespace

void ServicesHandler::TurnOnRestartTab(const LVCallResult& callResult) {
    // A restart tab already on screen keeps the call result it was opened with; a second failure
    // does not replace it.
    if (!RestartGameTabPrefab() || IsActive(restartGameTab_)) {
        return;
    }
    if (!restartGameTab_) {
        restartGameTab_ = NewDialog(DialogParent());
    }
    // NewDialog can return null, and the trying flag below then stays as it was, because no dialog
    // was shown.
    if (!restartGameTab_) {
        return;
    }
    restartGameTab_->ShowRestartGame(callResult);
    ResetManager::SetTryingShowRestartGameDialog(false);
}

void ServicesHandler::TurnOnTooManyRequestsDialog() {
    // A notice left under the loading holder is rebuilt once DialogParent() moves on to the hub.
    // Without a prefab the existing copy is kept and shown again.
    if (RestartGameTabPrefab() &&
        (!tooManyRequestsDialog_ || tooManyRequestsDialog_->transform()->parent() != DialogParent())) {
        TurnOffTooManyRequestsDialog();
        tooManyRequestsDialog_ = NewDialog(DialogParent());
    }
    if (tooManyRequestsDialog_) {
        tooManyRequestsDialog_->ShowTooManyRequests();
    }
}

void ServicesHandler::TurnOffTooManyRequestsDialog() {
    if (tooManyRequestsDialog_) {
        GameObjects::Destroy(tooManyRequestsDialog_->gameObject());
    }
    tooManyRequestsDialog_ = nullptr;
}

bool ServicesHandler::HasLoadingDialogsOpen() const {
    return IsActive(restartGameTab_) || IsActive(tooManyRequestsDialog_);
}

RestartGameTab* ServicesHandler::RestartTab() const { return restartGameTab_.Get(); }

RestartGameTab* ServicesHandler::TooManyRequestsDialog() const { return tooManyRequestsDialog_.Get(); }
