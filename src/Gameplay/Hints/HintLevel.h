#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Data/Fwd.h"
#include "Gameplay/Fwd.h"

// What hints need of the level in play: the word-play controller answers for its level controller, its
// batch of words made, its combo meter and the level's variation and collection games. Each answer
// without an override is what a level without that piece would give.
class HintLevel {
public:
    virtual ~HintLevel() = default;

    virtual Mission* GetMission() const = 0;
    // The level controller's state is "playing" (not waiting for a pin-point tap, not ending).
    virtual bool IsPlaying() const = 0;
    virtual bool IsStoryFlow() const { return false; }
    // The letters of the ring, in slot order.
    virtual std::string LetterSet() const { return {}; }
    virtual bool IsPointerDown() const { return false; }
    // The saved state of the level in play; nullptr when there is none.
    virtual LevelState* State() const { return nullptr; }
    // The hint types the level offers (its hint buttons).
    virtual std::vector<std::string> AvailableHintTypes() const { return {}; }

    // The batch of words made: a hint-revealed tile, and the tile of the pending rewarded-video hint (-1 none).
    virtual void AddRevealedLetter(int tileIndex, const std::string& hintType) {
        (void)tileIndex;
        (void)hintType;
    }
    virtual void SetRewardedHintTile(int tileIndex) { (void)tileIndex; }
    virtual int RewardedHintTile() const { return -1; }
    // A price the player paid on the device, for the backend to take with the batch.
    virtual void AddPrice(const std::shared_ptr<Resource>& price) { (void)price; }

    // The level controller enters or leaves the pin-point waiting state: its state, the hint, shuffle and
    // piggy-bank buttons, the pin-point background and info, the combo meter and the dark-mode layer.
    virtual void ShowPinPointHintState(bool active) { (void)active; }
    // Asks a friend for help; `done` hears whether the sharing succeeded. Without friends it fails at once.
    virtual void DoFriendHint(std::function<void(bool)> done) { done(false); }
    virtual void RestoreLastCombo() {}
    // A hint button was used: the hint tutorial has served its purpose.
    virtual void HideHintOnboarding() {}
    // The splash where a hint's letters start.
    virtual void ShowHintSplash(std::pair<float, float> position) { (void)position; }

    // The variation and collection games hear of every hinted tile; a collection game may keep the
    // neighbours still and hears of the pin-point state and of a rewarded-video hint placed.
    virtual void HintUsed(GridTile& tile, const std::string& hintType) {
        (void)tile;
        (void)hintType;
    }
    virtual bool PreventHintsNeighborBump() const { return false; }
    virtual void CollectionPinPointHintActive(bool active) { (void)active; }
    virtual void RewardedVideoHintAppeared(GridTile& tile) { (void)tile; }
};

// A letter orb of the ring as the hint letter power sees it.
class HintPowerOrb {
public:
    virtual ~HintPowerOrb() = default;
    virtual char Letter() const = 0;
    // The hint the orb carries; none without one.
    virtual std::optional<std::string> ActiveHint() const = 0;
    // Where the orb's hint-power icon sits, the start of its hint's letters.
    virtual std::pair<float, float> HintPowerIconPosition() const = 0;
    virtual void MakeHintPower(std::optional<std::string> hintType, bool animated) = 0;
    virtual void ShineWithHintPower(float delay) = 0;
};
