/*
 * Builds a level's ring of letter orbs and turns the pointer's path over it into a word.
 * OnLevelStart reads the mission's letters into m_LetterSet, CreateLetterOrbs makes the orbs from
 * that set, and StartLevel adds the saved words to the list OnLevelStart cleared. Each frame
 * Update compares the pointer's state with that of the frame before: while it is held, orbs join
 * or leave m_TouchedLetters, and when it lifts the word is submitted. AddLetter and
 * RemoveLastLetter pass each change on to the word frame, the trail and the gameplay hooks, so
 * that the views match the list.
 */
#include "Gameplay/Words/WordManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Data/Journey/LevelState.h"
#include "Data/Journey/PlayerTask.h"
#include "Gameplay/Batch/WordsToSend.h"
#include "Gameplay/Combo/ComboMeter.h"
#include "Gameplay/Dictionary/DictionaryDialog.h"
#include "Gameplay/Dictionary/DictionaryManager.h"
#include "Gameplay/Hints/HintFrame.h"
#include "Gameplay/LevelManager.h"
#include "Gameplay/Missions/LevelContext.h"
#include "Gameplay/Missions/Mission.h"
#include "Gameplay/Variations/LevelGameplayHooks.h"
#include "Gameplay/Words/LetterOrb.h"
#include "Gameplay/Words/LetterStyler.h"
#include "Gameplay/Words/WordManagerHints.h"
#include "Utilities/FrameAnimation.h"
#include "Gameplay/WordFrame/FingerTrail.h"
#include "Gameplay/WordFrame/WordFrame.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/Engine/Time.h"
#include "Platform/Text/Unicode.h"
#include "Platform/Tween/UITweens.h"
#include "Platform/UI/RectTransform.h"
#include "UI/InputUtils.h"
#include "UI/SettingsController.h"
#include "Utilities/AudioManager.h"
#include "Utilities/DoTween.h"

namespace {

constexpr const char* kSetPositionsSequence = "WordManager.SetLetterOrbsPosition";

}  // namespace

engine::Event<const std::string&, WordResult, int>& WordManager::WordReported() {
    // A local Tag is a different type in each of these functions, so each event has its own
    // instantiation of Fresh, even if two signatures should ever become the same.
    struct Tag;
    return engine::StaticState::Fresh<engine::Event<const std::string&, WordResult, int>, Tag>();
}

engine::Event<const Resource&, WordResult, bool>& WordManager::CoinsForWordReported() {
    struct Tag;
    return engine::StaticState::Fresh<engine::Event<const Resource&, WordResult, bool>, Tag>();
}

engine::Event<char16_t, int>& WordManager::LetterUsedReported() {
    struct Tag;
    return engine::StaticState::Fresh<engine::Event<char16_t, int>, Tag>();
}

engine::Event<const std::string&, WordResult>& WordManager::WordAnswered() {
    struct Tag;
    return engine::StaticState::Fresh<engine::Event<const std::string&, WordResult>, Tag>();
}

WordManager::WordManager() : m_WordsToSend(std::make_unique<WordsToSend>()), m_ComboMeter(std::make_unique<::ComboMeter>()) {}

// Defaulted here and not in the header, because the unique_ptr members need the complete types
// that the header only forward-declares.
WordManager::~WordManager() = default;

// Made on first use, so a caller never has to check for null. CalcPositionFor is const and reads
// the pointer directly instead, so asking for a position creates no hooks.
LevelGameplayHooks& WordManager::GameplayHooks() {
    if (m_GameplayHooks == nullptr) {
        m_GameplayHooks = std::make_unique<LevelGameplayHooks>(*gameObject());
    }
    return *m_GameplayHooks;
}

WordManagerHints& WordManager::Hints() {
    if (m_Hints == nullptr) {
        m_Hints = std::make_unique<WordManagerHints>(*this);
    }
    return *m_Hints;
}

void WordManager::Start() {
    DictionaryManager::Create();
    m_WordsToSend->Clear();
    if (WordFrame* frame = m_WordFrame.Get()) {
        frame->Reset();
    }
    // A trail set through SetFingerTrail before Start is already heard and is not subscribed
    // again; one assigned only to m_Trail is connected here.
    if (m_Trail.Get() != m_HeardTrail.Get()) {
        SetFingerTrail(m_Trail.Get());
    }
    m_ComboMeter->Reset(false);
    m_ComboMeter->Show(false, false);
    m_ComboMeter->HideUndoHint();
    ConnectSceneParts();
    GatherEventsWithTokens();
}

// Drops the pointers without destroying the orbs; destroying them is the work of
// DestroyLetterOrbs.
void WordManager::OnDestroy() {
    AllLetterOrbs.clear();
    m_TouchedLetters.clear();
    m_LastTouchedLetter = nullptr;
}

// ---- Level set-up -------------------------------------------------------------------------------------

void WordManager::OnLevelStart(const std::shared_ptr<Mission>& mission) {
    // Held as a weak_ptr: the controller does not keep the mission alive, and CurrentMission
    // returns null once its owners let it go.
    m_Mission = mission;
    if (::FingerTrail* trail = m_Trail.Get()) {
        trail->gameObject()->SetActive(true);
    }
    m_TouchedLetters.clear();
    m_TouchedLettersMax = 0;
    if (WordFrame* frame = m_WordFrame.Get()) {
        frame->Reset();
    }
    m_AlreadyMadeWords.clear();
    m_LetterSet.clear();
    const std::string letters = mission != nullptr ? mission->GetLevelLetters() : std::string();
    // DecodeAt moves pos past the character it read, which is why the loop has no step of its own.
    // Characters that are not letters are dropped, and a null mission leaves the set empty, so
    // CreateLetterOrbs then makes an empty ring.
    for (std::size_t pos = 0; pos < letters.size();) {
        const char32_t c = engine::text::DecodeAt(letters, pos);
        if (engine::text::IsLetter(c)) {
            m_LetterSet.push_back(static_cast<char16_t>(c));
        }
    }
}

// Small rings get larger orbs: 3 letters give 11 / 8 = 1.375 and 5 give 1.1. From 6 letters on the
// quotient is 1 or less and the floor of 1 holds.
float WordManager::OrbScaleFor(int numLetters) { return std::max(1.0f, 11.0f / static_cast<float>(numLetters + 5)); }

// DestroyImmediate ends the orbs at once, so every raw pointer to them has to go too: the ring,
// the touched letters and the last touched letter.
void WordManager::DestroyLetterOrbs() {
    for (LetterOrb* orb : AllLetterOrbs) {
        engine::Object::DestroyImmediate(orb->gameObject());
    }
    AllLetterOrbs.clear();
    m_TouchedLetters.clear();
    m_LastTouchedLetter = nullptr;
}

// Needs the letters OnLevelStart gathered. The old ring is destroyed first, so a second call
// replaces the orbs instead of adding to them. An orb that can't be created is skipped, which
// leaves AllLetterOrbs shorter than m_LetterSet; LetterSetIndex still names the letter's place in
// the set.
void WordManager::CreateLetterOrbs() {
    const int n = static_cast<int>(m_LetterSet.size());
    const float scale = OrbScaleFor(n);
    DestroyLetterOrbs();
    engine::Transform& parent = m_LetterStyler ? *m_LetterStyler->transform() : *transform();
    for (int i = 0; i < n; ++i) {
        LetterOrb* orb = LetterOrb::Create(parent);
        if (orb == nullptr) {
            continue;
        }
        orb->LetterStyler = m_LetterStyler;
        if (const ::LetterStyler* styler = m_LetterStyler.Get()) {
            orb->m_Splash = styler->m_OrbSplash.get();
            orb->m_TouchRipple = styler->m_OrbTouchRipple.get();
        }
        orb->HideLetter();
        orb->LetterSetIndex = i;
        orb->gameObject()->SetActive(true);
        orb->SetLetter(m_LetterSet[static_cast<std::size_t>(i)]);
        orb->SetInitialPowerValue();
        orb->SetCurrentScale(scale);
        orb->EnterGame();
        AllLetterOrbs.push_back(orb);
    }
    // Placed after the loop because each position depends on the final number of orbs. Zero delay
    // and duration set the positions at once, without a tween.
    SetLetterOrbsPosition(0, 0, false);
    ShuffleLetters(false);
}

// The saved state is the current task's; the level and task are named for the level controller's call.
void WordManager::StartLevel(const std::string&, const std::shared_ptr<PlayerTask>&, bool storyFlow) {
    SetStoryFlow(storyFlow);
    m_TimeFromLevelStart = 0;
    ::LevelState* state = LevelState();
    // Taken from the saved state so that a resumed level goes on with its combo count; without a
    // state the count is 0.
    m_WordsToSend->SetComboCountForScore(state != nullptr ? state->comboCounter : 0);
    if (!storyFlow) {
        GameplayHooks().ShowFeatures();
    }
    if (state != nullptr && !state->wordsMade.empty()) {
        RestoreMadeWords(*state);
    }
    UpdateLayout();
}

void WordManager::SetStoryFlow(bool storyFlow) {
    m_StoryFlow = storyFlow;
    m_ComboMeter->ForceDisabled = storyFlow;
}

// Appends without clearing, so it relies on OnLevelStart having emptied the list for this level.
// Null entries are skipped. The dictionary dialog gets the saved words only if the level has one.
void WordManager::RestoreMadeWords(const ::LevelState& state) {
    for (const auto& made : state.wordsMade) {
        if (made != nullptr) {
            m_AlreadyMadeWords.push_back(made->word);
        }
    }
    if (DictionaryDialog* dialog = WordPlaySeams::Ask(Seams.hub.InLevelDictionary, static_cast<DictionaryDialog*>(nullptr))) {
        DictionaryManager::WordList().AddLevelStateWordsToDictionaryDialog(state.wordsMade, *dialog);
    }
}

void WordManager::UpdateLayout() { GameplayHooks().UpdateLayout(); }

::LevelState* WordManager::LevelState() const {
    // The result is a plain pointer into the current task, which keeps ownership. Ask again after
    // a task change instead of storing it.
    const std::shared_ptr<PlayerTask>& task = LevelManager::CurrentTask();
    return task != nullptr ? task->levelState.get() : nullptr;
}

int WordManager::CalcNumWordsMade() const { return static_cast<int>(GatherAllWordsMadeForLevel().size()); }

// Saved words come first, then those still in the batch: 4 saved and 2 in the batch give 6.
// Duplicates are not removed, so the count is right only while a word is in one of the two places.
// The vector is a copy, but its entries are shared with the originals.
std::vector<std::shared_ptr<WordMadeAt>> WordManager::GatherAllWordsMadeForLevel() const {
    std::vector<std::shared_ptr<WordMadeAt>> words;
    if (const ::LevelState* state = LevelState()) {
        words = state->wordsMade;
    }
    const auto& batch = m_WordsToSend->WordsMade();
    words.insert(words.end(), batch.begin(), batch.end());
    return words;
}

// ---- Ring geometry ------------------------------------------------------------------------------------

engine::Vector2 WordManager::CalcDefaultPositionAt(int idx, int numLetters, bool upgrading) {
    // The ring widens by 10 units per letter: 6 letters give a radius of 260 in play and 330 while
    // upgrading, when the centre also moves up from 15 to 150.
    const float radius = (upgrading ? 270.0f : 200.0f) + 10.0f * static_cast<float>(numLetters);
    return CalcDefaultPositionAt(idx, numLetters, upgrading ? engine::Vector2{0, 150} : engine::Vector2{0, 15}, radius);
}

// Single floats throughout, as the ring was laid out on the phones: the sine of a float angle is taken in
// double precision and rounded to float before it scales the radius, so the truncation matches.
engine::Vector2 WordManager::CalcDefaultPositionAt(int i, int numLetters, engine::Vector2 center, float radius) {
    if (numLetters <= 0) {
        return center;
    }
    constexpr float kPi = std::numbers::pi_v<float>;
    // Odd counts are turned by a quarter circle and the index is shifted by 3. With 5 letters,
    // centre (0, 15) and radius 250, orb 2 gets step (2 + 3) % 5 = 0 and sits at the top at y =
    // 265, while orb 0 gets step 3, an angle of 306 degrees, and lands at (146, -187).
    const float angle = static_cast<float>(numLetters % 2) * kPi / 2.0f +
                        2.0f * kPi / static_cast<float>(numLetters) * static_cast<float>((i + 3) % numLetters);
    const float cosine = static_cast<float>(std::cos(static_cast<double>(angle)));
    const float sine = static_cast<float>(std::sin(static_cast<double>(angle)));
    return {std::trunc(center.x + radius * cosine), std::trunc(center.y + radius * sine)};
}

engine::Vector2 WordManager::CalcPositionFor(int idx, int numLetters, bool upgrading) const {
    // The hooks are asked about an actual orb, so an index outside the ring goes straight to the
    // default position. The same happens when the hooks don't exist yet or return no position.
    const bool placed = m_GameplayHooks != nullptr && idx >= 0 && idx < static_cast<int>(AllLetterOrbs.size());
    if (placed) {
        if (const auto position = m_GameplayHooks->GetPositionForOrb(*AllLetterOrbs[static_cast<std::size_t>(idx)], idx,
                                                                     numLetters, upgrading)) {
            return *position;
        }
    }
    return CalcDefaultPositionAt(idx, numLetters, upgrading);
}

void WordManager::SetLetterOrbsPosition(float delay, float duration, bool upgrading) {
    const int count = static_cast<int>(AllLetterOrbs.size());
    const bool animated = delay != 0 || duration != 0;
    // Stays null when the orbs are placed at once; the loop's continue keeps that case away from
    // the Insert below. Every move is inserted at the same delay, so the orbs travel together and
    // not one after another.
    tween::SequencePtr sequence = animated ? DoTween::Sequence(this, kSetPositionsSequence) : nullptr;
    for (int i = 0; i < count; ++i) {
        LetterOrb* orb = AllLetterOrbs[static_cast<std::size_t>(i)];
        const engine::Vector2 end = CalcPositionFor(i, count, upgrading);
        if (!animated) {
            orb->MyTransform->SetAnchoredPosition(end);
            continue;
        }
        auto move = tween::DOAnchorPos(*orb->MyTransform.Get(), end, duration);
        move->SetEase(tween::Ease::OutCubic);
        sequence->Insert(delay, move);
    }
}

// ---- Per-frame input ----------------------------------------------------------------------------------

bool WordManager::IsLevelPlaying() const { return WordPlaySeams::Ask(Seams.level.IsLevelPlaying, true); }

bool WordManager::IsMissionAtEnd() const {
    // A wired seam decides alone and the mission is not consulted. Otherwise the mission answers,
    // and one that is gone counts as not done.
    if (Seams.level.IsMissionAtEnd) {
        return Seams.level.IsMissionAtEnd();
    }
    const std::shared_ptr<Mission> mission = m_Mission.lock();
    return mission != nullptr && mission->IsMissionDone();
}

// The settings screen lies over the ring while it is open: the ring takes no touch meanwhile.
bool WordManager::IsInputBlocked() const {
    return WordPlaySeams::Ask(Seams.level.IsInputBlocked, false) || IsMissionAtEnd() || SettingsController::IsShowing();
}

bool WordManager::IsLevelPastPlaying() const { return WordPlaySeams::Ask(Seams.level.IsPastPlaying, false); }

void WordManager::Update() {
    // A blocked frame leaves both pointer flags as they were. If the finger lifts while the ring
    // is blocked, the first free playing frame still sees a change from down to up and submits the
    // word.
    if (IsInputBlocked()) {
        // Announced again on each blocked frame for as long as the level reports that it is
        // playing and the mission is at its end, so the receiver has to cope with repeats.
        if (IsLevelPlaying() && IsMissionAtEnd()) {
            WordPlaySeams::Announce(Seams.level.MissionDone, 0.0f);
        }
        return;
    }
    m_PlayerHasMouseDown = engine::Input::GetMouseButton(0);
    if (IsLevelPlaying()) {
        RunPlayingFrame();
    } else if (WordPlaySeams::Ask(Seams.level.IsWaitingForPinPoint, false) && m_PlayerHasMouseDown &&
               !m_PrevPlayerHasMouseDown) {
        // Runs only on the frame the pointer goes down, so holding the finger does not pick a tile
        // again on every frame.
        Hints().Hints().DoPinPointHintStateUpdate(PointerInTilesArea());
    }
    const bool calm = SettingsController::CalmMode();
    // The orbs refresh their combo effect only when the calm setting changes, not on every frame.
    if (calm != m_CalmMode) {
        for (LetterOrb* orb : AllLetterOrbs) {
            orb->CheckForComboEffect(false);
        }
    }
    m_CalmMode = calm;
    // Has to stay last: the press and lift checks above compare against the previous frame's
    // value.
    m_PrevPlayerHasMouseDown = m_PlayerHasMouseDown;
}

// Reached from RunPlayingFrame, so neither blocked frames nor the wait for a pin-point tile add to
// the level's time or the hints' clock.
void WordManager::AddFrameTime(float delta) {
    m_TimeFromLevelStart += delta;
    Hints().Hints().AdvanceTime(delta);
}

// The tiles are laid out in the puzzle area's space; without the area the screen's is taken.
std::pair<float, float> WordManager::PointerInTilesArea() const {
    engine::Vector3 pointer = engine::Input::mousePosition();
    const WordFrame* frame = m_WordFrame.Get();
    if (const engine::Transform* tiles = frame != nullptr ? frame->m_TilesArea.Get() : nullptr) {
        pointer = tiles->InverseTransformPoint(pointer);
    }
    return {pointer.x, pointer.y};
}

// Time moves first, so the hint checks see this frame's clock, and the auto-solve list is built
// before it is checked. A held pointer can only change the word; the change from down to up
// submits it. The delay of that submission is passed on with MissionDone, and it is 0 when the
// mission ends without a lift in this frame.
void WordManager::RunPlayingFrame() {
    const float delta = engine::Time::deltaTime();
    AddFrameTime(delta);
    WordManagerHints& hints = Hints();
    hints.Hints().CheckRewardedVideoHint();
    hints.Auto().CheckWordHints(delta);
    hints.Auto().BuildAutoSolveWordlist();
    hints.Auto().CheckAutoSolve();
    float delay = 0;
    if (m_PlayerHasMouseDown) {
        CheckMousePointOverLetters();
    } else if (m_PrevPlayerHasMouseDown) {
        delay = OnTouchUpSubmit();
    }
    if (IsMissionAtEnd()) {
        WordPlaySeams::Announce(Seams.level.MissionDone, delay);
    }
}

// Distances are measured in screen pixels and divided by the screen-to-canvas ratio: on a screen
// 1440 wide with a canvas of 720, a pointer 150 pixels away counts as 75 units. Without a usable
// canvas width the ratio is 1. If two orbs are in reach, the earlier one in AllLetterOrbs wins.
LetterOrb* WordManager::HitOrb() const {
    const ui::RectTransform* canvas = m_Canvas.Get();
    const float canvasWidth = canvas != nullptr ? canvas->rect().width : 0.0f;
    const float scale = canvasWidth > 0 ? static_cast<float>(engine::Screen::width()) / canvasWidth : 1.0f;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    const std::size_t count = std::min(AllLetterOrbs.size(), m_LetterSet.size());
    for (std::size_t i = 0; i < count; ++i) {
        LetterOrb* orb = AllLetterOrbs[i];
        if ((orb->transform()->position() - pointer).magnitude() / scale <= orb->Radius) {
            return orb;
        }
    }
    return nullptr;
}

void WordManager::CheckMousePointOverLetters() {
    if (InputUtils::IsPointerOverUIElement()) {
        return;
    }
    LetterOrb* orb = HitOrb();
    if (orb == nullptr) {
        return;
    }
    if (orb->TrySelectLetter()) {
        if (::FingerTrail* trail = m_Trail.Get()) {
            trail->KillTutorial();
        }
        AddLetter(*orb);
        return;
    }
    // An orb that refuses selection matters only if it is the one before the last. After C, A, T,
    // sliding back onto A (index 3 - 2 = 1) takes T off; returning to C does nothing.
    const std::size_t touched = m_TouchedLetters.size();
    if (touched >= 2 && m_TouchedLetters[touched - 2] == orb) {
        RemoveLastLetter();
    }
}

void WordManager::AddLetter(LetterOrb& orb) {
    // The sound follows the streak and plays before the duplicate check, so an orb that is already
    // in the word still makes it.
    AudioManager::SelectLetterTileSound(m_NumCorrectWordsInARow + 1);
    if (std::find(m_TouchedLetters.begin(), m_TouchedLetters.end(), &orb) != m_TouchedLetters.end()) {
        return;
    }
    m_TouchedLetters.push_back(&orb);
    // Holds the longest length this trace has reached. RemoveLastLetter does not lower it: 4
    // letters traced and 2 taken back still leave 4.
    m_TouchedLettersMax = std::max(m_TouchedLettersMax, static_cast<int>(m_TouchedLetters.size()));
    if (::FingerTrail* trail = m_Trail.Get()) {
        trail->AddPosition(*orb.transform());
    }
    m_LastTouchedLetter = &orb;
    Hints().Auto().m_TimeSinceLastLetter = 0;
    if (WordFrame* frame = m_WordFrame.Get()) {
        // The frame may still show the previous word's outcome, so the first letter of a new word
        // clears it.
        if (m_TouchedLetters.size() == 1) {
            frame->Reset();
        }
        std::string letter;
        engine::text::AppendUtf8(letter, orb.Letter);
        frame->AddLetter(letter);
    }
    GameplayHooks().LetterAdded(orb);
}

void WordManager::RemoveLastLetter() {
    if (m_TouchedLetters.empty()) {
        return;
    }
    LetterOrb* removed = m_TouchedLetters.back();
    m_TouchedLetters.pop_back();
    // When the only letter is taken off, m_LastTouchedLetter goes on pointing at it, so it tells
    // which orb was last in the word and not whether a word is being traced.
    if (!m_TouchedLetters.empty()) {
        m_LastTouchedLetter = m_TouchedLetters.back();
    }
    GameplayHooks().LetterRemoved(*removed);
    removed->ResetLetter();
    AudioManager::PlaySound(SFXType::gp_unselect_lettertile_1);
    if (WordFrame* frame = m_WordFrame.Get()) {
        frame->RemoveLastLetter();
    }
    if (::FingerTrail* trail = m_Trail.Get()) {
        trail->RemoveLastPosition();
    }
}

std::string WordManager::CurrentWord() const {
    std::string word;
    for (const LetterOrb* orb : m_TouchedLetters) {
        engine::text::AppendUtf8(word, engine::text::ToLower(orb->Letter));
    }
    return word;
}

// Resets every orb, not just the touched ones. The word frame is left alone; CancelCurrentWord
// tells it separately. The hooks are called last, when the list is already empty.
void WordManager::ResetWordLettersUI() {
    for (LetterOrb* orb : AllLetterOrbs) {
        orb->ResetLetter();
    }
    m_TouchedLetters.clear();
    m_TouchedLettersMax = 0;
    if (::FingerTrail* trail = m_Trail.Get()) {
        trail->ResetTrail(false);
    }
    GameplayHooks().LettersReset();
}

void WordManager::CancelCurrentWord() {
    ResetWordLettersUI();
    if (WordFrame* frame = m_WordFrame.Get()) {
        frame->WordCanceled();
    }
}

// Returns true only if the key was used to cancel a word, so the caller can otherwise handle it as
// usual. That takes a trail that allows cancelling, a drag in progress and at least one letter.
bool WordManager::OnEscapePressed() {
    const ::FingerTrail* trail = m_Trail.Get();
    if (trail != nullptr && trail->CanCancelWord && trail->IsDragging() && !m_TouchedLetters.empty()) {
        CancelCurrentWord();
        return true;
    }
    return false;
}

void WordManager::SetFingerTrail(::FingerTrail* trail) {
    // Unsubscribes from the trail that was last heard and not from m_Trail, which is public and
    // may already name the new one; the tokens belong to the old trail's events. A null trail just
    // disconnects.
    if (::FingerTrail* previous = m_HeardTrail.Get()) {
        previous->OrbsShaking.Unsubscribe(m_TrailShakingToken);
        previous->CancelWordRequested.Unsubscribe(m_TrailCancelToken);
    }
    m_Trail = trail;
    m_HeardTrail = trail;
    m_ComboMeter->m_FingerTrail = trail;
    if (trail == nullptr) {
        return;
    }
    // The callbacks hold a Ref and not a bare this, so a trail that outlives the controller finds
    // null and does nothing.
    m_TrailShakingToken = trail->OrbsShaking.Subscribe([self = engine::Ref<WordManager>(this)](bool shake) {
        if (WordManager* words = self.Get()) {
            words->SetOrbsShaking(shake);
        }
    });
    m_TrailCancelToken = trail->CancelWordRequested.Subscribe([self = engine::Ref<WordManager>(this)] {
        if (WordManager* words = self.Get()) {
            words->CancelCurrentWord();
        }
    });
}

void WordManager::SetOrbsShaking(bool shake) {
    if (shake == m_OrbsShaking) {
        return;
    }
    m_OrbsShaking = shake;
    for (LetterOrb* orb : AllLetterOrbs) {
        orb->SetOrbShaking(shake);
    }
}

bool WordManager::HasLetterPowerUpgradesForLevel() const {
    return std::any_of(AllLetterOrbs.begin(), AllLetterOrbs.end(),
                       [](const LetterOrb* orb) { return orb->ShouldPowerUpgradeBeActive(); });
}

// The story flow keeps its orbs, trail and frame as they are, but the hooks end the level in both
// cases. A negative value from them is raised to 0.
float WordManager::EndLevel() {
    if (!m_StoryFlow) {
        for (LetterOrb* orb : AllLetterOrbs) {
            orb->EndLevel();
        }
        m_TouchedLetters.clear();
        m_TouchedLettersMax = 0;
        if (::FingerTrail* trail = m_Trail.Get()) {
            trail->ResetTrail(false);
            trail->gameObject()->SetActive(false);
        }
        if (::HintFrame* hintFrame = m_HintFrame.Get()) {
            hintFrame->Hide();
        }
        if (WordFrame* frame = m_WordFrame.Get()) {
            frame->LevelEnd();
        }
    }
    return std::max(0.0f, GameplayHooks().EndLevel());
}

// ---- Combo answers ------------------------------------------------------------------------------------

int WordManager::CurrentComboCount() const { return m_ComboMeter->CurrentComboCount(); }

// The leading :: is needed because the member function ComboMeter() hides the class name inside
// this class; the same goes for FingerTrail and LevelState.
int WordManager::ComboLevelForCount(int count) const { return ::ComboMeter::GetComboLevelForCount(count); }

int WordManager::ComboCountForLevel(int level) const { return ::ComboMeter::GetComboCountForLevel(level); }
