#pragma once

#include <functional>
#include <optional>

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

    // One way of breaking the words into lines, for a puzzle area.
    struct Layout {
        int numX = 0;
        int numY = 0;
        float availableWidth = 0;
        float availableHeight = 0;
        float tileScale = 0;
        float tileSize = 0;
        float rowYSpacing = 0;

        float LocalPuzzleWidth() const { return tileSize * static_cast<float>(numX); }
        float LocalPuzzleHeight() const { return (tileSize + rowYSpacing) * static_cast<float>(numY); }
        float ScaledPuzzleHeight() const { return tileScale * LocalPuzzleHeight(); }
        float MiddleY() const { return (availableHeight - ScaledPuzzleHeight()) * 0.5f; }
        int MaxDim() const { return std::max(numX, numY); }
        void CacheTileScale();
    };

    // Columns (the widest line) and lines of the words broken at the limit, in reading order.
    std::pair<int, int> GetGridSizeWithMaxX(int maxTileCountX) const;
    virtual std::vector<Layout> GetLayoutsWithMaxMaxX(int maxMaxTileCountX);
    // The candidate whose tiles are largest; nothing without candidates.
    std::optional<Layout> GetBestLayoutWithMaxMaxX(int maxMaxTileCountX);
    virtual void LayoutTiles(const Layout& lay);
    void UpdateLayout() override;

protected:
    explicit LingoMission(MissionType type) : Mission(type) {}
    void CreateGridTiles() override;
    const std::vector<std::string>& WordList() const;
    Layout MakeLayout(std::pair<int, int> size, bool betweenButtons) const;

    float m_RowYSpacing = 6;

private:
    // Places the words in reading order, one empty column between two words of a line; a word starts a new
    // line when the line holds something and the word would pass the limit. Gives the columns and lines.
    std::pair<int, int> BreakIntoLines(int maxTileCountX,
                                       const std::function<void(std::size_t word, int column, int line)>& place) const;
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
