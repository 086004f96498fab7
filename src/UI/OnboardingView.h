#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "UI/HolePunch.h"

namespace ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace ui
class TiledNinePatch;

// The tutorial dialog: a darkening cover with holes around what the player should touch, a speech box with a
// portrait, a header and a body chosen by the tutorial's subject and step, and a button. The tutorial that opens
// it decides its targets, its texts and what a tap does; the dialog keeps itself in place, re-measuring its
// targets every few frames and keeping the speech box beside the holes and the hand on the first one.
class OnboardingView : public engine::Script {
public:
    enum class Character { Vizur = 0, Zavuz = 2 };
    enum class AutoPosition { Manual = 0, Above = 1, Below = 2, Auto = 3 };

    static constexpr int DefaultAutoUpdateFrequency = 5;
    static constexpr float FadeDuration = 0.5f;

    // Set in the template.
    engine::Ref<HolePunch> m_HolePunch;
    engine::Ref<ui::RectTransform> m_Dialog;
    engine::Ref<TiledNinePatch> m_DialogBackground;
    engine::Ref<ui::Image> m_CharacterIcon;
    engine::Ref<ui::Text> m_Header;
    engine::Ref<ui::Text> m_Body;
    engine::Ref<ui::Sprite> m_CheckmarkButtonSprite;
    engine::Ref<ui::Button> m_Button;
    engine::Ref<ui::Text> m_ButtonLabel;
    std::vector<engine::Ref<ui::Sprite>> m_IconSprites;
    engine::Ref<ui::Image> m_Icon;
    engine::Ref<ui::Button> m_FullscreenClickable;
    engine::Ref<ui::Sprite> m_HandSprite;
    engine::Ref<ui::CanvasGroup> m_InputBlocker;

    std::function<void(HolePunch::Hole&)> OnHoleClick;
    engine::Event<> OnButtonClick;
    engine::Event<> OnShow;
    engine::Event<> OnHide;

    int AutoUpdateEveryFrame = DefaultAutoUpdateFrequency;
    bool RemoveOnHide = true;
    bool HoleClickIsButtonClick = false;
    bool HideOnHoleClick = false;
    bool DeactivateOnHide = false;

    // A new view of the tutorial under the hub's tutorial layer, inactive until `Show`; nullptr when the
    // template cannot be made.
    static OnboardingView* Create(std::string subject, Character character, int subjectIdx);
    // Ends the tutorial when it is the hub's active one, then hides the view (animated) when it still exists.
    static void EndTutorial(OnboardingView* tutorial, std::string_view tutorialID);

    void SetOnboardingSubject(std::string onboardingId, int stepIdx);
    void SetStep(int step);
    void GoToNextStep();
    void SetStepCount(int count) { m_StepCount = count; }
    bool IsAtLastStep() const { return m_StepCount > 0 && m_CurrentStep > m_StepCount; }
    const std::string& Subject() const { return m_Subject; }
    int CurrentStep() const { return m_CurrentStep; }
    // "onboarding_" + subject, then "_" + step for a step of 0 or more.
    static std::string TermPrefix(std::string_view subject, int step);

    void SetCharacter(int idx);
    void SetCharacterSprite(ui::Sprite* sprite);
    void SetIconSprite(ui::Sprite* sprite, float scale);
    void SetMinimalWidth(float width);
    void RecalculateHeight();

    ui::RectTransform* Dialog() const { return m_Dialog.Get(); }
    HolePunch* GetHolePunch() const { return m_HolePunch.Get(); }
    ui::Text* Header() const { return m_Header.Get(); }
    ui::Text* Body() const { return m_Body.Get(); }
    engine::Vector2 DialogPosition() const;
    void SetDialogPosition(engine::Vector2 position);

    void MakeCheckmarkButton(bool dialogIsFullscreenInteractable);
    void SetButtonVisible(bool show, bool dialogIsFullscreenInteractable);
    void HideButton(bool animated);
    void CloseOnButtonClick();
    void CloseOnHoleClick();
    // Presses the button when it can be pressed (the back key's way); false otherwise.
    bool HandleBackButtonPressed();
    // A press of the button, the full-screen tap area or the back key.
    void ButtonClick();

    void SetAutoPositionDialog(AutoPosition autoPosition);
    AutoPosition AutoPositionDialog() const { return m_AutoPositionDialog; }
    void CreateHand(bool topRight);
    void DestroyHand();
    void SetHandPosition(engine::Vector2 pos, engine::Vector2 offset);
    ui::RectTransform* HandParent() const { return m_HandParent.Get(); }

    void Show(bool animated);
    void PrepareShow();
    void ShowDialog(bool animated);
    void Hide(bool animated);
    void HideDialog(bool animated, bool keepBlockerActive, std::function<void()> callback);
    // Takes the box and the cover away for `duration` seconds and brings both back, still shown.
    void TempHide(bool stayActive, float duration, std::function<void()> onHidden, std::function<void()> onContinue);
    // Done hiding: destroyed (`RemoveOnHide`) or deactivated.
    void OnHidden();
    void DoLooneyTunes(bool doLT);
    bool IsDialogVisible() const;
    // The one check of every few frames (see `AutoUpdateEveryFrame`).
    void AutoUpdate();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Wire();
    void ShowTexts();
    void HoleClicked(HolePunch::Hole& hole);
    void FindDialogPosition();
    void MoveHandToFirstHole();
    void SetTapsOn(bool interactable);
    ui::CanvasGroup* DialogFader();
    void FadeOutBox(bool stayActive, std::function<void()> callback);

    engine::Ref<ui::RectTransform> m_HandParent;
    engine::Ref<ui::Image> m_Hand;
    engine::Vector2 m_HandOffset{1, 1};
    engine::Ref<ui::CanvasGroup> m_DialogFader;
    float m_OriginalHeight = 0;
    std::string m_Subject;
    int m_CurrentStep = -1;
    int m_StepCount = 0;
    bool m_ShouldFullscreenClickableBeVisible = false;
    AutoPosition m_AutoPositionDialog = AutoPosition::Manual;
    int m_FrameSkipper = 0;
    bool m_IsInitialized = false;
    // The handlers the view adds to its own events, so that the iris can take the default fade's place.
    engine::Event<>::Token m_DefaultHide{};
    engine::Event<>::Token m_IrisShow{};
    engine::Event<>::Token m_IrisHide{};
};
