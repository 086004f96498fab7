/*
 * Brings a level's controls on screen and decides which tutorial, if any, goes with them.
 * CoActivateLevelWhenReady waits for the level view, then builds one tween sequence whose
 * callbacks slide in the shuffle button and the hint slots; a button's arrival triggers the check
 * for its tutorial. Those callbacks share one PresentationState, which carries the decisions and
 * the input blocker. A hint tutorial keeps its view and name in LevelManager, so
 * HideHintOnboarding can end it from outside, while the shuffle and Doveva tutorials run as
 * routines of their own. The remaining methods filter, start and refresh the buttons and swap the
 * layout for a friend hint's screenshot.
 */
#include <algorithm>

#include "Data/Economy/Resource.h"
#include "Data/Economy/UnlockedFeatures.h"
#include "Data/Journey/LevelState.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/StateFlagManager.h"
#include "Data/Player/UserData.h"
#include "Gameplay/Hints/HintButton.h"
#include "Gameplay/Level/LevelSideButton.h"
#include "Gameplay/LevelManager.h"
#include "Gameplay/Missions/DovevaMission.h"
#include "Gameplay/Missions/GridTile.h"
#include "Gameplay/Missions/Mission.h"
#include "Gameplay/Variations/IngameCollectionCurrencyWidget.h"
#include "Gameplay/Variations/LevelGameplayHooks.h"
#include "Gameplay/Words/WordManager.h"
#include "Data/Journey/TaskData.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/RectTransform.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/ServerSettings.h"
#include "Data/Config/ConfigValues.h"
#include "Data/Config/HintsConfig.h"
#include "Data/Config/TitleDataManager.h"
#include "Gameplay/Level/LevelWordPlay.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Localization/Localization.h"
#include "Gameplay/Missions/BoardView.h"
#include "UI/HolePunch.h"
#include "UI/OnboardingView.h"
#include "UI/SettingsController.h"
#include "UI/ShareScreenShotView.h"
#include "UI/UIController.h"
#include "Utilities/CoroutineManager.h"
#include "Utilities/DoTween.h"
#include "Utilities/Lockable.h"

namespace {

// These two ids are used twice: HasOnboarding searches the shown features for them, and the
// sequence passes them along with slots 0 and 4. Both uses must agree, or a tutorial is announced
// that no slot starts.
constexpr const char* kHintOneFeature = "hints_hint1";
constexpr const char* kHintFriendFeature = "hints_hint6";
constexpr const char* kDovevaFeature = "default_doveva";
constexpr const char* kTutorialCategory = "tutorial";
// The currency of the free hint the first hint tutorial gives.
constexpr const char* kOneHintCurrency = "H1";
constexpr float kStoryLayerFadeTime = 1;
constexpr float kDovevaTutorialDelay = 1.2f;
constexpr float kShuffleTutorialDelay = 0.2f;
constexpr int kDovevaTutorialPages = 2;
constexpr float kShuffleButtonY = 150;
constexpr float kShuffleButtonStoryY = 272;
constexpr float kCollectionCountersDelay = 1.2f;

// The level's tutorials point at one control through a square hole drawn without a frame of its own.
void AimFirstHole(OnboardingView& view, engine::Transform& target, const Padding& margins) {
    // A view without a hole punch is left as it is, and the tutorial then shows without a hole.
    HolePunch* cover = view.GetHolePunch();
    if (cover == nullptr) {
        return;
    }
    HolePunch::Hole& hole = cover->FirstHole();
    hole.SetSlicedCover(false);
    hole.SetViewTarget(&target);
    hole.View.MakeSquare = true;
    hole.ViewPadding = margins;
}

}  // namespace

// What one start sequence decided, shared by its steps. The input blocker it may take is held here: every
// step that still runs keeps it, and it is let go when the last of them is done or dropped, so that no path
// through the sequence (a button that never slides in, the level left half-way, the sequence killed) leaves
// the player unable to act.
struct LevelManager::PresentationState {
    // The flags are filled before the sequence is built. doOnboarding turns false as soon as a
    // Doveva or hint tutorial is started, which keeps later arrivals from starting another one.
    bool isStoryFlow = false;
    bool isDoveva = false;
    bool dovevaOnboarding = false;
    bool doOnboarding = true;
    bool hasOnboarding = false;
    std::vector<std::string> shownFeatures;
    std::shared_ptr<LockHolder> blocker;

    // Several steps call this and the destructor calls it again, so one holder can be unlocked
    // repeatedly. A null blocker means that none was taken.
    void ReleaseBlocker() {
        if (blocker != nullptr) {
            blocker->Unlock();
        }
    }
    ~PresentationState() { ReleaseBlocker(); }
};

// The counters of a collection task come in once its collection has shown itself.
void LevelManager::ShowLevelCounters(const std::shared_ptr<PlayerTask>& task) {
    // Needs no LevelManager, only the task, so the sequence callback that calls it captures
    // nothing else. A task with a collection id delays both widgets by 1.2 seconds; without a task
    // or an id they come in at once.
    WordManager* words = WordManager::Instance();
    if (words == nullptr) {
        return;
    }
    const bool collectionTask = task != nullptr && task->Task != nullptr && !task->Task->collectionId.empty();
    const float delay = collectionTask ? kCollectionCountersDelay : 0.0f;
    LevelGameplayHooks& hooks = words->GameplayHooks();
    if (IngameCollectionCurrencyWidget* collection = hooks.GetCollectionCurrencyWidget()) {
        collection->Show(true, true, delay);
    }
    hooks.ShowEventTokenWidget(true, true, delay);
}

// The level's own list decides first: with no list, or a type absent from it, the answer is no
// whatever the config says. For a listed type a missing config counts as unlocked, so only a
// config that is found and still locked refuses it.
bool LevelManager::IsHintAllowed(std::string_view hintType) const {
    if (!m_AvailableHintTypes.has_value() ||
        std::find(m_AvailableHintTypes->begin(), m_AvailableHintTypes->end(), hintType) == m_AvailableHintTypes->end()) {
        return false;
    }
    const TitleDataManager* titleData = TitleDataManager::Instance();
    const auto config = titleData != nullptr ? titleData->FindHintConfig(hintType) : nullptr;
    return config == nullptr || config->IsUnlocked();
}

void LevelManager::ShowHintButtons(bool show) {
    for (const auto& button : m_HintButtons) {
        if (LevelSideButton* live = button.Get()) {
            // Showing still passes through IsHintAllowed, so show = true can leave a slot hidden;
            // show = false hides each live slot.
            live->SetActive(show && IsHintAllowed(live->m_HintType));
        }
    }
}

// Answers by permission and not by visibility: a live slot hidden through ShowHintButtons(false)
// still counts if its type is allowed.
bool LevelManager::AreAnyHintsActive() const {
    return std::any_of(m_HintButtons.begin(), m_HintButtons.end(), [this](const engine::Ref<LevelSideButton>& button) {
        return button && IsHintAllowed(button->m_HintType);
    });
}

// Each hint slot's button starts on the level that word play serves; without word play a press reports what
// is missing.
void LevelManager::StartHintButtons() {
    const auto& wordPlay = LevelWordPlay::Current();
    // The sources are callables that may be unset, so they are tested before the call; null is
    // then handed on to the slots. Slots that carry no hint button ignore StartHint.
    HintLevel* level = wordPlay.HintLevelSource ? wordPlay.HintLevelSource() : nullptr;
    WordHints* hints = wordPlay.WordHintsSource ? wordPlay.WordHintsSource() : nullptr;
    for (const auto& slot : m_HintButtons) {
        if (LevelSideButton* live = slot.Get()) {
            live->StartHint(level, hints);
        }
    }
}

void LevelManager::UpdateHintButtons() {
    for (const auto& slot : m_HintButtons) {
        // Covers both a slot whose object is gone and a slot that carries no hint button.
        if (HintButton* hint = slot ? slot->Hint() : nullptr) {
            hint->UpdateHints();
        }
    }
}

void LevelManager::ShowShuffleButton(bool active, LevelFlowType flow) {
    LevelSideButton* button = m_ShuffleButton.Get();
    if (button == nullptr) {
        return;
    }
    if (ui::Button* press = button->m_Button.Get()) {
        // This method can run more than once on the same button. Without clearing first, two calls
        // would make one press shuffle twice. It clears other listeners on the press too, the
        // shuffle tutorial's included, so it belongs before that tutorial starts.
        press->onClick().RemoveAllListeners();
        press->onClick().AddListener([this] { ShuffleLetters(); });
    }
    button->SetActive(active);
    // Only y changes, 272 in the story flow and 150 otherwise; x is left to SlideTo, which starts
    // from the current value.
    auto position = button->Rect().anchoredPosition();
    position.y = flow == LevelFlowType::StoryFlow ? kShuffleButtonStoryY : kShuffleButtonY;
    button->Rect().SetAnchoredPosition(position);
}

// True if at least one of the two features with a hint tutorial was just shown; other features do
// not count. The caller adds the Doveva case itself.
bool LevelManager::HasOnboarding(const std::vector<std::string>& shownFeatures) {
    return std::any_of(shownFeatures.begin(), shownFeatures.end(), [](const std::string& feature) {
        return feature == kHintOneFeature || feature == kHintFriendFeature;
    });
}

bool LevelManager::HoldsAnimationBlocker() const {
    // LevelManager holds the blocker weakly, so this turns false once the holder is unlocked and
    // also once the last step sharing the presentation has dropped it.
    const auto blocker = m_AnimationBlocker.lock();
    return blocker != nullptr && blocker->Locked();
}

engine::Routine LevelManager::CoActivateLevelWhenReady(std::vector<std::string> shownFeatures) {
    auto presentation = std::make_shared<PresentationState>();
    // The reference stays valid across the yields below because the local shared pointer lives in
    // the coroutine frame. Callbacks that outlive the coroutine must capture the shared pointer
    // instead.
    PresentationState& p = *presentation;
    const auto mission = CurrentMission();
    const auto task = CurrentTask();
    p.isStoryFlow = m_LevelFlowType == LevelFlowType::StoryFlow;
    p.isDoveva = mission != nullptr && mission->Type() == MissionType::Doveva;
    // The Doveva tutorial is meant for an untouched level: the feature is unlocked but not seen,
    // and no word has been made. A level resumed with one word made does not get it, nor does a
    // task without a level state.
    p.dovevaOnboarding = p.isDoveva && UnlockedFeatures::IsUnlockedAndNotSeen(kDovevaFeature) && task != nullptr &&
                         task->levelState != nullptr && task->levelState->wordsMade.empty();
    p.doOnboarding = !ServerSettings::SkipTutorials();
    p.hasOnboarding = HasOnboarding(shownFeatures) || p.dovevaOnboarding;
    // Moved only after HasOnboarding has read the list above.
    p.shownFeatures = std::move(shownFeatures);

    co_yield engine::WaitForSeconds{mission != nullptr ? mission->GetActivateLevelViewDelay() : 0.0f};
    // Polled once per frame; the sequence must not be built earlier, since it reads which slots
    // are active while it is being put together.
    while (m_VariationPreparing) {
        co_yield CoroutineManager::EndOfFrame;
    }

    // Input is blocked only when a tutorial is expected, so that the player cannot act before it
    // appears. This has to come before the Doveva step below, which marks an onboarding active and
    // would make this test fail. The member copy is what HoldsAnimationBlocker reads.
    if (p.hasOnboarding && p.doOnboarding && !UIController::IsOnboardingActive()) {
        p.blocker = UIController::AnimationBlocker(true);
        m_AnimationBlocker = p.blocker;
    }
    if (p.dovevaOnboarding && UIController::IsOnboardingSafe(DovevaMission::TutorialName)) {
        UIController::SetOnboardingActive(true, DovevaMission::TutorialName);
        // With the Doveva tutorial taking this level, clearing doOnboarding stops the hint and
        // shuffle checks that run when their buttons arrive.
        p.doOnboarding = false;
        p.hasOnboarding = false;
        StartDovevaOnboarding(presentation);
    }

    // An index past the end gives nullptr like a dead reference does, so a level with fewer than
    // five slots simply skips the missing ones.
    const auto slot = [this](std::size_t index) -> LevelSideButton* {
        return index < m_HintButtons.size() ? m_HintButtons[index].Get() : nullptr;
    };
    const auto active = [&slot](std::size_t index) { return slot(index) != nullptr && slot(index)->IsActive(); };
    // Returns a callback that looks the slot up when it runs, not now, because the button may be
    // gone by then. It copies what it needs, including the presentation, since the coroutine has
    // finished by that time. An empty hintType stands for the type the slot itself carries.
    const auto slideIn = [this, presentation, slot](std::size_t index, std::string hintType, std::string feature) {
        return [this, presentation, slot, index, hintType = std::move(hintType), feature = std::move(feature)] {
            if (LevelSideButton* button = slot(index)) {
                SlideInHintButton(button, hintType.empty() ? button->m_HintType : hintType, presentation, feature);
            }
        };
    };

    // With all five slots active and t = m_InbetweenTime, a level other than Doveva moves the
    // shuffle button at t, slots 0 and 3 at 2t, slots 1 and 2 at 3t, and slot 4 at 4t. The
    // callbacks only start the slides, so the sequence does not wait for a button to arrive. In a
    // Doveva level the one-second fade of the story layer, if there is one, takes the place of
    // slots 0 to 3, and slot 4 is left out.
    auto sequence = DoTween::Sequence(this, "CoActivateLevelWhenReady");
    sequence->AppendCallback(this, [this] { MoveLetterOrbsAreaUp(false); });
    sequence->AppendInterval(m_InbetweenTime);
    sequence->AppendCallback(this, [this, presentation] {
        if (LevelSideButton* shuffle = m_ShuffleButton.Get()) {
            shuffle->SlideTo(LevelSideButton::kOnScreenX, m_SideButtonSlidetime, false,
                             [this, presentation] { CheckShuffleOnboarding(*presentation); });
        }
        WordManager* words = WordManager::Instance();
        if (!presentation->isDoveva && words != nullptr) {
            words->ShowComboMeter(true, true);
        }
    });
    if (p.isDoveva) {
        if (ui::CanvasGroup* layer = m_StoryModeLayer.Get()) {
            sequence->Append(DoTween::DoFade(layer, 0.0f, kStoryLayerFadeTime));
        }
    } else {
        // The gaps are chosen now, from the slots active while the sequence is built; whether a
        // button slides is tested again when its callback runs.
        if (active(0) || active(2)) {
            sequence->AppendInterval(m_InbetweenTime);
        }
        sequence->AppendCallback(this, slideIn(0, kOneHint, kHintOneFeature));
        if (active(3)) {
            sequence->AppendCallback(this, slideIn(3, "", ""));
        }
        if (active(1) || active(2)) {
            sequence->AppendInterval(m_InbetweenTime);
        }
        sequence->AppendCallback(this, slideIn(1, "", ""));
        sequence->AppendCallback(this, slideIn(2, "", ""));
    }
    sequence->AppendInterval(m_InbetweenTime);
    if (!p.isDoveva) {
        sequence->AppendCallback(this, slideIn(4, kFriendHint, kHintFriendFeature));
    }
    sequence->AppendCallback(this, [task] { ShowLevelCounters(task); });
    // Once every step has run nothing is left to wait for; a tutorial still running blocks input its own way.
    sequence->AppendCallback(this, [presentation] { presentation->ReleaseBlocker(); });
}

void LevelManager::SlideInHintButton(LevelSideButton* button, const std::string& hintType,
                                     const std::shared_ptr<PresentationState>& presentation,
                                     const std::string& featureId) {
    // Checked at the moment of the slide, since the slot may have been hidden after the sequence
    // was built. An inactive button neither slides nor starts a tutorial, and it leaves the
    // blocker to the other steps.
    if (button == nullptr || !button->IsActive()) {
        return;
    }
    // The button can be destroyed during the slide, so the callback holds an engine reference and
    // passes on whatever Get() gives, null included. The strings are captured by copy because the
    // caller's arguments are gone when the slide ends.
    engine::Ref<LevelSideButton> live = button;
    button->SlideTo(LevelSideButton::kOnScreenX, m_SideButtonSlidetime, false, [this, live, hintType, presentation, featureId] {
        // The first hint button to arrive lets input go, whether or not a tutorial follows.
        presentation->ReleaseBlocker();
        CheckHintNeedsOnboarding(live.Get(), hintType, *presentation, featureId);
    });
}

// Starts the tutorial of a hint that has just slid in, provided that its feature is among those
// just shown, the mission is unfinished, no dialog is open and no other tutorial has claimed this
// presentation. The null test on the button comes first in the condition, and `due` therefore
// guarantees a usable button below.
void LevelManager::CheckHintNeedsOnboarding(LevelSideButton* button, const std::string& hintType,
                                            PresentationState& presentation, const std::string& featureId) {
    const auto mission = CurrentMission();
    const bool due = button != nullptr && (hintType == kFriendHint || hintType == kOneHint) && presentation.doOnboarding &&
                     std::find(presentation.shownFeatures.begin(), presentation.shownFeatures.end(), featureId) !=
                         presentation.shownFeatures.end() &&
                     mission != nullptr && !mission->IsMissionDone() && UIController::IsOnboardingSafe(hintType) &&
                     !UIController::HasOpenDialogs(false);
    if (!due) {
        return;
    }
    // State is claimed before the view is created: doOnboarding keeps the other slots from
    // starting theirs, and the stored name is what HideHintOnboarding needs to undo the active
    // mark.
    presentation.doOnboarding = false;
    m_HintOnboardingName = hintType;
    UIController::SetOnboardingActive(true, hintType);
    if (!m_HintOnboardingView) {
        m_HintOnboardingView = OnboardingView::Create(hintType, OnboardingView::Character::Vizur, -1);
    }
    OnboardingView* view = m_HintOnboardingView.Get();
    if (view == nullptr) {
        // Without its dialog the tutorial cannot be seen, so it must not hold the level.
        UIController::SetOnboardingActive(false, hintType);
        m_HintOnboardingName.clear();
        return;
    }
    AimFirstHole(*view, *button->transform(), Padding(35, 20, 60, 20));
    view->SetAutoPositionDialog(OnboardingView::AutoPosition::Auto);
    view->DoLooneyTunes(true);
    view->Show(true);
    view->CloseOnButtonClick();
    view->RemoveOnHide = true;
    view->OnButtonClick.Subscribe([this] {
        // View and name are taken out of the members before EndTutorial runs, so a
        // HideHintOnboarding call made from then on finds no tutorial and returns. The explicit
        // clear matters because a moved-from string is not guaranteed to be empty.
        OnboardingView* shown = m_HintOnboardingView.Get();
        m_HintOnboardingView = nullptr;
        const std::string name = std::move(m_HintOnboardingName);
        m_HintOnboardingName.clear();
        OnboardingView::EndTutorial(shown, name);
    });
    // Comes after the view check, so no hint is given for a tutorial that could not be shown.
    if (hintType == kOneHint) {
        GrantFreeHint();
    }
}

// The first hint tutorial hands the player the hint it teaches.
void LevelManager::GrantFreeHint() {
    const auto hint = Resource::Make(ResType::Currency, 1, kOneHintCurrency);
    // The server is told only if the local grant returned something.
    if (hint->Grant("hint", "onboarding", false) != nullptr) {
        PlayFabManager::Instance().GrantRewardCall(hint);
    }
}

// Ends a hint tutorial from outside, without the player's press. An empty name means none is
// running, which also makes a second call harmless. The active mark is removed even if the view
// has already gone.
void LevelManager::HideHintOnboarding() {
    if (m_HintOnboardingName.empty()) {
        return;
    }
    OnboardingView* view = m_HintOnboardingView.Get();
    m_HintOnboardingView = nullptr;
    const std::string name = std::move(m_HintOnboardingName);
    m_HintOnboardingName.clear();
    UIController::SetOnboardingActive(false, name);
    if (view != nullptr) {
        view->Hide(false);
    }
}

void LevelManager::CheckShuffleOnboarding(const PresentationState& presentation) {
    const auto& progress = UserData::Instance().Progress;
    const auto mission = CurrentMission();
    // hasOnboarding being false means that neither hint feature was just shown, so this tutorial
    // does not compete with a hint's on the same level. It is tied to a level counter of exactly
    // 1.
    if (presentation.doOnboarding && !presentation.hasOnboarding && progress != nullptr &&
        progress->levelCounter() == 1 && mission != nullptr && !mission->IsMissionDone()) {
        ShowShuffleOnboarding();
    }
}

namespace {

// Missing flags count as not done, so the tutorial may then be shown.
bool ShuffleTutorialDone() {
    const auto& flags = UserData::Instance().StateFlags;
    return flags != nullptr && flags->HasFlag(kTutorialCategory, LevelManager::ShuffleOnboardingName, false);
}

// Expects the caller to have marked the onboarding active, and removes that mark if the view
// cannot be created. The level is looked up again after the waits because it may have been left
// meanwhile.
engine::Routine CoShowShuffleOnboarding() {
    co_yield engine::WaitForSeconds{kShuffleTutorialDelay};
    // Holds the tutorial back while the settings are open, checking again on each resume.
    while (SettingsController::IsShowing()) {
        co_yield nullptr;
    }
    LevelManager* level = LevelManager::Instance();
    OnboardingView* view = level != nullptr && level->m_ShuffleButton
                               ? OnboardingView::Create(LevelManager::ShuffleOnboardingName,
                                                        OnboardingView::Character::Vizur, -1)
                               : nullptr;
    if (view == nullptr) {
        UIController::SetOnboardingActive(false, LevelManager::ShuffleOnboardingName);
        co_return;
    }
    AimFirstHole(*view, *level->m_ShuffleButton->transform(), Padding(25, 15, 0, 0));
    view->RemoveOnHide = true;
    view->DoLooneyTunes(true);
    // The press it waits for is the shuffle button's own, through the hole.
    view->HideButton(false);
    view->CreateHand(true);
    view->Show(true);
    ui::Button* press = level->m_ShuffleButton->m_Button.Get();
    if (press == nullptr) {
        co_return;
    }
    // The listener removes itself, but its token exists only once AddListener has returned.
    // Listener and routine therefore share one token object, filled by this assignment; a plain
    // copy captured earlier would stay unset.
    auto token = std::make_shared<ui::UIEvent<>::Token>();
    *token = press->onClick().AddListener([shown = engine::Ref<OnboardingView>(view), token, press] {
        UIController::SetOnboardingActive(false, LevelManager::ShuffleOnboardingName);
        // The flag is written on the press and not when the view appears, so a tutorial left
        // without a press is not recorded as done.
        if (const auto& flags = UserData::Instance().StateFlags) {
            flags->AddFlag(kTutorialCategory, LevelManager::ShuffleOnboardingName);
        }
        if (OnboardingView* live = shown.Get()) {
            live->DestroyHand();
            live->Hide(true);
        }
        press->onClick().RemoveListener(*token);
    });
}

}  // namespace

void LevelManager::ShowShuffleOnboarding() {
    // Tested before the active mark is set, so a refused tutorial leaves no mark behind.
    if (!UIController::IsOnboardingSafe(ShuffleOnboardingName) || ShuffleTutorialDone()) {
        return;
    }
    UIController::SetOnboardingActive(true, ShuffleOnboardingName);
    CoroutineManager::StartRoutine(CoShowShuffleOnboarding());
}

void LevelManager::StartDovevaOnboarding(const std::shared_ptr<PresentationState>& presentation) {
    // The coroutine takes the level and the presentation as parameters because those are copied
    // into its frame. Captures would live in the temporary lambda, which is destroyed while the
    // routine is still waiting. The held presentation also keeps the blocker alive through the
    // delay.
    CoroutineManager::StartRoutine(
        this, [](LevelManager* level, std::shared_ptr<PresentationState> held) -> engine::Routine {
            co_yield engine::WaitForSeconds{kDovevaTutorialDelay};
            std::vector<engine::Ref<engine::Transform>> tiles;
            const BoardView* board = level->m_BoardView.Get();
            if (const auto mission = level->CurrentMission(); mission != nullptr && board != nullptr) {
                for (const auto& row : mission->Tiles().Lists) {
                    for (const auto& tile : row) {
                        // A tile without a cell on the board is skipped; with no mission or no
                        // board the target list stays empty.
                        if (const ui::Image* cell = board->CellOf(*tile)) {
                            tiles.emplace_back(cell->transform());
                        }
                    }
                }
            }
            // Released before the view is created, so the early exit for a missing view does not
            // keep input blocked.
            held->ReleaseBlocker();
            OnboardingView* view =
                OnboardingView::Create(DovevaMission::TutorialName, OnboardingView::Character::Vizur, 4);
            if (view == nullptr) {
                UIController::SetOnboardingActive(false, DovevaMission::TutorialName);
                co_return;
            }
            HolePunch::Hole& hole = view->GetHolePunch()->FirstHole();
            hole.SetViewTargets(std::move(tiles));
            hole.ViewPadding.Set(60, 60, 60, 180);
            view->MakeCheckmarkButton(false);
            view->SetAutoPositionDialog(OnboardingView::AutoPosition::Auto);
            view->DoLooneyTunes(true);
            view->Show(true);
            // Two pages: the first press turns to the second, the next one ends the tutorial.
            view->OnButtonClick.Subscribe([shown = engine::Ref<OnboardingView>(view), pressed = 0]() mutable {
                if (!shown) {
                    return;
                }
                if (++pressed < kDovevaTutorialPages) {
                    shown->GoToNextStep();
                    return;
                }
                OnboardingView::EndTutorial(shown.Get(), DovevaMission::TutorialName);
            });
        }(this, presentation));
}

// true restores the normal layout, false swaps in the screenshot items. The swap is not fully
// symmetric: a hint tutorial hidden by false is not shown again by true.
void LevelManager::ShowHandleScreenShotUI(bool show) {
    if (!show && m_HintOnboardingView) {
        m_HintOnboardingView->Hide(false);
    }
    for (const auto& group : {m_ItemHolder, m_WordMessageHolder, m_MainItems}) {
        if (engine::GameObject* live = group.Get()) {
            live->SetActive(show);
        }
    }
    if (engine::GameObject* screenshot = m_ScreenshotItems.Get()) {
        screenshot->SetActive(!show);
    }
}

// Shows the screenshot layout for one frame, then puts the normal one back before the share view
// opens.
engine::Routine LevelManager::DoFriendHint(std::function<void(bool)> shareDone) {
    ShowHandleScreenShotUI(false);
    co_yield CoroutineManager::EndOfFrame;
    // Read right after the end-of-frame wait with no further yield, so the number belongs to the
    // frame that ended with the screenshot layout in place.
    const int screenshotFrame = engine::Time::frameCount();
    ShowHandleScreenShotUI(true);
    // The config may be missing, in which case the share starts with an empty link; a missing
    // translation likewise gives an empty referral text.
    const auto& config = PlayFabManager::Instance().TitleData().ConfigValues();
    ShareScreenShotView::Show(ShareScreenShotView::Share{
        .screenshotFrame = screenshotFrame,
        .headerId = "askfriend_description",
        .referralText = loc::Localization::GetTranslation("askfriend_referral_text").value_or(""),
        .referralSubjectId = "askfriend_referral_subject",
        .initialLink = config != nullptr ? config->friendHint.URL() : std::string(),
        .analyticsData = AFData{{"share_type", std::string("friend_hint")}},
        .onShareDone = std::move(shareDone),
    });
}
