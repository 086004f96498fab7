#pragma once

#include <string>
#include <vector>

#include "Data/Economy/Resource.h"
#include "Gameplay/Fwd.h"
#include "Gameplay/Variations/VariationSetup.h"
#include "Platform/Engine/Script.h"

// A reward a level variation gives for a word, and the object its icon flies from.
struct GameplayRewardItem {
    ResourcePtr reward;
    engine::Component* origin = nullptr;
};

// Base of the level variations' gameplay (a side mechanic of an ordinary level), living on the word-play
// controller's object. One class may serve two kinds of variation: it is told its kind in Init.
class LevelVariationGameplay : public engine::Script {
public:
    virtual void Init(const VariationSetup& setup) = 0;
    // After a correct word: the rewards it earns.
    virtual std::vector<GameplayRewardItem> WordMade(LevelContext& context) = 0;
    virtual void HintUsed(GridTile& tile, const std::string& hintType) = 0;
    // Starts the variation at the level's start.
    virtual void ShowFeature() = 0;
    virtual void HideVariationBanner() = 0;
};
