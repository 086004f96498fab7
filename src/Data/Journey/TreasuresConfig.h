#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Economy/DropTable.h"
#include "Utilities/IDItem.h"

// One kind of treasure chest and what it holds.
class TreasureConfig : public IDItem {
public:
    std::shared_ptr<DropTable> contents;

    DropTable::Contents GetContents(engine::SeededRandom& rng) const;

    static auto SerialMembers() {
        return serial::Members(serial::Field("id", &TreasureConfig::id),
                               serial::Field("contents", &TreasureConfig::contents));
    }
    SERIAL_RECORD(TreasureConfig);
};

// The title-data key "treasures": the treasure chest kinds.
class TreasuresConfig {
public:
    // The chest the treasure tasks hand out.
    static constexpr std::string_view Default = "default";

    std::vector<std::shared_ptr<TreasureConfig>> treasures;

    // Draws the contents of a chest kind at once; empty for a kind that is not configured.
    ResourceList GetContents(std::string_view id, engine::SeededRandom& rng) const;

    static std::shared_ptr<TreasuresConfig> FromText(std::string_view text);

    static auto SerialMembers() { return serial::Members(serial::Field("treasures", &TreasuresConfig::treasures)); }
    SERIAL_RECORD(TreasuresConfig);
};
