#include "Data/Config/LevelData.h"

#include "Data/Config/MissionData.h"
#include "Platform/Json/RecordCodec.h"
#include "Platform/Json/Serial.h"
#include "Utilities/Enums.h"

LevelData::LevelData() = default;
LevelData::~LevelData() = default;

// A copy is another level: it makes its own puzzle, linked to itself.
LevelData::LevelData(const LevelData& other)
    : IDItem(other),
      name(other.name),
      letterSet(other.letterSet),
      missionData(other.missionData),
      hiddenWords(other.hiddenWords),
      MissionType(other.MissionType) {}

LevelData& LevelData::operator=(const LevelData& other) {
    if (this != &other) {
        LevelData copy(other);
        *this = std::move(copy);
    }
    return *this;
}

std::shared_ptr<Mission> LevelData::Load() {
    if (m_Mission != nullptr) {
        return m_Mission;
    }
    if (missionData != nullptr && !missionData->IsPlayable()) {
        return nullptr;
    }
    if (const MissionMaker& make = MissionFactory()) {
        m_Mission = make(*this);
    }
    return m_Mission;
}

void LevelData::ResetMissionInstance() { m_Mission.reset(); }

// Not fresh state: the screens set it once at start-up and every test world keeps it.
LevelData::MissionMaker& LevelData::MissionFactory() {
    static MissionMaker maker;
    return maker;
}

void LevelData::SetMissionTypeName(const std::string& typeName) {
    MissionType = Enums::FindEnum(::MissionType::Crossword, typeName);
}

void LevelData::SetMissionDataText(const std::string& text) {
    missionData = std::make_shared<MissionData>(serial::FromText<MissionData>(text));
}

SERIAL_DEFINE(LevelData)
