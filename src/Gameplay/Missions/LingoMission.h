#pragma once

#include "Gameplay/Missions/Mission.h"

// The level's words as rows of covered tiles that the player has to make one by one. Any other word marks,
// in every hidden word, the covered letters it matches at the same position with a one-letter hint.
class LingoMission : public Mission {
public:
    LingoMission() : LingoMission(MissionType::Lingo) {}

    WordResult MissionWordMade(LevelContext* context, const WordMadeAt& wordMade, bool onLoad) override;
    std::vector<std::string> GetAllWordsInPuzzle() const override;
    int AllActiveWordsCount() const override { return static_cast<int>(WordList().size()); }
    virtual bool ShouldMarkMatchingStartLetters() const { return true; }

protected:
    explicit LingoMission(MissionType type) : Mission(type) {}
    void CreateGridTiles() override;
    const std::vector<std::string>& WordList() const;
};

// Lingo without the marks of matching letters.
class MultiLingoMission : public LingoMission {
public:
    MultiLingoMission() : LingoMission(MissionType::MultiLingo) {}
    bool ShouldMarkMatchingStartLetters() const override { return false; }

protected:
    explicit MultiLingoMission(MissionType type) : LingoMission(type) {}
};

// A multi-lingo level whose layout the treasure collection game replaces.
class TreasureMission : public MultiLingoMission {
public:
    TreasureMission() : MultiLingoMission(MissionType::Treasure) {}
};
