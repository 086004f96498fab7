#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "UI/UIController.h"
#include "Utilities/Screens/ScreenDesc.h"

namespace ui {
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace ui

// Where a dialog, the reward screen and the task list stand between opening and closing.
enum class OpenCloseState : std::uint8_t { Uninitialized = 0, Opening = 1, Open = 2, Closing = 3, Closed = 4, Removed = 5 };

// The base of the game's modal dialogs: the open/close state, one canvas group that fades the whole dialog in
// and out (0.3 s, starting a frame after the call) and takes its input only while fully shown, the close
// button, and six hooks for the dialogs built on it. Show and hide share one tween id, so starting either
// kills the other's fade (and its callbacks: a show cut short never completes, a hide cut short never closes).
class BasicDialog : public engine::Script {
public:
    static constexpr float kFadeSeconds = 0.3F;

    engine::Ref<ui::RectTransform> rectTransform;
    engine::Ref<ui::CanvasGroup> Fader;
    engine::Ref<ui::Button> CloseButton;
    // An animated close destroys the dialog instead of deactivating it.
    bool RemoveOnClose = false;
    // Runs after each completed close.
    std::function<void()> OnClose;

    OpenCloseState GetOpenCloseState() const { return m_State; }
    void SetOpenCloseState(OpenCloseState state) { m_State = state; }
    bool IsOpeningOrOpen() const { return m_State == OpenCloseState::Opening || m_State == OpenCloseState::Open; }
    bool IsClosingOrClosed() const { return m_State == OpenCloseState::Closing || m_State == OpenCloseState::Closed; }
    // "<object name>.Show.<instance id>", the id of both fades.
    std::string ShowHideAnimationID() const;

    void Show(bool animated);
    // An unanimated close always destroys the dialog, whatever `RemoveOnClose` says: a dialog with nothing to
    // show drops itself this way.
    void Hide(bool animated);
    // The close button and the back key; the base closes with its fade.
    virtual void OnContinue() { Hide(true); }

    // A new dialog of class T from its descriptor (its address "prefabs/" + the class's name) in the hub's safe
    // area, directly behind the top bar, closed and inactive until someone shows it. `loaded` gets it; nothing
    // without the hub or when the template cannot be made.
    template <class T>
    static void OpenDialog(const ScreenDesc& desc, const std::function<void(T&)>& loaded = {},
                           std::function<void()> onClose = {}) {
        T* dialog = MakeDialog<T>(desc);
        if (dialog == nullptr) {
            return;
        }
        dialog->OnClose = std::move(onClose);
        if (loaded) {
            loaded(*dialog);
        }
    }

protected:
    // Once, at the end of the set-up.
    virtual void InitOnAwake() {}
    // At every show, once the object is active and before the fade.
    virtual void InitOnShow(bool /*animated*/) {}
    virtual void OnShowComplete() {}
    virtual void OnCloseStart() {}
    virtual void OnClosed() {}

    void Awake() override { Initialize(); }

private:
    template <class T>
    static T* MakeDialog(const ScreenDesc& desc) {
        UIController* hub = UIController::Instance();
        engine::GameObject* made = hub != nullptr ? hub->Make(desc) : nullptr;
        return made != nullptr ? made->GetComponent<T>() : nullptr;
    }

    // Runs once: binds the close button, fills the defaults, leaves the dialog closed, inactive and clear.
    void Initialize();
    void SetShown();
    void SetClosed();

    OpenCloseState m_State = OpenCloseState::Uninitialized;
};
