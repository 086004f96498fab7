#pragma once

#include <string>
#include <string_view>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace engine {
class GameObject;
}
namespace loc {
class Localize;
}
namespace ui {
class Button;
class Text;
}
class LVCallResult;

// The blocking dialog of a backend call that cannot go on: the result's header and message, its details
// behind a button, the player's id, the restart button and, a few seconds later, the support button. The
// same template serves as the too-many-requests form, which keeps neither restart nor details for good.
class RestartGameTab : public engine::Script {
public:
    enum class Form { None, RestartGame, TooManyRequests };

    // The input area the restart dialog holds the player in, from its show to its restart.
    static constexpr std::string_view kInputArea = "restart_game";

    // Longer messages are cut to this, their end marked.
    static constexpr std::size_t kMaxMessageLength = 1000;
    // The support button waits this long, so that a player first reads the message.
    static constexpr float kSupportButtonDelay = 5.0f;
    // The too-many-requests form is this tall.
    static constexpr float kTooManyRequestsHeight = 1300.0f;

    void ShowRestartGame(const LVCallResult& callResult);
    void ShowTooManyRequests();
    // Shows the id button with the most recent player id, once there is one; its first label stays.
    void UpdateIDButton();
    void ShowHelpshiftButton();
    // The restart button: a restart starts on the default backend end point.
    void UI__RestartGame();
    void UI__OpenCustomerSupport();

    // What a message of the backend shows: a web page (an error page in place of an answer) as the unknown
    // error, anything longer than the limit cut with "..." at its end. Nothing for a message to be localised.
    static std::string DisplayedMessage(const std::string& message);

    // An input area opened (true) or closed (false), for the screens' input logger. Not fresh state: the
    // screens subscribe once at start-up.
    static engine::Event<const std::string&, bool>& InputAreaMarked();

    Form Shown() const { return form_; }
    bool Initialized() const { return m_Initialized; }

    engine::Ref<ui::Text> Header;
    engine::Ref<ui::Text> Message;
    engine::Ref<ui::Button> m_RestartButton;
    engine::Ref<ui::Button> m_HelpshiftButton;
    engine::Ref<engine::GameObject> m_IDButton;
    engine::Ref<ui::Text> m_IDButtonLabel;
    engine::Ref<engine::GameObject> m_WifiIcon;
    engine::Ref<engine::GameObject> DetailsPanel;
    engine::Ref<ui::Button> DetailsButton;
    engine::Ref<ui::Button> CloseDetailsButton;
    engine::Ref<ui::Text> Details;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowMessage(const std::string& message);
    void ShowOnTop();
    void FitToParent();

    bool m_Initialized = false;
    Form form_ = Form::None;
};
