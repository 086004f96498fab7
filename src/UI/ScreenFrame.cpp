/*
 * Fits a frame's title to its text and fades the frame in and out through its canvas group,
 * switching the hub's UI along with it. The title work sits in a localization callback, and the
 * fades run as tween sequences, so parts of both methods run later and look up the frame or the
 * hub again at that point.
 */
#include "UI/ScreenFrame.h"

#include <algorithm>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/Ease.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/UIController.h"
#include "Utilities/DoTween.h"
#include "Utilities/GameObjects.h"
#include "Utilities/TMP_Texts.h"

void ScreenFrame::SetTerm(const std::string& term) {
    ui::Text* header = Header.Get();
    if (header == nullptr) {
        return;
    }
    const engine::Ref<ScreenFrame> self(this);
    // Holds a Ref instead of `this`, since a later language change can call it after the frame is
    // gone.
    TMP_Texts::LocalizeCallback(*header, [self, term] {
        ScreenFrame* frame = self.Get();
        ui::Text* title = frame != nullptr ? frame->Header.Get() : nullptr;
        if (title == nullptr) {
            return;
        }
        TMP_Texts::SetTerm(*title, term);
        // Updates the text first, so that the width measured below belongs to the new term.
        title->ForceMeshUpdate();
        const float frameWidth = frame->rectTransform ? frame->rectTransform->rect().width : 0.0F;
        // In a frame 1000 wide the limit is 425: a text of 300 gives 325, while one of 500 would
        // need 525 and gets 425.
        const float width = std::min(title->preferredWidth() + DecoPadding, frameWidth - SidesMargin);
        if (ui::RectTransform* rect = title->rectTransform()) {
            rect->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Horizontal, width);
        }
    });
}

void ScreenFrame::ShowFrame() {
    if (!Fader) {
        return;
    }
    Fader->SetAlpha(0.0F);
    auto show = DoTween::SkipFrame(DoTween::Sequence(this, ShowHideAnimationID, TweenComplete::Kill));
    auto in = DoTween::DoFade(Fader.Get(), 1.0F, kFadeSeconds);
    in->SetEase(tween::Ease::InOutCubic);
    show->Append(in);
    // Waits for the fade, so the menu doesn't vanish behind a frame that is still transparent.
    show->AppendCallback(UIController::Instance(), [] {
        if (UIController* hub = UIController::Instance()) {
            hub->SetUIVisible(false, false, true, true, false);
        }
    });
}

void ScreenFrame::HideFrame(std::function<void()> onClosed) {
    if (Fader) {
        Fader->SetInteractable(false);
        auto hide = DoTween::SkipFrame(DoTween::Sequence(this, ShowHideAnimationID, TweenComplete::Kill));
        auto out = DoTween::DoFade(Fader.Get(), 0.0F, kFadeSeconds);
        out->SetEase(tween::Ease::InOutCubic);
        hide->Append(out);
        // Runs before the destroy step appended below, so `onClosed` still finds the frame.
        hide->AppendCallback([onClosed = std::move(onClosed)] {
            if (onClosed) {
                onClosed();
            }
        });
        DoTween::AppendDestroy(hide, gameObject());
    }
    if (UIController* hub = UIController::Instance()) {
        hub->SetUIVisible(true, true, true, true, false);
    }
}
