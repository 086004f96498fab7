#pragma once

#include <memory>
#include <string>

#include "Gameplay/Level/LevelTypes.h"
#include "LetterPowers/VariationType.h"

class LevelData;

// What another screen asks the level controller to play instead of the current task's own level: the
// daily word-guess game of a friends task, a story replayed. Held by the controller until the player quits
// the level or the landmark's end animations finish.
class LevelToStartObject {
public:
    // The task-animation id that marks the place of the gameplay level inside a story sequence.
    static constexpr const char* GAME = "game";

    std::shared_ptr<LevelData> levelData;
    LevelFlowType levelFlowType = LevelFlowType::RegularFlow;
    std::string tileId = "TileTravelling";
    std::string cutscene = "TravelBG";
    std::string section = "bonus_vizur_dream";
    std::string colorizePreset = "default";
    std::string ambientSound = "gp_amb_vuvevev_darkroom";
    float ambientMusicValue = 1;
    std::string taskAnimationId;
    VariationType variation = VariationType::Default;
    std::string collection;

    // The request in force; nullptr when none is set.
    static std::shared_ptr<LevelToStartObject>& Current();
};
