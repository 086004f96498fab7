/*
 * Runs the lock band on a task row from the moment it is given a task until the lock breaks.
 * SetPlayerTask fills in the level and decides whether the label counts down; while
 * m_ActivatesAtDate is set, Update keeps that label current. A tap starts the shake and the hint,
 * and m_Shaking holds off further taps until the shake sequence ends. UnlockBanner chains the icon
 * flight, the jump and UnlockEnd, and returns a length summed from the duration constants those
 * steps use, so steps and sum have to change together.
 */
#include "Progression/VizurLevelTaskRibbon.h"

#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/TaskData.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Text/Format.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/Tweener.h"
#include "Platform/Tween/UITweens.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Progression/VizurXPTopBarWidget.h"
#include "UI/TextFloater.h"
#include "UI/TopBar.h"
#include "UI/TopBarCurrencyWidget.h"
#include "UI/UIController.h"
#include "Utilities/AudioManager.h"
#include "Utilities/DoTween.h"
#include "Utilities/TMP_Texts.h"
#include "Utilities/Timing.h"
#include "Utilities/Transforms.h"

namespace {

constexpr const char* kLockedTerm = "UI/task_banner_locked";
constexpr const char* kUnlockedTerm = "UI/task_banner_unlocked";
constexpr float kShakeStrength = 25.0F;
constexpr int kShakeVibrato = 15;
constexpr float kHintRise = 30.0F;
constexpr float kHintSeconds = 0.9F;
constexpr float kHintFade = 0.3F;
constexpr float kHintPunch = 0.4F;
constexpr float kHintLift = 130.0F;
constexpr float kHintFontSize = 75.0F;
constexpr float kShineFromX = -290.0F;
constexpr float kShineToX = 290.0F;
constexpr float kWiggleStep = 0.1F;
constexpr float kFlightScale = 1.75F;

// The && binds tighter than ?:, so the widget is asked for only when the hub and its top bar both
// exist. Callers have to handle nullptr.
VizurXPTopBarWidget* TopBarXPWidget() {
    const UIController* hub = UIController::Instance();
    return hub != nullptr && hub->TopBar ? hub->TopBar->VizurXPWidget() : nullptr;
}

// The icon's world position along one axis (across, else down) to `end` over the flight.
tween::TweenerPtr<float> MoveAlong(const engine::Ref<ui::RectTransform>& icon, bool across, float end,
                                   tween::Ease ease) {
    // Two of these run at once on one icon, one per axis. The setter rereads the whole position
    // and replaces a single coordinate, so neither tween undoes what the other has just written.
    auto move = tween::To<float>(
        [icon, across] {
            // The icon may be gone while the tween still runs: reads then give the zero vector and
            // writes are skipped.
            const engine::Vector3 at = icon ? icon->position() : engine::Vector3();
            return across ? at.x : at.y;
        },
        [icon, across](float value) {
            if (ui::RectTransform* alive = icon.Get()) {
                engine::Vector3 at = alive->position();
                (across ? at.x : at.y) = value;
                alive->SetPosition(at);
            }
        },
        end, VizurLevelTaskRibbon::UnlockFlightSeconds);
    move->SetEase(ease);
    return move;
}

}  // namespace

void VizurLevelTaskRibbon::SetPlayerTask(const std::shared_ptr<PlayerTask>& task) {
    // Cleared ahead of the null check, so a null task also stops the previous task's countdown.
    // The stored level keeps its old value in that case.
    m_ActivatesAtDate = nullptr;
    if (task == nullptr || task->Task == nullptr) {
        return;
    }
    bool byRoad = false;
    m_UnlocksAtVizurLevel = task->Task->LockedUntilVizurLevel(byRoad);
    if (m_VizurLevel) {
        m_VizurLevel->SetText(engine::text::FormatNumber(static_cast<std::int64_t>(m_UnlocksAtVizurLevel), "N0"));
    }
    // Holding the task is what switches RefreshTimer on, and the direct call fills the label now
    // instead of at the next Update. Without a timer the pointer stays null, so Update leaves the
    // locked text alone.
    if (task->HasActivateConditionTimer()) {
        m_ActivatesAtDate = task;
        RefreshTimer();
    } else if (m_TimerLabel) {
        TMP_Texts::SetTerm(*m_TimerLabel, kLockedTerm);
    }
}

// With 5000 ms left the result is empty and RefreshTimer prints the time. At 0 or below the
// conditions decide, so a countdown that has run out can still read as locked.
std::string VizurLevelTaskRibbon::TimerTerm(const PlayerTask& task) {
    if (task.GetMillisecondsUntilActivate() > 0) {
        return {};
    }
    return task.HasMetActivateConditions() ? kUnlockedTerm : kLockedTerm;
}

void VizurLevelTaskRibbon::Update() { RefreshTimer(); }

void VizurLevelTaskRibbon::RefreshTimer() {
    if (!m_TimerLabel || m_ActivatesAtDate == nullptr) {
        return;
    }
    const std::string term = TimerTerm(*m_ActivatesAtDate);
    if (term.empty()) {
        m_TimerLabel->SetText(Timing::ToFullTimerString(m_ActivatesAtDate->GetMillisecondsUntilActivate()));
    } else {
        TMP_Texts::SetTerm(*m_TimerLabel, term);
    }
}

// Only the band and its icon answer: a tap on the ribbon's labels falls through to nothing.
void VizurLevelTaskRibbon::OnPointerClick(ui::PointerEventData& eventData) {
    engine::GameObject* hit = eventData.pointerCurrentRaycast;
    const bool onRibbon = (Ribbon && hit == Ribbon->gameObject()) || (XPIcon && hit == XPIcon->gameObject());
    // Taps during the 0.8 seconds of a shake are dropped, so shakes and hints do not pile up.
    if (!onRibbon || m_Shaking) {
        return;
    }
    Shake();
    // The top bar's answer is an extra: without the widget the ribbon still shakes and shows its
    // hint.
    if (VizurXPTopBarWidget* widget = TopBarXPWidget()) {
        widget->ShineIcon();
        if (widget->m_XPLevelIcon) {
            tween::DOPunchScale(*widget->m_XPLevelIcon->transform(), {0.35F, 0.35F, 0.35F}, 0.3F, 1, 1.0F);
        }
    }
    ShowHint();
}

void VizurLevelTaskRibbon::Shake() {
    // Raised before the sequence is built and lowered by its last callback. Both branches below
    // last ShakeSeconds, so a ribbon without an icon ignores taps for as long as one with it.
    m_Shaking = true;
    AudioManager::PlaySound(SFXType::ribbon_shake_3);
    auto shake = DoTween::Sequence(this, "XPShake");
    if (XPIcon) {
        shake->Append(tween::DOShakePosition(*XPIcon->transform(), ShakeSeconds, {kShakeStrength, 0.0F, 0.0F},
                                             kShakeVibrato));
    } else {
        shake->AppendInterval(ShakeSeconds);
    }
    shake->AppendCallback(this, [this] { m_Shaking = false; });
}

void VizurLevelTaskRibbon::ShowHint() {
    if (!m_FloaterPrefab) {
        return;
    }
    // A ribbon without a band uses its own transform as the floater's parent and centre.
    const engine::Component* band = Ribbon ? static_cast<const engine::Component*>(Ribbon.Get()) : this;
    TextFloater* floater =
        TextFloater::CreateFloater(m_FloaterPrefab.Get(), band->transform(), Transforms::CenterOf(band), "", 1.0F,
                                   engine::Color::white(), false, kHintRise, TextFloater::FloatUpID, kHintSeconds,
                                   kHintFade, kHintPunch);
    if (floater == nullptr) {
        return;
    }
    m_LastFloater = floater;
    engine::Transform* at = floater->transform();
    // The lift is added to the place CreateFloater chose, so the hint keeps its sideways position
    // and starts 130 units higher.
    at->SetLocalPosition(at->localPosition() + engine::Vector3{0.0F, kHintLift, 0.0F});
    if (ui::Text* label = floater->Label()) {
        label->SetFontSize(kHintFontSize);
    }
    // The level label doubles as the mark of the ribbon's kind: with it the hint is formatted with
    // the stored level, without it the general timer text is used. The floater was created with
    // empty text, so one of these calls has to fill it.
    if (m_VizurLevel) {
        floater->SetFormattedTerm("zizazir_reach_level_floater", m_UnlocksAtVizurLevel);
    } else {
        floater->SetTermCallback("UI/cannot_play_task_timer");
    }
}

// The condition ribbon has no level to fly in: it goes straight to the unlock's end.
float VizurLevelTaskRibbon::UnlockBanner(float delay) {
    auto unlock = DoTween::Sequence(this, "VizurLevelTaskRibbon.UnlockBanner");
    unlock->AppendInterval(delay);
    unlock->AppendCallback(this, [this] {
        if (m_TimerLabel) {
            TMP_Texts::SetTerm(*m_TimerLabel, kUnlockedTerm);
        }
        // Returning here skips the flight and the jump, so the shine and wiggle begin as soon as
        // the delay is over.
        if (!m_VizurLevel) {
            UnlockEnd();
            return;
        }
        AudioManager::PlaySound(SFXType::gp_get_characterxp_1);
        // Built inside the callback because AppendIconFlight reads the icons' positions when it is
        // called. The flight therefore starts from where they are after the delay, not from where
        // they were when UnlockBanner was called.
        auto flight = DoTween::Sequence(this, "VizurLevelTaskRibbon.UnlockBanner2");
        AppendIconFlight(*flight);
        if (XPIcon) {
            engine::Transform& icon = *XPIcon->transform();
            // The jump ends at the icon's present local position, so the icon comes back to where
            // it was; the negative height makes it dip instead of rise.
            flight->Append(tween::DOJump(icon, icon.localPosition(), -100.0F, 1, UnlockJumpSeconds));
        }
        flight->AppendCallback(this, [this] { UnlockEnd(); });
    });
    // 0.5 + 0.1 + 0.85 = 1.45 seconds. A caller that passes a delay of 0.3 has to wait 1.75 in
    // all. The figure is the same for a ribbon that skips the flight.
    return UnlockFlightSeconds + UnlockJumpSeconds + UnlockShineSeconds;
}

// A copy of the top bar's XP icon flies from its place onto the ribbon's icon, growing as it comes, and goes;
// without the icon or the top bar the ribbon waits as long.
void VizurLevelTaskRibbon::AppendIconFlight(tween::Sequence& flight) {
    const VizurXPTopBarWidget* widget = TopBarXPWidget();
    UIController* hub = UIController::Instance();
    ui::RectTransform* from = widget != nullptr && widget->m_Icon ? widget->m_Icon->rectTransform() : nullptr;
    // The interval stands in for the flight, so whatever the caller appends next starts at the
    // same moment either way.
    if (from == nullptr || hub == nullptr || !XPIcon) {
        flight.AppendInterval(UnlockFlightSeconds);
        return;
    }
    ui::RectTransform* copy = TopBarCurrencyWidget::NewIcon(from, *hub->transform());
    copy->gameObject()->SetName("XPIconFlight");
    // Placed over the top bar's icon before it is activated, so it does not appear somewhere else
    // first.
    copy->SetPosition(from->position());
    copy->gameObject()->SetActive(true);
    m_IconFlight = copy;
    const engine::Ref<ui::RectTransform> icon(copy);
    // Read once, at take-off: the copy heads for this point even if the row moves during the
    // flight.
    const engine::Vector3 to = XPIcon->transform()->position();
    // Across it eases out and down it eases in, so the copy comes in on a curve.
    flight.Append(MoveAlong(icon, true, to.x, tween::Ease::OutSine));
    // Join starts this tween and the scaling together with the across move; Append would run them
    // one after another and triple the flight's length.
    flight.Join(MoveAlong(icon, false, to.y, tween::Ease::InSine));
    flight.Join(tween::DOScale(*copy, kFlightScale, UnlockFlightSeconds));
    // The copy is made under the hub's transform, not the ribbon's, so it is destroyed here on
    // landing. The Ref covers a copy that has already gone.
    flight.AppendCallback(this, [icon] {
        if (icon) {
            engine::Object::Destroy(icon->gameObject());
        }
    });
}

void VizurLevelTaskRibbon::UnlockEnd() {
    AudioManager::PlaySound(SFXType::ui_open_defaultchest_1);
    if (m_IconShine) {
        auto shine = DoTween::Sequence(this, "RibbonIconShine");
        // Keeping y makes the sweep purely sideways, and setting the start position each time lets
        // it run again from the left.
        const float y = m_IconShine->anchoredPosition().y;
        m_IconShine->SetAnchoredPosition({kShineFromX, y});
        auto move = tween::DOAnchorPos(*m_IconShine, {kShineToX, y}, UnlockShineSeconds);
        move->SetEase(tween::Ease::OutCubic);
        shine->Append(move);
    }
    if (!XPIcon) {
        return;
    }
    auto wiggle = DoTween::Sequence(this, "XPWiggle");
    AudioManager::PlaySound(SFXType::ribbon_shake_4);
    // The swing shrinks from 10 to -8 to 6 degrees and ends at 0, which leaves the icon upright.
    // Four steps of 0.1 seconds take 0.4, well inside the 0.85 of the shine.
    const struct {
        float angle;
        tween::Ease ease;
    } steps[] = {{10.0F, tween::Ease::OutCubic},
                 {-8.0F, tween::Ease::InOutCubic},
                 {6.0F, tween::Ease::InOutCubic},
                 {0.0F, tween::Ease::InCubic}};
    for (const auto& step : steps) {
        auto turn = tween::DOLocalRotate(*XPIcon->transform(), {0.0F, 0.0F, step.angle}, kWiggleStep);
        turn->SetEase(step.ease);
        wiggle->Append(turn);
    }
}
