#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"
#include "Progression/TaskWidget.h"

class Resource;
namespace ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace ui

// The main screen's panel of the task being played (ActiveTaskWidgetNodes.h): a task row without a play
// button that slides in under the top bar, whose bar the level's end and the ride fill with progress, that
// previews the extra distance of the distance offer, and that offers a travel's fast travel for a price.
// The UI hub keeps the one panel of the main screen (`UIController::m_ActiveTaskWidget`).
class ActiveTaskWidget : public TaskWidget {
public:
    // The anchored y of the hidden panel, above the screen.
    static constexpr float s_OffscreenY = 600.0F;
    // A screen wider than 4:3 in landscape leaves the panel little height: it sits higher.
    static constexpr float WideScreenRatio = 1.33F;
    static constexpr float WideScreenY = -20.0F;
    static constexpr float TallScreenY = -170.0F;
    static constexpr float SlideSeconds = 0.5F;
    // The fast-travel button's anchored y while hidden behind the panel, and once it has slid out.
    static constexpr float FastTravelHiddenY = 150.0F;
    static constexpr float FastTravelShownY = 35.0F;
    // The distance sound plays at most this often, however often progress arrives (the ride sends it each
    // frame).
    static constexpr std::int64_t DistanceSoundMilliseconds = 200;

    engine::Ref<ui::Image> m_FillExtraDistance;
    engine::Ref<ui::Image> m_StubGlow;
    engine::Ref<ui::CanvasGroup> m_MaxBanner;
    // The fast-travel button's backdrop, its button, price and the price's currency, and its shine.
    engine::Ref<ui::Image> m_Background;
    engine::Ref<ui::Button> m_FastTravel;
    engine::Ref<ui::Text> m_FastTravelCost;
    engine::Ref<ui::Image> m_FastTravelCurrency;
    engine::Ref<ui::RectTransform> m_FastTravelShine;

    // The task on the panel, its travel state included: as it stands now, or as it stood before the level
    // (its previous status), for the level's end to fill the bar up to where it stands now.
    void SetTask(std::shared_ptr<PlayerTask> task, bool previousStatus = false);
    // Slides in to its place under the top bar (0.5 s when animated); without a task it hides instead.
    void Show(bool animated);
    // Slides out above the screen and ends inactive; fast travel goes with it.
    void Hide(bool animated);
    bool IsShown() const { return m_Shown; }

    // Adds progress to the bar: it stops at the target (and at the task's own amount), the fill is pinched
    // short of its ends until the target is reached, the label reads "3/5", and the distance sound plays.
    void UpdateProgress(std::int32_t progressAmount);
    // The bar shows all the progress the task had when it was set on the panel.
    bool ProgressArrived() const { return CurrentProgress() >= m_NewProgress; }
    // Where the fill ends on the bar: the level's end aims its gems there.
    float GetBarGemX() const;
    // The label once a progress animation is over: "3/5", or the max term once the bar is full.
    void OnAnimDone();
    void ShowMaxBanner(bool show);

    // The distance the offer would add, as a blinking second fill; reaching the target bounces the reward.
    void ShowExtraDistanceOnBar(std::int32_t extra);
    void HideExtraDistance(bool animate);

    // The fast-travel button slides out of the panel (its price on it) or back; a repeat changes nothing.
    void ShowFastTravel(bool show);
    // Offered for an unfinished travel while the world map is there and fast travel is unlocked.
    void UpdateFastTravelOption();
    // The button takes taps exactly while it is shown.
    void UpdateFastTravelEnabled();
    void ShowFastTravelShine(float delay, float duration);
    // The button: a price the player can pay is confirmed and paid; one they cannot blinks their balance.
    void StartFastTravel();
    // Pays the price; only a payment that went through travels and tells the backend.
    void DoFastTravel(const std::shared_ptr<Resource>& price);
    bool FastTravelActive() const { return m_FastTravelActive; }
    // What fast travel costs: the travel's skip cost, or one diamond for a task without one. The button's
    // label and the payment both read it, so the player pays what the button says.
    static std::shared_ptr<Resource> FastTravelPrice(const PlayerTask* task);
    // The panel's anchored y for a screen of this width and height.
    static float ShownY(int screenWidth, int screenHeight);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The fill at `fraction` of the bar, pinched into 0.05..0.95 short of the ends while `pinched`.
    void SetFill(float fraction, bool pinched);
    void ShowProgressLabel(const std::string& text);
    void PlayDistanceSound();
    void MoveStubGlow();
    engine::Routine CoStubGlow();
    void StartRewardBounce();
    void StopExtraDistanceTweens();
    // The button's rectangle, put away the first time.
    ui::RectTransform* FastTravelRect();
    void ShowFastTravelPrice();
    void SetFastTravelShown(bool shown);
    void SlideTo(float y, bool animated, bool deactivateAtEnd);

    std::int32_t m_NewProgress = 0;
    std::int32_t m_PreviousProgress = 0;
    std::int64_t m_PreviousAudioTimestamp = 0;
    engine::Ref<ui::RectTransform> m_FastTravelRect;
    bool m_FastTravelActive = false;
    bool m_Shown = false;
};
