#pragma once

#include "Gameplay/Missions/Mission.h"

class CrosswordWord;

// The ordinary level: a crossword grid whose entries are the level's words. A made entry reveals its cells;
// an entry whose cells all get revealed by crossing words is found too.
class CrossWordsMission : public Mission {
public:
    CrossWordsMission() : Mission(MissionType::Crossword) {}

    WordResult MissionWordMade(LevelContext* context, const WordMadeAt& wordMade, bool onLoad) override;
    std::vector<std::string> GetAllWordsInPuzzle() const override;
    int AllActiveWordsCount() const override;
    int GetNumWordsInPuzzle() const override { return AllActiveWordsCount(); }
    int GetTargetAmount() const override { return AllActiveWordsCount(); }
    bool IsGridBased() const override { return true; }
    TileList GetGridTilesForWord(std::string_view word) const override;
    TileList GetGridTilesForLevelEndSequence() const override;
    // Sweeps diagonally from the top-left corner, each crossing cell flipped twice through a stand-in.
    float AnimateFlipPlayField(float delay, const MoveTileToTopWidget& moveTileToTopWidget) override;
    // A hidden copy of a crossing cell that collects its letter a second time.
    GridTilePtr MakeFakeDouble(const GridTile& tile) const;

    // The whole grid, row-major, empty cells included.
    const TileList& Grid() const;
    TileList GetGridTilesForCrosswordWord(const CrosswordWord& entry) const;

protected:
    void CreateGridTiles() override;
    void InitializeTileImagesAndOrientation() override;
    void UpdateLayout() override;

private:
    const CrosswordWord* FindEntry(std::string_view lowerWord) const;
    bool AllLetterCellsCompleted() const;
};
