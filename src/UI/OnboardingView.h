#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The tutorial dialog over a spotlight cover with holes around its targets. It keeps what it was asked to show
// (subject, holes, margins, steps, buttons) and runs the tutorial's flow: shown, its button pressed, the next
// step, hidden.
class OnboardingView {
public:
    enum class Character { Vizur = 0 };

    struct Margins {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    std::string Subject;
    Character Speaker = Character::Vizur;
    int SubjectIdx = -1;
    int m_StepCount = 1;
    int Step = 0;
    // The names of what the first hole surrounds, and how the cover is cut around them.
    std::vector<std::string> HoleTargets;
    bool SquareHole = false;
    Margins ViewMargins;
    bool SlicedCover = true;
    bool AutoPositionDialog = false;
    bool CheckmarkButton = false;
    bool LooneyTunes = false;
    bool HasHand = false;
    bool CloseOnButtonClick = false;
    bool RemoveOnHide = false;
    bool Shown = false;
    std::function<void()> OnButtonClick;

    // A new view of the subject; the newest one is kept by `Latest` until another is made.
    static std::shared_ptr<OnboardingView> Create(std::string subject, Character character, int subjectIdx);
    static std::shared_ptr<OnboardingView>& Latest();

    void Show() { Shown = true; }
    void Hide(bool animated);
    bool IsAtLastStep() const { return Step + 1 >= m_StepCount; }
    void GoToNextStep();
    // The player presses the dialog's button.
    void PressButton();
    // Ends the named tutorial when it is the active one and hides the view.
    static void EndTutorial(const std::shared_ptr<OnboardingView>& view, std::string_view name);
};
