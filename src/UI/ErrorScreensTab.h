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
struct AuthenticationError;

// The blocking error screens of sign-in and account linking. The authentication error screen shows an error's
// code, a header and description in the language of the moment it opened, and its details behind a button
// (none without details) and the player's id once known, until the player closes it; the close runs the error's own action (most have none).
// The restart-to-continue screen, shown once an account or an identity has moved, has no way out but its
// restart button: a tap anywhere else does nothing, and nothing hides it until the application ends. The UI
// hub opens it (ErrorScreensTabNodes.h).
class ErrorScreensTab : public engine::Script {
public:
    void OpenRestartToContinueError();
    // The restart button's handler.
    void UI__RestartGame();

    // A newer error takes the screen, and its close action replaces the older one's.
    void OpenAuthenticationError(const AuthenticationError& error);
    // The close button's handler: hides the screen, then runs the shown error's close action.
    void UI__CloseAuthenticationError();

    bool RestartToContinueShown() const;
    bool AuthenticationErrorShown() const;
    std::int32_t RestartToContinueShowCount() const { return restartToContinueShows_; }

    engine::Ref<engine::GameObject> m_RestartToContinueScreen;
    engine::Ref<ui::Button> m_RestartButton;
    engine::Ref<engine::GameObject> m_AuthenticationErrorScreen;
    engine::Ref<ui::Text> m_ErrorCodeText;
    engine::Ref<ui::Text> m_ErrorHeaderText;
    engine::Ref<ui::Text> m_ErrorDescriptionText;
    engine::Ref<ui::Button> m_DetailsButton;
    engine::Ref<engine::GameObject> m_DetailsOverlay;
    engine::Ref<ui::Text> m_ErrorDetailsText;
    engine::Ref<ui::Button> m_CloseDetailsButton;
    engine::Ref<ui::Button> m_CloseErrorButton;
    engine::Ref<engine::GameObject> m_IDButton;
    engine::Ref<ui::Text> m_IDButtonLabel;

protected:
    void Awake() override;

private:
    void ShowDetails(bool shown);
    // Once there is a player id: the first one shown stays.
    void ShowIDButton();

    std::int32_t restartToContinueShows_ = 0;
    std::function<void()> onCloseError_;
};
