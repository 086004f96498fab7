#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Backend/CatalogModels.h"
#include "Platform/Json/Serial.h"

// What the backend client hands over once the player's data has arrived: the read-only entries (entry
// key to JSON text), the inventory, the currency balances and the friends' summaries (raw until the
// friends screens read them).
struct PlayerDataResult {
    std::map<std::string, std::string> readOnlyEntries;
    std::optional<std::vector<std::shared_ptr<sdk::playfab::ItemInstance>>> inventory;
    std::optional<std::map<std::string, std::int32_t>> virtualCurrency;
    std::vector<serial::Json> friends;
    std::vector<serial::Json> friendGames;
};
