#pragma once

#include <cstdint>
#include <functional>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace engine {
class GameObject;
}
namespace ui {
class Button;
}
class LoginManager;
enum class LoginService : std::int32_t;

// The sign-in choice: Facebook, Google (Apple stays hidden on this platform) or going on as a guest. A service
// runs its link as the settings screen's buttons do; whichever way the choice ends, the screen closes and its
// continuation runs once. The server switch "skipLoginScreen" skips the screen and goes on at once.
class AuthenticationScreenController : public engine::Script {
public:
    static constexpr const char* kInputArea = "login";

    // The hub's screen, made on first use; none without the hub.
    static AuthenticationScreenController* Load();

    void ShowScreen(std::function<void()> action, bool force);
    void UI__LoginWithFacebook();
    void UI__LoginWithGoogle();
    void UI__LoginWithIOS();
    void UI__ContinueAsGuestButton();
    // The chosen service's link; a service without its manager on this device does nothing.
    void ConnectDeviceToPlatform();
    void FinishFlow(bool result, bool isGuest);

    bool IsShown() const;

    engine::Ref<engine::GameObject> m_GoogleButton;
    engine::Ref<engine::GameObject> m_iOSButton;
    engine::Ref<ui::Button> m_FacebookButton;
    engine::Ref<ui::Button> m_GuestButton;
    std::function<void()> OnLoginFinished;
    bool forced = false;
    LoginManager* m_ActiveLoginManager = nullptr;

protected:
    void Awake() override;

private:
    void UseManagerOf(LoginService service);
};
