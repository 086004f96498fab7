/*
 * Runs the hub's story mode: the controls over a landmark story, skipping it behind clouds and
 * pausing it to share a picture. PlayLandmarkStory() loads the animation, then enters story mode
 * through StartStory(); the handler it gives the director leads to OnLandmarkAnimationFinished().
 * Presses wired in WireStoryButtons() reach the skip and share routines. Those routines span
 * several frames, so they hold Refs to the hub and test them after a yield before touching
 * members. SkipTimer is 0 when a story starts and -1 once it has ended or been skipped.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "Platform/Engine/Routine.h"
#include "Platform/Tween/Library.h"
#include "Platform/Tween/UITweens.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Story/TaskAnimationDirector.h"
#include "UI/SafeArea.h"
#include "UI/SettingsController.h"
#include "UI/UIController.h"
#include "UI/UnbuiltScreens.h"
#include "Utilities/AudioManager.h"
#include "Utilities/CoroutineManager.h"
#include "Utilities/DoTween.h"
#include "Utilities/TMP_Texts.h"
#include "Utilities/Transforms.h"

namespace {

constexpr const char* kSkipFadeId = "m_SkipButtonCanvasGroup";
constexpr float kSkipFadeSeconds = 0.3F;
// The room each side of a story button's label.
constexpr float kLabelMargin = 30.0F;

// Accepts null, so callers can pass the Get() of a reference that may be unset.
void SetActive(const engine::Component* component, bool active) {
    if (component != nullptr) {
        component->gameObject()->SetActive(active);
    }
}

// The label takes its one-line width and the button that width plus `extra`.
void FitToLabel(ui::Button* button, ui::Text* label, float extra) {
    if (button == nullptr || label == nullptr) {
        return;
    }
    // With a preferred width of 100 and an extra of 60, the label becomes 100 wide and the button
    // 160; both keep their height.
    const float width = label->preferredWidth();
    ui::RectTransform& text = *label->rectTransform();
    text.SetSizeDelta({width, text.sizeDelta().y});
    if (ui::RectTransform* rect = Transforms::GetRectTransform(button)) {
        rect->SetSizeDelta({width + extra, rect->sizeDelta().y});
    }
}

bool CanPress(const ui::Button* button) {
    return engine::Ref<const ui::Button>(button) && button->interactable() && Transforms::IsMouseInside(button);
}

}  // namespace

// Old listeners are removed before the new one is added, so wiring again does not make one press
// act twice. The handlers hold a Ref because a button may outlive the hub.
void UIController::WireStoryButtons() {
    const engine::Ref<UIController> self(this);
    const auto wire = [](ui::Button* button, std::function<void()> press) {
        if (button != nullptr) {
            button->onClick().RemoveAllListeners();
            button->onClick().AddListener(std::move(press));
        }
    };
    wire(m_SkipButton.Get(), [self] {
        if (self) {
            self->SkipButtonClick();
            self->OnSkipStory();
        }
    });
    wire(m_StopStoryButton.Get(), [self] {
        if (self) {
            self->OnStopStory();
        }
    });
    wire(m_JournalScreenshotButton.Get(), [self] {
        if (self) {
            self->OnStoryShare();
        }
    });
    wire(m_JournalNextButton.Get(), [self] {
        if (self) {
            self->NextStoryButtonClick();
        }
    });
}

engine::Routine UIController::PlayLandmarkStory(std::string animationName) {
    TaskAnimationDirector* director = TaskAnimationDirector::CreateInstance();
    const engine::Ref<UIController> self(this);
    // Made before the load is yielded: g++ 12 destroys the temporaries of a yielded expression twice.
    std::function<engine::Routine()> finished = [self]() -> engine::Routine {
        return self ? self->OnLandmarkAnimationFinished() : engine::Routine();
    };
    co_yield director->LoadAnimation(std::move(animationName), std::move(finished));
    // The hub may have been destroyed while the animation loaded, so story mode starts only if it
    // is still there.
    if (self) {
        OnNextSceneLoaded();
        StartStory();
    }
}

// The content has no slide-in music yet: the story plays on in the music before it.
void UIController::StartStory() {
    SetUIVisible(false, true, false, false, false);
    SwitchInfoButton(false, true);
    ConfigureSkipButton(true, true, false);
    SkipTimer = 0.0F;
    // Calm mode is held off while the story runs; EndStory() applies the player's CalmMode() value
    // again.
    SettingsController::HandleCalmMode(false);
}

// The story popup is not in the game yet: nothing of it to close. The story director's stand-in has no end
// of its own that would fade the skip controls out, so the story mode's end does.
void UIController::EndStory() {
    SkipTimer = -1.0F;
    ConfigureSkipButton(false, true, false);
    SettingsController::HandleCalmMode(SettingsController::CalmMode());
}

// Sizes the story buttons to their labels, sets the journal controls and fades the skip group in
// or out. The stop and screenshot buttons are hidden on each call, so
// SetNextStoryButtonEnabled(true) has to come after it.
void UIController::ConfigureSkipButton(bool active, bool animated, bool isPlayingGameplayAnimation) {
    const TaskAnimationDirector* director = TaskAnimationDirector::Instance();
    const bool journal = director != nullptr && director->IsPlayingJournalMode;
    SetActive(m_StopStoryButton.Get(), false);
    SetActive(m_JournalScreenshotButton.Get(), false);
    FitToLabel(m_SkipButton.Get(), m_SkipButtonLabel.Get(), 2 * kLabelMargin);
    // The next button also makes room for its arrow: an arrow 40 wide gives an extra of 2 * 30 +
    // 40 = 100. Without an arrow it is 60.
    const float arrow = m_JournalNextArrow ? m_JournalNextArrow->sizeDelta().x : 0.0F;
    FitToLabel(m_JournalNextButton.Get(), m_JournalNextLabel.Get(), 2 * kLabelMargin + arrow);
    const bool journalPuzzle = isPlayingGameplayAnimation && journal;
    if (m_JournalPuzzleSceneUI) {
        m_JournalPuzzleSceneUI->SetActive(journalPuzzle);
    }
    SetActive(m_JournalNextButton.Get(), journalPuzzle);
    ui::CanvasGroup* group = m_SkipButtonCanvasGroup.Get();
    if (group == nullptr) {
        return;
    }
    // Journal mode stops a running fade and puts the group at full alpha, so a fade that follows
    // starts from 1.
    if (journal) {
        tween::Library::Kill(group);
        group->gameObject()->SetActive(true);
        group->SetAlpha(1.0F);
    }
    // The object is switched on before a fade in, or the fade would not be seen. For a fade out it
    // stays on until the callback at the sequence's end switches it off.
    if (active) {
        group->gameObject()->SetActive(true);
    }
    auto sequence = DoTween::Sequence(tween::Target(group), kSkipFadeId, TweenComplete::Kill);
    // Without animation the fade lasts 0 seconds but takes the same path, end callback included.
    auto fade = tween::DOFade(*group, active ? 1.0F : 0.0F, animated ? kSkipFadeSeconds : 0.0F);
    fade->SetEase(tween::Ease::InOutCubic);
    sequence->Append(fade);
    sequence->AppendCallback(tween::Target(group), [group = engine::Ref<ui::CanvasGroup>(group), active] {
        if (group) {
            group->gameObject()->SetActive(active);
        }
    });
}

// Turns the skip button into a "next story" button by changing its label, along with showing or
// hiding the stop and screenshot buttons.
void UIController::SetNextStoryButtonEnabled(bool active) {
    SetActive(m_StopStoryButton.Get(), active);
    SetActive(m_JournalScreenshotButton.Get(), active);
    if (m_SkipButtonLabel) {
        TMP_Texts::SetTermCallback(*m_SkipButtonLabel, active ? "UI/next_story_button" : "UI/skip_button");
    }
}

void UIController::ShowJournalNextButton(bool show) { SetActive(m_JournalNextButton.Get(), show); }

bool UIController::ClickedInsideStoryUI() const {
    return CanPress(m_SkipButton.Get()) || CanPress(m_StopStoryButton.Get()) ||
           CanPress(m_JournalScreenshotButton.Get());
}

void UIController::OnSkipStory() {
    const ui::CanvasGroup* group = m_SkipButtonCanvasGroup.Get();
    // A press counts only at full alpha: at 0.9, in the middle of a fade, it is ignored.
    if (TaskAnimationDirector::Instance() == nullptr || group == nullptr || group->alpha() != 1.0F) {
        return;
    }
    CoroutineManager::StartRoutine(CoSkipStory());
}

// The journal's replay, which would hear that it is stopping, is not in the game yet: a stop skips the story.
void UIController::OnStopStory() {
    if (TaskAnimationDirector::Instance() != nullptr) {
        CoroutineManager::StartRoutine(CoSkipStory());
    }
}

// Covers the screen with clouds, skips the animation behind them and takes the clouds away. If no
// animation is playing it ends before it changes any state.
engine::Routine UIController::CoSkipStory() {
    TaskAnimationDirector* director = TaskAnimationDirector::Instance();
    if (director == nullptr || !director->HasAnimationInPlayingState()) {
        co_return;
    }
    const engine::Ref<UIController> self(this);
    const engine::Ref<TaskAnimationDirector> story(director);
    IsSkipping = true;
    AudioManager::PlaySound(SFXType::gp_skip_story_1);
    co_yield ShowTransitionClouds(0.2F);
    // If the story vanished while the clouds came in, only the skip is left out: the clouds must
    // still be cleared below.
    if (story && self) {
        co_yield story->SkipAnimation(SkipTimer);
    }
    if (!self) {
        co_return;
    }
    co_yield EndCloudTransition();
    // IsSkipping stays set until the clouds have gone, and the timer is reset only after
    // SkipAnimation() was given its value.
    if (self) {
        IsSkipping = false;
        SkipTimer = -1.0F;
    }
}

void UIController::OnStoryShare() {
    TaskAnimationDirector* director = TaskAnimationDirector::Instance();
    if (director == nullptr) {
        return;
    }
    const engine::Ref<UIController> self(this);
    const engine::Ref<TaskAnimationDirector> story(director);
    // Flips the pause flag and applies it to the tweens that target the director. From a running
    // story the first call pauses and the second, made when sharing is done, resumes.
    const auto togglePause = [self, story] {
        if (!self || !story) {
            return;
        }
        self->m_StoryPausedForShare = !self->m_StoryPausedForShare;
        if (self->m_StoryPausedForShare) {
            tween::Library::Pause(story.Get());
        } else {
            tween::Library::Play(story.Get());
        }
    };
    togglePause();
    CoroutineManager::StartRoutine(CoStoryShare(togglePause));
}

// The screenshot's decorations and the share view are not in the game yet: the picture is taken with the story
// controls away, and the share view is asked for.
engine::Routine UIController::CoStoryShare(std::function<void()> shareDone) {
    const engine::Ref<UIController> self(this);
    // The controls are hidden until the end of the frame, so that the frame is drawn without them,
    // and shown again before the share view is asked for.
    SetActive(m_SkipButtonCanvasGroup.Get(), false);
    co_yield engine::WaitForEndOfFrame{};
    if (!self) {
        co_return;
    }
    SetActive(m_SkipButtonCanvasGroup.Get(), true);
    const TaskAnimationDirector* director = TaskAnimationDirector::Instance();
    UnbuiltScreens::Ask("share: ShareScreenShotView::Show(story_share, " +
                        (director != nullptr ? director->ActiveAnimationName() : std::string()) + ")");
    if (shareDone) {
        shareDone();
    }
}

float UIController::StoryButtonScale(float ratioPercentage) {
    if (ratioPercentage >= 100.0F) {
        return 1.0F;
    }
    return std::min(1.6F, 1.0F + 0.35F * std::clamp((160.0F - ratioPercentage) / 160.0F, 0.0F, 1.0F));
}

void UIController::AdjustCanvasScaling() {
    const float scale = StoryButtonScale(SafeArea::RatioPercentage());
    for (ui::Button* button :
         {m_SkipButton.Get(), m_JournalScreenshotButton.Get(), m_JournalNextButton.Get(), m_StopStoryButton.Get()}) {
        if (button != nullptr) {
            // The scale is set outright, not multiplied, so repeated calls do not add up.
            button->transform()->SetLocalScale({scale, scale, scale});
        }
    }
}
