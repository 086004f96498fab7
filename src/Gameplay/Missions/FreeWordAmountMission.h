#pragma once

#include "Gameplay/Missions/Mission.h"

// Make a given number of different words: any word the dictionary accepts counts. There is no grid.
class FreeWordAmountMission : public Mission {
public:
    FreeWordAmountMission() : Mission(MissionType::FreeWordAmount) {}

    WordResult MissionWordMade(LevelContext* context, const WordMadeAt& wordMade, bool onLoad) override;
    std::vector<std::string> GetAllWordsInPuzzle() const override { return {}; }
    int AllActiveWordsCount() const override { return 0; }
    int GetTargetAmount() const override;
    int GetProgressAmount() const override { return static_cast<int>(m_WordsDone.size()); }
    bool CanUseTileHints() const override { return false; }
    TileList GetGridTilesForWord(std::string_view) const override { return {}; }
    // The counter with the target comes first; there are no tiles to build.
    void CreatePuzzle() override;
    // The kind's title is a format of the number of words to make.
    std::string GetMissionText() const override;
    void LoadLevel(const LevelState& levelState) override;
    // The letters of a made word fly to the counter, which shows the words made as they land.
    std::shared_ptr<LetterTarget> GetLetterTarget() override;
    // The box reserves no puzzle area.
    float GetRequiredGFXHeight(float) const override { return 0; }
};
