#pragma once

#include <functional>
#include <memory>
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
    };

    // Hands the screen to the callback, making it on first use.
    static void Load(const std::function<void(LevelWonScreen&)>& callback);
    // The screen once made; nullptr before.
    static LevelWonScreen* Instance();

    void ShowLevelComplete(MissionWidget& missionWidget, std::shared_ptr<FinishLevelResult> result);
    void ShowDovevaComplete(MissionWidget& missionWidget, std::shared_ptr<FinishLevelResult> result);
    const std::vector<ShownResult>& ShownResults() const { return m_Shown; }

private:
    std::vector<ShownResult> m_Shown;
};
