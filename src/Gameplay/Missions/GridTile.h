#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>
#include <optional>
#include <string>
#include <utility>

#include "Gameplay/Fwd.h"

// Which way the cells of a tile's words run through it; a crossing cell is both.
enum class GridTileDirection {
    Uninitialized = -1,
    Horizontal = 1,
    Vertical = 2,
    Both = 3,
};

// One cell of a puzzle grid: the letter that belongs there, whether and how it was revealed, its shape from
// its neighbours and its end-of-level gem markers.
class GridTile : public std::enable_shared_from_this<GridTile> {
public:
    enum class ConnectedDirections { Left = 0, Right = 1, Top = 2, Bottom = 3 };
    enum class TileImageType { None = -1, Cap = 0, Straight = 1, Corner = 2, T = 3, Cross = 4 };
    struct DirectionInfo {
        GridTileDirection Orientation = GridTileDirection::Uninitialized;
        TileImageType ImageType = TileImageType::Cap;
        // Quarter turns counter-clockwise that bring the shape's base picture onto the neighbours.
        int Turns = 0;
        bool operator==(const DirectionInfo&) const = default;
    };

    static constexpr float GRID_SIZE = 79.0f;
    static constexpr char EMPTY = ' ';
    static constexpr float kHalfFlipTime = 0.15f;

    GridTile();

    char TargetChar = EMPTY;
    bool IsShowingLetter = false;
    // The hint that revealed the letter; nothing when a made word revealed it.
    std::optional<std::string> ActiveHint;
    bool IsGoldenGem = false;
    bool IsOnPar = false;
    bool IsOverPar = false;
    bool IsDoveva = false;
    std::pair<int, int> GridPosition{0, 0};
    int TileIndex = 0;
    // Revealed letters still waiting for their flying letter to land.
    int PendingAnimationCount = 0;
    int BaseHintWorth = 1;
    // A rewarded-video offer of this tile's letter sits on the tile; revealing the letter clears it.
    bool HasRewardedVideoHint = false;
    // The button of that offer while it sits on the tile.
    std::shared_ptr<::RewardedVideoHintButton> RewardedVideoHintButton;
    // The pin-point hint's selection: the cell and label stand 10 units up with a shadow under them.
    bool ShadowShown = false;
    float RaisedBy = 0;
    DirectionInfo Dir;
    // The picture of a played letter's cell (the Doveva kinds stamp on-par and over-par faces).
    std::string SelectedSprite;
    // Whether the tile takes part in the puzzle; empty cells of a crossword are inactive.
    bool Active = true;
    // Whether the label shows the revealed letter.
    bool LabelShown = false;
    float LabelScale = 1;
    bool HintMarkerShown = false;
    float HintMarkerAlpha = 0;
    // The marker's picture in the "ingame" atlas, by the hint that revealed the letter.
    std::string HintMarkerSprite;
    bool SelectedShown = false;
    float SelectedAlpha = 0;
    // Red, green and blue of the played letter's cell; red for a moment when the word was made before.
    std::array<float, 3> SelectedColor{1, 1, 1};
    bool TileImageEnabled = true;
    bool ShineShown = false;
    float TileImageAlpha = 1;
    // The gold sparkle's scale while it plays over a golden tile at the level's end; 0 when none.
    float GoldSparkScale = 0;
    bool DisabledShown = false;
    std::pair<float, float> LocalPosition{0, 0};
    float Scale = 1;
    // The level-end flip: the face it shows, the text of the label after it and the animator state played.
    bool Flipped = false;
    std::optional<std::string> FlipBackground;
    std::string LabelText;
    std::string AnimatorState;
    // A crossing cell's stand-in that collects its letter a second time at the level's end.
    bool IsFakeDouble = false;
    bool Shown = true;
    // The icon a collection or variation puts on the tile: its sprite, made on first use, and whether it shows.
    std::optional<std::string> CustomIcon;
    bool CustomIconShown = false;

    // Bumps the tiles around this one by a range of cells; set by the puzzle the tile belongs to.
    std::function<void(const std::shared_ptr<GridTile>&, int)> BumpNeighbours;
    // The copy of a hint-revealed tile that flies from where the hint came from, while it flies.
    std::shared_ptr<GridTile> FlyingCopy;
    // Where the flying copy passes: its start, a point a sixth of the screen aside, the tile.
    std::vector<std::pair<float, float>> FlightPath;

    // The id of the tile's animations: "GridTile." and the tile's own number.
    const std::string& SequenceID() const { return m_SequenceId; }
    // The letter's power value for a tile a made word revealed; 0 for hidden, hint-revealed and empty tiles.
    int GetPowerScore() const;
    int GetExtraPowerScore() const;
    int GetTotalPowerScore() const { return GetPowerScore() + GetExtraPowerScore(); }
    // The gem the flip shows for a letter-power score.
    static const char* GemStateForScore(int score);
    // Turns the tile over to show its score and gem; with a background (not on a Doveva tile) the face
    // replaces the gem.
    void FlipTile(std::optional<std::string> background, float scaleAfterFlip, bool playFlipAnimation);
    void RevealFakeDouble() { Shown = true; }
    // A short swell of the tile by a strength in (0, 1]; a weaker bump while a stronger one runs is ignored.
    void BumpTile(float strength);
    float BumpStrength() const { return m_IsBumping; }

    // The letter as the label shows it.
    std::string DisplayChar() const;
    // What the tile adds to a hint's choice: nothing once shown or while a rewarded-video offer sits on it.
    int CalcHintWorth() const { return IsShowingLetter || HasRewardedVideoHint ? 0 : BaseHintWorth; }
    bool AcceptsPinPointHint() const { return true; }
    void SetShadowActive(bool active);
    static bool IsEmptyLetter(char letter) { return letter == '\0' || letter == ' ' || letter == '-'; }
    bool IsEmpty() const { return IsEmptyLetter(TargetChar); }
    // Revealed by a made word; a hint-revealed letter completes nothing.
    bool IsCompleted() const { return IsShowingLetter && !ActiveHint; }
    bool IsHintRevealed() const { return IsShowingLetter && ActiveHint.has_value(); }

    void SetGridPosition(std::pair<int, int> position) { GridPosition = position; }
    void SetDirection(GridTileDirection orientation) { Dir.Orientation = orientation; }
    GridTileDirection GetDirection() const { return Dir.Orientation; }
    bool GetConnectedDirection(ConnectedDirections direction) const {
        return m_ConnectedDirections[static_cast<std::size_t>(direction)];
    }
    void SetSprite(TileImageType image, int turns);
    void SetConnectedDirections(bool left, bool right, bool top, bool bottom);
    // The shape a cell takes from the neighbours it connects to.
    static DirectionInfo GetConnectedDirections(bool left, bool right, bool top, bool bottom);
    // The neighbouring cell's index in a row-major grid; -1 off the left or right edge. Top and bottom are not
    // checked against the rows: the caller checks the range.
    static int GetConnectedIdx(int idx, ConnectedDirections direction, int gridWidth);

    // Reveals the letter without showing it; a hint type marks it hint-revealed, none marks it played.
    void SetHintActive(std::optional<std::string> hintType, bool expectUpcomingAnimation);
    void SetCharacterPlayed(bool expectUpcomingAnimation) { SetHintActive(std::nullopt, expectUpcomingAnimation); }
    // Shows a revealed letter: a hint-revealed one on its hint marker, a played one on the played cell.
    void ActivateCharacter();
    static const char* HintMarkerSpriteFor(const std::string& hintType);
    // The landing of a flying letter: the cell dips, the label swells, and the shine shows after the letter's
    // place in the word.
    void AnimateCharacterActivation(int animIdx);
    const std::string& PlaceTileAnimationID() const { return m_PlaceTileId; }
    // The cell flashes red: the word was made before.
    void AlreadyPlayed();
    // The label pulses after `delay`.
    void LightUp(float delay);
    // Writes any text on the tile; a non-empty text counts as a shown letter.
    void SetVisibleCharacter(const std::string& text, float delay);
    void StartHideAnimation();
    void MoveOffset(float x, float y);
    void MoveOffsetInstant(float x, float y);
    void DoGoldSpark();
    // Reveals the letter by a hint whose letter flies in from `startPosition` after `delay`.
    void AnimateHintUsed(const std::string& hintType, std::pair<float, float> startPosition, float delay,
                         bool doBumpNeighbors);
    void SetDisabled() { DisabledShown = true; }
    void AddIcon(std::string sprite) {
        CustomIcon = std::move(sprite);
        CustomIconShown = true;
    }
    void HideCustomIcon() { CustomIconShown = false; }
    bool IsCustomIconActive() const { return CustomIcon.has_value() && CustomIconShown; }
    // What the label shows now, a letter or any text written on the tile.
    bool HasVisibleCharacter() const { return !LabelText.empty(); }
    const std::string& GetVisibleCharacter() const { return LabelText; }

    // Puts the offer's button on the tile, popping it up when animated.
    void ShowRewardedVideoHint(const std::shared_ptr<::RewardedVideoHintButton>& button, bool animated);
    // The button shrinks away and is parked again; used, the tile and its neighbours bump.
    void AnimateRewardedVideoHintUsage(bool becauseUsed);
    // Forgets the button and tells its owner that the offer is gone.
    void HideRewardedVideoHint();
    // The hint-use splash and sound on the tile.
    void AnimateHintUsage();
    void DoTileAndNeighborsBump(float delay);

private:
    void FinishFlip(const std::optional<std::string>& background, float scaleAfterFlip, bool playFlipAnimation);

    std::array<bool, 4> m_ConnectedDirections{};
    void FadeMarker(float to, float duration);
    void LandHint(float delay, bool doBumpNeighbors);

    std::string m_SequenceId;
    std::string m_PlaceTileId;
    float m_IsBumping = 0;
};
