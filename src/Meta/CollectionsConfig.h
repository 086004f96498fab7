#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Meta/CollectionConfig.h"

// The sticker collections of the title-data key "collectionsConfig", in the order of the key's array.
class CollectionsConfig {
public:
    std::vector<std::shared_ptr<CollectionConfig>> collections;

    // The first collection with that id, or nullptr.
    std::shared_ptr<CollectionConfig> Item(std::string_view id) const;
};
