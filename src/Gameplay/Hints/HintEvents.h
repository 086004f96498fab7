#pragma once

#include <string>

#include "Platform/Engine/Event.h"

class Resource;

// What the hint buttons announce to pieces outside the level in play.
class HintEvents {
public:
    // A hint was used in the level (level id, hint type): the running events count it.
    static engine::Event<const std::string&, const std::string&>& HintUsed();
    // The player pressed a hint that costs more coins than held: the coin shop opens.
    static engine::Event<>& CoinShopRequested();
    // A paid amount flies off its top-bar widget.
    static engine::Event<const Resource&>& CurrencyFly();
};
