#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace assets {
struct TemplateTable;
}
namespace engine {
class Transform;
}
namespace ui {
class Button;
class CanvasGroup;
}

// The game's own consent question (GDPRQuestionTabNodes.h): the privacy policy, the terms of service and an
// accept button. The start-up does not open it (the publisher framework's consent manager asks); once
// accepted it is never shown again on the device.
class GDPRQuestionTab : public engine::Script {
public:
    // The device preference that remembers the answer (1 once accepted).
    static constexpr std::string_view AcceptedKey = "GDPR";
    static constexpr float FadeSeconds = 0.1f;

    // Calls `onClose` at once when the player accepted before; otherwise opens the tab under `parent`, which
    // calls it once accepted and faded out. The tab when it opened, else nullptr.
    static GDPRQuestionTab* TryShow(engine::Transform* parent, std::function<void()> onClose);

    // The link a button opens, from the "links" section of the publisher framework's remote settings: an
    // https address under `key`, else none.
    static std::optional<std::string> LinkFromSettings(std::string_view key);
    static constexpr std::string_view PolicyLinkKey = "privacyPolicyUrl";
    static constexpr std::string_view TermsLinkKey = "termsOfServiceUrl";
    // Opens the link under `key` in the system browser; a missing one opens nothing and says so.
    static void OpenLink(std::string_view key);

    ui::Button* PolicyButton() const;
    ui::Button* TOSButton() const;
    ui::Button* AcceptButton() const;
    ui::CanvasGroup* Panel() const;

protected:
    void Awake() override;

private:
    friend const assets::TemplateTable& GDPRQuestionTabTemplate();
    void Accept();

    std::function<void()> m_OnCloseCallback;
    engine::Ref<ui::Button> m_PolicyButton;
    engine::Ref<ui::Button> m_TOSButton;
    engine::Ref<ui::Button> m_AcceptButton;
    engine::Ref<ui::CanvasGroup> m_Panel;
    bool m_Accepted = false;
};
