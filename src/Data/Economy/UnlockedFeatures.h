#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Generator.h"

class LTCatalogItem;

// Which features' introductions the player has seen (the saved section "seenFeatures"), and whether a
// feature is unlocked (the inventory holds the catalogue item of its id).
class UnlockedFeatures {
public:
    std::vector<std::string> m_SeenFlags;  // in the order they were marked

    // Reads the array of ids; anything else is refused with serial::Error and the list stays as it was.
    void FromJson(std::string_view json);
    std::string GetJson(bool clearDirtyFlag);
    static int TitleDataFlag();

    void SetSeen(std::string_view featureId);
    bool IsSeen(std::string_view featureId) const;

    static bool IsUnlocked(std::string_view featureId);
    static bool IsUnlockedAndNotSeen(std::string_view featureId);
    static bool IsAllowed(std::string_view featureId);
    // Lazily, the catalogue's feature items, read when enumerated.
    static engine::Generator<std::shared_ptr<LTCatalogItem>> EnumFeatureItems();

    static bool IsUserDataDirty();
    static void SetUserDataDirty(bool dirty);
};
