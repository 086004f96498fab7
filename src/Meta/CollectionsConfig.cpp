/*
 * Finds a collection by exact id, skipping null entries; with repeated ids the first in the list
 * wins.
 */
#include "Meta/CollectionsConfig.h"

#include <algorithm>

std::shared_ptr<CollectionConfig> CollectionsConfig::Item(std::string_view id) const {
    const auto found = std::find_if(collections.begin(), collections.end(),
                                    [id](const auto& collection) { return collection && collection->id == id; });
    return found != collections.end() ? *found : nullptr;
}
