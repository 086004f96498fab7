#pragma once

#include "Gameplay/Missions/LingoMission.h"

// The daily word-guess game friends compare: rows of six covered tiles; every new word is one turn and
// reveals, in every row, the covered letters it matches at the same position. Solved when every letter shows.
class DovevaMission : public LingoMission {
public:
    static constexpr char EMPTY = '-';
    static constexpr int LetterSetSize = 6;
    static constexpr int MaxWordCount = 6;
    static constexpr const char* OnParSprite = "Doveva/tile_par";
    static constexpr const char* OverParSprite = "Doveva/tile_over_par";
    static constexpr const char* GoldSprite = "Doveva/tile_gold";

    DovevaMission() : LingoMission(MissionType::Doveva) { m_RowYSpacing = 0; }

    WordResult MissionWordMade(LevelContext* context, const WordMadeAt& wordMade, bool onLoad) override;
    // Every letter of every hidden word.
    int GetTargetAmount() const override;
    // Turns used beyond the configured par; the level state is not read.
    int GetParScore(const LevelState& levelState) const override;
    bool ShouldAnimateEndLevel() const override { return true; }
    // One candidate: six columns, a line per word, the box's full area.
    std::vector<Layout> GetLayoutsWithMaxMaxX(int maxMaxTileCountX) override;
    void LayoutTiles(const Layout& lay) override;
    // Flips the revealed letters in row order with their on-par, over-par or (for a perfect game) gold face.
    float AnimateFlipPlayField(float delay, const MoveTileToTopWidget& moveTileToTopWidget) override;

    // The par turns of the Doveva game in the friends configuration; 0 without one.
    static int GetPar();
    int TurnsUsed() const { return static_cast<int>(m_PuzzleWordsActuallyMade.size()); }
    // For each row the turn on which each letter was revealed, 0 for not revealed; a row stays empty until
    // its first letter shows.
    const std::vector<std::vector<int>>& PlayedOnTurn() const { return m_PlayedOnTurn; }

protected:
    void CreateGridTiles() override;

private:
    bool RevealRow(std::size_t row, const std::string& word, int turn, bool onLoad, LevelContext& context);
    bool AllRowsCompleted() const;
    static void FlipRevealed(GridTile& tile, int turn, int parValue, int wordCount);

    std::vector<std::string> m_PuzzleWordsActuallyMade;
    std::vector<std::vector<int>> m_PlayedOnTurn;
};
