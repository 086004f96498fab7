// The hub's hold on the player's input: the animation blocker, the blocker of a running operation and the
// one running tutorial.
#include <memory>
#include <string>

#include "GameSetup/ServicesHandler.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/UIController.h"
#include "Utilities/LocalizeCallback.h"
#include "Utilities/Lockable.h"
#include "Utilities/TMP_Texts.h"

namespace {

// Hub-wide input state that lives outside the UIController object: the input lock, the flag it
// drives and the id of the running tutorial.
struct InputState {
    // Declared before the lock, whose initializer copies this pointer. The lock's callback thus
    // writes the same flag IsInputBlocked() reads, without holding on to this struct.
    std::shared_ptr<bool> blocked = std::make_shared<bool>(false);
    // Only a live hub can be held: its blocker is what takes the input.
    std::shared_ptr<Lockable> lock = std::make_shared<Lockable>(
        [] { return UIController::Instance() != nullptr; }, nullptr, [blocked = blocked](bool locked) {
            *blocked = locked;
            // The hub is looked up at each change because it may be gone by the time the lock
            // changes again; the flag above is set either way.
            UIController* hub = UIController::Instance();
            if (hub != nullptr && hub->m_AnimationBlocker) {
                hub->m_AnimationBlocker->gameObject()->SetActive(locked);
            }
        });
    // Id of the running tutorial; empty means that none runs.
    std::string activeOnboarding;
};

InputState& State() {
    struct Tag;
    return engine::StaticState::Fresh<InputState, Tag>();
}

constexpr AppsFlyerContent kTutorialContext = AppsFlyerContent::BasicProgress | AppsFlyerContent::PlayFab;

void EndActiveOnboarding() {
    // A reference, so clear() empties the shared state itself. The id has to go into the event
    // data before that, and no tutorial counts as active once the event is sent.
    std::string& active = State().activeOnboarding;
    AFData data;
    data["af_success"] = true;
    data["af_tutorial_id"] = std::int64_t{0};
    data["af_content"] = active;
    active.clear();
    ServicesHandler::SendAppsFlyerEvent("af_tutorial_completion", kTutorialContext, data);
}

}  // namespace

std::unique_ptr<LockHolder> UIController::AnimationBlocker(bool preLocked) {
    return State().lock->CreateLockHolder(preLocked);
}

bool UIController::IsInputBlocked() { return *State().blocked; }

void UIController::ShowLoadingInputBlocker(bool active, const std::string& textId) {
    ui::RectTransform* blocker = m_OperationRunningInputBlocker.Get();
    if (blocker == nullptr) {
        return;
    }
    blocker->gameObject()->SetActive(active);
    // Hiding, or showing without a text id, leaves the label's text as it was.
    if (!active || textId.empty()) {
        return;
    }
    engine::GameObject* label = GameObjects::FindChildObject(*blocker->gameObject(), "loading_text");
    ui::Text* text = label != nullptr ? label->GetComponent<ui::Text>() : nullptr;
    if (text != nullptr && label->GetComponent<LocalizeCallback>() != nullptr) {
        TMP_Texts::SetTermCallback(*text, textId);
    }
}

bool UIController::IsOnboardingActive() { return !State().activeOnboarding.empty(); }

// Without the empty check, an empty id would match the empty string that stands for no tutorial
// and report one as running.
bool UIController::IsOnboardingActive(std::string_view id) { return !id.empty() && State().activeOnboarding == id; }

bool UIController::IsOnboardingSafe(std::string_view id) { return !IsOnboardingActive() || State().activeOnboarding == id; }

// Keeps at most one tutorial running. Switching off ends whichever runs, whatever id is passed;
// starting B while A runs sends A's completion event before B's start event.
void UIController::SetOnboardingActive(bool active, std::string_view id) {
    if (!active) {
        if (IsOnboardingActive()) {
            EndActiveOnboarding();
        }
        return;
    }
    if (State().activeOnboarding == id) {
        return;
    }
    if (IsOnboardingActive()) {
        EndActiveOnboarding();
    }
    State().activeOnboarding = id;
    AFData data;
    data["tutorial"] = std::string(id);
    ServicesHandler::SendAppsFlyerEvent("af_tutorial_started", kTutorialContext, data);
}

// Unlike SetOnboardingActive(false, id), this leaves a different running tutorial alone.
void UIController::CancelActiveOnboarding(std::string_view id) {
    if (IsOnboardingActive(id)) {
        SetOnboardingActive(false, id);
    }
}

// The reference is to the live state and changes as tutorials start and end; copy it to keep an
// id.
const std::string& UIController::ActiveOnboarding() { return State().activeOnboarding; }
