/*
 * Runs a repeating shine over the play button: Update waits for the next due time, and Shine sets
 * a new one and starts the sweep.
 */
#include "UI/MainMenuPlayButton.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/Time.h"
#include "Platform/Tween/Ease.h"
#include "Platform/UI/RectTransform.h"
#include "Progression/ActiveTaskWidget.h"
#include "UI/AnchorTweens.h"
#include "Utilities/DoTween.h"

void MainMenuPlayButton::Awake() {
    if (ShineImage) {
        ShineImage->gameObject()->SetActive(false);
    }
}

void MainMenuPlayButton::Update() {
    // The due time starts at 0, so the first shine comes with the first Update.
    if (ShineImage && engine::Time::time() >= m_NextShineTime) {
        Shine();
    }
}

void MainMenuPlayButton::Shine() {
    // The integer Range excludes its upper bound, hence the + 1: it draws 2, 3 or 4.
    m_NextShineTime = engine::Time::time() + static_cast<float>(engine::Random::Range(FewestSecondsBetween, MostSecondsBetween + 1));
    ui::RectTransform& shine = *ShineImage;
    shine.gameObject()->SetActive(true);
    shine.SetAnchoredPosition({ShineFromX, shine.anchoredPosition().y});
    auto sweep = DoTween::Sequence(&shine, ShineAnimationID, TweenComplete::Kill);
    auto run = anchortween::DOAnchorPosX(shine, ShineToX, ShineSeconds);
    run->SetEase(tween::Ease::OutCubic);
    sweep->Append(run);
    // Appended after the run, so the image is hidden only when the sweep has ended.
    DoTween::AppendDeactivate(sweep, shine.gameObject());
    if (SecondaryShineWidget) {
        SecondaryShineWidget->ShowFastTravelShine(SecondaryDelay, SecondaryDuration);
    }
}
