#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Gameplay/Effects/ScoreManager.h"
#include "Gameplay/Missions/GridTiles.h"
#include "Gameplay/Missions/WordResult.h"
#include "Gameplay/WordFrame/LetterTarget.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

class IFrameProvider;
class MissionWidget;
class WordFrameMessage;
struct LevelContext;
struct WordDefinition;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui

// The strip above the letter ring that shows the word being traced and then plays its outcome: a puzzle
// word's letters fly onto their tiles (or to a puzzle kind's collection point), a bonus word slides away and
// drops its coins into the piggy bank, coins fly to the coin counter, a wrong word shakes the strip and a
// word made before flashes its tiles. A hidden label lays the word out; each letter shows as a copy of it
// standing on its character's place.
class WordFrame : public engine::Script {
public:
    using LetterTarget = ::LetterTarget;
    using IconFlyType = ScoreManager::IconFlyType;

    // Where a character of the laid-out word stands (the middle of its quad, in the label's space) and how
    // wide it is.
    struct CharacterPlace {
        engine::Vector2 position;
        float width = 0;
    };
    using CharacterPlaces = std::vector<CharacterPlace>;

    enum Look { NormalLook = 0, HighlightLook = 1, BonusLook = 2, WrongLook = 3 };

    static constexpr const char* kCorrectWordMade1 = "WordFrame.CorrectWordMade 1";
    static constexpr const char* kCorrectWordMade2 = "WordFrame.CorrectWordMade 2";
    static constexpr const char* kHideWordFrame = "HideWordFrame";
    static constexpr const char* kWrongWordMade = "WrongWordMade";
    static constexpr const char* kMoveLettersToGrid = "WordFrame.MoveLettersToGridPositions 1";
    static constexpr const char* kFlyCoins = "WordFrame.FlyCoinToCurrencyWidget";
    static constexpr const char* kMoveLettersToPoint1 = "WordFrame.MoveLettersToSinglePoint 1";
    static constexpr const char* kMoveLettersToPoint2 = "WordFrame.MoveLettersToSinglePoint 2";
    static constexpr const char* kAnimateBonusWord = "WordFrame.AnimateBonusWord";
    static constexpr const char* kCoinCurrency = "CO";
    static constexpr float kWidthPadding = 290;

    // Lays out the word; transparent white, so never seen.
    engine::Ref<ui::Text> m_Word;
    // The four looks: normal, highlight (puzzle word), bonus, wrong.
    engine::Ref<ui::Image> m_Normal;
    engine::Ref<ui::Image> m_Higlight;
    engine::Ref<ui::Image> m_Bonus;
    engine::Ref<ui::Image> m_Wrong;
    // The look shown.
    engine::Ref<ui::Image> m_HighlightImage;
    engine::Ref<engine::GameObject> m_Squiggles;
    // The template of letters that fly to a single point.
    engine::Ref<ui::Text> m_LetterPrefab;
    // Played on a tile when its letter lands.
    engine::Ref<IFrameProvider> m_EndEffect;
    engine::Ref<WordFrameMessage> m_WordMessage;
    engine::Ref<WordFrameMessage> m_SpecialCharacterWord;
    float m_RectTransformOriginY = 0;
    // The visible letter copies, in word order.
    std::vector<engine::Ref<ui::Text>> m_Letters;
    // The word being traced, upper case; empty when none.
    std::string m_PlayerWord;
    // The puzzle area the tiles are laid out in (a tile's local position is in its space), and the mission box
    // whose graphics area scales letters that land on a collection point. Set by the level's set-up.
    engine::Ref<engine::Transform> m_TilesArea;
    const MissionWidget* m_MissionWidget = nullptr;

    const std::string& PlayerWord() const { return m_PlayerWord; }
    // The resting Y, for a collection game that moves the strip.
    void SetYPosition(float y);
    void UpdateLayout();
    // Shows look idx and hides the others; the shown look's image becomes the one the strip fades.
    void SetFrame(int idx);
    void Reset();

    void AddLetter(std::string_view letter);
    void RemoveLastLetter();

    // Plays a made word; returns the time the word-play controller waits before its next step.
    float CorrectWordMade(const LevelContext& context, int numCoins);
    void WrongWordMade(float delay);
    void WordCanceled();
    void HideWordFrame();
    void LevelEnd();
    void ShowAlreadyFoundMessage(const LevelContext& context);

    void MoveLettersToGridPositions(const LevelContext& context, const CharacterPlaces& positions, int numCoins);
    void MoveLettersToSinglePoint(const std::string& word, const CharacterPlaces& positions,
                                  const LevelContext& context, int numCoins);
    // Flies numCoins coins, 0.28 s apart after totalDelay, from startTr's position plus startOffset (the
    // offset alone without it) to the coin counter, which hears of every coin at once and of each landing.
    static void FlyCoinToCurrencyWidget(float totalDelay, int numCoins, engine::Transform* startTr,
                                        engine::Vector3 startOffset, IconFlyType flyType);
    void AnimateBonusWord(const std::string& word, int numCoins, const CharacterPlaces& positions);

    void ShowBadWordMessage();
    // The answer to a word the game does not take (`TooShort`, `DoesntExist`); others show nothing.
    void ShowRefusedWordMessage(WordResult result);
    void ShowWordMessage(int combo, bool isBonusWord, bool showCombo);
    void ShowDisplayWord(const WordDefinition* definition);

    // The places of the characters the word label lays out now.
    CharacterPlaces CharacterPositions();
    // Where a tile's label stands in the world.
    engine::Vector3 TileLabelPosition(const GridTile& tile) const;

protected:
    void Start() override;
    void Update() override;

private:
    ui::RectTransform* Strip() const;
    engine::Transform& LetterParent() const;
    void ShowWord(std::string text);
    void TweenWidth(float width);
    void SetWidth(float width);
    void RestoreStrip();
    void DestroyLetters();
    void PlayTileArrival(const GridTilePtr& tile, int animIdx);
    // The first step after a made word's flourish: letters to their tiles, else to the collection point.
    void SendLetters(const LevelContext& context, const std::string& word, const CharacterPlaces& positions,
                     int numCoins);
    ui::Text* WhiteLetterCopy(const ui::Text& source, const std::string& letter, const char* name);
    void PiggyBankStep(ui::Text& letter, int coins);
};
