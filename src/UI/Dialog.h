#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

struct ScreenDesc;
namespace engine {
class Transform;
}
namespace ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace ui

// A plain message dialog: a header and a body from one term, a background that grows with the body, and
// buttons that report their index and close it. It stands in the hub's tutorial layer, over the screens. No
// flow of the game opens one yet; the yes/no questions are `YesNoTab`.
class Dialog : public engine::Script {
public:
    // The background's height beyond the body's text.
    static constexpr float kBackgroundMargin = 470.0F;

    bool CloseOnClick = true;
    engine::Ref<ui::RectTransform> rectTransform;
    engine::Ref<ui::CanvasGroup> m_CanvasGroup;
    engine::Ref<ui::Image> m_Background;
    engine::Ref<ui::Text> m_HeaderText;
    engine::Ref<ui::Text> m_BodyText;
    engine::Ref<engine::Transform> m_ButtonParent;
    // The layout's buttons first, added ones after; the index is the button's.
    std::vector<engine::Ref<ui::Button>> m_Buttons;
    std::function<void(int)> OnButtonClick;

    // A new dialog of the layout under the hub's tutorial layer; nullptr without the hub or the layout.
    static Dialog* Create(const ScreenDesc& layout);
    // With its header and body from the term, every button running `action`.
    static Dialog* Create(const ScreenDesc& layout, const std::string& textId, std::function<void()> action);

    // The header shows textId + "_header", the body textId + "_description"; the background fits the body.
    void SetTextAndHeader(const std::string& textId);
    // One more button captioned with the term, the buttons then spread evenly over the background's width.
    ui::Button* AddButton(const std::string& textId);
    // An index out of range changes nothing.
    void SetButtonText(const std::string& textId, int idx);
    // The button then runs only `action`: it no longer reports its index nor closes the dialog.
    void SetButtonClick(std::function<void()> action, int idx);
    // The button at idx takes no second tap, the index is reported and the dialog closes.
    void DefaultButtonClick(int idx);

protected:
    void Awake() override;

private:
    ui::Button* ButtonAt(int idx) const;
    void ReportIndex(ui::Button& button, int idx);
};
