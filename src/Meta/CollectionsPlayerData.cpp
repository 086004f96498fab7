#include "Meta/CollectionsPlayerData.h"

#include "Data/TitleDataManager.h"

namespace {

serial::Json FindCollectionConfig(const serial::Json& collections, std::string_view id) {
    if (collections.is_array()) {
        for (const auto& config : collections) {
            if (config.is_object() && config.contains("id") && config["id"] == id) {
                return config;
            }
        }
    }
    return nullptr;
}

}  // namespace

void CollectionsPlayerData::Load() {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    const serial::Json none;
    const serial::Json& collections = titleData ? titleData->CollectionsConfig() : none;
    for (const auto& collection : activeCollections) {
        if (collection) {
            collection->CollectionConfig = FindCollectionConfig(collections, collection->id);
        }
    }
}

std::string CollectionsPlayerData::GetJson() const { return serial::ToText(*this, serial::Mode::Sparse); }
