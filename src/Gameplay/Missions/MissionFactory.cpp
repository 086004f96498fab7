/*
 * Turns a level's mission type into a concrete puzzle object and then gives that object a pointer
 * back to its level.
 */
#include "Gameplay/Missions/MissionFactory.h"

#include "Data/Config/LevelData.h"
#include "Gameplay/Missions/CrossWordsMission.h"
#include "Gameplay/Missions/DovevaMission.h"
#include "Gameplay/Missions/FreeWordAmountMission.h"
#include "Gameplay/Missions/LingoMission.h"

namespace {

std::shared_ptr<Mission> MakeKind(MissionType type) {
    switch (type) {
        case MissionType::Crossword:
            return std::make_shared<CrossWordsMission>();
        case MissionType::Lingo:
            return std::make_shared<LingoMission>();
        case MissionType::MultiLingo:
            return std::make_shared<MultiLingoMission>();
        case MissionType::Doveva:
            return std::make_shared<DovevaMission>();
        case MissionType::Treasure:
            return std::make_shared<TreasureMission>();
        case MissionType::FreeWordAmount:
            return std::make_shared<FreeWordAmountMission>();
    }
    // Reached when no case matches; CreateMission passes this null on, so its callers have to test
    // the result.
    return nullptr;
}

}  // namespace

std::shared_ptr<Mission> CreateMission(LevelData& level) {
    auto mission = MakeKind(level.MissionType);
    if (mission != nullptr) {
        // The mission gets the address of the caller's own level. The returned pointer owns the
        // mission only and does not keep the level alive.
        mission->SetLevelData(&level);
    }
    return mission;
}
