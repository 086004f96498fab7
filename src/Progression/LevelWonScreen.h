#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FinishLevelResult;
class MissionWidget;

// The level-complete screen, made on first use. It keeps each result it was asked to show and how: the
// level-complete sequence, or the result of a finished daily word-guess game.
class LevelWonScreen {
public:
    static constexpr const char* LevelEndAnimation = "LevelEndAnimation";

    enum class Shown { LevelComplete, DovevaComplete };
    struct ShownResult {
        Shown how;
        std::shared_ptr<FinishLevelResult> result;
        // How the level's flow went on past the extra-distance offer: with the bonus or without it. Unset
        // while the offer waits for the player, and for a travel task, whose ride decides.
        std::optional<bool> withDistanceBonus;
    };

    // Hands the screen to the callback, making it on first use.
    static void Load(const std::function<void(LevelWonScreen&)>& callback);
    // The screen once made; nullptr before.
    static LevelWonScreen* Instance();
    // The result of the level last shown, from the start of its show until `ClearData` (the next level
    // starts, or its rewards were shown on the main screen); nullptr meanwhile none waits.
    static std::shared_ptr<FinishLevelResult> GetData();
    static void ClearData();

    void ShowLevelComplete(MissionWidget& missionWidget, std::shared_ptr<FinishLevelResult> result);
    void ShowDovevaComplete(MissionWidget& missionWidget, std::shared_ptr<FinishLevelResult> result);
    const std::vector<ShownResult>& ShownResults() const { return m_Shown; }

private:
    // A task level not yet won offers the distance bonus; a won one goes on without it.
    void ContinueLevelComplete(const std::shared_ptr<FinishLevelResult>& result);
    static void GoOnAfterOffer(const std::shared_ptr<FinishLevelResult>& result, bool withDistanceBonus);
    static void NoteFlowGoesOn(const std::shared_ptr<FinishLevelResult>& result, bool withDistanceBonus);

    std::vector<ShownResult> m_Shown;
    std::shared_ptr<FinishLevelResult> m_Pending;
};
