#pragma once

#include <functional>
#include <string>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace engine {
class GameObject;
}
namespace ui {
class Button;
class RectTransform;
class Text;
}

// The error tab's generic error panel: an error's code, header and description, its details behind a button
// (none without details), the player's id once known, the support conversation and a close button whose
// action the tab decides. With AutoScale on it keeps fitting the screen, whatever the device turns to.
class SomethingWentWrongTab : public engine::Script {
public:
    // The room left around the panel when it fits the screen.
    static constexpr float kScreenMargin = 1.1f;

    // Hides the panel and binds its buttons; once, before the panel is first shown.
    void Init();
    void OpenWithContent(const std::string& errorCode, const std::string& localizedHeader,
                         const std::string& localizedMessage, const std::string& details, std::function<void()> onClose);
    bool AutoScale() const { return m_AutoScale; }
    // Switching it on fits the panel at once, and again every frame while it stays on.
    void SetAutoScale(bool autoScale);
    void ScaleToFit();

    engine::Ref<ui::RectTransform> rectTransform;
    engine::Ref<ui::Text> ErrorCode;
    engine::Ref<ui::Text> ErrorHeader;
    engine::Ref<ui::Text> ErrorDescription;
    engine::Ref<engine::GameObject> DetailsOverlay;
    engine::Ref<ui::Text> Details;
    engine::Ref<engine::GameObject> IDButton;
    engine::Ref<ui::Text> IDButtonLabel;
    engine::Ref<ui::Button> DetailsButton;
    engine::Ref<ui::Button> CloseDetailsButton;
    engine::Ref<ui::Button> CloseButton;
    engine::Ref<ui::Button> SupportButton;
    bool m_AutoScale = false;
    bool Initialized = false;
    // The shown error's own close action; the tab runs it when the error closes.
    std::function<void()> OnClose;

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowDetails(bool shown);
    // Once there is a player id: the first one shown stays.
    void ShowIDButton();
};
