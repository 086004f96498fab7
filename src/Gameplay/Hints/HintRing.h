#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Where the swipe tutorial places its dialog and its holes; the story flow makes room for the story box.
struct SwipeTutorialLayout {
    float dialogAnchoredY = 0;
    // Left, right, top and bottom padding of the first hole, around the letter-orb area.
    std::array<float, 4> firstHolePadding{};
    float firstHolePixelsPerUnit = 1;
    bool storyBoxIsTarget = false;
};

// The ring of letter orbs and the finger trail as the automatic hints see them: the word-play controller
// answers. Slots are the orbs' places on the ring.
class HintRing {
public:
    using Position = std::pair<float, float>;

    virtual ~HintRing() = default;

    // The letters of the orbs in slot order.
    virtual std::string SlotLetters() const = 0;
    virtual Position OrbAnchoredPosition(int slot) const = 0;
    virtual void BlinkOrb(int slot, float delay) = 0;
    virtual int TouchedOrbCount() const = 0;
    // The letter of the orb touched last; none before the first touch.
    virtual std::optional<char> LastTouchedLetter() const = 0;
    virtual bool IsDragging() const = 0;
    virtual bool IsShuffling() const { return false; }
    // The letter-orb area has finished showing.
    virtual bool LetterAreaShown() const { return true; }
    // The level controller allows the blink and the swipe tutorial; a collection game may forbid every
    // automatic hint.
    virtual bool AllowAutoWordTutorials() const { return true; }
    virtual bool AllowAutoWordHints() const { return true; }

    // The finger trail: whether it follows the pointer, a fresh start (in tutorial mode), an orb joined,
    // and the open line from the last orb to a point.
    virtual void TrailFollowsPointer(bool follow) = 0;
    virtual void ResetTrail(bool tutorialMode) = 0;
    virtual void AddOrbToTrail(int slot) = 0;
    virtual void TrailOpenLineTo(Position point) = 0;

    // The swipe tutorial's view over the orb area, the word frame and the active tiles.
    virtual void ShowSwipeTutorialView(const SwipeTutorialLayout& layout) { (void)layout; }
    virtual void HideSwipeTutorialView() {}

    // Submits the orbs as a traced word within this frame: the pointer was down last frame and is up now,
    // the letters touched so far are dropped and these added in order.
    virtual void SubmitTracedWord(const std::vector<int>& slots) = 0;
};
