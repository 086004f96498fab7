/*
 * Plays the end of a level and leads on to its rewards. ShowLevelComplete stores the result,
 * starts the banner and the flip of the play field, and from there the flow passes through the
 * first-level tutorial if due, then a travel ride, a won task or a bonus offer; these meet again
 * in OnCheckOvershoot and end in OnReceiveRewardsDone. The steps share m_Result, the score still
 * to be counted down in m_TempScore, and the task widget whose bar receives it. Most sequences
 * carry the id LevelEndAnimation, so that SkipTravel can finish them together; what must happen
 * even when skipped therefore sits in their callbacks.
 */
#include "Progression/LevelWonScreen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Data/Economy/Resource.h"
#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Journey/FinishLevelResult.h"
#include "Data/Journey/PlayerTask.h"
#include "Gameplay/LevelManager.h"
#include "Gameplay/Missions/GridTile.h"
#include "Gameplay/Missions/Mission.h"
#include "Gameplay/Missions/MissionWidget.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Time.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/UITweens.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "PlayFab/ServerSettings.h"
#include "Progression/ActiveTaskWidget.h"
#include "Progression/LevelWonScreenNodes.h"
#include "UI/AnchorTweens.h"
#include "UI/OnboardingView.h"
#include "UI/UIController.h"
#include "Utilities/AudioManager.h"
#include "Utilities/CoroutineManager.h"
#include "Utilities/DoTween.h"
#include "Utilities/Strings.h"

namespace {

constexpr float kPanelFadeSeconds = 0.5F;
constexpr float kIconParentDrop = 400.0F;
constexpr float kIconParentLowY = -700.0F;
constexpr float kIconParentHighY = 300.0F;
// StartCollectionBoostSequence waits this long plus 0.25 seconds after launching its last gem, so
// a longer flight also delays the fading of the score panel.
constexpr float kGemFlySeconds = 0.5F;
constexpr float kGemInterval = 0.05F;
constexpr float kTutorialStepWait = 1.2F;
constexpr float kTutorialFlySeconds = 0.6F;
constexpr float kOvershootInterval = 0.05F;
constexpr float kOvershootHold = 1.5F;
// How long the ride's stand-in counts the travel's score down.
constexpr float kRideSeconds = 1.5F;
constexpr float kBannerY = -600.0F;
constexpr float kBannerShownY = 200.0F;
// The first-level tutorial's steps of the flow subject: the points earned, then the level's end.
constexpr int kEarnPointsStep = 2;
constexpr int kLevelEndStep = 3;



}  // namespace

// The callback runs at once, before Load returns, and is left out when there is no hub or the
// screen could not be opened; a caller must not count on it being called.
void LevelWonScreen::Load(const std::function<void(LevelWonScreen&)>& callback) {
    UIController* hub = UIController::Instance();
    LevelWonScreen* screen = hub != nullptr ? hub->Open<LevelWonScreen>(kLevelWonScreen) : nullptr;
    if (screen != nullptr && callback) {
        callback(*screen);
    }
}

LevelWonScreen* LevelWonScreen::Instance() {
    const UIController* hub = UIController::Instance();
    return hub != nullptr ? hub->Kept<LevelWonScreen>(kLevelWonScreen) : nullptr;
}

bool LevelWonScreen::IsActive() {
    const LevelWonScreen* screen = Instance();
    return screen != nullptr && screen->gameObject()->activeInHierarchy();
}

// Hiding the screen does not drop the result: it stays until ClearData or the next show replaces
// it. The caller gets shared ownership, so its copy outlives ClearData.
std::shared_ptr<FinishLevelResult> LevelWonScreen::GetData() {
    const LevelWonScreen* screen = Instance();
    return screen != nullptr ? screen->m_Result : nullptr;
}

void LevelWonScreen::ClearData() {
    if (LevelWonScreen* screen = Instance()) {
        screen->m_Result = nullptr;
    }
}

// Splits a bonus into the shares the flying gems carry, at most MaxFlyingGems of them, with a sum
// equal to the bonus. Were the maximum 10, a bonus of 23 would give nine gems of 2 and a last one
// of 5; a bonus of 4 gives four gems of 1. Zero or less gives no gems, which also keeps the
// division below away from a zero count.
std::vector<std::int32_t> LevelWonScreen::DistanceBonusGems(std::int32_t bonus) {
    if (bonus <= 0) {
        return {};
    }
    const std::int32_t count = std::min(bonus, MaxFlyingGems);
    std::vector<std::int32_t> gems(static_cast<std::size_t>(count), bonus / count);
    // The last gem takes what the whole-number division left over. The list cannot be empty here,
    // since the bonus is at least 1.
    gems.back() += bonus % count;
    return gems;
}

void LevelWonScreen::Start() {
    if (m_TravelHolder) {
        m_TravelHolder->gameObject()->SetActive(true);
    }
    if (m_SkipTravelButton) {
        // Clearing first keeps a single listener on the button, so one press skips once.
        m_SkipTravelButton->onClick().RemoveAllListeners();
        m_SkipTravelButton->onClick().AddListener([self = engine::Ref<LevelWonScreen>(this)] {
            if (self) {
                self->SkipTravel();
            }
        });
    }
    ShowSkipTravelButton(false, false);
}

// Puts the parts back to where a show begins. Every show calls this first, because the sequences
// leave the icon, the ribbons and the panel moved, scaled or faded.
void LevelWonScreen::ResetScreen() {
    if (m_LevelRewardIcon) {
        m_LevelRewardIcon->gameObject()->SetActive(true);
    }
    if (ui::RectTransform* parent = m_LevelRewardIconParent.Get()) {
        // The resting height is read on the first reset, before any sequence of this screen has
        // moved the icon, and kept. Reading it again later would take the dropped position for the
        // origin, and the icon would sink by 400 with each show.
        if (!m_LevelRewardIconParentOriginY.has_value()) {
            m_LevelRewardIconParentOriginY = parent->anchoredPosition().y;
        }
        parent->SetAnchoredPosition({parent->anchoredPosition().x, *m_LevelRewardIconParentOriginY});
    }
    if (ui::RectTransform* blue = m_RibbonBlueTravel.Get()) {
        blue->SetAnchoredPosition({blue->anchoredPosition().x, RibbonParkedY});
    }
    for (const engine::Ref<ui::Text>& text : {m_CheerTravel, m_ScoreHeader}) {
        if (text) {
            text->gameObject()->SetActive(true);
        }
    }
    if (m_RibbonOrangeTravel) {
        m_RibbonOrangeTravel->SetLocalScale({0.0F, 0.0F, 0.0F});
    }
    // The assignment inside the call sets the counter and the label together; the same form is
    // used wherever the score changes, so that the two do not drift apart.
    UpdateGemsAmountLabel(m_TempScore = 0);
    FadeInLevelScorePanel(false, false);
    // Forgets the last press, so that a tap made before this show does not pair up with the first
    // one during it.
    m_LastMouseDownTime = 0;
}

bool LevelWonScreen::IsTravel() const {
    return m_Result != nullptr && m_Result->PlayedTask != nullptr && m_Result->PlayedTask->IsTravelTask();
}

// Holds for the first play of the first level's task. The count is compared with 1, not 0, so it
// must already include the level just finished.
bool LevelWonScreen::TutorialDue() const {
    const PlayerTask* task = m_Result != nullptr ? m_Result->PlayedTask.get() : nullptr;
    return !ServerSettings::SkipTutorials() && task != nullptr && task->id == FirstLevelTask &&
           task->status.levelsPlayed == 1;
}

// Entry point for a finished level. The reset comes first, as the drop below starts from the
// restored icon height, and the result is stored before IsTravel is asked, since that reads
// m_Result.
void LevelWonScreen::ShowLevelComplete(MissionWidget& missionWidget, std::shared_ptr<FinishLevelResult> result) {
    ResetScreen();
    m_Result = std::move(result);
    m_Shown.push_back(ShownResult{Shown::LevelComplete, m_Result, std::nullopt});
    m_IsLevelEndAnimationPlaying = true;
    m_MissionWidget = &missionWidget;
    const LevelManager* level = LevelManager::Instance();
    m_Mission = level != nullptr ? level->CurrentMission() : nullptr;
    UIController* hub = UIController::Instance();
    m_ActiveTaskWidget = hub != nullptr ? hub->LoadActiveTaskWidget() : nullptr;
    gameObject()->SetActive(true);
    const bool travel = IsTravel();
    // For a travel task the widget is loaded but not shown yet; StartTheRide does that when the
    // train leaves.
    if (!travel && m_ActiveTaskWidget && m_Result != nullptr) {
        m_ActiveTaskWidget->SetTask(m_Result->PlayedTask, true);
        m_ActiveTaskWidget->Show(true);
    }
    // The next steps start halfway through the widget's move instead of after it. If the move
    // takes 1 second and the level is not perfect, delay is 0.5, the flip gets 1.0 and the panel
    // starts to fade at 1.5.
    const float delay = missionWidget.AnimateWidgetDown(0.0F, travel ? 950.0F : 600.0F) / 2.0F;
    // A par score of zero or less counts as perfect; without a result the level does not.
    const bool perfect = m_Result != nullptr && m_Result->ParScore <= 0;
    const float bannerWait = perfect ? ShowPerfectBanner(delay) : delay + 0.5F;
    auto sequence = DoTween::Sequence(this, LevelEndAnimation);
    sequence->AppendInterval(bannerWait + 0.5F);
    if (m_LevelRewardCanvasGroup) {
        // On a travel the panel stays visible, because the ride counts its score down; otherwise
        // it fades out here.
        sequence->Append(tween::DOFade(*m_LevelRewardCanvasGroup, travel ? 1.0F : 0.0F, kPanelFadeSeconds));
    }
    if (ui::RectTransform* parent = m_LevelRewardIconParent.Get()) {
        auto drop = anchortween::DOAnchorPosY(*parent, parent->anchoredPosition().y - kIconParentDrop, 1.0F);
        drop->SetEase(tween::Ease::OutCubic);
        sequence->Join(drop);
    }
    AnimateFlipPlayField(bannerWait);
}

// Only once the combos are open can a level be perfect; the banner rises from under the score and leaves
// at the top.
float LevelWonScreen::ShowPerfectBanner(float delay) {
    ui::RectTransform* banner = m_PerfectBanner.Get();
    if (banner == nullptr || !UnlockedFeatures::IsUnlocked("default_combos")) {
        return delay;
    }
    banner->gameObject()->SetActive(true);
    banner->SetAnchoredPosition({banner->anchoredPosition().x, kBannerY});
    auto sequence = DoTween::Sequence(this, LevelEndAnimation);
    sequence->AppendInterval(delay);
    // The mission is captured by value, so the callback works on the one that was current when the
    // banner was set up, even if m_Mission changes during the delay. Being a callback, it also
    // runs when a skip completes the sequence.
    sequence->AppendCallback(this, [this, mission = m_Mission] {
        if (mission != nullptr) {
            mission->SetPerfectGameGoldenGems();
        }
        CoroutineManager::StartRoutine(engine::Ref<engine::Object>(this), CoPerfectBannerSparks());
    });
    // Rise, rest and leaving take 0.3, 1.0 and 0.3 seconds, so the banner is gone 1.6 seconds
    // after the delay. It is deactivated at the end of the same sequence.
    auto rise = anchortween::DOAnchorPosY(*banner, kBannerShownY, 0.3F);
    rise->SetEase(tween::Ease::OutCubic);
    sequence->Append(rise);
    sequence->AppendInterval(1.0F);
    auto leave = anchortween::DOAnchorPosY(*banner, PerfectBannerGoneY, 0.3F);
    leave->SetEase(tween::Ease::InCubic);
    sequence->Append(leave);
    DoTween::AppendDeactivate(sequence, banner->gameObject());
    return delay;
}

void LevelWonScreen::AnimateFlipPlayField(float delay) {
    // Asked once and reused in the callback below, so that the tiles and the step that follows
    // agree on whether the tutorial runs.
    const bool tutorial = TutorialDue();
    Mission::MoveTileToTopWidget handOff;
    // With the tutorial due the hand-off stays empty: the tiles keep their place until the player
    // confirms the dialog, and OnTutorialCheckmark then sends them to the widget.
    if (!tutorial) {
        handOff = [self = engine::Ref<LevelWonScreen>(this)](const std::shared_ptr<GridTile>& tile, float flyTime) {
            if (self) {
                self->MoveTileToTopWidget(tile, flyTime);
            }
        };
    }
    // The result is used as a time counted from now. Without a mission there is nothing to flip,
    // and the flow goes on after the plain delay.
    const float flipOver = m_Mission != nullptr ? m_Mission->AnimateFlipPlayField(delay, handOff) : delay;
    auto sequence = DoTween::Sequence(this, LevelEndAnimation);
    sequence->AppendInterval(flipOver);
    sequence->AppendCallback(this, [this, tutorial] { tutorial ? ShowTutorial() : ContinueLevelComplete(); });
}

void LevelWonScreen::ShowTutorial() {
    UIController::SetOnboardingActive(true, EndFirstLevelTutorial);
    if (!m_OnboardingView) {
        m_OnboardingView = OnboardingView::Create("flow", OnboardingView::Character::Vizur, kEarnPointsStep);
    }
    OnboardingView* view = m_OnboardingView.Get();
    if (view == nullptr) {
        // Without its dialog the tutorial cannot be seen: the level's end must not wait for it.
        UIController::SetOnboardingActive(false, EndFirstLevelTutorial);
        ContinueLevelComplete();
        return;
    }
    // Its button says OK in words, which the text front ends can name.
    view->SetButtonVisible(true, false);
    // Cuts the hole in the cover around the task widget, the place the earned points will fly to.
    // Without a cover or a widget the dialog appears all the same.
    if (HolePunch* cover = view->GetHolePunch(); cover != nullptr && m_ActiveTaskWidget) {
        HolePunch::Hole& hole = cover->FirstHole();
        hole.SetSlicedCover(false);
        hole.SetViewTarget(m_ActiveTaskWidget->transform());
    }
    view->SetAutoPositionDialog(OnboardingView::AutoPosition::Auto);
    // The same view serves the level's end step as well, so it must survive being hidden between
    // the two.
    view->RemoveOnHide = false;
    view->OnButtonClick.Subscribe([self = engine::Ref<LevelWonScreen>(this)] {
        if (self) {
            self->OnTutorialCheckmark();
        }
    });
    view->Show(true);
}

void LevelWonScreen::OnTutorialCheckmark() {
    OnboardingView* view = m_OnboardingView.Get();
    if (view == nullptr) {
        return;
    }
    // The handler of the first step is removed before the next one subscribes to the same button;
    // otherwise one press would run both.
    view->OnButtonClick.Clear();
    view->HideDialog(true, true, {});
    if (m_Mission != nullptr) {
        m_Mission->MovePlayfieldToTopWidget(kTutorialFlySeconds, [self = engine::Ref<LevelWonScreen>(this)](
                                                                     const std::shared_ptr<GridTile>& tile, float flyTime) {
            if (self) {
                self->MoveTileToTopWidget(tile, flyTime);
            }
        });
    }
    // This sequence has an id of its own, so SkipTravel does not complete it. Its wait of 1.2
    // seconds is twice the flight time given to the tiles.
    auto sequence = DoTween::Sequence(this, "LevelWonScreen.Tutorial");
    sequence->AppendInterval(kTutorialStepWait);
    sequence->AppendCallback(this, [this] { ShowTutorialLevelEndStep(); });
}

void LevelWonScreen::ShowTutorialLevelEndStep() {
    OnboardingView* view = m_OnboardingView.Get();
    if (view == nullptr) {
        return;
    }
    view->SetOnboardingSubject("flow", kLevelEndStep);
    view->OnButtonClick.Subscribe([self = engine::Ref<LevelWonScreen>(this)] {
        if (!self) {
            return;
        }
        // The view is taken out of the field before EndTutorial receives it, so the screen no
        // longer refers to a view whose tutorial is over when the flow goes on.
        OnboardingView* shown = self->m_OnboardingView.Get();
        self->m_OnboardingView = nullptr;
        OnboardingView::EndTutorial(shown, EndFirstLevelTutorial);
        self->ContinueLevelComplete();
    });
    view->ShowDialog(true);
}

// Chooses the rest of the flow. Travel is tested first, so a travel task that is also won still
// gets its ride; a won task has no distance left to offer, and the remaining case is offered the
// bonus.
void LevelWonScreen::ContinueLevelComplete() {
    if (IsTravel()) {
        ContinueTravel();
        return;
    }
    if (m_Result != nullptr && m_Result->TaskWon) {
        NoteFlowGoesOn(false);
        OnCheckOvershoot();
        return;
    }
    OfferDistanceBonus();
}

// Offers extra distance for an ad and goes on to OnCheckOvershoot either way. The answer can come
// much later, so the callbacks hold a Ref and test it instead of using this.
void LevelWonScreen::OfferDistanceBonus() {
    const engine::Ref<LevelWonScreen> self(this);
    // Common to both answers and run before anything else: it updates the task's previous status
    // and notes whether the bonus was taken, before the bonus is animated or the flow moves on.
    const auto after = [self](bool withBonus) {
        if (!self) {
            return;
        }
        if (self->m_Result != nullptr && self->m_Result->PlayedTask != nullptr) {
            self->m_Result->PlayedTask->UpdatePrevStatus();
        }
        self->NoteFlowGoesOn(withBonus);
    };
    UIController::TryShowDistanceAd(
        m_Result,
        [self, after] {
            after(true);
            if (self) {
                const std::int32_t bonus = self->m_Result != nullptr ? self->m_Result->ProgressFromDistanceBonus : 0;
                self->StartAdWatchedSequence(bonus, [self] {
                    if (self) {
                        self->OnCheckOvershoot();
                    }
                });
            }
        },
        [self, after] {
            after(false);
            if (self) {
                self->OnCheckOvershoot();
            }
        });
}

// Until this runs, the entry's withDistanceBonus is empty, which tells an undecided show from one
// that went on without a bonus. Entries are matched by the result pointer, so every show of the
// same result is marked.
void LevelWonScreen::NoteFlowGoesOn(bool withDistanceBonus) {
    for (ShownResult& shown : m_Shown) {
        if (shown.result == m_Result) {
            shown.withDistanceBonus = withDistanceBonus;
        }
    }
}

// Counts the bonus from the score panel into the bar. Label and bar move separately: the label
// follows a tween over half a second, while the bar grows by a gem's share when that gem's flight
// ends. Both add up to the same bonus.
void LevelWonScreen::StartAdWatchedSequence(std::int32_t bonus, std::function<void()> onFinish) {
    UpdateGemsAmountLabel(m_TempScore = bonus);
    FadeInLevelScorePanel(true, true);
    m_IsLevelEndAnimationPlaying = true;
    auto sequence = DoTween::Sequence(this, LevelEndAnimation);
    if (ui::RectTransform* parent = m_LevelRewardIconParent.Get()) {
        auto down = anchortween::DOAnchorPosY(*parent, kIconParentLowY, 0.5F);
        down->SetEase(tween::Ease::OutCubic);
        sequence->Insert(0.0F, down);
    }
    sequence->AppendInterval(0.5F);
    sequence->AppendCallback(this, [this, gems = DistanceBonusGems(bonus)] {
        AudioManager::PlaySound(SFXType::mp_get_distance_1);
        for (const std::int32_t share : gems) {
            FlyExcessProgressGem()->AppendCallback(this, [this, share] { AddToBar(share); });
        }
    });
    sequence->AppendInterval(0.1F);
    sequence->Append(DoTween::DOUpdate(this, 0.0F, 1.0F, 0.5F, [this, bonus](float t) {
        // Rounding up keeps the label above zero until the very end: of a bonus of 10, a quarter
        // of the way shows 8, and 0 appears only at t = 1.
        UpdateGemsAmountLabel(m_TempScore = static_cast<std::int32_t>(std::ceil(static_cast<float>(bonus) * (1.0F - t))));
    }));
    sequence->AppendInterval(0.5F);
    if (ui::RectTransform* parent = m_LevelRewardIconParent.Get()) {
        auto up = anchortween::DOAnchorPosY(*parent, kIconParentHighY, 0.5F);
        up->SetEase(tween::Ease::InCubic);
        sequence->Append(up);
    }
    sequence->AppendCallback(this, [this, onFinish = std::move(onFinish)] {
        FadeInLevelScorePanel(false, true);
        if (onFinish) {
            onFinish();
        }
        if (m_ActiveTaskWidget) {
            m_ActiveTaskWidget->HideExtraDistance(false);
        }
    });
}

// Once the level's own progress is all in, the bar's label settles (the max term on a full bar).
void LevelWonScreen::AddToBar(std::int32_t amount) {
    ActiveTaskWidget* widget = m_ActiveTaskWidget.Get();
    if (widget == nullptr) {
        return;
    }
    // Compared before and after the update, so the label settles on the one share that completes
    // the progress and not again for later shares.
    const bool arriving = !widget->ProgressArrived();
    widget->UpdateProgress(amount);
    if (arriving && widget->ProgressArrived()) {
        widget->OnAnimDone();
    }
}

// Flies the extra progress from letter powers to the bar and returns the sequence, so that a
// caller can append to it. Without extra progress no gem flies, but the panel still fades in and
// out.
tween::SequencePtr LevelWonScreen::StartCollectionBoostSequence() {
    const std::int32_t extra = m_Result != nullptr ? m_Result->ExtraProgressFromLetterPowers : 0;
    const std::vector<std::int32_t> gems = DistanceBonusGems(extra);
    // Must be set before the callbacks below run: they read it to decide between a flying gem and
    // a direct addition to the bar.
    m_IsLevelEndAnimationPlaying = true;
    UpdateGemsAmountLabel(m_TempScore = extra);
    FadeInLevelScorePanel(true, true);
    auto sequence = DoTween::Sequence(this, LevelEndAnimation);
    sequence->AppendInterval(0.5F);
    for (std::size_t i = 0; i < gems.size(); ++i) {
        sequence->AppendInterval(kGemInterval);
        // After a double tap no gem flies, but what it carries still reaches the bar.
        sequence->AppendCallback(this, [this, share = gems[i], i] {
            if (!m_IsLevelEndAnimationPlaying) {
                AddToBar(share);
                return;
            }
            // The counter drops when the gem leaves the panel, while the bar is left to the
            // flight. The lower limit of 0 keeps the label from going negative.
            UpdateGemsAmountLabel(m_TempScore = std::max(0, m_TempScore - share));
            AudioManager::PlaySound(SFXType::mp_get_distance_1);
            FlyBoostGem(share, i);
        });
    }
    sequence->AppendInterval(kGemFlySeconds + 0.25F);
    sequence->AppendCallback(this, [this] { FadeInLevelScorePanel(false, true); });
    return sequence;
}

// The won, bonus and travel paths all come through here. Coins fly only for a won task with
// rewards beyond its goal; otherwise the landmark step follows directly.
void LevelWonScreen::OnCheckOvershoot() {
    if (m_Result != nullptr && m_Result->TaskWon && !m_Result->ExceededRewards.empty()) {
        ShowLandmarkOvershootCoins([self = engine::Ref<LevelWonScreen>(this)] {
            if (self) {
                self->OnLandmarkComplete();
            }
        });
        return;
    }
    OnLandmarkComplete();
}

// Relies on OnCheckOvershoot having checked m_Result, and needs a callable onFinish. With three
// coins the launches come at 0.05, 0.10 and 0.15 seconds, and the hold of 1.5 ends the sequence at
// 1.65.
void LevelWonScreen::ShowLandmarkOvershootCoins(std::function<void()> onFinish) {
    if (m_ActiveTaskWidget) {
        m_ActiveTaskWidget->ShowMaxBanner(true);
    }
    auto sequence = DoTween::Sequence(this, LevelEndAnimation);
    for (const ResourcePtr& reward : m_Result->ExceededRewards) {
        // Only currencies with these two ids get a flight; other rewards are passed over without
        // costing an interval.
        if (reward == nullptr || reward->Type() != ResType::Currency || (reward->ID() != "CO" && reward->ID() != "DI")) {
            continue;
        }
        sequence->AppendInterval(kOvershootInterval);
        // The start position is worked out at launch, not when the sequence is built, so it
        // follows a banner that has moved in the meantime.
        sequence->AppendCallback(this, [this, reward] { AnimateCurrency(*reward, MaxBannerPosition()); });
    }
    sequence->AppendInterval(kOvershootHold);
    sequence->AppendCallback(this, [this, onFinish = std::move(onFinish)] {
        if (m_ActiveTaskWidget) {
            m_ActiveTaskWidget->ShowMaxBanner(false);
        }
        onFinish();
    });
}

// Where the overshoot coins start: the max banner, or the panel without one.
engine::Vector3 LevelWonScreen::MaxBannerPosition() const {
    const ActiveTaskWidget* widget = m_ActiveTaskWidget.Get();
    if (widget == nullptr) {
        return transform()->position();
    }
    return widget->m_MaxBanner ? widget->m_MaxBanner->transform()->position() : widget->transform()->position();
}

void LevelWonScreen::OnLandmarkComplete() {
    if (m_ActiveTaskWidget) {
        m_ActiveTaskWidget->Hide(true);
    }
    UIController* hub = UIController::Instance();
    // With nothing to hand out, or no hub to do it, the closing step is called directly, so the
    // screen is switched off on this path too.
    if (hub == nullptr || m_Result == nullptr || m_Result->RewardsForSequence.empty()) {
        OnReceiveRewardsDone();
        return;
    }
    const engine::Ref<LevelWonScreen> self(this);
    hub->TryReceiveRewards(m_Result->RewardsForSequence, false, false, false, nullptr, {},
                           [self] {
                               if (self) {
                                   self->OnReceiveRewardsDone();
                               }
                           },
                           {});
}

void LevelWonScreen::OnReceiveRewardsDone() {
    gameObject()->SetActive(false);
    if (UIController* hub = UIController::Instance()) {
        // The routine belongs to the hub and not to this screen, which has just been switched off.
        CoroutineManager::StartRoutine(engine::Ref<engine::Object>(hub), hub->CoHandleLandmarkEndAnimation());
    }
}

// No world map rides the train yet: the travel banner shows the score the level made, and the ride's least
// stand-in takes the train along for a moment, counting the score down into the task's bar as the ride will,
// with its skip button, before the travel's rewards, if any, and the way back.
void LevelWonScreen::ContinueTravel() {
    if (UIController* hub = UIController::Instance()) {
        hub->ShowTopWidget(false, true);
    }
    auto sequence = DoTween::Sequence(this, LevelEndAnimation);
    if (ui::RectTransform* blue = m_RibbonBlueTravel.Get()) {
        auto in = anchortween::DOAnchorPosY(*blue, 0.0F, 0.5F);
        in->SetEase(tween::Ease::OutCubic);
        sequence->Append(in);
    }
    if (m_RibbonOrangeTravel) {
        sequence->Append(tween::DOScale(*m_RibbonOrangeTravel, 1.0F, 0.5F));
    }
    sequence->AppendCallback(this, [this] { StartTheRide(); });
    // Taken before the ride, since RideOn lowers m_TempScore as it goes; scaling the shrinking
    // value would leave part of the score behind.
    const std::int32_t score = m_TempScore;
    // Remembers between updates how many units have been handed over. It is shared because the
    // lambda cannot change what it captured by value.
    auto ridden = std::make_shared<std::int32_t>(0);
    sequence->Append(DoTween::DOUpdate(this, 0.0F, 1.0F, kRideSeconds, [this, score, ridden](float t) {
        // Rounds the running total and hands over the difference, so no unit is lost between
        // frames. With a score of 10, t = 0.25 reaches 3 and t = 0.5 reaches 5, so the second
        // update passes 2; at t = 1 the total is exactly 10.
        const auto reached = static_cast<std::int32_t>(std::lround(static_cast<float>(score) * t));
        RideOn(reached - *ridden);
        *ridden = reached;
    }));
    sequence->AppendCallback(this, [this] { ShowSkipTravelButton(false, true); });
    if (ui::RectTransform* blue = m_RibbonBlueTravel.Get()) {
        auto out = anchortween::DOAnchorPosY(*blue, RibbonParkedY, 0.5F);
        out->SetEase(tween::Ease::InCubic);
        sequence->Append(out);
    }
    sequence->AppendCallback(this, [this] {
        FadeInLevelScorePanel(false, false);
        OnCheckOvershoot();
    });
}

// The ride shows the travel's bar from where it stood before the level, and its skip button.
void LevelWonScreen::StartTheRide() {
    if (m_ActiveTaskWidget && m_Result != nullptr) {
        m_ActiveTaskWidget->SetTask(m_Result->PlayedTask, true);
        m_ActiveTaskWidget->Show(true);
    }
    ShowSkipTravelButton(true, true);
}

// The track units the train made since the last frame leave the score for the bar.
void LevelWonScreen::RideOn(std::int32_t units) {
    if (units <= 0) {
        return;
    }
    CountdownScoreText(units);
    AddToBar(units);
}

void LevelWonScreen::FadeInLevelScorePanel(bool fadeIn, bool animated) {
    ui::CanvasGroup* panel = m_LevelRewardCanvasGroup.Get();
    if (panel == nullptr) {
        return;
    }
    // Ends a fade still running on the panel; two opposite fades would otherwise set the same
    // alpha.
    DoTween::Kill(static_cast<const engine::Object*>(panel));
    if (animated) {
        tween::DOFade(*panel, fadeIn ? 1.0F : 0.0F, kPanelFadeSeconds);
    } else {
        panel->SetAlpha(fadeIn ? 1.0F : 0.0F);
    }
}

void LevelWonScreen::ShowSkipTravelButton(bool show, bool animated) {
    ui::Button* button = m_SkipTravelButton.Get();
    if (button == nullptr) {
        return;
    }
    auto* rect = button->gameObject()->GetComponent<ui::RectTransform>();
    if (rect != nullptr) {
        DoTween::Kill(static_cast<const engine::Object*>(rect));
        auto slide = anchortween::DOAnchorPosY(*rect, show ? SkipShownY : SkipHiddenY, 0.3F);
        slide->SetEase(show ? tween::Ease::OutCubic : tween::Ease::InCubic);
        // The unanimated case completes the same slide at once, so both cases end at the same
        // position.
        if (!animated) {
            slide->Complete();
        }
    }
    button->SetInteractable(show);
}

void LevelWonScreen::UpdateGemsAmountLabel(std::int32_t score) {
    if (m_LevelRewardAmountLabel) {
        m_LevelRewardAmountLabel->SetText(Strings::ToNumberString(score));
    }
}

// Shows the panel and takes the progress off the score, with a gem flying for it. The bar is not
// touched here; RideOn adds the units itself.
void LevelWonScreen::CountdownScoreText(std::int32_t progressMade) {
    FadeInLevelScorePanel(true, true);
    if (progressMade <= 0) {
        return;
    }
    // One watcher is enough for the whole countdown. The flag stays set until the score reaches
    // zero, so calls in between do not start another routine.
    if (!m_AlreadyCheckingGem) {
        m_AlreadyCheckingGem = true;
        CoroutineManager::StartRoutine(engine::Ref<engine::Object>(this), CoHideScoreAtZero());
    }
    UpdateGemsAmountLabel(m_TempScore = std::max(0, m_TempScore - progressMade));
    FlyProgressGem();
}

engine::Routine LevelWonScreen::CoHideScoreAtZero() {
    // Checks once a frame, then releases the flag so that a later countdown can start a new
    // watcher.
    while (m_TempScore > 0) {
        co_yield nullptr;
    }
    m_AlreadyCheckingGem = false;
    FadeInLevelScorePanel(false, true);
}

void LevelWonScreen::DeactivateScreen() {
    ResetScreen();
    gameObject()->SetActive(false);
}

void LevelWonScreen::SkipTravel() {
    constexpr int kMostRounds = 100;
    // Completing runs the callbacks, and these may start further sequences with the same id, so it
    // repeats until none is left to complete. The bound stops a chain that keeps renewing itself.
    for (int round = 0; round <= kMostRounds && DoTween::Complete(LevelEndAnimation, true) > 0; ++round) {
    }
}

// Two presses in quick succession finish the show: every flight lands at once with what it carries.
void LevelWonScreen::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) {
        return;
    }
    // Unscaled time, so the double tap is measured in real seconds whatever the game's time scale
    // is.
    const double now = engine::Time::unscaledTime();
    if (now - m_LastMouseDownTime < DoubleTapSeconds && !TutorialDue()) {
        // Cleared before SkipTravel, because the callbacks it completes read the flag and then add
        // their share straight to the bar. While the tutorial is due, double taps are ignored.
        m_IsLevelEndAnimationPlaying = false;
        SkipTravel();
    }
    m_LastMouseDownTime = now;
}

// Prepares the same state as ShowLevelComplete, but starts no sequence and does not activate the
// screen. The result is copied into m_Result before it is moved into the list; the other order
// would leave m_Result empty.
void LevelWonScreen::ShowDovevaComplete(MissionWidget& missionWidget, std::shared_ptr<FinishLevelResult> result) {
    ResetScreen();
    m_IsLevelEndAnimationPlaying = true;
    m_MissionWidget = &missionWidget;
    m_Result = result;
    m_Shown.push_back(ShownResult{Shown::DovevaComplete, std::move(result), std::nullopt});
}
