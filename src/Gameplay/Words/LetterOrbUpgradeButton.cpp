#include "Gameplay/Words/LetterOrbUpgradeButton.h"

#include <fmt/format.h>

#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/UITweens.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Utilities/DoTween.h"
#include "Utilities/GameObjects.h"

namespace {

// A small green button under the orb's letter, an arrow on it.
constexpr engine::Vector2 kSize{64, 40};
constexpr engine::Vector2 kPlace{0, -76};
constexpr engine::Vector2 kArrowSize{24, 28};
constexpr engine::Color kColor{0.22f, 0.68f, 0.34f, 1};

}  // namespace

LetterOrbUpgradeButton* LetterOrbUpgradeButton::Create(engine::Transform& parent) {
    auto* widget = GameObjects::NewChild<LetterOrbUpgradeButton>(parent, "UpgradeButton");
    engine::GameObject* object = widget->gameObject();
    auto* rect = GameObjects::EnsureComponent<ui::RectTransform>(object);
    rect->SetSizeDelta(kSize);
    rect->SetAnchoredPosition(kPlace);
    widget->CanvasGroup = object->AddComponent<ui::CanvasGroup>();
    object->AddComponent<ui::Image>()->SetColor(kColor);
    widget->Button = object->AddComponent<ui::Button>();
    widget->Arrow = GameObjects::NewImage(*widget, "Arrow");
    widget->Arrow->rectTransform()->SetSizeDelta(kArrowSize);
    object->SetActive(false);
    return widget;
}

void LetterOrbUpgradeButton::SetUpgradeActive(bool active) {
    if (active) {
        Show();
    } else {
        Hide();
    }
}

void LetterOrbUpgradeButton::Show() {
    ui::Button* button = Button.Get();
    if (button == nullptr) {
        return;
    }
    button->SetInteractable(true);
    button->gameObject()->SetActive(true);
    if (ui::CanvasGroup* group = CanvasGroup.Get()) {
        DoTween::DoFade(group, 1.0f, kFadeTime);
    }
    ui::Image* arrow = Arrow.Get();
    if (arrow == nullptr) {
        return;
    }
    DoTween::DoFade(arrow, 1.0f, kFadeTime);
    ui::RectTransform* rect = arrow->rectTransform();
    if (m_ArrowPosition == engine::Vector2::zero()) {
        m_ArrowPosition = rect->anchoredPosition();
    }
    rect->SetAnchoredPosition({m_ArrowPosition.x, m_ArrowPosition.y - kArrowRise});
    tween::DOAnchorPos(*rect, m_ArrowPosition, kArrowTime)->SetEase(tween::Ease::OutCubic);
}

void LetterOrbUpgradeButton::Hide() {
    ui::Button* button = Button.Get();
    if (button == nullptr || !button->gameObject()->activeInHierarchy()) {
        return;
    }
    auto sequence = DoTween::Sequence(this, fmt::format("LetterOrb.SetUpgradeActive.{0}", GetInstanceID()));
    if (ui::Image* arrow = Arrow.Get()) {
        sequence->Join(DoTween::DoFade(arrow, 0.0f, kFadeTime));
    }
    if (ui::CanvasGroup* group = CanvasGroup.Get()) {
        sequence->Join(DoTween::DoFade(group, 0.0f, kFadeTime));
    }
    sequence->AppendCallback(this, [button = Button] {
        if (ui::Button* live = button.Get()) {
            live->gameObject()->SetActive(false);
        }
    });
}

tween::TweenPtr LetterOrbUpgradeButton::OnPurchaseAnimation() {
    auto sequence = tween::NewSequence();
    if (ui::Image* arrow = Arrow.Get()) {
        ui::RectTransform* rect = arrow->rectTransform();
        const engine::Vector2 raised{rect->anchoredPosition().x, m_ArrowPosition.y + kArrowRise};
        auto rise = tween::DOAnchorPos(*rect, raised, kArrowTime);
        rise->SetEase(tween::Ease::InCubic);
        sequence->Append(rise);
        sequence->Append(DoTween::DoFade(arrow, 0.0f, kArrowTime));
    }
    return sequence;
}
