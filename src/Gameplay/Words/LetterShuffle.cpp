// The numbered shuffles of the ring: shuffle k of a level gives the same arrangement on every run and
// device, so a made word's shuffle count is enough to put the orbs back where they were.
#include <algorithm>

#include "Data/Config/LevelData.h"
#include "Gameplay/Missions/Mission.h"
#include "Gameplay/Words/LetterOrb.h"
#include "Gameplay/Words/WordManager.h"
#include "Gameplay/Words/WordManagerHints.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/SeededRandom.h"
#include "Platform/Text/StableHash.h"
#include "Platform/Text/Unicode.h"
#include "Platform/Tween/UITweens.h"
#include "Platform/UI/RectTransform.h"
#include "Utilities/DoTween.h"
#include "Utilities/Lists.h"

namespace {

constexpr const char* kShuffleSequence = "WordManager.ShuffleLetters";

// Every rotation of the ring read either way is a piece of the ring's letters twice over, or of those
// reversed.
struct RingReadings {
    std::u16string forward;
    std::u16string backward;

    explicit RingReadings(const std::u16string& letters) : forward(letters + letters), backward(forward) {
        std::reverse(backward.begin(), backward.end());
    }
    bool Spell(const std::u16string& letters) const {
        return !forward.empty() &&
               (forward.find(letters) != std::u16string::npos || backward.find(letters) != std::u16string::npos);
    }
};

std::int32_t ShuffleSeed(const std::string& levelId, int shuffleCount) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(engine::text::StableHash(levelId)) +
                                     static_cast<std::uint32_t>(shuffleCount));
}

}  // namespace

std::u16string WordManager::LettersOf(const std::vector<LetterOrb*>& order) const {
    std::u16string letters;
    for (const LetterOrb* orb : order) {
        letters.push_back(orb->Letter);
    }
    return letters;
}

// The one word of a one-word puzzle with at least five letters, as the ring would show it; empty otherwise.
std::u16string WordManager::SpelledOutGuardWord() const {
    const std::shared_ptr<Mission> mission = m_Mission.lock();
    if (AllLetterOrbs.size() < 5 || mission == nullptr || mission->GetNumWordsInPuzzle() != 1) {
        return {};
    }
    const std::string word = mission->GetAllWordsInPuzzle().front();
    std::u16string letters;
    for (std::size_t pos = 0; pos < word.size();) {
        letters.push_back(static_cast<char16_t>(engine::text::DecodeAt(word, pos)));
    }
    return letters;
}

std::vector<LetterOrb*> WordManager::NextShuffleOrder() const {
    const std::vector<LetterOrb*> before = AllLetterOrbs;
    const std::size_t n = before.size();
    // The ring must not look unchanged, nor read out the puzzle's only word. The word is matched case-blind
    // against the orbs' letters, which are the level's letters as given.
    const std::u16string guardWord = SpelledOutGuardWord();
    const bool guarded = !guardWord.empty();
    const RingReadings unchanged(guarded ? LettersOf(before) : std::u16string());
    const RingReadings spelled(guarded ? guardWord : std::u16string());

    const std::shared_ptr<Mission> mission = m_Mission.lock();
    const LevelData* level = mission != nullptr ? mission->GetLevelData() : nullptr;
    engine::SeededRandom random(ShuffleSeed(level != nullptr ? level->id : std::string(), m_ShuffleCount));

    std::vector<LetterOrb*> order = before;
    for (int attempt = 1;; ++attempt) {
        Lists::Shuffle(order, random);
        if (guarded && attempt < SPELLED_OUT_TRIES) {
            std::u16string letters = LettersOf(order);
            for (char16_t& c : letters) {
                c = static_cast<char16_t>(engine::text::ToLower(c));
            }
            if (unchanged.Spell(LettersOf(order)) || spelled.Spell(letters)) {
                continue;
            }
        }
        int samePlace = 0;
        int sameLetter = 0;
        for (std::size_t k = 0; k < n; ++k) {
            samePlace += order[k] == before[k] ? 1 : 0;
            sameLetter += order[k]->Letter == before[k]->Letter ? 1 : 0;
        }
        if (samePlace <= attempt / SAME_PLACE_TRIES && sameLetter <= attempt / SAME_LETTER_TRIES) {
            return order;
        }
    }
}

void WordManager::ShuffleLetters(bool animated) {
    Hints().Auto().HideHintHand();
    m_IsShuffling = true;
    ++m_ShuffleCount;
    if (!AllLetterOrbs.empty()) {
        AllLetterOrbs = NextShuffleOrder();
    }
    PlaceShuffledOrbs(animated);
}

void WordManager::PlaceShuffledOrbs(bool animated) {
    auto sequence = DoTween::Sequence(this, kShuffleSequence, TweenComplete::Kill);
    const int n = static_cast<int>(AllLetterOrbs.size());
    const int start = n > 0 ? engine::Random::Range(0, n) : 0;
    for (int k = 0; k < n; ++k) {
        LetterOrb* orb = AllLetterOrbs[static_cast<std::size_t>(k)];
        orb->PositionSlotIndex = k;
        ui::RectTransform* rect = orb->MyTransform.Get();
        DoTween::Kill(static_cast<const void*>(rect));
        const engine::Vector2 target = CalcPositionFor(k, n, false);
        if (!animated) {
            rect->SetAnchoredPosition(target);
            continue;
        }
        const float at = kShuffleSpread / static_cast<float>(n + 1) * static_cast<float>((start + k) % n);
        sequence->Insert(at, tween::DOAnchorPos(*rect, target, m_ShuffleAnimationDuration));
    }
    sequence->AppendCallback(this, [this] { m_IsShuffling = false; });
}

void WordManager::RestoreShuffles(int shuffleCount) {
    while (m_ShuffleCount < shuffleCount) {
        ShuffleLetters(false);
    }
}
