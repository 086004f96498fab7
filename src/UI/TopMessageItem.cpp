/*
 * Fills one banner and builds its entry and exit as tweens on a sequence that the caller owns.
 * SetMessage leaves the banner transparent, Show appends the drop, and Hide appends the rise. The
 * position and AnimateDuration are read while the sequence is being built, so both must be right
 * before Show or Hide is called.
 */
#include "UI/TopMessageItem.h"

#include <fmt/format.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/UITweens.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/SafeArea.h"
#include "UI/UIController.h"

namespace {

ui::CanvasGroup& GroupOf(TopMessageItem& item) {
    // A banner whose object lacks a canvas group gets one here, so the fades have a target on any
    // template.
    auto* group = item.GetComponent<ui::CanvasGroup>();
    return group != nullptr ? *group : *item.gameObject()->AddComponent<ui::CanvasGroup>();
}

float SafeTopOffset() {
    UIController* hub = UIController::Instance();
    return hub != nullptr ? hub->SafeArea()->OffsetY() : 0.0F;
}

}  // namespace

ui::RectTransform& TopMessageItem::RectTransform() { return *static_cast<ui::RectTransform*>(transform()); }

std::string TopMessageItem::SequenceId(const char* what) const {
    return fmt::format("TopMessageItem.{}.{}", what, static_cast<const void*>(this));
}

void TopMessageItem::SetMessage(const std::string& text, ui::Sprite* icon) {
    GroupOf(*this).SetAlpha(0.0F);
    if (m_LabelText) {
        m_LabelText->SetText(text);
        m_LabelText->ForceMeshUpdate();
    }
    if (m_Icon) {
        m_Icon->gameObject()->SetActive(icon != nullptr);
        if (icon != nullptr) {
            m_Icon->SetSprite(engine::Ref<ui::Sprite>(icon));
        }
    }
}

void TopMessageItem::Show(tween::Sequence& sequence) {
    ui::RectTransform& rect = RectTransform();
    const float x = rect.anchoredPosition().x;
    rect.SetAnchoredPosition({x, ParkedY});
    sequence.Append(tween::DOFade(GroupOf(*this), 1.0F, FadeDuration));
    auto drop = tween::DOAnchorPos(rect, {x, -(SafeTopOffset() + BelowSafeTop)}, AnimateDuration);
    drop->SetEase(tween::Ease::OutSine);
    sequence.Join(drop);
}

void TopMessageItem::Hide(tween::Sequence& sequence) {
    ui::RectTransform& rect = RectTransform();
    // Read before the rise is appended, since afterwards the duration would already include it and
    // the fade would come one slide late.
    const float soFar = sequence.Duration();
    auto rise = tween::DOAnchorPos(rect, {rect.anchoredPosition().x, LeftY}, AnimateDuration);
    rise->SetEase(tween::Ease::InSine);
    sequence.Append(rise);
    // The fade is a sequence of its own that runs beside the caller's and ends with the rise.
    // After a 0.3 s drop and a 2 s stay, soFar is 2.3, so it waits 2.3 + 0.3 - 0.01 = 2.59 s and
    // is done at 2.6 s.
    tween::SequencePtr fade = tween::NewSequence();
    fade->SetId(SequenceId("HandleMessage"));
    fade->AppendInterval(soFar + AnimateDuration - FadeDuration);
    auto out = tween::DOFade(GroupOf(*this), 0.0F, FadeDuration);
    out->SetEase(tween::Ease::InOutCubic);
    fade->Append(out);
}
