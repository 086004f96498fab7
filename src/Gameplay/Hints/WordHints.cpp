/*
 * Carries out a level's hints by choosing hidden tiles, revealing them through the level and
 * telling the caller's callback what happened. A request first goes through the same kind of tests
 * that decide whether the hint can be offered, then either finishes at once or leaves the callback
 * stored until a tapped tile, a closed prompt or a finished share answers it. There is one stored
 * callback, so whichever path ends the hint consumes it. Ad offers run beside this on their own
 * counters and end in the same reveal step as the pin-point hint, while letter powers feed free
 * hints back into the ordinary execution path.
 */
#include "Gameplay/Hints/WordHints.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "Data/Config/CurrentConfigValues.h"
#include "Data/Config/HintsConfig.h"
#include "Data/Journey/LevelState.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"
#include "GameSetup/ServicesHandler.h"
#include "Gameplay/Hints/HintLevel.h"
#include "Gameplay/Hints/RewardedVideoHintButton.h"
#include "Gameplay/Missions/GridTile.h"
#include "Gameplay/Missions/Mission.h"
#include "LetterPowers/LetterPowerConfig.h"
#include "LetterPowers/LetterPowersConfig.h"
#include "LetterPowers/LetterPowersData.h"
#include "LetterPowers/LetterPowersLetterData.h"
#include "Services/Ads/AdManager.h"
#include "Utilities/AudioManager.h"

namespace {

constexpr int kOneHintSound = 1;
constexpr int kMultiHintSound = 2;
constexpr int kPinPointHintSound = 3;
constexpr int kWordHintSound = 4;
constexpr int kFriendHintSound = 6;
// Each further letter of a hint lands this much later.
constexpr float kLetterDelayStep = 0.2f;
// The first hint power of a word fires after the word's own letters have landed.
constexpr float kFirstHintPowerDelay = 1.0f;

// The list must not be empty, as its size is the divisor. Dividing as doubles keeps halves apart:
// worths 3 and 4 average 3.5, where integer division would give 3 and tie with a lone tile of
// worth 3.
double AverageHintWorth(const TileList& tiles) {
    const int sum = std::accumulate(tiles.begin(), tiles.end(), 0,
                                    [](int total, const GridTilePtr& tile) { return total + tile->CalcHintWorth(); });
    return static_cast<double>(sum) / static_cast<double>(tiles.size());
}

bool CarriesRewardedVideoHint(const TileList& tiles) {
    return std::any_of(tiles.begin(), tiles.end(), [](const GridTilePtr& tile) { return tile->HasRewardedVideoHint; });
}

// Without an ad manager there is simply no ad to offer.
bool IsRewardedAdLoaded() {
    const AdManager* ads = ServicesHandler::AdManager();
    return ads != nullptr && ads->IsRewardedAdLoaded();
}

}  // namespace

// Both callbacks capture a bare `this`, which holds only because the destructor takes them off the
// shared button again.
WordHints::WordHints(HintLevel& level, std::int32_t seed)
    : m_Level(level), m_Random(seed), m_RewardedVideoHintButton(std::make_shared<RewardedVideoHintButton>()) {
    m_RewardedVideoHintButton->Price = CurrentConfigValues().rewardedVideoHintPrice;
    m_RewardedVideoHintButton->OnRewardsStarted = [this] { UsedRewardedVideoHint(); };
    m_RewardedVideoHintButton->OnCleared = [this] { OnRewardedVideoHintCleared(); };
}

// The button may outlive the hints inside an ad's answer: it must not call back into them.
WordHints::~WordHints() {
    m_RewardedVideoHintButton->OnRewardsStarted = nullptr;
    m_RewardedVideoHintButton->OnCleared = nullptr;
}

// The items must not be empty, since the drawn number is used directly as an index. The result is
// a reference into the vector, so it has to be used or copied while that vector lives.
template <class T>
const T& WordHints::PickRandom(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(m_Random.Next(static_cast<std::int32_t>(items.size())))];
}

// Not const, because asking restarts the submission clock. Undo and friend hints need only a
// running level with a mission; a mission without tile hints can offer nothing else but the word
// hint, and that only while an unplayed word remains.
bool WordHints::CanShowHint(const std::string& hintType) {
    Mission* mission = m_Level.GetMission();
    if (!m_Level.IsPlaying() || mission == nullptr) {
        return false;
    }
    // Restarted after the check above, so a question asked outside play leaves the clock alone.
    m_TimeSinceLastSubmit = 0;
    if (hintType == HintConfig::Undo || hintType == HintConfig::Friend) {
        return true;
    }
    if (mission->CanUseTileHints()) {
        return CanShowTileHint(*mission, hintType);
    }
    return hintType == HintConfig::Word && !mission->GetRandomUnplayedWord(std::nullopt).empty();
}

// Mirrors the choices of ExecuteTileHint without revealing anything. The multi and word answers
// build the same option lists the hint later draws from, so a yes means there is an option to
// pick. An unknown type gets a no.
bool WordHints::CanShowTileHint(const Mission& mission, const std::string& hintType) const {
    if (hintType == HintConfig::One) {
        return !mission.GetAllUnplayedTiles().empty();
    }
    if (hintType == HintConfig::PinPoint) {
        const TileList tiles = mission.GetAllUnplayedTiles();
        return std::any_of(tiles.begin(), tiles.end(),
                           [](const GridTilePtr& tile) { return tile->AcceptsPinPointHint(); });
    }
    if (hintType == HintConfig::Multi) {
        return !GetOptionsForMultiHint().empty();
    }
    if (hintType == HintConfig::Word) {
        return !GetOptionsForWordHint().empty();
    }
    return false;
}

// The arguments are kept in members because DoHintTiles reads type, position and delay from there,
// and because the callback may have to wait for a later frame. A new call replaces the stored
// callback.
void WordHints::ExecuteHint(const std::string& hintType, Position position, HintDone hintDone, float delay) {
    m_HintDoneFunction = std::move(hintDone);
    m_HintType = hintType;
    m_HintPosition = position;
    m_HintDelay = delay;
    std::vector<int> result;
    bool isTilesHint = true;
    Mission* mission = m_Level.GetMission();
    if (m_Level.IsPlaying() && mission != nullptr) {
        m_TimeSinceLastSubmit = 0;
        if (hintType == HintConfig::Undo) {
            AudioManager::HintUsedSound(kWordHintSound, delay);
            isTilesHint = false;
            m_Level.RestoreLastCombo();
        } else if (hintType == HintConfig::Friend) {
            // Sharing ends in a later frame, when the level may be gone.
            m_Level.DoFriendHint([this, alive = std::weak_ptr(m_Lifetime)](bool shared) {
                // The weak pointer is tested before `this` is touched: m_Lifetime goes with the
                // hints, so an expired one means the captured pointer must not be used.
                if (!alive.expired()) {
                    // The share's outcome is passed on as the executed flag, so a cancelled share
                    // is reported as a hint that did not run.
                    InvokeHintDone(std::vector<int>{}, false, shared);
                }
            });
            AudioManager::HintUsedSound(kFriendHintSound, delay);
            return;
        } else if (mission->CanUseTileHints()) {
            // False means the pin-point hint now waits for a tap. Returning here keeps the
            // callback stored for DoPinPointHintStateUpdate or DeactivatePinpointHint; falling
            // through would consume it before the player had chosen.
            if (!ExecuteTileHint(*mission, hintType, result)) {
                return;
            }
        } else if (hintType == HintConfig::Word && !mission->GetRandomUnplayedWord(std::nullopt).empty()) {
            // No tile is chosen on this path: apart from the sound, the hint's effect is left to
            // the callback, which receives an empty list and a false tile flag.
            AudioManager::HintUsedSound(kWordHintSound, delay);
            isTilesHint = false;
        }
    }
    InvokeHintDone(result, isTilesHint, true);
}

// Appends the revealed indices to `result`. Finding nothing to reveal still returns true, so the
// caller reports at once with an empty list.
bool WordHints::ExecuteTileHint(Mission& mission, const std::string& hintType, std::vector<int>& result) {
    if (hintType == HintConfig::One || hintType == HintConfig::PinPoint) {
        TileList tiles = mission.GetAllUnplayedTiles();
        // PickOneHintTile reads the first element, so an empty list must stop here.
        if (tiles.empty()) {
            return true;
        }
        if (hintType == HintConfig::PinPoint) {
            AudioManager::HintUsedSound(kPinPointHintSound, m_HintDelay);
            SetPinPointHintActive(true);
            return false;
        }
        DoHintTiles({PickOneHintTile(std::move(tiles))}, kOneHintSound, result);
    } else if (hintType == HintConfig::Multi) {
        const std::vector<TileList> options = GetOptionsForMultiHint();
        if (!options.empty()) {
            AudioManager::HintUsedSound(kMultiHintSound, m_HintDelay);
            // The required size is 2 unless every group is a single tile. Sizes 1, 3 and 2 give a
            // largest of 3 and a minimum of 2, leaving the groups of 3 and 2; sizes 1 and 1 give a
            // minimum of 1 and keep both. The largest group always qualifies, so the random pick
            // has something to draw from.
            std::size_t largest = 0;
            for (const TileList& group : options) {
                largest = std::max(largest, group.size());
            }
            // A letter that fills several tiles at once is worth more than a lone tile.
            const std::size_t minGroupSize = std::min<std::size_t>(2, largest);
            std::vector<TileList> candidates;
            std::copy_if(options.begin(), options.end(), std::back_inserter(candidates),
                         [minGroupSize](const TileList& group) { return group.size() >= minGroupSize; });
            DoHintTiles(PickRandom(candidates), kMultiHintSound, result);
        }
    } else if (hintType == HintConfig::Word) {
        const std::vector<TileList> options = GetOptionsForWordHint();
        if (!options.empty()) {
            DoHintTiles(PickRandom(options), kWordHintSound, result);
        }
    }
    return true;
}

// The offer's tile is left to its ad while others remain; among the rest, the best (lowest) worth wins.
GridTilePtr WordHints::PickOneHintTile(TileList tiles) {
    // A lone tile is kept even when it carries the offer, because the list must still have a first
    // element below.
    if (tiles.size() > 1) {
        std::erase_if(tiles, [](const GridTilePtr& tile) { return tile->HasRewardedVideoHint; });
    }
    // Only ties for the lowest worth survive: worths 5, 2 and 2 leave the two tiles of worth 2,
    // and chance decides between them.
    int minWorth = tiles.front()->CalcHintWorth();
    for (const GridTilePtr& tile : tiles) {
        minWorth = std::min(minWorth, tile->CalcHintWorth());
    }
    std::erase_if(tiles, [minWorth](const GridTilePtr& tile) { return tile->CalcHintWorth() > minWorth; });
    return PickRandom(tiles);
}

void WordHints::DoHintTiles(const TileList& tiles, int soundIndex, std::vector<int>& result) {
    AudioManager::HintUsedSound(soundIndex, m_HintDelay);
    m_Level.ShowHintSplash(m_HintPosition);
    float delay = m_HintDelay;
    for (const GridTilePtr& tile : tiles) {
        m_Level.HintUsed(*tile, m_HintType);
        m_Level.AddRevealedLetter(tile->TileIndex, m_HintType);
        const bool bumpNeighbours = !m_Level.PreventHintsNeighborBump();
        tile->AnimateHintUsed(m_HintType, m_HintPosition, delay, bumpNeighbours);
        result.push_back(tile->TileIndex);
        delay += kLetterDelayStep;
    }
}

// A missing callback is skipped, as with the free hints of letter powers. Taking it out of the
// member also means that a second call for the same hint does nothing.
void WordHints::InvokeHintDone(const std::optional<std::vector<int>>& hintTiles, bool isHintThatUsesTiles,
                               bool hintExecuted) {
    // Cleared before the call: the callback may start the next hint.
    if (HintDone done = std::exchange(m_HintDoneFunction, nullptr)) {
        done(hintTiles, isHintThatUsesTiles, hintExecuted);
    }
}

// Narrows groups in three passes: shown letters and emptied groups go, then groups with the ad
// offer if others exist, then groups above the lowest average worth. The result is empty only when
// no group has a hidden tile.
std::vector<TileList> WordHints::FilterHintOptions(const std::vector<TileList>& groups) {
    std::vector<TileList> lists;
    for (const TileList& group : groups) {
        TileList hidden;
        std::copy_if(group.begin(), group.end(), std::back_inserter(hidden),
                     [](const GridTilePtr& tile) { return !tile->IsShowingLetter; });
        if (!hidden.empty()) {
            lists.push_back(std::move(hidden));
        }
    }
    // With one list left there is no alternative to the offer's tile, so the pass is skipped.
    if (lists.size() > 1) {
        std::vector<TileList> withoutOffer;
        std::copy_if(lists.begin(), lists.end(), std::back_inserter(withoutOffer),
                     [](const TileList& list) { return !CarriesRewardedVideoHint(list); });
        // Every list may cross the offer's tile; the hint must still find something then.
        if (!withoutOffer.empty()) {
            lists = std::move(withoutOffer);
        }
    }
    // The minimum below starts from the first list, which must exist.
    if (lists.empty()) {
        return lists;
    }
    // Averages let groups of different length compete: worths {2, 4}, {3} and {5} average 3, 3 and
    // 5, so the first two stay. The exact comparison of doubles works because each average is
    // recomputed from the same list, giving the same value while the worths do not change.
    double minAverage = AverageHintWorth(lists.front());
    for (const TileList& list : lists) {
        minAverage = std::min(minAverage, AverageHintWorth(list));
    }
    std::erase_if(lists, [minAverage](const TileList& list) { return AverageHintWorth(list) > minAverage; });
    return lists;
}

// Makes one group per letter of the level, holding the tiles that want that letter in either case.
// A letter that no active tile wants leaves an empty group, which the filter drops.
std::vector<TileList> WordHints::GetOptionsForMultiHint() const {
    const Mission* mission = m_Level.GetMission();
    if (mission == nullptr) {
        return {};
    }
    const TileList tiles = mission->GetAllActiveGridTiles();
    std::vector<TileList> groups;
    for (const char letter : m_Level.LetterSet()) {
        TileList group;
        std::copy_if(tiles.begin(), tiles.end(), std::back_inserter(group), [letter](const GridTilePtr& tile) {
            // tolower is undefined for negative values, which a plain char may hold, hence the
            // casts.
            return std::tolower(static_cast<unsigned char>(tile->TargetChar)) ==
                   std::tolower(static_cast<unsigned char>(letter));
        });
        groups.push_back(std::move(group));
    }
    return FilterHintOptions(groups);
}

// A tile where words cross appears in the group of each of them. Words whose letters are all
// showing fall out in the filter.
std::vector<TileList> WordHints::GetOptionsForWordHint() const {
    const Mission* mission = m_Level.GetMission();
    if (mission == nullptr) {
        return {};
    }
    std::vector<TileList> groups;
    for (const std::string& word : mission->GetAllActiveWords()) {
        groups.push_back(mission->GetGridTilesForWord(word));
    }
    return FilterHintOptions(groups);
}

// The single switch for the waiting state: flag, level display, tile shadows and collection
// display change together, and the submission clock restarts both on entering and on leaving. The
// callback is not touched here, so whoever ends the state must report separately.
void WordHints::SetPinPointHintActive(bool activate) {
    m_TimeSinceLastSubmit = 0;
    m_PinPointActive = activate;
    m_Level.ShowPinPointHintState(activate);
    SetTileShadows(activate);
    m_Level.CollectionPinPointHintActive(activate);
}

void WordHints::SetTileShadows(bool active) const {
    const Mission* mission = m_Level.GetMission();
    if (mission == nullptr) {
        return;
    }
    for (const TileList& list : mission->Tiles().Lists) {
        for (const GridTilePtr& tile : list) {
            // The lists may hold empty places where the mission has no tile.
            if (tile) {
                tile->SetShadowActive(active);
            }
        }
    }
}

// A tap beside the tiles, or on one that refuses the pin-point hint, changes nothing, so the
// player can try again.
void WordHints::DoPinPointHintStateUpdate(Position pointer) {
    const Mission* mission = m_Level.GetMission();
    if (!m_PinPointActive || mission == nullptr) {
        return;
    }
    const GridTilePtr tile = mission->GetUnplayedGridTileAtPosition(pointer);
    if (!tile || !tile->AcceptsPinPointHint()) {
        return;
    }
    tile->AnimateHintUsage();
    tile->DoTileAndNeighborsBump(0.15f);
    OnPinPointHint(*tile);
    // The state ends before the callback runs. If the callback started another pin-point hint,
    // switching off afterwards would cancel that new one.
    SetPinPointHintActive(false);
    InvokeHintDone(std::vector<int>{tile->TileIndex}, true, true);
}

// The callback gets no list at all, as opposed to an empty one, with the executed flag false.
void WordHints::DeactivatePinpointHint() {
    // The friend hint stores its callback in the same member. Without this test, a close outside
    // the waiting state would consume that callback before the share was answered.
    if (!m_PinPointActive) {
        return;
    }
    SetPinPointHintActive(false);
    InvokeHintDone(std::nullopt, true, false);
}

// Shared by a tapped tile and a watched ad, so both are reported to the level as pin-point hints.
// The type is given explicitly because m_HintType still names the last executed hint, which for an
// ad may be another one.
void WordHints::OnPinPointHint(GridTile& tile) {
    const std::string hintType(HintConfig::PinPoint);
    m_Level.HintUsed(tile, hintType);
    m_Level.AddRevealedLetter(tile.TileIndex, hintType);
    tile.SetHintActive(hintType, false);
    tile.ActivateCharacter();
}

// The two clocks run alike but restart apart: asking for a hint restarts the first, while the
// second goes on until a puzzle word or a used offer.
void WordHints::AdvanceTime(float deltaTime) {
    m_TimeSinceLastSubmit += deltaTime;
    m_RVHint_TimeSinceLastPuzzleWord += deltaTime;
}

void WordHints::ResetRewardedVideoHintCounters() {
    m_RVHint_TimeSinceLastPuzzleWord = 0;
    m_RVHint_NumWrongInputsMade = 0;
}

// Either threshold is enough, and one of zero or less is switched off. With 30 seconds and 0
// mistakes the offer is due from 30 seconds on, however many wrong words were made.
bool WordHints::IsRewardedVideoHintDue() const {
    const ConfigValues& config = CurrentConfigValues();
    const float seconds = config.secondsBeforeRewardedVideoHint.Value();
    const std::int32_t mistakes = config.mistakesBeforeRewardedVideoHint.Value();
    return (seconds > 0 && m_RVHint_TimeSinceLastPuzzleWord >= seconds) ||
           (mistakes > 0 && m_RVHint_NumWrongInputsMade >= mistakes);
}

// Runs each frame, so it leaves early while a finger is down, which keeps an offer from appearing
// in the middle of a swipe, or while the button already sits on a living tile. The parent is a
// weak pointer, so a destroyed tile no longer blocks a new offer.
void WordHints::CheckRewardedVideoHint() {
    if (m_Level.IsPointerDown() || !m_RewardedVideoHintButton->Parent.expired()) {
        return;
    }
    Mission* mission = m_Level.GetMission();
    const auto& progress = UserData::Instance().Progress;
    if (mission == nullptr || !m_Level.IsPlaying() || m_Level.IsStoryFlow() || !IsRewardedAdLoaded() ||
        progress == nullptr || progress->levelCounter() <= 0 || !IsRewardedVideoHintDue()) {
        return;
    }
    TileList candidates = mission->GetAllUnplayedTiles();
    if (candidates.empty()) {
        return;
    }
    // A crossing tile helps two words at once.
    if (std::any_of(candidates.begin(), candidates.end(),
                    [](const GridTilePtr& tile) { return tile->GetDirection() == GridTileDirection::Both; })) {
        // The check above guarantees a crossing tile, so this cannot empty the list the random
        // pick needs.
        std::erase_if(candidates,
                      [](const GridTilePtr& tile) { return tile->GetDirection() != GridTileDirection::Both; });
    }
    ActivateRewardedHintOn(PickRandom(candidates), true);
}

void WordHints::ActivateRewardedHintOn(const GridTilePtr& tile, bool animated) {
    if (!tile) {
        return;
    }
    // The old tile is released before the new index is stored: a release that runs OnCleared sets
    // the level's index to -1, which would otherwise wipe out the new tile's.
    if (const GridTilePtr previous = m_RewardedVideoHintButton->Parent.lock(); previous && previous != tile) {
        previous->HideRewardedVideoHint();
    }
    m_Level.SetRewardedHintTile(tile->TileIndex);
    tile->ShowRewardedVideoHint(m_RewardedVideoHintButton, animated);
    m_Level.RewardedVideoHintAppeared(*tile);
}

// Runs when the ad's reward starts. The counters restart even without a mission, so the wait for
// the next offer begins anew.
void WordHints::UsedRewardedVideoHint() {
    ResetRewardedVideoHintCounters();
    const Mission* mission = m_Level.GetMission();
    if (mission == nullptr) {
        return;
    }
    for (const GridTilePtr& tile : mission->GetAllActiveGridTiles()) {
        if (tile->RewardedVideoHintButton) {
            tile->AnimateRewardedVideoHintUsage(true);
            OnPinPointHint(*tile);
        }
    }
}

// A negative index stands for no offer, and an index already negative is not written again.
void WordHints::OnRewardedVideoHintCleared() {
    if (m_Level.RewardedHintTile() >= 0) {
        m_Level.SetRewardedHintTile(-1);
    }
}

// Each orb first fires the power it carries and then rolls its next one, so a newly rolled power
// waits for a later word.
void WordHints::ProcessHintPower(const std::vector<HintPowerOrb*>& touchedOrbs) {
    if (m_Level.IsStoryFlow()) {
        return;
    }
    const std::vector<std::string> available = m_Level.AvailableHintTypes();
    std::vector<std::int32_t> allowed;
    for (const std::string& hintType : available) {
        // Types that cannot be letter powers map to a negative index. If all of them do, no orb is
        // fired or rolled.
        allowed.push_back(HintConfig::LetterPowerIndexOf(hintType));
    }
    if (std::none_of(allowed.begin(), allowed.end(), [](std::int32_t index) { return index >= 0; })) {
        return;
    }
    const auto config = LetterPowersConfig::Power(LetterPower::Hints);
    LevelState* state = m_Level.State();
    if (state != nullptr) {
        state->hintPowers.resize(touchedOrbs.size());
    }
    // Only orbs that fire push the delay on: if the first and third of three orbs carry a hint,
    // these start at 1.0 and 1.2.
    float delay = kFirstHintPowerDelay;
    for (std::size_t i = 0; i < touchedOrbs.size(); ++i) {
        HintPowerOrb& orb = *touchedOrbs[i];
        if (const std::optional<std::string> hint = orb.ActiveHint(); hint && !hint->empty()) {
            // A power's hint is free: it runs without a button to charge.
            ExecuteHint(*hint, orb.HintPowerIconPosition(), nullptr, delay);
            orb.ShineWithHintPower(delay);
            // The spent power is removed before the roll, since a roll without a result leaves the
            // orb as it is and the old hint would stay.
            orb.MakeHintPower(std::nullopt, true);
            delay += kLetterDelayStep;
        }
        RollHintPower(orb, config.get(), allowed);
        // Saved after the roll, so the level state holds the power the orb has now, with an empty
        // string for none.
        if (state != nullptr) {
            auto saved = std::make_shared<HintPowerLetterState>();
            saved->letter = orb.Letter();
            saved->hintType = orb.ActiveHint().value_or("");
            state->hintPowers[i] = std::move(saved);
        }
    }
}

// Without a configuration the orb gets the single-letter hint every time. Otherwise the roll
// depends on the letter's power level, 0 when the letter has no data, and an index outside the
// type map leaves the orb without a new power.
void WordHints::RollHintPower(HintPowerOrb& orb, const LetterPowerConfig* config,
                              const std::vector<std::int32_t>& allowed) {
    if (config == nullptr) {
        orb.MakeHintPower(std::string(HintConfig::One), true);
        return;
    }
    // Going through unsigned char prevents sign extension: where char is signed, the byte 0xE9
    // would widen to 0xFFE9 instead of 0x00E9 and look up another letter.
    const auto letter = LetterPowersData::Letter(static_cast<char16_t>(static_cast<unsigned char>(orb.Letter())));
    const std::int32_t level = letter ? letter->GetPowerLevel(LetterPower::Hints) : 0;
    const std::int32_t index = config->RollDice(level, &allowed);
    if (index >= 0 && static_cast<std::size_t>(index) < HintConfig::LetterPowerHintTypeMap.size()) {
        orb.MakeHintPower(std::string(HintConfig::LetterPowerHintTypeMap[static_cast<std::size_t>(index)]), true);
    }
}
