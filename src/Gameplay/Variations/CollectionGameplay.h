#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "Gameplay/Fwd.h"
#include "Gameplay/Variations/CollectionGameplayDetails.h"
#include "Meta/Fwd.h"
#include "Platform/Engine/Script.h"

// The collection mini-game of a collection level, on the word-play controller's object: it holds the level's
// collection, its counter and the mission box, and runs the collection's own mechanic (`Implementation`),
// which each collection registers by its id once at start-up. A collection without a registered mechanic plays
// as an ordinary level.
class CollectionGameplay : public engine::Script {
public:
    using MakeDetails = std::function<std::unique_ptr<CollectionGameplayDetails>()>;
    static void RegisterDetails(std::string_view collectionId, MakeDetails make);

    void PreInit(std::shared_ptr<CollectionConfig> collection, IngameCollectionCurrencyWidget* counter,
                 MissionWidget* missionBox);
    void Init(const CollectionSetup& setup);
    void PostInit();
    void ShowFeature();
    void UpdateLayout();
    float EndFeature();
    std::optional<engine::Vector2> GetPositionForOrb(LetterOrb& orb, int idx, int count, bool upgrading);

    const std::shared_ptr<CollectionConfig>& Collection() const { return m_Collection; }
    CollectionGameplayDetails* Implementation() const { return implementation_.get(); }
    IngameCollectionCurrencyWidget* CollectionCounter() const { return counter_; }
    MissionWidget* MissionBox() const { return missionBox_; }

private:
    std::shared_ptr<CollectionConfig> m_Collection;
    std::unique_ptr<CollectionGameplayDetails> implementation_;
    IngameCollectionCurrencyWidget* counter_ = nullptr;
    MissionWidget* missionBox_ = nullptr;
};
