#include "UI/OnboardingView.h"

#include "Platform/Engine/StaticState.h"
#include "UI/UIController.h"

std::shared_ptr<OnboardingView> OnboardingView::Create(std::string subject, Character character, int subjectIdx) {
    auto view = std::make_shared<OnboardingView>();
    view->Subject = std::move(subject);
    view->Speaker = character;
    view->SubjectIdx = subjectIdx;
    Latest() = view;
    return view;
}

std::shared_ptr<OnboardingView>& OnboardingView::Latest() {
    struct Tag;
    return engine::StaticState::Fresh<std::shared_ptr<OnboardingView>, Tag>();
}

void OnboardingView::Hide(bool /*animated*/) { Shown = false; }

void OnboardingView::GoToNextStep() {
    if (!IsAtLastStep()) {
        ++Step;
    }
}

void OnboardingView::PressButton() {
    if (!Shown) {
        return;
    }
    // The handler may drop the last owner of this view.
    const auto handler = OnButtonClick;
    if (CloseOnButtonClick) {
        Hide(true);
    }
    if (handler) {
        handler();
    }
}

void OnboardingView::EndTutorial(const std::shared_ptr<OnboardingView>& view, std::string_view name) {
    UIController::SetOnboardingActive(false, name);
    if (view != nullptr) {
        view->Hide(true);
    }
}
