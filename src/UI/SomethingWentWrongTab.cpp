/*
 * Fills the error panel, shows it and scales it to the screen. Init has to come first: it hides
 * the panel with its optional parts and attaches the click handlers. OpenWithContent then
 * overwrites what the previous error left and stores the close action, which nothing here runs.
 * Texts, buttons and optional objects missing from the layout are skipped.
 */
#include "UI/SomethingWentWrongTab.h"

#include <algorithm>
#include <utility>

#include "Data/Player/UserData.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

namespace {

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

void OnClick(ui::Button* button, std::function<void()> action) {
    if (button != nullptr) {
        button->onClick().AddListener(std::move(action));
    }
}

void SetText(ui::Text* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

}  // namespace

// A panel that wakes before the tab initialised it (a layout showing it from the start) hides itself still.
void SomethingWentWrongTab::Awake() { Init(); }

void SomethingWentWrongTab::Init() {
    // AddListener adds to the click list, so a second pass would bind the handlers twice; it would
    // also hide a panel that is already open.
    if (Initialized) {
        return;
    }
    Initialized = true;
    gameObject()->SetActive(false);
    SetShown(IDButton.Get(), false);
    SetShown(rectTransform ? rectTransform->gameObject() : nullptr, false);
    ShowDetails(false);
    OnClick(DetailsButton.Get(), [this] { ShowDetails(true); });
    OnClick(CloseDetailsButton.Get(), [this] { ShowDetails(false); });
    OnClick(SupportButton.Get(), [] {
        // Looked up at the click, not when bound, so the services may be created after the panel.
        if (ServicesHandler* services = ServicesHandler::Instance()) {
            services->ShowSupportConversation();
        }
    });
}

void SomethingWentWrongTab::OpenWithContent(const std::string& errorCode, const std::string& localizedHeader,
                                            const std::string& localizedMessage, const std::string& details,
                                            std::function<void()> onClose) {
    // Init must have run by now: if this activation were what first woke the panel, Awake would
    // call Init and hide it again.
    gameObject()->SetActive(true);
    SetText(ErrorCode.Get(), errorCode);
    SetText(ErrorHeader.Get(), localizedHeader);
    SetText(ErrorDescription.Get(), localizedMessage);
    SetShown(rectTransform ? rectTransform->gameObject() : nullptr, true);
    ShowDetails(false);
    // Without details there is no button to open them, but the text is still set so that an
    // earlier error's details don't remain.
    SetShown(DetailsButton ? DetailsButton->gameObject() : nullptr, !details.empty());
    SetText(Details.Get(), details);
    OnClose = std::move(onClose);
    ShowIDButton();
}

void SomethingWentWrongTab::ShowDetails(bool shown) { SetShown(DetailsOverlay.Get(), shown); }

void SomethingWentWrongTab::ShowIDButton() {
    // The button's active state doubles as the mark that an id is already shown. An empty id
    // leaves it hidden, so the next error opened tries again.
    if (!IDButton || IDButton->activeSelf()) {
        return;
    }
    if (const std::string id = UserData::RecentPlayFabID(); !id.empty()) {
        IDButton->SetActive(true);
        SetText(IDButtonLabel.Get(), "ID: " + id);
    }
}

void SomethingWentWrongTab::SetAutoScale(bool autoScale) {
    m_AutoScale = autoScale;
    if (m_AutoScale) {
        ScaleToFit();
    }
}

void SomethingWentWrongTab::Update() {
    if (m_AutoScale) {
        ScaleToFit();
    }
}

// The screen is measured in the units the panel's parent draws in, so that the panel fits the screen itself
// whatever the canvas above scales by.
void SomethingWentWrongTab::ScaleToFit() {
    // An empty rectangle would divide by zero below.
    if (!rectTransform || rectTransform->rect().width <= 0.0f || rectTransform->rect().height <= 0.0f) {
        return;
    }
    // The parent's scale is used, not the panel's own, because the panel's own is what gets set
    // here and would feed back into the next frame's result.
    const engine::Transform* parent = rectTransform->parent();
    const engine::Vector3 drawn = parent != nullptr ? parent->lossyScale() : engine::Vector3::one();
    if (drawn.x <= 0.0f || drawn.y <= 0.0f) {
        return;
    }
    const float width = static_cast<float>(engine::Screen::width()) / drawn.x;
    const float height = static_cast<float>(engine::Screen::height()) / drawn.y;
    // The smaller ratio makes both sides fit. A 1080x1920 screen under a parent scale of 2 is
    // 540x960 units; a 400x800 panel gives 1.35 and 1.2, so the scale is 1.2 / 1.1, about 1.09.
    const float scale =
        std::min(width / rectTransform->rect().width, height / rectTransform->rect().height) / kScreenMargin;
    rectTransform->SetLocalScale({scale, scale, 1.0f});
}
