#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace engine {
class GameObject;
}
namespace ui {
class Button;
class Text;
}
class SomethingWentWrongTab;

// The blocking error screens of sign-in and account linking, under the UI hub (ErrorScreensTabNodes.h).
// - The generic error shows a code, a header and description in the language of the moment it opened, its
//   details and the player's id, until the player closes it by its button or a tap beside it; the close runs
//   the error's own action (most have none).
// - The account-lost screen tells what to quote to support (the code, the player's and the device's ids, the
//   device's model and system) and opens the support conversation; it has no way out.
// - The restart-to-continue screen, shown once an account or an identity has moved, has no way out but its
//   restart button.
// Closing a generic error never uncovers the game under the other two.
class ErrorScreensTab : public engine::Script {
public:
    enum class ErrorTypes : std::int32_t { Authentication = 0, Standard = 1 };

    // The hub's tab, made and initialised on first use; none without the hub.
    static ErrorScreensTab* Load();
    // Hides the screens and binds the generic panel's close; once, as `Load` makes the tab.
    void Init();

    void OpenGenericError(const std::string& errorCode, ErrorTypes errorType, const std::string& details,
                          std::function<void()> onClose);
    // The close button's and the tap beside the panel's handler: hides the panel, then runs its close action.
    void CloseGenericError();
    void OpenAccountLostError(const std::string& errorCode, const std::string& deviceId, const std::string& deviceModel,
                              const std::string& deviceOS, const std::string& playFabId);
    void OpenRestartToContinueError();
    // The restart button's handler.
    void UI__RestartGame();
    // Opening forgets the last generic error's close action.
    void SetTabActive(bool active);

    bool GenericErrorShown() const;
    bool AccountLostShown() const;
    bool RestartToContinueShown() const;
    std::int32_t RestartToContinueShowCount() const { return restartToContinueShows_; }

    engine::Ref<engine::GameObject> m_ErrorsTab;
    engine::Ref<SomethingWentWrongTab> m_SomethingWentWrongTab;
    engine::Ref<ui::Button> InputBlockerButton;
    engine::Ref<engine::GameObject> m_AccountLostScreen;
    engine::Ref<ui::Text> m_AccountLostErrorCode;
    engine::Ref<ui::Text> m_AccountLostPlayFabID;
    engine::Ref<ui::Text> m_AccountLostDeviceID;
    engine::Ref<ui::Text> m_AccountLostDeviceModel;
    engine::Ref<ui::Text> m_AccountLostDeviceOS;
    engine::Ref<ui::Button> m_ContactCustomerSupportButton;
    engine::Ref<engine::GameObject> m_RestartToContinueScreen;
    engine::Ref<ui::Button> m_RestartButton;

private:
    // Whether a screen that cannot be closed is up.
    bool BlockingScreenShown() const;

    std::int32_t restartToContinueShows_ = 0;
};
