/*
 * Gives the hint logic its view of the level and the ring by passing its calls on to WordManager.
 * Questions about the level go to the seams, the batch of words made or the gameplay hooks, while
 * questions about the ring go to the orbs and the finger trail. The object keeps no copy of word
 * play's state, so each answer is read from the controller at the time of the call. Slots are
 * indexes into AllLetterOrbs. SubmitTracedWord runs a word through the same selection and
 * submission steps as a finger does.
 */
#include "Gameplay/Words/WordManagerHints.h"

#include "Data/Economy/Resource.h"
#include "Gameplay/Batch/WordsToSend.h"
#include "Gameplay/Combo/ComboMeter.h"
#include "Gameplay/Missions/Mission.h"
#include "Gameplay/Variations/LevelGameplayHooks.h"
#include "Gameplay/WordFrame/FingerTrail.h"
#include "Gameplay/WordFrame/WordFrame.h"
#include "Gameplay/Words/LetterOrb.h"
#include "Gameplay/Words/LetterStyler.h"
#include "Gameplay/Words/WordManager.h"
#include "LetterPowers/LetterPower.h"
#include "Platform/Text/Unicode.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "UI/HolePunch.h"
#include "UI/OnboardingView.h"
#include "Utilities/FrameAnimation.h"
#include "Utilities/FrameAnimator.h"

namespace {

// A letter orb as the hint letter power sees it; lives for one processing of the powers.
class OrbHintPower : public HintPowerOrb {
public:
    explicit OrbHintPower(LetterOrb& orb) : orb_(orb) {}

    char Letter() const override { return static_cast<char>(engine::text::ToLower(orb_.Letter)); }
    std::optional<std::string> ActiveHint() const override { return orb_.ActiveHint; }
    std::pair<float, float> HintPowerIconPosition() const override {
        // An orb without a hint icon answers with its own position, so an effect still has a place
        // to start from.
        const engine::Transform* icon = orb_.HintPowerIcon ? orb_.HintPowerIcon->transform() : orb_.transform();
        const engine::Vector3 position = icon->position();
        return {position.x, position.y};
    }
    void MakeHintPower(std::optional<std::string> hintType, bool animated) override {
        orb_.MakeHintPower(hintType, animated);
    }
    void ShineWithHintPower(float delay) override { orb_.DoPowerShine(LetterPower::Hints, delay); }

private:
    LetterOrb& orb_;
};

}  // namespace

// m_Auto is handed m_Hints, so m_Hints has to be declared before it in the class: members are
// built in the order of declaration, not of this list. Both also receive this object while it is
// still being constructed, so their constructors may keep the reference but must not call through
// it.
WordManagerHints::WordManagerHints(WordManager& words, std::int32_t seed)
    : m_Words(words), m_Hints(*this, seed), m_Auto(*this, *this, m_Hints, seed) {}

WordManagerHints::~WordManagerHints() = default;

void WordManagerHints::ProcessHintPower(const std::vector<LetterOrb*>& touchedLetters) {
    std::vector<OrbHintPower> adapters;
    // The reserve is required, not a speed-up: orbs stores pointers to the elements of adapters,
    // and growing the vector would move them and leave those pointers dangling. One slot per
    // touched letter is enough, as null orbs add none. The adapters end with this call, so the
    // pointers must not be kept.
    adapters.reserve(touchedLetters.size());
    std::vector<HintPowerOrb*> orbs;
    orbs.reserve(touchedLetters.size());
    for (LetterOrb* orb : touchedLetters) {
        if (orb != nullptr) {
            orbs.push_back(&adapters.emplace_back(*orb));
        }
    }
    m_Hints.ProcessHintPower(orbs);
}

// ---- The level ----------------------------------------------------------------------------------------

std::vector<std::string> WordManagerHints::AvailableHintTypes() const {
    const auto& ask = m_Words.Seams.level.AvailableHintTypes;
    return ask ? ask() : std::vector<std::string>{};
}

// A plain pointer that keeps nothing alive: it is null when the mission is gone, and callers
// should ask again instead of storing it.
Mission* WordManagerHints::GetMission() const { return m_Words.CurrentMission().get(); }

bool WordManagerHints::IsPlaying() const { return m_Words.IsLevelPlaying(); }

bool WordManagerHints::IsStoryFlow() const { return m_Words.IsStoryFlow(); }

// Gives the level's letters in the order and case they were read from the mission, whereas
// SlotLetters follows the orbs and is in lower case.
std::string WordManagerHints::LetterSet() const {
    std::string letters;
    for (const char16_t letter : m_Words.m_LetterSet) {
        engine::text::AppendUtf8(letters, letter);
    }
    return letters;
}

bool WordManagerHints::IsPointerDown() const { return m_Words.m_PlayerHasMouseDown; }

LevelState* WordManagerHints::State() const { return m_Words.LevelState(); }

void WordManagerHints::AddRevealedLetter(int tileIndex, const std::string& hintType) {
    m_Words.WordsMadeBatch().AddRevealedLetter(tileIndex, hintType);
}

void WordManagerHints::SetRewardedHintTile(int tileIndex) {
    // Any negative index means no tile and clears the stored hint; 0 is a valid tile.
    if (tileIndex < 0) {
        m_Words.WordsMadeBatch().ClearRewardedHint();
        return;
    }
    m_Words.WordsMadeBatch().SetRewardedHint(tileIndex);
}

int WordManagerHints::RewardedHintTile() const { return m_Words.WordsMadeBatch().RewardedHint(); }

void WordManagerHints::AddPrice(const std::shared_ptr<Resource>& price) { m_Words.WordsMadeBatch().AddPrice(price); }

void WordManagerHints::ShowPinPointHintState(bool active) { m_Words.ShowPinPointHintState(active); }

// The callback is answered in either case. Without a wired seam it gets false before this function
// returns, so the caller must be ready for an immediate answer.
void WordManagerHints::DoFriendHint(std::function<void(bool)> done) {
    if (!m_Words.Seams.level.DoFriendHint) {
        done(false);
        return;
    }
    m_Words.Seams.level.DoFriendHint(std::move(done));
}

// The batch and the meter each hold combo state and are restored together. The gauge is redrawn
// after that because it takes the count just restored, and the look of the ring is refreshed last.
void WordManagerHints::RestoreLastCombo() {
    WordsToSend& batch = m_Words.WordsMadeBatch();
    batch.RestoreCombo();
    ComboMeter& combo = m_Words.ComboMeter();
    combo.RestoreLastCombo();
    combo.UpdateComboMeter(combo.CurrentComboCount());
    m_Words.UpdateComboAppearance();
}

void WordManagerHints::HideHintOnboarding() { WordPlaySeams::Announce(m_Words.Seams.level.HideHintOnboarding); }

// The splash the orbs play, where the hint's letters start, under the controller's parent.
void WordManagerHints::ShowHintSplash(std::pair<float, float> position) {
    const LetterStyler* styler = m_Words.m_LetterStyler.Get();
    FrameAnimation* splash = styler != nullptr ? styler->m_OrbSplash.get() : nullptr;
    if (splash == nullptr) {
        return;
    }
    if (FrameAnimator* played = splash->Create(m_Words.transform()->parent())) {
        played->transform()->SetPosition(engine::Vector3(position.first, position.second, 0));
        if (auto* image = played->gameObject()->GetComponent<ui::Image>()) {
            // The splash must not catch touches: CheckMousePointOverLetters ignores the pointer
            // while it is over a UI element, so a splash that did would block the orbs beneath it.
            image->SetRaycastTarget(false);
        }
    }
}

void WordManagerHints::HintUsed(GridTile& tile, const std::string& hintType) {
    m_Words.GameplayHooks().HintUsed(tile, hintType);
}

bool WordManagerHints::PreventHintsNeighborBump() const { return m_Words.GameplayHooks().PreventHintsNeighborBump(); }

void WordManagerHints::CollectionPinPointHintActive(bool active) { m_Words.GameplayHooks().SetPinPointHintActive(active); }

void WordManagerHints::RewardedVideoHintAppeared(GridTile& tile) {
    m_Words.GameplayHooks().OnRewardedVideoHintAppeared(tile);
}

// ---- The ring and the trail ---------------------------------------------------------------------------

LetterOrb* WordManagerHints::OrbAt(int slot) const {
    // Any slot is accepted: with 6 orbs, 0 to 5 give an orb and -1 or 6 give null. The other slot
    // functions depend on this check.
    const auto& orbs = m_Words.AllLetterOrbs;
    return slot >= 0 && slot < static_cast<int>(orbs.size()) ? orbs[static_cast<std::size_t>(slot)] : nullptr;
}

// One letter per orb in slot order. The string is UTF-8, so a byte offset equals a slot only while
// all letters before it take a single byte.
std::string WordManagerHints::SlotLetters() const {
    std::string letters;
    for (const LetterOrb* orb : m_Words.AllLetterOrbs) {
        engine::text::AppendUtf8(letters, engine::text::ToLower(orb->Letter));
    }
    return letters;
}

HintRing::Position WordManagerHints::OrbAnchoredPosition(int slot) const {
    const LetterOrb* orb = OrbAt(slot);
    // A missing orb is reported as (0, 0), which can't be told apart from an orb that really is
    // there.
    if (orb == nullptr || !orb->MyTransform) {
        return {0, 0};
    }
    const engine::Vector2 position = orb->MyTransform->anchoredPosition();
    return {position.x, position.y};
}

void WordManagerHints::BlinkOrb(int slot, float delay) {
    if (LetterOrb* orb = OrbAt(slot)) {
        orb->Blink(delay);
    }
}

int WordManagerHints::TouchedOrbCount() const { return static_cast<int>(m_Words.TouchedLetters().size()); }

// May still give a letter when no word is being traced, because resetting the word leaves
// m_LastTouchedLetter set; TouchedOrbCount tells whether letters are selected.
std::optional<char> WordManagerHints::LastTouchedLetter() const {
    const LetterOrb* last = m_Words.m_LastTouchedLetter;
    if (last == nullptr) {
        return std::nullopt;
    }
    return static_cast<char>(engine::text::ToLower(last->Letter));
}

bool WordManagerHints::IsDragging() const {
    const FingerTrail* trail = m_Words.FingerTrail();
    return trail != nullptr && trail->IsDragging();
}

bool WordManagerHints::IsShuffling() const { return m_Words.m_IsShuffling; }

bool WordManagerHints::LetterAreaShown() const {
    // The fallback is true, so a level that doesn't wire this seam does not hold the tutorials
    // back.
    return WordPlaySeams::Ask(m_Words.Seams.level.IsReadyForAutoWordTutorials, true);
}

bool WordManagerHints::AllowAutoWordTutorials() const {
    return WordPlaySeams::Ask(m_Words.Seams.level.AllowAutoWordTutorials, true);
}

bool WordManagerHints::AllowAutoWordHints() const { return m_Words.GameplayHooks().AllowAutoWordHints(); }

void WordManagerHints::TrailFollowsPointer(bool follow) {
    if (FingerTrail* trail = m_Words.FingerTrail()) {
        trail->TakeMousePos = follow;
    }
}

void WordManagerHints::ResetTrail(bool tutorialMode) {
    if (FingerTrail* trail = m_Words.FingerTrail()) {
        trail->ResetTrail(tutorialMode);
    }
}

void WordManagerHints::AddOrbToTrail(int slot) {
    FingerTrail* trail = m_Words.FingerTrail();
    LetterOrb* orb = OrbAt(slot);
    if (trail != nullptr && orb != nullptr) {
        trail->AddPosition(*orb->transform());
    }
}

void WordManagerHints::TrailOpenLineTo(Position point) {
    if (FingerTrail* trail = m_Words.FingerTrail()) {
        trail->SetLastLinePosition(engine::Vector3(point.first, point.second, 0));
    }
}

// The view points at the ring first, then at the word frame and the puzzle's tiles, where a word goes.
void WordManagerHints::ShowSwipeTutorialView(const SwipeTutorialLayout& layout) {
    // The view is created once and used again until HideSwipeTutorialView drops it, so repeated
    // calls only update its layout.
    if (!m_SwipeOnboardingView) {
        m_SwipeOnboardingView =
            OnboardingView::Create(AutoWordHints::SwipeTutorialID, OnboardingView::Character::Vizur, 1);
    }
    OnboardingView* view = m_SwipeOnboardingView.Get();
    // Everything below is set on the hole, so a view without a hole punch is left unshown.
    if (view == nullptr || view->GetHolePunch() == nullptr) {
        return;
    }
    std::vector<engine::Ref<engine::Transform>> targets;
    if (const LetterStyler* styler = m_Words.m_LetterStyler.Get(); styler != nullptr && styler->transform()->parent()) {
        targets.emplace_back(styler->transform()->parent());
    }
    if (const WordFrame* frame = m_Words.m_WordFrame.Get()) {
        targets.emplace_back(frame->transform());
    }
    HolePunch::Hole& hole = view->GetHolePunch()->FirstHole();
    hole.SetViewTargets(std::move(targets));
    // The middle two values are swapped because the array's order differs from that of Set:
    // paddings of 10, 20, 30, 40 are passed as 10, 30, 20, 40.
    hole.ViewPadding.Set(layout.firstHolePadding[0], layout.firstHolePadding[2], layout.firstHolePadding[1],
                         layout.firstHolePadding[3]);
    hole.SetPixelsPerUnit(layout.firstHolePixelsPerUnit);
    // Only the height comes from the layout; the dialog keeps its own x. Manual positioning goes
    // with this, so that the dialog stays where it is put.
    view->SetDialogPosition({view->DialogPosition().x, layout.dialogAnchoredY});
    view->SetAutoPositionDialog(OnboardingView::AutoPosition::Manual);
    // The tutorial ends on a word traced through the hole, not on a button.
    view->HideButton(false);
    view->Show(false);
}

void WordManagerHints::HideSwipeTutorialView() {
    if (OnboardingView* view = m_SwipeOnboardingView.Get()) {
        view->Hide(false);
    }
    // Dropping the reference makes the next ShowSwipeTutorialView create a new view.
    m_SwipeOnboardingView = nullptr;
}

// Traces a word without a finger. Orbs are reset first, so letters left from an unfinished trace
// can't mix in. With the orbs a, t, c, the slots 2, 0, 1 submit "cat". A slot outside the ring, or
// an orb that refuses selection, is skipped and the remaining letters are still submitted. The
// delay that OnTouchUpSubmit returns is not used.
void WordManagerHints::SubmitTracedWord(const std::vector<int>& slots) {
    m_Words.ResetWordLettersUI();
    for (const int slot : slots) {
        if (LetterOrb* orb = OrbAt(slot); orb != nullptr && orb->TrySelectLetter()) {
            m_Words.AddLetter(*orb);
        }
    }
    m_Words.OnTouchUpSubmit();
}
