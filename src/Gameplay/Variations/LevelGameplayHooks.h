#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Data/Economy/Resource.h"
#include "Gameplay/Fwd.h"
#include "Gameplay/Missions/WordResult.h"
#include "Gameplay/Variations/LevelVariationGameplay.h"
#include "Gameplay/Variations/VariationSetup.h"
#include "Meta/Fwd.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Math.h"

namespace engine {
class GameObject;
}

// The word-play controller's side of the side mechanics: it puts the level's variation and collection
// mini-game on the controller's object, calls them at the fixed hooks of play in their order (the variation
// before the collection), and keeps the in-level counters of collection currency and event tokens.
class LevelGameplayHooks {
public:
    // The collection id of the daily word-guess game, whose levels show no collection counter.
    static constexpr const char* kDovevaCollection = "doveva";
    static constexpr const char* kPiggyBankTutorial = "piggybank";
    static constexpr const char* kPiggyBankFeature = "default_piggyBank";
    static constexpr const char* kTokenAtlas = "eventTokens";
    static constexpr float kVariationIconInterval = 0.1f;

    explicit LevelGameplayHooks(engine::GameObject& owner);

    // The screen's counters and banner; any may be missing.
    IngameCollectionCurrencyWidget* m_CollectionCurrencyWidget = nullptr;
    IngameCollectionCurrencyWidget* m_EventTokenWidget = nullptr;
    BottomVariationBanner* m_BottomVariationBanner = nullptr;
    // The running events that collect tokens, gathered when word play starts.
    std::vector<std::shared_ptr<EventConfig>> m_ActiveEventWithTokens;

    // Level load, regular flow, in this order.
    void InitVariation(VariationSetup setup);
    void PreInitCollection(std::shared_ptr<CollectionConfig> collection, MissionWidget* missionBox);
    void InitCollection(CollectionSetup setup);
    void PostInit();
    // Level activation and start.
    void IntroduceGameplayVisually();
    void ShowFeatures();
    void UpdateLayout();

    // Play, in the order the hooks run for one event.
    std::optional<engine::Vector2> GetPositionForOrb(LetterOrb& orb, int idx, int count, bool upgrading);
    void LetterAdded(LetterOrb& orb);
    void LetterRemoved(LetterOrb& orb);
    void LettersReset();
    bool AllowAutoWordHints() const;
    // Whether the finger trail lets the player cancel a word.
    bool AllowCancelWord() const;
    void HintUsed(GridTile& tile, const std::string& hintType);
    bool PreventHintsNeighborBump() const;
    void SetPinPointHintActive(bool active);
    void OnRewardedVideoHintAppeared(GridTile& tile);
    // A correct word in the regular flow: the variation's rewards, granted on the device unless the word is a
    // bonus word; each unit of a paid item flies from the item's origin to its currency counter. Returns what was granted, for the batch.
    ResourceList GrantVariationRewards(LevelContext& context, WordResult result);
    // The collection's handling of a correct word: the delay the word's result waits for (never below 0).
    float CollectionWordMade(LevelContext& context);
    // A correct word at the top combo level (of the streak before it): one token to each running event that
    // collects rainbow or hexley tokens and has the player's data. Returns the tokens given.
    int AwardComboTokens(int comboLevelBefore, int maxComboLevel);
    // The level's end: the variation's banner goes, the collection ends and is destroyed once its end has
    // played. Returns the time the collection's end takes.
    float EndLevel();

    // The collection counter for the level-complete screen and the mission box; none without a collection
    // or in the daily word-guess game.
    IngameCollectionCurrencyWidget* GetCollectionCurrencyWidget() const;
    void ShowEventTokenWidget(bool show, bool animated, float tokenDelay);
    void HideEventTokenWidget(bool animated);

    LevelVariationGameplay* VariationGameplay() const { return m_VariationGameplay; }
    CollectionGameplay* GetCollectionGameplay() const { return m_CollectionGameplay; }

    // The first piggy-bank coin of a player who has not seen the piggy bank stops for its tutorial; every other
    // coin flies on at once (`callback`). The piggy-bank button's animation pauses while the tutorial shows.
    static void CheckPiggyBankTutorial(const std::function<void()>& callback);
    // Sets the speed of the level's piggy-bank button animation; unset, there is no button.
    static std::function<void(float)>& SetPiggyBankButtonSpeed();

private:
    CollectionGameplayDetails* Details() const;
    // Without a counter for the currency nothing flies.
    static void FlyVariationReward(const GameplayRewardItem& item);

    engine::GameObject& owner_;
    LevelVariationGameplay* m_VariationGameplay = nullptr;
    CollectionGameplay* m_CollectionGameplay = nullptr;
};
