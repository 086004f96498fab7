#pragma once

#include "Data/Config/MissionType.h"
#include "Data/Fwd.h"

// The puzzle of one level in play: made for its level by the mission factory and linked to it. The puzzle
// kinds derive from it.
class Mission {
public:
    explicit Mission(MissionType type) : m_Type(type) {}
    virtual ~Mission() = default;
    Mission(const Mission&) = delete;
    Mission& operator=(const Mission&) = delete;

    MissionType Type() const { return m_Type; }
    LevelData* GetLevelData() const { return m_LevelData; }
    void SetLevelData(LevelData* level) { m_LevelData = level; }

private:
    MissionType m_Type;
    // The level owns its puzzle, so the link never outlives it.
    LevelData* m_LevelData = nullptr;
};
