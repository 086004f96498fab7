#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace engine {
class GameObject;
}
struct InputHold;
namespace ui {
class Button;
class RectTransform;
class Text;
}  // namespace ui

// What the player needs to see that the game has no screen for yet, drawn over every scene on a canvas of its
// own: the journey line along the bottom (the level number and where the journey stands; the hub's top bar
// shows the coins, diamonds and XP), the cover of what holds the player's input (InputHolds: dimmed around the
// hole it leaves, with what holds and what it waits for). A tutorial's own dialog draws its cover itself, so
// only its words are shown here, on a strip under the top bar. Each hold on the ring is logged as it comes and
// as what it waits for changes ("holding input: shuffle tutorial, waits for a press on Shuffle") and as it ends
// ("input let go by: shuffle tutorial"); a press that a hold swallows is logged once for that hold ("input
// held by: shuffle tutorial").
class PlayStatus : public engine::Script {
public:
    // Made on first use and kept through scene loads.
    static PlayStatus* Open();
    // The one made, or nullptr.
    static PlayStatus* Instance();
    // "Level 2 · at lm1, task lm1_1 16/30" (and " · story welcome" while a story is on); empty before the
    // player's data is loaded.
    static std::string JourneyLine();

    engine::Ref<ui::Text> m_JourneyLine;
    engine::Ref<engine::GameObject> m_Cover;
    engine::Ref<ui::RectTransform> m_DimTop;
    engine::Ref<ui::RectTransform> m_DimBottom;
    engine::Ref<ui::RectTransform> m_DimLeft;
    engine::Ref<ui::RectTransform> m_DimRight;
    engine::Ref<ui::RectTransform> m_HoleMarker;
    engine::Ref<ui::RectTransform> m_HoldPanel;
    engine::Ref<ui::Text> m_HoldTitle;
    engine::Ref<ui::Text> m_HoldWaits;
    engine::Ref<ui::Button> m_Dismiss;
    // What the level being shown won earned (LevelRounds::LastWon), under the level-won screen's cheer while
    // that screen shows: the XP it paid has no screen of its own yet.
    engine::Ref<ui::Text> m_WonDetails;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowHolds();
    void ShowWonDetails();
    void ShowBands(bool show);
    void CutHole(const engine::GameObject* target);
    void LogHoldsOnTheRing(const std::vector<InputHold>& holds);
    void LogSwallowedPress(const std::string& holdingTheRing);

    std::function<void()> dismiss_;
    // A hold on the ring as it was last logged.
    struct HeldLine {
        std::string what;
        std::string text;
    };
    std::vector<HeldLine> heldLines_;
    std::string loggedHold_;
};
