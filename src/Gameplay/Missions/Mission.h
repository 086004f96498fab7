#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Data/Config/MissionType.h"
#include "Data/Fwd.h"
#include "Gameplay/Missions/GridTiles.h"
#include "Gameplay/Missions/WordResult.h"
#include "Platform/Engine/SeededRandom.h"
#include "Platform/Tween/Sequence.h"

class FriendGameSummary;
class LetterTarget;
class MissionWidget;
class PlayerTask;
struct LevelContext;
class WordMadeAt;

// The puzzle of one level in play: made for its level by the mission factory and linked to it. It owns the
// level's tiles, the words taken, the items found and the done flag, classifies each word and answers the
// word and tile queries of word play and hints. The puzzle kinds derive from it.
class Mission : public std::enable_shared_from_this<Mission> {
public:
    static constexpr float kDefaultTileOffset = 76;
    static constexpr float kDefaultTileHeight = 79;
    static constexpr float GridFlipGemInterval = 0.02f;
    static constexpr float GridFlipGemDoubleGemDelay = 0.35f;
    static constexpr float GridFlipGemFlyToTop = 0.2f;
    static constexpr float TileFlipFactor = 0.21f;
    static constexpr float kFlipLoopFadeTime = 0.666f;
    static constexpr float kFlipScale = 1.2f;
    static constexpr const char* kLevelEndAnimation = "LevelEndAnimation";

    // Sends a tile's letter to the top widget in the given flight time.
    using MoveTileToTopWidget = std::function<void(const GridTilePtr&, float)>;

    // Unscaled size of the puzzle, set by the kinds that know it; the box chooses its area by it.
    std::pair<float, float> PreferredGameplayAreaSize{0, 0};
    // Set by collection games to replace the kind's own layout.
    std::function<void(Mission&)> UpdateLayoutOverride;

    explicit Mission(MissionType type);
    virtual ~Mission();
    Mission(const Mission&) = delete;
    Mission& operator=(const Mission&) = delete;

    MissionType Type() const { return m_Type; }
    LevelData* GetLevelData() const { return m_LevelData; }
    void SetLevelData(LevelData* level) { m_LevelData = level; }
    const GridTiles& Tiles() const { return m_GridTiles; }
    // The random choices of hints and golden gems follow this seed, so a level can be replayed exactly.
    void SeedRandom(std::int32_t seed) { m_Random = engine::SeededRandom(seed); }

    void SetWidget(MissionWidget* widget) { m_Widget = widget; }
    MissionWidget* Widget() const { return m_Widget; }
    void SetTileOffset(float value) { m_TileOffset = value; }
    void ResetTileHeight() { m_TileHeight = kDefaultTileHeight; }

    // The localised mission title of the kind; empty without level data.
    virtual std::string GetMissionText() const;
    std::string GetStoryText() const;
    bool HasStoryText() const { return !GetStoryText().empty(); }
    // How long the level waits before the play view activates: story levels let their text be read first.
    float GetActivateLevelViewDelay() const { return HasStoryText() ? 1.25f : 0.0f; }
    static std::string GetStoryTextID(std::string_view storyId) { return "StoryLevels/" + std::string(storyId); }
    // Builds the tiles, their shapes and indices and lays them out.
    virtual void CreatePuzzle();
    virtual void UpdateLayout() {}
    void DoUpdateLayout();
    virtual float GetRequiredGFXHeight(float maxHeight) const { return maxHeight; }
    // Classifies a word and reveals what it earns; `context` may be null (a replayed word).
    virtual WordResult MissionWordMade(LevelContext* context, const WordMadeAt& wordMade, bool onLoad) = 0;
    virtual std::vector<std::string> GetAllWordsInPuzzle() const = 0;
    virtual std::vector<std::string> GetAllActiveWords() const { return GetAllWordsInPuzzle(); }
    virtual int AllActiveWordsCount() const { return static_cast<int>(GetAllActiveWords().size()); }
    virtual int GetTargetAmount() const { return GetNumWordsInPuzzle(); }
    virtual int GetProgressAmount() const { return m_NumItemsFound; }
    virtual bool IsGridBased() const { return false; }
    virtual bool CanUseTileHints() const { return true; }
    virtual bool ShouldAnimateEndLevel() const { return false; }
    // Where the word frame flies the letters of a made word instead of onto tiles; nullptr for a kind whose
    // words fill its tiles.
    virtual std::shared_ptr<LetterTarget> GetLetterTarget() { return nullptr; }
    // The letter tiles of the first tile list that spells the word; empty when none does.
    virtual TileList GetGridTilesForWord(std::string_view word) const;
    // Restores the saved hints, then makes the saved words again in order.
    virtual void LoadLevel(const LevelState& levelState);
    // Puts the pending rewarded-video hint back on the tile of that index, when the level has word play.
    void RestoreRewardedHint(std::int32_t tileIndex, const TileList& tiles);
    // Words made beyond the combos; 1 while combos are locked, so no level is perfect without them.
    virtual int GetParScore(const LevelState& levelState) const;
    virtual TileList GetGridTilesForLevelEndSequence() const;
    // Flips the tiles that scored, one after another from `delay`; gives the time the flip is over.
    virtual float AnimateFlipPlayField(float delay, const MoveTileToTopWidget& moveTileToTopWidget);
    // The result a friends game keeps and shares of the level just won; nullptr for a kind friends do not play.
    virtual std::shared_ptr<FriendGameSummary> CreateNewSummary(PlayerTask& /*task*/) const { return nullptr; }
    // Sends every tile of the level-end sequence to the top widget, one after another.
    tween::SequencePtr MovePlayfieldToTopWidget(float flyTime, const MoveTileToTopWidget& moveTileToTopWidget);

    void SetDone() { m_Done = true; }
    void ResetDone() { m_Done = false; }
    bool IsMissionDone() const { return m_Done; }
    void IncItemsFound() { ++m_NumItemsFound; }
    // Read at every frame of play by the automatic hints: a kind that knows its count cheaply says so.
    virtual int GetNumWordsInPuzzle() const { return static_cast<int>(GetAllWordsInPuzzle().size()); }
    float GetPuzzleProgress() const;
    bool HasMadeWord(std::string_view word) const;
    const std::vector<std::string>& WordsDone() const { return m_WordsDone; }
    std::string GetLevelLetters() const;

    TileList GetAllActiveGridTiles() const;
    // The tiles of the list that hold a letter.
    static TileList NonEmptyTiles(const TileList& tiles);
    TileList GetAllUnplayedTiles() const;
    // The hidden letter tile whose cell holds the point of the puzzle area; nullptr when none does.
    GridTilePtr GetUnplayedGridTileAtPosition(std::pair<float, float> point) const;
    // A random puzzle word not made yet that matches the pattern; empty when none.
    std::string GetRandomUnplayedWordInPuzzle(const std::optional<std::regex>& pattern);
    // The same over every word the level's letters spell.
    std::string GetRandomUnplayedWord(const std::optional<std::regex>& pattern);
    std::string GetWordToPlay(const std::optional<std::regex>& pattern, bool allowNonMissionWord);
    // Every dictionary word of three letters up to the ring's size that the ring spells, hidden words left
    // out; read once per mission.
    const std::vector<std::string>& GetAllWordsPossible();
    // Marks golden a cell of up to `perfectScoreMaxWords` puzzle words, preferring cells that do not cross.
    void SetPerfectGameGoldenGems();
    // Where a new tile of the grid position sits before any layout.
    std::pair<float, float> GetTilePositionInGrid(std::pair<int, int> gridPos) const;
    // A tile of the puzzle at its starting place, with its letter.
    GridTilePtr CreateTile(std::pair<int, int> gridPos, char targetChar) const;
    void RemovePlayFieldItems();
    // Bumps the tiles around the origin tiles, fully one cell away and fading to nothing `range` cells further.
    void BumpTileNeighbors(const TileList& originTiles, int range) const;

protected:
    // A puzzle word whose cells were all completed by other words counts as taken.
    bool CheckAccidentalWord(const std::string& word, const TileList& tiles, bool incItemsFound, TileList* playedTiles);
    virtual void CreateGridTiles() {}
    virtual void InitializeTileImagesAndOrientation();
    void IntializeTileImageAndOrientation(std::size_t row, int idx, int gridWidth);
    void InitializeTileIdsAndName();
    MissionData* Data() const;
    // Every tile of every list, list by list.
    TileList AllTiles() const;

    bool m_Done = false;
    int m_NumItemsFound = 0;
    float m_TileOffset = kDefaultTileOffset;
    float m_TileHeight = kDefaultTileHeight;
    GridTiles m_GridTiles;
    std::vector<std::string> m_WordsDone;

private:
    std::string RandomUnplayedWordOf(const std::vector<std::string>& words, const std::optional<std::regex>& pattern);

    MissionType m_Type;
    MissionWidget* m_Widget = nullptr;
    // The level owns its puzzle, so the link never outlives it.
    LevelData* m_LevelData = nullptr;
    std::optional<std::vector<std::string>> m_AllWordsPossible;
    engine::SeededRandom m_Random;
};
