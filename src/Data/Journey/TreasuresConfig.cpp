/*
 * Draws what a treasure chest holds: the list of kinds is searched by id, and the resources the
 * matching kind yields from its drop table are gathered into a list without null entries.
 */
#include "Data/Journey/TreasuresConfig.h"

#include "Platform/Json/RecordCodec.h"
#include "Platform/Json/Serial.h"
#include "Utilities/LVDebug.h"

// A coroutine that keeps `rng` by reference, so the generator must outlive the returned Contents.
// Without a drop table it yields nothing.
DropTable::Contents TreasureConfig::GetContents(engine::SeededRandom& rng) const {
    if (contents == nullptr) {
        co_return;
    }
    for (ResourcePtr resource : contents->Get(rng)) {
        co_yield resource;
    }
}

ResourceList TreasuresConfig::GetContents(std::string_view id, engine::SeededRandom& rng) const {
    for (const auto& treasure : treasures) {
        if (treasure == nullptr || treasure->id != id) {
            continue;
        }
        ResourceList drawn;
        for (ResourcePtr resource : treasure->GetContents(rng)) {
            if (resource != nullptr) {
                drawn.push_back(std::move(resource));
            }
        }
        // The first entry with the id settles the result, even when the draw is empty; a later
        // duplicate is not reached.
        return drawn;
    }
    LVDebug::Verify(false, LogTag::Rewards, "No treasure is configured with the id " + std::string(id));
    return {};
}

std::shared_ptr<TreasuresConfig> TreasuresConfig::FromText(std::string_view text) {
    return serial::FromText<std::shared_ptr<TreasuresConfig>>(text);
}

SERIAL_DEFINE(TreasureConfig)
SERIAL_DEFINE(TreasuresConfig)
