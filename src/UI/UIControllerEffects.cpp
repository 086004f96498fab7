// Effects that draw the eye to a widget, and the currency updates and flights the hub hands to the top bar's
// widgets by resource id.
#include <algorithm>
#include <string>

#include "Data/Economy/Resource.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "PlayFab/PlayFabManager.h"
#include "UI/TopBarCurrencyWidget.h"
#include "UI/UIController.h"
#include "Utilities/DoTween.h"

namespace {

constexpr float kFirstStep = 0.15F;
constexpr float kStep = 0.1F;
constexpr float kLastStep = 0.12F;
constexpr engine::Color kRed{1, 0, 0, 1};

// Out, then in and out again for each further repeat, then back: the peak is reached `repeat` times (at
// least once).
template <class StepTo>
void Bounce(tween::Sequence& sequence, float out, float in, float back, int repeat, StepTo stepTo) {
    sequence.Append(stepTo(out, kFirstStep));
    // Starts at 1 because the first peak is already appended. A repeat of 3 gives out, in, out,
    // in, out, back, lasting 0.15 + 4 x 0.1 + 0.12 = 0.67 seconds; a repeat of 1 or less gives out
    // and back in 0.27.
    for (int i = 1; i < repeat; ++i) {
        sequence.Append(stepTo(in, kStep));
        sequence.Append(stepTo(out, kStep));
    }
    sequence.Append(stepTo(back, kLastStep));
}

// Tolerates a missing bar and empty entries, so callers can pass TopBar.Get() unchecked.
template <class Act>
void ForEachWidget(const TopBar* bar, Act act) {
    if (bar == nullptr) {
        return;
    }
    for (const auto& widget : bar->m_CurrencyWidgets) {
        if (widget) {
            act(*widget);
        }
    }
}

}  // namespace

void UIController::BounceScale(engine::Transform& trans, float scaleIn, float scaleOut, float originalScale, int repeat) {
    auto sequence = DoTween::Sequence("BounceScale", TweenComplete::LeaveAlone);
    sequence->SetEase(tween::Ease::InOutSine);
    // Bounce wants the outer value first, the reverse of this method's parameter order. The lambda
    // may hold trans by reference because Bounce calls it only while the sequence is being built.
    Bounce(*sequence, scaleOut, scaleIn, originalScale, repeat,
           [&trans](float scale, float seconds) { return tween::DOScale(trans, scale, seconds); });
}

void UIController::ShakeHorizontal(ui::RectTransform& trans, float originalX, float distance, int repeat) {
    auto sequence = DoTween::Sequence("ShakeHorizontal", TweenComplete::LeaveAlone);
    sequence->SetEase(tween::Ease::InOutSine);
    // The getter and setter below run while the tween plays, long after this call, so they hold a
    // Ref: once the rect is gone, reading gives 0 and writing does nothing.
    const engine::Ref<ui::RectTransform> rect(&trans);
    // With originalX 100, distance 10 and repeat 2, x goes to 110, 90, 110 and back to 100.
    // originalX comes from the caller rather than from the current position, so a shake begun
    // during another still ends in the right place.
    Bounce(*sequence, originalX + distance, originalX - distance, originalX, repeat, [rect](float x, float seconds) {
        auto move = tween::To<float>([rect] { return rect ? rect->anchoredPosition().x : 0.0F; },
                                     [rect](float at) {
                                         if (rect) {
                                             // Only x is driven; y is read afresh at each step, so
                                             // a vertical move made meanwhile is kept.
                                             rect->SetAnchoredPosition({at, rect->anchoredPosition().y});
                                         }
                                     },
                                     x, seconds);
        // A tween built from a getter and setter knows no object of its own; the target ties it to
        // the rect.
        move->SetTarget(rect);
        return move;
    });
}

void UIController::BlinkColor(ui::Graphic& graphic, engine::Color color, int repeat) {
    auto sequence = DoTween::Sequence("BlinkColor", TweenComplete::LeaveAlone);
    // Each round takes 0.2 seconds and ends on white, whatever colour the graphic had before, so
    // this suits graphics whose normal tint is white. A repeat of 0 appends nothing.
    for (int i = 0; i < repeat; ++i) {
        auto toColor = DoTween::DoColor(&graphic, engine::Color::white(), color, kStep);
        toColor->SetEase(tween::Ease::InOutSine);
        sequence->Append(toColor);
        auto back = DoTween::DoColor(&graphic, color, engine::Color::white(), kStep);
        back->SetEase(tween::Ease::InOutSine);
        sequence->Append(back);
    }
}

void UIController::BlinkCurrencyWidget(const std::string& currency, int repeat) {
    TopBarCurrencyWidget* widget = TopBar ? TopBar->CurrencyWidget(currency) : nullptr;
    if (widget == nullptr || !widget->m_Value) {
        return;
    }
    // Grows to 1.5, dips to 0.8 between peaks and settles at 1.0. Both effects start together but
    // differ in length: for a repeat of 3 the bounce takes 0.67 seconds and the blink 0.6.
    BounceScale(*widget->m_Value->transform(), 0.8F, 1.5F, 1.0F, repeat);
    BlinkColor(*widget->m_Value, kRed, repeat);
}

void UIController::UpdateCurrencies() {
    // Without a PlayFabManager the widgets are left as they are; cancelling reservations below has
    // no such condition.
    if (PlayFabManager::GetInstance() != nullptr) {
        ForEachWidget(TopBar.Get(), [](TopBarCurrencyWidget& widget) { widget.UpdateCurrency(); });
    }
}

void UIController::CancelCurrenciesReservation() {
    ForEachWidget(TopBar.Get(), [](TopBarCurrencyWidget& widget) { widget.CancelCurrenciesReservation(); });
}

void UIController::OnCurrencyFly(const Resource& resource) {
    // A resource that has no widget in the top bar is skipped silently, here and in the start and
    // end of a flight.
    if (TopBarCurrencyWidget* widget = TopBar ? TopBar->CurrencyWidget(resource.ID()) : nullptr) {
        widget->OnCurrencyFly(resource.Amount);
    }
}

void UIController::StartCurrencyFly(const std::string& resourceID) {
    if (TopBarCurrencyWidget* widget = TopBar ? TopBar->CurrencyWidget(resourceID) : nullptr) {
        widget->StartCurrencyFly();
    }
}

void UIController::EndCurrencyFly(const std::string& resourceID, float amount) {
    if (TopBarCurrencyWidget* widget = TopBar ? TopBar->CurrencyWidget(resourceID) : nullptr) {
        widget->EndCurrencyFly(amount);
    }
}

// Null when there is no top bar or no widget for the resource, so callers need a fallback for
// where the flight should end.
engine::Transform* UIController::GetCurrencyTarget(const std::string& resourceID) const {
    TopBarCurrencyWidget* widget = TopBar ? TopBar->CurrencyWidget(resourceID) : nullptr;
    return widget != nullptr ? widget->GetCurrencyTarget() : nullptr;
}
