/*
 * Holds the counter's visible state: a change with neither animation nor delay is written at once,
 * and otherwise a sequence writes the same fields over time.
 */
#include "Gameplay/Variations/IngameCollectionCurrencyWidget.h"

#include "Platform/Tween/Sequence.h"
#include "Utilities/DoTween.h"

IngameCollectionCurrencyWidget::~IngameCollectionCurrencyWidget() { DoTween::Kill(this); }

void IngameCollectionCurrencyWidget::Show(bool show, bool animated, float delay) {
    DoTween::Kill(this);
    const float target = show ? 1.0f : 0.0f;
    if (!animated && delay <= 0.0f) {
        Shown = show;
        SlideIn = target;
        return;
    }
    auto slide = DoTween::Sequence(this, "IngameCollectionCurrencyWidget.Show");
    slide->AppendInterval(delay);
    // Showing raises the flag as the slide begins; hiding leaves it as it was until the last
    // callback, so IsActive stays true while the counter slides out.
    slide->AppendCallback([this, show] { Shown = show || Shown; });
    slide->Append(DoTween::DOUpdate(this, SlideIn, target, animated ? kSlideTime : 0.0f,
                                    [this](float value) { SlideIn = value; }));
    slide->AppendCallback([this, show] { Shown = show; });
}

void IngameCollectionCurrencyWidget::OnEventTokenEarned(const std::string& tokenId, int count) {
    LastTokenEarned = tokenId;
    VisualValue += count;
}
