#pragma once

#include <functional>
#include <string>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace ui {
class Button;
class InputField;
class RectTransform;
class Text;
}  // namespace ui

// The one dialog of the game's questions: yes or no, a one-button message, a notice without answers, and a
// typed confirmation (yes works only once the player typed the confirmation text). The hub makes a new one
// for each question ("prefabs/YesNoTab") and an answer destroys it, unless its owner keeps it open while a
// request runs. Every answer locks the buttons first, so a double tap answers once.
class YesNoTab : public engine::Script {
public:
    static constexpr float kToggleHeight = 130.0F;

    // The panel; it grows by kToggleHeight while the don't-show-again toggle shows.
    engine::Ref<ui::RectTransform> m_Background;
    engine::Ref<ui::Text> m_Header;  // optional
    engine::Ref<ui::Text> m_Text;
    engine::Ref<ui::Button> m_Yes;
    engine::Ref<ui::Button> m_No;
    engine::Ref<ui::Text> m_YesLabel;
    engine::Ref<ui::Text> m_NoLabel;
    // Optional: yes answers only when its text is `m_ConfirmationText`.
    engine::Ref<ui::InputField> m_Inputfield;
    std::string m_ConfirmationText = "12345";
    // Optional: a toggle button (children "On" and "Off").
    engine::Ref<ui::Button> m_DontShowAgain;
    bool CloseOnButtonClick = true;

    engine::Ref<ui::RectTransform> Background() const { return m_Background; }

    // Fills and shows the dialog: the header's term (the term itself when untranslated; without one, the
    // body's term + "_header" when that is translated), the body's term (or the text itself), the answers,
    // and the don't-show-again toggle exactly when its callback is given.
    void Show(const std::string& header, const std::string& text, std::function<void()> yes, std::function<void()> no,
              std::function<void()> dontShowAgainCallback);
    // One centred "UI/button_ok" button, no toggle.
    void MakeMessageTab();
    // No answers at all: a notice its owner closes.
    void MakeBlockingTab();
    void HideDontShowAgain();
    // An already localised body.
    void SetText(const std::string& localizedText);
    void SetYesLabelTerm(const std::string& term);
    void SetNoLabelTerm(const std::string& term);
    // The buttons (and the field) take input again, for a dialog kept open while a request runs.
    void ReenableButtons();
    // Locks the answers, runs `func`, and closes when the dialog closes on an answer.
    void Clicked(const std::function<void()>& func);
    // Destroys the dialog; dialogs built on this one close their own way.
    virtual void Close();

protected:
    void Awake() override;

private:
    void OnYesPressed();
    void SetInteractable(bool interactable);

    std::function<void()> m_OnYes;
    std::function<void()> m_OnNo;
    std::function<void()> m_DontShowAgainCallback;
};
