#pragma once

#include <memory>
#include <string>

#include "Gameplay/Missions/LingoMission.h"

class DovevaSummary;
class DovevaWonTile;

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
    // The tutorial of the Doveva game, named as the friends screen's Doveva tab names it.
    static constexpr const char* TutorialName = "doveva";
    // The built-in friend whose result every Doveva day has.
    static constexpr const char* ZavuzPlayFabId = "ZAVUZ";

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
    // The player's result of this game: the turns used and the turn on which each letter was found.
    std::shared_ptr<FriendGameSummary> CreateNewSummary(PlayerTask& task) const override;
    // The built-in friend's result of a Doveva day, the same for every call with that day: the day's level,
    // a share of its letters drawn from the configured range found over par, the rest at the first turn.
    // nullptr when the configuration has no Doveva game or no six-letter Doveva level.
    static std::shared_ptr<DovevaSummary> CreateZavuzGame(int wantedDovevaDay, const std::string& gameId);
    // The won tile the level-end flip placed under the board's last tile; nullptr before the flip.
    const std::shared_ptr<DovevaWonTile>& WonTile() const { return m_WonTile; }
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
    std::shared_ptr<DovevaWonTile> m_WonTile;
};
