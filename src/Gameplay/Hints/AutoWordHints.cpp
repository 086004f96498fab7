/*
 * Decides, frame by frame, when an idle player sees letters blink or a hand swipe a word.
 * CheckWordHints is the per-frame entry; the blink and the hand both take their word from
 * CacheWordForHint and their ring slots from FindOrbsForWord. The hand then runs as a tween
 * sequence under one id, whose callbacks move m_Hand and draw the ring's trail until HideHintHand
 * stops it and returns the trail to the pointer. While m_Hand.shown is set, CheckWordHints starts
 * nothing new. The automatic solver is separate: BuildAutoSolveWordlist fills a list that
 * CheckAutoSolve draws from.
 */
#include "Gameplay/Hints/AutoWordHints.h"

#include <algorithm>
#include <cctype>
#include <regex>

#include "Data/Config/LevelData.h"
#include "Data/Config/MissionTypeConfig.h"
#include "Gameplay/Hints/HintLevel.h"
#include "Gameplay/Hints/HintRing.h"
#include "Gameplay/Hints/WordHints.h"
#include "Gameplay/Missions/GridTile.h"
#include "Gameplay/Missions/Mission.h"
#include "Platform/Engine/Time.h"
#include "Platform/Tween/Ease.h"
#include "UI/SettingsController.h"
#include "UI/UIController.h"
#include "Utilities/DoTween.h"

namespace {

// Lengths of the steps of one hand run. A three-letter word takes 0.3 + 2 x (0.5 + 0.4) + 0.3 +
// 0.3 + 2.0 = 4.7 in all, rest included.
constexpr float kHandFade = 0.3f;
constexpr float kHandPauseBeforeMove = 0.5f;
constexpr float kHandMove = 0.4f;
constexpr float kHandHold = 0.3f;
constexpr float kHandRest = 2.0f;
// The automatic solver submits a word at most every this many frames.
constexpr int kAutoSolveFrameStep = 3;

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char may hold.
char Lower(char letter) { return static_cast<char>(std::tolower(static_cast<unsigned char>(letter))); }

// Compares exactly, case included, unlike the matching of letters to orbs.
bool IsActiveWord(const Mission& mission, const std::string& word) {
    const std::vector<std::string> active = mission.GetAllActiveWords();
    return std::find(active.begin(), active.end(), word) != active.end();
}

}  // namespace

// The level, ring and hints are held by reference and not owned, so they must outlive this object.
AutoWordHints::AutoWordHints(HintLevel& level, HintRing& ring, WordHints& hints, std::int32_t seed)
    : m_Level(level), m_Ring(ring), m_Hints(hints), m_Random(seed) {
    m_BlinkSlots.reserve(MissionTypeConfig::MAX_LETTERSET_LENGTH);
}

// The hand's run holds callbacks into these hints: it ends with them.
AutoWordHints::~AutoWordHints() {
    // The sequence is stopped by its id, the single tweens by the object they were started for.
    DoTween::Kill(HandSequenceID);
    DoTween::Kill(this);
}

bool AutoWordHints::IsVeryFirstLevel() const {
    const Mission* mission = m_Level.GetMission();
    const LevelData* level = mission != nullptr ? mission->GetLevelData() : nullptr;
    return level != nullptr && level->id == VeryFirstLevelID;
}

// Without a mission the answer is false, which keeps the hand for wrong words away. Missing and
// empty tiles are passed over, so a mission without letter tiles counts as revealed.
bool AutoWordHints::AllTilesAreRevealed() const {
    const Mission* mission = m_Level.GetMission();
    if (mission == nullptr) {
        return false;
    }
    // Asked every idle frame, so the tiles are read in place rather than gathered.
    for (const TileList& list : mission->Tiles().Lists) {
        for (const GridTilePtr& tile : list) {
            if (tile && !tile->IsEmpty() && !tile->IsShowingLetter) {
                return false;
            }
        }
    }
    return true;
}

bool AutoWordHints::IsSwipeTutorialActive() const {
    const UIController* hub = UIController::Instance();
    return hub != nullptr && hub->IsOnboardingActive(SwipeTutorialID);
}

// Without a UI controller the answer is false, which holds the automatic solver back.
bool AutoWordHints::IsSafeToExecuteWordCheats() {
    const UIController* hub = UIController::Instance();
    return hub != nullptr && hub->IsOnboardingSafe(SwipeTutorialID);
}

// The idle time grows before the first return, so it also counts while the hand is shown. The
// blink countdown runs only once the ring, hand and permission checks have passed.
void AutoWordHints::CheckWordHints(float deltaTime) {
    m_TimeSinceLastLetter += deltaTime;
    if (!m_Ring.LetterAreaShown() || m_Hand.shown || !m_Ring.AllowAutoWordHints()) {
        return;
    }
    m_Hand.inFront = true;
    // The very first level waits for no idle time: the hand is tried on each frame that gets this
    // far, and the blink is pushed back.
    if (IsVeryFirstLevel()) {
        m_TimeUntilLastLetterFlowHint = BlinkWaitAfterWord;
        DoHintHandAnimation(true);
        return;
    }
    if (m_Ring.AllowAutoWordTutorials()) {
        m_TimeUntilLastLetterFlowHint -= deltaTime;
        // The word is looked up last because that can change m_WordForHint. If no word is found,
        // the countdown is not restarted and the next frame tries again.
        if (m_TimeUntilLastLetterFlowHint <= 0 && m_TimeSinceLastLetter >= IdleBeforeBlink && CacheWordForHint(false)) {
            Blink();
            m_TimeUntilLastLetterFlowHint = BlinkWaitAfterBlink;
        }
        if (m_NumOneLetterWordsMade >= 2) {
            m_TimeUntilLastLetterFlowHint = BlinkWaitAfterWord;
            DoHintHandAnimation(true);
            return;
        }
    }
    // No submission yet counts as not wrong, so the hand does not come up this way at the start of
    // a level.
    const bool lastWasWrong = m_LastWordResult && *m_LastWordResult != WordResult::BonusWord &&
                              *m_LastWordResult != WordResult::PuzzleWord;
    // The wait is measured from the last submission, not from the last touched letter. The walk
    // over the tiles comes last, after the cheaper checks.
    if (lastWasWrong && m_Hints.TimeSinceLastSubmit() >= IdleBeforeHand && m_Ring.TouchedOrbCount() == 0 &&
        AllTilesAreRevealed()) {
        DoHintHandAnimation(false);
    }
}

void AutoWordHints::Blink() {
    FindOrbsForWord(m_WordForHint, m_BlinkSlots);
    // The orbs start one after another: three letters blink after delays of 0, 0.45 and 0.9.
    for (std::size_t i = 0; i < m_BlinkSlots.size(); ++i) {
        m_Ring.BlinkOrb(m_BlinkSlots[i], BlinkLetterStep * static_cast<float>(i));
    }
}

std::vector<int> AutoWordHints::OrbsForWord(const std::string& word) const {
    std::vector<int> slots;
    FindOrbsForWord(word, slots);
    return slots;
}

// Ignores case and uses each slot at most once. For the word "eel" on a ring "LEVE" the first e
// takes slot 1, the second finds it used and takes slot 3, and l takes slot 0: {1, 3, 0}. The
// result is shorter than the word when the ring lacks a letter.
void AutoWordHints::FindOrbsForWord(const std::string& word, std::vector<int>& slots) const {
    const std::string letters = m_Ring.SlotLetters();
    slots.clear();
    for (const char letter : word) {
        for (std::size_t slot = 0; slot < letters.size(); ++slot) {
            const bool used = std::find(slots.begin(), slots.end(), static_cast<int>(slot)) != slots.end();
            if (!used && Lower(letters[slot]) == Lower(letter)) {
                slots.push_back(static_cast<int>(slot));
                break;
            }
        }
    }
}

// Keeps the current word while it still fits, so repeated hints show the same one. It fits when it
// begins with the last touched letter, if there is one, and, for mission words, is still active.
bool AutoWordHints::CacheWordForHint(bool onlyMissionWords) {
    Mission* mission = m_Level.GetMission();
    if (mission == nullptr) {
        return false;
    }
    const std::optional<char> last = m_Ring.LastTouchedLetter();
    if (!m_WordForHint.empty() && (!last || Lower(m_WordForHint.front()) == Lower(*last)) &&
        (!onlyMissionWords || IsActiveWord(*mission, m_WordForHint))) {
        return true;
    }
    const bool allowOthers = !(onlyMissionWords && (IsVeryFirstLevel() || IsSwipeTutorialActive()));
    if (last) {
        // A last letter 'C' gives the pattern "^c.*", so the hint goes on from what the player
        // touched.
        const std::string pattern = std::string("^") + Lower(*last) + ".*";
        if (std::string word = mission->GetWordToPlay(std::regex(pattern), allowOthers); !word.empty()) {
            m_WordForHint = std::move(word);
        }
    }
    // Only with no word at all is the first letter given up and a word taken without a pattern.
    if (m_WordForHint.empty()) {
        m_WordForHint = mission->GetWordToPlay(std::nullopt, allowOthers);
    }
    return !m_WordForHint.empty();
}

// Builds the whole run up front: fade in on the first orb, then a pause and a move for each
// further orb, then the ending. A refusal also hides a hand already on screen. The tutorial
// accepts words beyond the active mission words.
void AutoWordHints::DoHintHandAnimation(bool forTutorial) {
    if (m_Ring.IsShuffling() || SettingsController::DontShowHintHand() || m_Ring.TouchedOrbCount() > 0 ||
        !CacheWordForHint(!forTutorial)) {
        HideHintHand();
        return;
    }
    if (forTutorial) {
        ShowSwipeDragOnboarding();
    }
    // The trail belongs to the hand from here on; HideHintHand gives it back to the pointer.
    m_Ring.TrailFollowsPointer(false);
    const bool doTrail = !m_Ring.IsDragging();
    if (doTrail) {
        m_Ring.ResetTrail(true);
    }
    m_TrailLeftToPlayer = !doTrail;
    // The old run has to go before a new one is built under the same id.
    DoTween::Kill(HandSequenceID);
    auto sequence = DoTween::Sequence(HandSequenceID);
    const std::vector<int> slots = OrbsForWord(m_WordForHint);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const int slot = slots[i];
        const Position to = m_Ring.OrbAnchoredPosition(slot);
        // The first orb is set up at once and not inside the sequence, so m_Hand.shown blocks
        // CheckWordHints from the next frame on.
        if (i == 0) {
            m_Hand.shown = true;
            m_Hand.position = to;
            m_Hand.alpha = 0;
            if (!m_TrailLeftToPlayer) {
                m_Ring.AddOrbToTrail(slot);
            }
            sequence->Append(
                DoTween::DOUpdate(this, 0.0f, 1.0f, kHandFade, [this](float alpha) { m_Hand.alpha = alpha; }));
            continue;
        }
        const Position from = m_Ring.OrbAnchoredPosition(slots[i - 1]);
        sequence->AppendInterval(kHandPauseBeforeMove);
        // Both end points are captured by value when the run is built. From (0, 0) to (100, 40), t
        // = 0.5 puts the hand at (50, 20).
        auto move = DoTween::DOUpdate(this, 0.0f, 1.0f, kHandMove, [this, from, to](float t) {
            m_Hand.position = {from.first + (to.first - from.first) * t, from.second + (to.second - from.second) * t};
            m_TrailLeftToPlayer = m_TrailLeftToPlayer || m_Ring.IsDragging();
            if (!m_TrailLeftToPlayer) {
                m_Ring.TrailOpenLineTo(m_Hand.position);
            }
        });
        move->SetEase(tween::Ease::InOutSine);
        sequence->Append(move);
        // The orb joins the trail only when the hand arrives. The drag is checked again here, as
        // it may have begun since the last move step.
        sequence->AppendCallback([this, slot] {
            m_TrailLeftToPlayer = m_TrailLeftToPlayer || m_Ring.IsDragging();
            if (!m_TrailLeftToPlayer) {
                m_Ring.AddOrbToTrail(slot);
            }
        });
    }
    AppendHandEnd(forTutorial);
}

// Every run ends, also for a word with a letter the ring lacks: a hand left shown would stop every later
// automatic hint.
void AutoWordHints::AppendHandEnd(bool forTutorial) {
    // Uses the id of the run that DoHintHandAnimation just built, so the steps here follow its
    // moves.
    auto sequence = DoTween::Sequence(HandSequenceID);
    sequence->AppendInterval(kHandHold);
    sequence->Append(DoTween::DOUpdate(this, 1.0f, 0.0f, kHandFade, [this](float alpha) { m_Hand.alpha = alpha; }));
    sequence->AppendInterval(kHandRest);
    sequence->AppendCallback([this, forTutorial] {
        // After repeated single-letter taps the hand plays again until two orbs are touched.
        // Otherwise it hides and the count drops to 1, so that one more such tap reaches the 2
        // that CheckWordHints looks for.
        if (m_NumOneLetterWordsMade > 1 && m_Ring.TouchedOrbCount() < 2) {
            DoHintHandAnimation(forTutorial);
            return;
        }
        HideHintHand();
        if (m_NumOneLetterWordsMade > 1) {
            m_NumOneLetterWordsMade = 1;
        }
    });
}

void AutoWordHints::HideHintHand() {
    DoTween::Kill(HandSequenceID);
    m_Hand.shown = false;
    m_Ring.TrailFollowsPointer(true);
}

void AutoWordHints::ShowSwipeDragOnboarding() {
    UIController* hub = UIController::Instance();
    // A pin-point hint also allows the tutorial, although the level is then not in its playing
    // state. Any onboarding already active stops it, so a replayed hand does not open it twice.
    const bool levelAllows = m_Level.GetMission() != nullptr && (m_Level.IsPlaying() || m_Hints.IsPinPointHintActive());
    if (hub == nullptr || !levelAllows || hub->IsOnboardingActive()) {
        return;
    }
    hub->SetOnboardingActive(true, SwipeTutorialID);
    SwipeTutorialLayout layout;
    if (m_Level.IsStoryFlow()) {
        layout = {1230, {40, 40, 40, -120}, 3.5f, true};
    } else {
        layout = {1079, {0, 80, 0, -80}, 1.5f, false};
    }
    m_Ring.ShowSwipeTutorialView(layout);
    m_SwipeViewShown = true;
    m_Hand.parent = TempHandContainer;
}

// May be called when the tutorial was not shown: the view is hidden only if this object showed it.
void AutoWordHints::HideSwipeDragOnboarding() {
    UIController::CancelActiveOnboarding(SwipeTutorialID);
    m_Hand.parent = LetterOrbArea;
    if (m_SwipeViewShown) {
        m_Ring.HideSwipeTutorialView();
        m_SwipeViewShown = false;
    }
}

void AutoWordHints::BuildAutoSolveWordlist() {
    Mission* mission = m_Level.GetMission();
    // Refills only an empty list, and leaves out words already made.
    if (!UIController::AutoSolve() || !m_WordsForAutoSolve.empty() || mission == nullptr) {
        return;
    }
    for (const std::string& word : mission->GetAllWordsPossible()) {
        if (!mission->HasMadeWord(word)) {
            m_WordsForAutoSolve.push_back(word);
        }
    }
}

void AutoWordHints::CheckAutoSolve() {
    // The empty list is ruled out here, so the random pick below has at least one entry to choose
    // from.
    if (!UIController::AutoSolve() || !IsSafeToExecuteWordCheats() || m_WordsForAutoSolve.empty() ||
        engine::Time::frameCount() % kAutoSolveFrameStep != 0) {
        return;
    }
    const auto index = static_cast<std::size_t>(m_Random.Next(static_cast<std::int32_t>(m_WordsForAutoSolve.size())));
    // A copy, because the erase below would leave a reference pointing at another word or past the
    // end.
    const std::string word = m_WordsForAutoSolve[index];
    // One time in twenty the word stays and may be made again, as a player repeats a word.
    if (m_Random.Next(0, 20) != 0) {
        m_WordsForAutoSolve.erase(m_WordsForAutoSolve.begin() + static_cast<std::ptrdiff_t>(index));
    }
    AutoSolveWord(word);
}

// Submits ring slots, not text, so letters without an orb are missing from the traced word.
void AutoWordHints::AutoSolveWord(const std::string& cheatWord) { m_Ring.SubmitTracedWord(OrbsForWord(cheatWord)); }
