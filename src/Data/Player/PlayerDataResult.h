#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Meta/Fwd.h"
#include "Platform/Backend/CatalogModels.h"
#include "Platform/Json/Record.h"

// What the backend client hands over once the player's data has arrived: the read-only entries (entry
// key to JSON text), the inventory, the currency balances, the friends' summaries and their games (as raw
// JSON, whose members the game does not read).
struct PlayerDataResult {
    std::int64_t firstLoginTime = 0;
    std::vector<std::string> additionalReadOnlyKeys;
    std::map<std::string, std::string> readOnlyEntries;
    std::optional<std::vector<std::shared_ptr<sdk::playfab::ItemInstance>>> inventory;
    std::optional<std::map<std::string, std::int32_t>> virtualCurrency;
    std::optional<std::vector<std::shared_ptr<MiniPlayerStats>>> friends;
    std::optional<std::vector<serial::Json>> friendGames;
};
