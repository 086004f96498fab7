/*
 * Drives the task panel's motion, progress bar and paid fast travel. SetTask comes first: it loads
 * the task and notes the amount the bar should reach, then UpdateProgress moves the fill there and
 * OnAnimDone writes the closing label. A tap on the fast-travel button runs StartFastTravel, which
 * asks for confirmation and hands the price to DoFastTravel. Slides, banner fades and the distance
 * preview are stopped before a new one starts, since an old one could deactivate an object that
 * was just shown. Animation callbacks hold an engine::Ref and check it, because the object may be
 * gone when they run.
 */
#include "Progression/ActiveTaskWidget.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Data/Economy/FeatureID.h"
#include "Data/Economy/Resource.h"
#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Journey/LandmarkConfig.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/TravelPlayerTask.h"
#include "Data/ServerClock.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/UITweens.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "PlayFab/PlayFabManager.h"
#include "UI/UIController.h"
#include "Utilities/AudioManager.h"
#include "Utilities/CoroutineManager.h"
#include "Utilities/DoTween.h"
#include "Utilities/Maths.h"
#include "Utilities/TMP_Texts.h"
#include "World/WorldManager.h"

namespace {

// The blink id is shared by the preview's growth, its endless blinking and its fade-out, so one
// kill stops whichever stage is running.
constexpr const char* kBlink = "TaskWidget.blink";
constexpr const char* kRewardBounce = "TaskWidget.rewardBounce";
constexpr const char* kFastTravelShine = "FastTravelShine";
constexpr float kPinchCap = 0.05F;
constexpr float kStubGlowWidth = 32.0F;
constexpr float kStubGlowMaxLength = 128.0F;
constexpr float kShineStartX = -365.0F;
constexpr float kShineEndX = 305.0F;

void SetAnchoredY(ui::RectTransform& rect, float y) { rect.SetAnchoredPosition({rect.anchoredPosition().x, y}); }

// The getter returns the fixed `start`, so the run begins there whatever the image shows at that
// moment. The image is checked on every step because it can be destroyed mid-run, and the target
// lets the run be found by its image.
tween::TweenerPtr<float> FillTo(ui::Image& fill, float start, float end, float duration) {
    engine::Ref<ui::Image> image(&fill);
    auto run = tween::To<float>([start] { return start; },
                                [image](float amount) {
                                    if (image) {
                                        image->SetFillAmount(amount);
                                    }
                                },
                                end, duration);
    run->SetTarget(tween::Target(&fill));
    return run;
}

// The start is read through a getter instead of being fixed here, so the run can begin from a
// position set after it was built. The shine relies on this: a callback earlier in its sequence
// moves it to the left end first. The y is kept as it is.
tween::TweenerPtr<float> MoveX(ui::RectTransform& rect, float end, float duration) {
    engine::Ref<ui::RectTransform> moved(&rect);
    auto run = tween::To<float>([moved] { return moved ? moved->anchoredPosition().x : 0.0F; },
                                [moved](float x) {
                                    if (moved) {
                                        moved->SetAnchoredPosition({x, moved->anchoredPosition().y});
                                    }
                                },
                                end, duration);
    run->SetTarget(tween::Target(&rect));
    return run;
}

}  // namespace

void ActiveTaskWidget::Awake() {
    if (auto* rect = gameObject()->GetComponent<ui::RectTransform>()) {
        SetAnchoredY(*rect, s_OffscreenY);
    }
    if (m_FastTravel) {
        // Clearing first leaves exactly one listener, so one tap starts one fast travel.
        m_FastTravel->onClick().RemoveAllListeners();
        m_FastTravel->onClick().AddListener([this] { StartFastTravel(); });
    }
    if (m_FastTravelShine) {
        m_FastTravelShine->gameObject()->SetActive(false);
    }
    if (m_StubGlow) {
        // Zero alpha is also a signal: CoStubGlow takes a visible glow to mean that another
        // routine is driving it.
        m_StubGlow->SetColor({m_StubGlow->color().r, m_StubGlow->color().g, m_StubGlow->color().b, 0.0F});
    }
}

void ActiveTaskWidget::OnDestroy() {
    TaskWidget::OnDestroy();
    // The blink and the bounce loop without end, so they would not finish by themselves once the
    // panel is gone.
    DoTween::Kill(kBlink);
    DoTween::Kill(kRewardBounce);
}

void ActiveTaskWidget::SetTask(std::shared_ptr<PlayerTask> task, bool previousStatus) {
    Init(std::move(task), {});
    if (previousStatus) {
        Initialize(true, true);
    }
    // The amount the bar has to reach, capped at the target. With a previous status of 2, 5 now
    // and a target of 8, the bar starts at 2 and ProgressArrived turns true when 5 is reached.
    // Without a task it equals the current progress, so the bar counts as arrived at once.
    m_NewProgress = Task() != nullptr ? std::min(Task()->status.currentAmount, TargetAmount()) : CurrentProgress();
    // Starting level with the shown progress keeps the first update silent unless it really moves
    // the bar.
    m_PreviousProgress = CurrentProgress();
    // A target of zero would divide by zero, so the fill is then left as it was.
    if (TargetAmount() > 0) {
        SetFill(static_cast<float>(CurrentProgress()) / static_cast<float>(TargetAmount()), true);
    }
    StopExtraDistanceTweens();
    if (m_FillExtraDistance) {
        m_FillExtraDistance->gameObject()->SetActive(false);
    }
    if (m_ProgressBar) {
        m_ProgressBar->gameObject()->SetActive(HasProgressBar());
    }
    // A new task starts without the offer; UpdateFastTravelOption has to run afterwards to bring
    // the button out.
    ShowFastTravel(false);
}

// For example, 1920x1080 gives about 1.78 and the y of -20, while 1080x1920 gives about 0.56 and
// -170. A height of zero counts as ratio 0, which avoids the division and picks the tall place.
float ActiveTaskWidget::ShownY(int screenWidth, int screenHeight) {
    const float ratio = screenHeight > 0 ? static_cast<float>(screenWidth) / static_cast<float>(screenHeight) : 0.0F;
    return ratio > WideScreenRatio ? WideScreenY : TallScreenY;
}

void ActiveTaskWidget::Show(bool animated) {
    if (Task() == nullptr) {
        Hide(true);
        return;
    }
    m_Shown = true;
    // Active before the slide, since an earlier Hide may have ended by switching the panel off.
    gameObject()->SetActive(true);
    if (m_RewardItem) {
        m_RewardItem->gameObject()->SetActive(HasProgressBar() && m_RewardItem->sprite());
    }
    SlideTo(ShownY(engine::Screen::width(), engine::Screen::height()), animated, false);
}

void ActiveTaskWidget::Hide(bool animated) {
    // Cleared at once, so IsShown answers false while the panel is still sliding out.
    m_Shown = false;
    SlideTo(s_OffscreenY, animated, true);
    ShowFastTravel(false);
}

void ActiveTaskWidget::SlideTo(float y, bool animated, bool deactivateAtEnd) {
    auto* rect = gameObject()->GetComponent<ui::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    // Needed when Show follows Hide quickly: the outgoing slide would otherwise go on and switch
    // the panel off at its end.
    DoTween::Kill(static_cast<const engine::Object*>(rect));
    if (!animated) {
        SetAnchoredY(*rect, y);
        if (deactivateAtEnd) {
            gameObject()->SetActive(false);
        }
        return;
    }
    auto slide = tween::DOAnchorPos(*rect, {rect->anchoredPosition().x, y}, SlideSeconds);
    if (deactivateAtEnd) {
        slide->SetEase(tween::Ease::InSine);
        DoTween::DeactivateOnComplete(slide, gameObject());
    }
}

void ActiveTaskWidget::SetFill(float fraction, bool pinched) {
    if (m_Fill) {
        m_Fill->SetFillAmount(pinched ? Maths::PinchLerp(fraction, kPinchCap) : fraction);
    }
}

void ActiveTaskWidget::ShowProgressLabel(const std::string& text) {
    if (m_Progress) {
        // OnAnimDone can leave a localization term on this same label, so localizing is turned off
        // before plain text goes in.
        TMP_Texts::DisableLocalize(m_Progress.Get());
        m_Progress->SetText(text);
    }
}

// Adds to the progress already shown, then caps it twice: at the target and at the task's own
// amount. With 2 shown, 4 added, a target of 10 and a task amount of 5, the sum 6 passes the first
// cap and the second brings it to 5, so the label reads "5/10". Nothing happens for a target below
// 1.
void ActiveTaskWidget::UpdateProgress(std::int32_t progressAmount) {
    const std::int32_t target = TargetAmount();
    if (target < 1) {
        return;
    }
    // Summed in 64 bits so that a large amount cannot overflow before the clamp; a negative sum
    // ends at 0.
    const std::int64_t raw = std::int64_t{CurrentProgress()} + progressAmount;
    std::int32_t progress = static_cast<std::int32_t>(std::clamp<std::int64_t>(raw, 0, target));
    // An amount of zero sets no cap here; otherwise it would hold the bar at 0.
    if (Task() != nullptr && Task()->status.currentAmount > 0) {
        progress = std::min(progress, Task()->status.currentAmount);
    }
    SetCurrentProgress(progress);
    const float fraction = std::clamp(static_cast<float>(progress) / static_cast<float>(target), 0.0F, 1.0F);
    SetFill(fraction, raw < target);
    ShowProgressLabel(std::to_string(progress) + "/" + std::to_string(target));
    // Compared with a separate field because the current progress has just been overwritten.
    // Updates that leave the number unchanged make no sound.
    if (progress != m_PreviousProgress) {
        PlayDistanceSound();
    }
    m_PreviousProgress = progress;
    MoveStubGlow();
}

void ActiveTaskWidget::PlayDistanceSound() {
    const std::int64_t now = ServerClock::DeviceClockMilliseconds();
    // The time is stored only when the sound plays, so skipped calls do not push the next one
    // back. After a sound at 1000 ms, calls at 1100 and 1200 are silent and one at 1201 plays.
    if (now - m_PreviousAudioTimestamp <= DistanceSoundMilliseconds) {
        return;
    }
    AudioManager::PlaySound(SFXType::mp_get_distance_1);
    m_PreviousAudioTimestamp = now;
}

// Uses the fill as drawn, pinching included, so the point matches what the player sees: a bar 400
// wide filled to 0.25 gives 100. A missing bar or fill gives 0.
float ActiveTaskWidget::GetBarGemX() const {
    const float width = m_ProgressBar ? m_ProgressBar->rect().width : 0.0F;
    return width * (m_Fill ? m_Fill->fillAmount() : 0.0F);
}

void ActiveTaskWidget::MoveStubGlow() {
    ui::Image* glow = m_StubGlow.Get();
    auto* rect = glow != nullptr ? glow->gameObject()->GetComponent<ui::RectTransform>() : nullptr;
    if (rect == nullptr) {
        return;
    }
    const float x = GetBarGemX();
    // The glow trails behind the fill's end and is cut short near the start so it does not stick
    // out of the bar. At x = 300 it is 128 long and placed at 172; at x = 50 it is 50 long and
    // placed at 0.
    const float length = std::clamp(x, 0.0F, kStubGlowMaxLength);
    rect->SetSizeDelta({kStubGlowWidth, length});
    rect->SetAnchoredPosition({x - length, rect->anchoredPosition().y});
    // Each progress update starts a routine; those that find the glow already visible end by
    // themselves.
    CoroutineManager::StartRoutine(engine::Ref<engine::Object>(glow), CoStubGlow());
}

// The glow shows while the fill's end moves right and fades once it rests; a second routine started while
// one already drives the glow leaves it alone.
engine::Routine ActiveTaskWidget::CoStubGlow() {
    // A local copy, so after the first wait the routine no longer reads the widget, and the glow
    // is checked again after waiting.
    const engine::Ref<ui::Image> glow = m_StubGlow;
    const auto x = [&glow] {
        auto* rect = glow ? glow->gameObject()->GetComponent<ui::RectTransform>() : nullptr;
        return rect != nullptr ? rect->anchoredPosition().x : 0.0F;
    };
    co_yield engine::WaitForSeconds{0.25F};
    if (!glow || glow->color().a > 0.0F) {
        co_return;
    }
    DoTween::DoFade(glow.Get(), 1.0F, 0.1F);
    float last = 0.0F;
    float current = x();
    // Positions are compared across a quarter-second wait, so the loop goes on while the glow
    // moved right during that time and ends once it stood still or moved back.
    while (glow && current > last) {
        co_yield nullptr;
        last = x();
        co_yield engine::WaitForSeconds{0.25F};
        current = x();
        co_yield nullptr;
    }
    if (glow) {
        DoTween::DoFade(glow.Get(), 0.0F, 0.5F);
    }
}

void ActiveTaskWidget::OnAnimDone() {
    if (!m_Progress) {
        return;
    }
    m_Progress->gameObject()->SetActive(HasProgressBar());
    // The fill decides, not the numbers. Without a fill image the label shows the numbers.
    const bool full = m_Fill && m_Fill->fillAmount() >= 1.0F;
    if (full) {
        TMP_Texts::SetTerm(*m_Progress, "UI/activetask_progress_max");
    } else {
        // Shows the amount noted by SetTask, so the label is final even if the steps of the
        // animation stopped short of it.
        ShowProgressLabel(std::to_string(m_NewProgress) + "/" + std::to_string(TargetAmount()));
    }
}

void ActiveTaskWidget::ShowMaxBanner(bool show) {
    ui::CanvasGroup* banner = m_MaxBanner.Get();
    if (banner == nullptr) {
        return;
    }
    // Stops a fade-out still running, which would otherwise switch off a banner that has just been
    // shown again.
    DoTween::Kill(static_cast<const void*>(banner));
    if (show) {
        banner->SetAlpha(0.0F);
        banner->gameObject()->SetActive(true);
        tween::DOFade(*banner, 1.0F, 0.5F);
        return;
    }
    DoTween::DeactivateOnComplete(tween::DOFade(*banner, 0.0F, 0.5F), banner->gameObject());
}

void ActiveTaskWidget::StopExtraDistanceTweens() {
    DoTween::Kill(kBlink);
    DoTween::Kill(kRewardBounce, true);
}

// Previews the bar with `extra` added to the amount noted by SetTask, leaving the real progress
// untouched. With 6 of 10 and an extra of 3 it reaches 9, a fraction of 0.9; an extra of 9 would
// make 15 and is capped at 10, a fraction of 1.
void ActiveTaskWidget::ShowExtraDistanceOnBar(std::int32_t extra) {
    StopExtraDistanceTweens();
    ui::Image* fill = m_FillExtraDistance.Get();
    if (fill == nullptr) {
        return;
    }
    fill->gameObject()->SetActive(true);
    // An earlier animated HideExtraDistance ends with the alpha at 0, so it has to be restored
    // before the fill can be seen.
    fill->SetColor({fill->color().r, fill->color().g, fill->color().b, 1.0F});
    const std::int32_t target = TargetAmount();
    const std::int64_t reached = std::min<std::int64_t>(std::int64_t{m_NewProgress} + extra, target);
    const float fraction =
        target == 0 ? 0.0F : std::clamp(static_cast<float>(reached) / static_cast<float>(target), 0.0F, 1.0F);
    const float shown = Maths::PinchLerp(fraction, kPinchCap);
    if (shown >= 1.0F) {
        StartRewardBounce();
    }
    auto blink = DoTween::Sequence(fill, kBlink, TweenComplete::Kill);
    // Grows out of the end of the real fill, so only the added part appears to move.
    auto run = FillTo(*fill, m_Fill ? m_Fill->fillAmount() : 0.0F, shown, 0.5F);
    run->SetEase(tween::Ease::OutCubic);
    blink->Append(run);
    blink->AppendCallback(fill, [image = engine::Ref<ui::Image>(fill)] {
        if (!image) {
            return;
        }
        // The blinking is a sequence of its own because looping the outer one would replay the
        // growth as well. It carries the same id, so StopExtraDistanceTweens also ends it. One
        // round takes one second: two color changes of 0.3 s and two pauses of 0.2 s.
        auto loop = DoTween::Sequence(image.Get(), kBlink);
        loop->Append(DoTween::DoColor(image.Get(), {1.0F, 1.0F, 1.0F, 0.5F}, 0.3F));
        loop->AppendInterval(0.2F);
        loop->Append(DoTween::DoColor(image.Get(), engine::Color::white(), 0.3F));
        loop->AppendInterval(0.2F);
        loop->SetLoops(-1);
    });
}

void ActiveTaskWidget::StartRewardBounce() {
    if (!m_RewardItem) {
        return;
    }
    engine::Transform& icon = *m_RewardItem->transform();
    auto bounce = DoTween::Sequence(m_RewardItem.Get(), kRewardBounce);
    // The last step returns to scale 1, so each one-second round joins the next without a jump.
    const struct {
        float scale;
        float seconds;
        tween::Ease ease;
    } steps[] = {{1.2F, 0.25F, tween::Ease::OutCubic}, {0.8F, 0.5F, tween::Ease::InOutCubic},
                 {1.0F, 0.25F, tween::Ease::InCubic}};
    for (const auto& step : steps) {
        auto scale = tween::DOScale(icon, step.scale, step.seconds);
        scale->SetEase(step.ease);
        bounce->Append(scale);
    }
    bounce->SetLoops(-1);
}

void ActiveTaskWidget::HideExtraDistance(bool animate) {
    StopExtraDistanceTweens();
    ui::Image* fill = m_FillExtraDistance.Get();
    if (fill == nullptr) {
        return;
    }
    if (!animate) {
        fill->gameObject()->SetActive(false);
        return;
    }
    // Runs under the blink id, so showing the preview again cancels both the fade and the
    // deactivation at its end.
    auto fade = DoTween::Sequence(fill, kBlink);
    fade->Append(DoTween::DoFade(fill, 0.0F, 0.5F));
    DoTween::AppendDeactivate(fade, fill->gameObject());
}

// A null task, a task that is no travel, and a missing or non-positive cost all lead to the
// one-diamond price. Callers read the result without a null check, so a change here has to keep
// returning a price.
std::shared_ptr<Resource> ActiveTaskWidget::FastTravelPrice(const PlayerTask* task) {
    const auto* travel = dynamic_cast<const TravelPlayerTask*>(task);
    ResourcePtr cost = travel != nullptr ? travel->GetSkipTravelCost() : nullptr;
    if (cost == nullptr || cost->Amount <= 0) {
        return Resource::Make(ResType::Currency, 1, std::string(Resource::DIAMONDS));
    }
    return cost;
}

// The first call finds the rectangle and puts the button in its hidden state; later calls just
// return it. It gives null when there is no button or it has no rectangle.
ui::RectTransform* ActiveTaskWidget::FastTravelRect() {
    if (!m_FastTravelRect && m_FastTravel) {
        m_FastTravelRect = m_FastTravel->gameObject()->GetComponent<ui::RectTransform>();
        if (m_FastTravelRect) {
            SetAnchoredY(*m_FastTravelRect, FastTravelHiddenY);
        }
        m_FastTravel->SetInteractable(false);
        SetFastTravelShown(false);
    }
    return m_FastTravelRect.Get();
}

void ActiveTaskWidget::SetFastTravelShown(bool shown) {
    if (m_FastTravel) {
        m_FastTravel->gameObject()->SetActive(shown);
    }
    if (m_Background) {
        m_Background->gameObject()->SetActive(shown);
    }
}

void ActiveTaskWidget::ShowFastTravel(bool show) {
    // Fetched before the early return on purpose: the first ShowFastTravel(false) changes no flag,
    // yet it still has to put the button away.
    ui::RectTransform* rect = FastTravelRect();
    if (m_FastTravelActive == show) {
        return;
    }
    m_FastTravelActive = show;
    if (rect == nullptr) {
        return;
    }
    // Stops a slide back in progress, whose completion would hide the button while it is being
    // offered again.
    DoTween::Kill(static_cast<const engine::Object*>(rect));
    // Taps stay off after the slide as well, until UpdateFastTravelEnabled is called, so a button
    // still moving cannot be pressed.
    m_FastTravel->SetInteractable(false);
    if (!show) {
        auto away = tween::DOAnchorPos(*rect, {rect->anchoredPosition().x, FastTravelHiddenY}, 0.7F);
        away->SetEase(tween::Ease::InSine);
        away->OnComplete([self = engine::Ref<ActiveTaskWidget>(this)] {
            if (self) {
                self->SetFastTravelShown(false);
            }
        });
        return;
    }
    // The price is written before the button becomes visible, so the label of a previous task does
    // not show.
    ShowFastTravelPrice();
    const auto* banner = gameObject()->GetComponent<ui::Image>();
    if (m_Background && banner != nullptr) {
        m_Background->SetSprite(banner->sprite());
    }
    SetFastTravelShown(true);
    auto out = tween::DOAnchorPos(*rect, {rect->anchoredPosition().x, FastTravelShownY}, 0.2F);
    out->SetEase(tween::Ease::OutSine);
}

void ActiveTaskWidget::ShowFastTravelPrice() {
    const ResourcePtr price = FastTravelPrice(Task().get());
    if (m_FastTravelCost) {
        m_FastTravelCost->SetText(std::to_string(price->Amount));
    }
    if (m_FastTravelCurrency) {
        m_FastTravelCurrency->SetSprite(engine::Ref<ui::Sprite>(price->GetIcon()));
        // After the sprite is set, because the native size comes from the sprite.
        m_FastTravelCurrency->SetNativeSize();
    }
}

void ActiveTaskWidget::UpdateFastTravelOption() {
    const PlayerTask* task = Task().get();
    const bool travelling = task != nullptr && task->IsTravelTask() && !task->IsFullyCompleted();
    ShowFastTravel(travelling && WorldManager::Instance() != nullptr &&
                   UnlockedFeatures::IsUnlocked(FeatureID::FastTravel));
}

void ActiveTaskWidget::UpdateFastTravelEnabled() {
    if (m_FastTravel) {
        // Follows the flag rather than the position, so the caller chooses the moment at which
        // taps begin to count.
        m_FastTravel->SetInteractable(m_FastTravelActive);
    }
}

// Waits `delay`, then switches the shine on at the left end, sweeps it right and switches it off.
// With a delay of 1 and a duration of 0.5 it is seen from 1.0 s to 1.5 s. Nothing runs unless fast
// travel is on offer.
void ActiveTaskWidget::ShowFastTravelShine(float delay, float duration) {
    ui::RectTransform* shine = m_FastTravelShine.Get();
    if (!m_FastTravelActive || shine == nullptr) {
        return;
    }
    auto sweep = DoTween::Sequence(shine, kFastTravelShine, TweenComplete::Kill);
    sweep->AppendInterval(delay);
    sweep->AppendCallback(shine, [rect = engine::Ref<ui::RectTransform>(shine)] {
        if (rect) {
            rect->gameObject()->SetActive(true);
            rect->SetAnchoredPosition({kShineStartX, rect->anchoredPosition().y});
        }
    });
    auto run = MoveX(*shine, kShineEndX, duration);
    run->SetEase(tween::Ease::OutCubic);
    sweep->Append(run);
    DoTween::AppendDeactivate(sweep, shine->gameObject());
}

void ActiveTaskWidget::StartFastTravel() {
    const auto* travel = dynamic_cast<const TravelPlayerTask*>(Task().get());
    UIController* hub = UIController::Instance();
    if (travel == nullptr || hub == nullptr) {
        return;
    }
    const ResourcePtr price = FastTravelPrice(travel);
    // Checked before the dialog opens, so a player who cannot pay sees the balance blink instead
    // of a question.
    if (!price->CanPay()) {
        hub->BlinkCurrencyWidget(price->ID(), 3);
        return;
    }
    const std::string landmark = LandmarkConfig::GetTitleLocalizationTerm(travel->endLandmark);
    hub->ConfirmDiamondSpend(price.get(), "UI/fast_travel_confirmation",
                             loc::Localization::GetTranslation(landmark).value_or(landmark),
                             [self = engine::Ref<ActiveTaskWidget>(this), price] {
                                 if (self) {
                                     self->DoFastTravel(price);
                                 }
                             },
                             {});
}

void ActiveTaskWidget::DoFastTravel(const std::shared_ptr<Resource>& price) {
    // The task is checked again because it may have been taken off the panel while the dialog was
    // open, and its id goes into the payment.
    if (price == nullptr || Task() == nullptr) {
        return;
    }
    const engine::Ref<ActiveTaskWidget> self(this);
    price->Pay("main_screen", "fast_travel", Task()->id, [self, price](bool paid) {
        if (!self) {
            return;
        }
        // Looked up when the payment answers rather than captured earlier, since the hub may have
        // changed in between.
        UIController* hub = UIController::Instance();
        if (!paid) {
            if (hub != nullptr) {
                hub->BlinkCurrencyWidget(price->ID(), 3);
            }
            return;
        }
        // The offer is withdrawn first, which also turns taps off before the travel begins. The
        // world, the hub and the backend are then each used only if present, so a missing one does
        // not hold up the others.
        self->ShowFastTravel(false);
        if (WorldManager* world = WorldManager::Instance()) {
            world->DoFastTravel();
        }
        if (hub != nullptr) {
            hub->OnCurrencyFly(*price);
        }
        if (PlayFabManager* backend = PlayFabManager::GetInstance()) {
            backend->FastTravelCall({price});
        }
    });
}
