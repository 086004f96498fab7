/*
 * Takes a dialog from set-up through opening, open, closing and closed, with m_State recording the
 * stage and Fader carrying both visibility and input. Show and Hide set the passing state, kill
 * whatever fade runs under the shared id, then either finish within the call or queue a sequence
 * whose callbacks finish later. SetShown and SetClosed write the final state before they call the
 * subclass hook.
 */
#include "UI/BasicDialog.h"

#include <fmt/format.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/Ease.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Utilities/DoTween.h"
#include "Utilities/GameObjects.h"

// The instance id keeps two dialogs of the same name apart: an object named Shop with id 42 gives
// "Shop.Show.42".
std::string BasicDialog::ShowHideAnimationID() const {
    return fmt::format("{0}.Show.{1}", gameObject()->name(), GetInstanceID());
}

void BasicDialog::Initialize() {
    // Awake and Show both come here. Show has moved the state on before it activates the object,
    // so an Awake run by that activation returns here instead of switching the dialog off again.
    if (m_State != OpenCloseState::Uninitialized) {
        return;
    }
    m_State = OpenCloseState::Closed;
    if (ui::Button* close = CloseButton.Get()) {
        close->onClick().RemoveAllListeners();
        close->onClick().AddListener([self = engine::Ref<BasicDialog>(this)] {
            if (self) {
                self->OnContinue();
            }
        });
    }
    if (!rectTransform) {
        rectTransform = GetComponent<ui::RectTransform>();
    }
    if (!Fader) {
        Fader = GameObjects::EnsureComponent<ui::CanvasGroup>(engine::Ref<engine::Object>(gameObject()));
    }
    gameObject()->SetActive(false);
    Fader->SetAlpha(0.0F);
    InitOnAwake();
}

void BasicDialog::Show(bool animated) {
    Initialize();
    m_State = OpenCloseState::Opening;
    // Alpha is reset just for an inactive dialog; one caught halfway through a hide, say at 0.4,
    // keeps its alpha and fades up from there.
    if (!gameObject()->activeSelf()) {
        gameObject()->SetActive(true);
        Fader->SetAlpha(0.0F);
    }
    InitOnShow(animated);
    const std::string id = ShowHideAnimationID();
    DoTween::Kill(id);
    if (!animated) {
        Fader->SetInteractable(true);
        Fader->SetAlpha(1.0F);
        SetShown();
        return;
    }
    Fader->SetInteractable(false);
    tween::SequencePtr fade = DoTween::SkipFrame(DoTween::Sequence(this, id, TweenComplete::LeaveAlone));
    auto in = DoTween::DoFade(Fader.Get(), 1.0F, kFadeSeconds);
    in->SetEase(tween::Ease::InOutCubic);
    fade->Append(in);
    fade->AppendCallback(Fader.Get(), [fader = Fader] {
        if (fader) {
            fader->SetInteractable(true);
        }
    });
    // Appended after the input callback, so OnShowComplete finds the dialog already interactable.
    fade->AppendCallback(this, [self = engine::Ref<BasicDialog>(this)] {
        if (self) {
            self->SetShown();
        }
    });
}

void BasicDialog::Hide(bool animated) {
    m_State = OpenCloseState::Closing;
    OnCloseStart();
    const std::string id = ShowHideAnimationID();
    DoTween::Kill(id);
    if (Fader) {
        Fader->SetInteractable(false);
    }
    if (!animated) {
        if (Fader) {
            Fader->SetAlpha(0.0F);
        }
        // Here the object is already inactive when OnClosed and OnClose run; in the animated close
        // they run before it is deactivated or destroyed.
        gameObject()->SetActive(false);
        SetClosed();
        if (OnClose) {
            OnClose();
        }
        GameObjects::Destroy(gameObject());
        return;
    }
    tween::SequencePtr fade = DoTween::SkipFrame(DoTween::Sequence(this, id, TweenComplete::LeaveAlone));
    auto out = DoTween::DoFade(Fader.Get(), 0.0F, kFadeSeconds);
    out->SetEase(tween::Ease::InOutCubic);
    fade->Append(out);
    fade->AppendCallback(this, [self = engine::Ref<BasicDialog>(this)] {
        if (!self) {
            return;
        }
        self->SetClosed();
        // The hook or OnClose may destroy the dialog, so the reference is tested again after each.
        if (self && self->OnClose) {
            self->OnClose();
        }
        if (!self) {
            return;
        }
        if (self->RemoveOnClose) {
            GameObjects::Destroy(self->gameObject());
        } else {
            self->gameObject()->SetActive(false);
        }
    });
}

void BasicDialog::SetShown() {
    m_State = OpenCloseState::Open;
    OnShowComplete();
}

void BasicDialog::SetClosed() {
    m_State = OpenCloseState::Closed;
    OnClosed();
}
