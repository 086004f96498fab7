#include "Gameplay/Missions/MissionFactory.h"

#include "Data/Config/LevelData.h"
#include "Gameplay/Missions/Mission.h"

std::shared_ptr<Mission> CreateMission(LevelData& level) {
    switch (level.MissionType) {
        case MissionType::Crossword:
        case MissionType::Lingo:
        case MissionType::MultiLingo:
        case MissionType::Doveva:
        case MissionType::Treasure:
        case MissionType::FreeWordAmount: {
            auto mission = std::make_shared<Mission>(level.MissionType);
            mission->SetLevelData(&level);
            return mission;
        }
    }
    return nullptr;
}
