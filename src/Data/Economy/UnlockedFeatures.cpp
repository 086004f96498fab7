/*
 * Keeps the list of seen feature ids and combines it with the inventory and the catalogue to
 * answer whether a feature may be used. Marking a new id raises the shared dirty flag,
 * TitleDataFlag reports the section while that flag is up, and GetJson can lower it while writing.
 * The static queries reach the player through UserData::Instance(), so its Inventory and Features
 * must exist before they are called.
 */
#include "Data/Economy/UnlockedFeatures.h"

#include <algorithm>

#include "Data/Economy/CatalogItemsManager.h"
#include "Data/Economy/UserInventory.h"
#include "Data/Player/UserData.h"
#include "Data/SharedDirtyFlag.h"
#include "Data/TitleData.h"
#include "Platform/Json/Serial.h"

// One dirty flag for the whole program, as the section's other users expect.
bool UnlockedFeatures::IsUserDataDirty() { return SharedDirtyFlag<UnlockedFeatures>().IsSet(); }
void UnlockedFeatures::SetUserDataDirty(bool dirty) { SharedDirtyFlag<UnlockedFeatures>().Assign(dirty); }

// Loading replaces the whole list and leaves the dirty flag alone; a null document changes
// nothing.
void UnlockedFeatures::FromJson(std::string_view json) {
    const serial::Doc document = serial::ParseText(json);
    if (!document.is_null()) {
        m_SeenFlags = serial::FromJson<std::vector<std::string>>(document);
    }
}

// Pass true only when the text will be saved: marking an id that is already listed does not raise
// the flag again.
std::string UnlockedFeatures::GetJson(bool clearDirtyFlag) {
    if (clearDirtyFlag) {
        SetUserDataDirty(false);
    }
    return serial::ToText(m_SeenFlags, serial::Mode::Sparse);
}

int UnlockedFeatures::TitleDataFlag() { return IsUserDataDirty() ? static_cast<int>(TitleData::SeenFeatures) : 0; }

void UnlockedFeatures::SetSeen(std::string_view featureId) {
    if (!IsSeen(featureId)) {
        m_SeenFlags.emplace_back(featureId);
        SetUserDataDirty(true);
    }
}

bool UnlockedFeatures::IsSeen(std::string_view featureId) const {
    return std::find(m_SeenFlags.begin(), m_SeenFlags.end(), featureId) != m_SeenFlags.end();
}

bool UnlockedFeatures::IsUnlocked(std::string_view featureId) {
    return UserData::Instance().Inventory->IsItemGranted(featureId);
}

bool UnlockedFeatures::IsUnlockedAndNotSeen(std::string_view featureId) {
    return IsUnlocked(featureId) && !UserData::Instance().Features->IsSeen(featureId);
}

// A feature the catalogue does not list is always allowed; a catalogue feature only once its
// introduction was seen.
bool UnlockedFeatures::IsAllowed(std::string_view featureId) {
    if (UserData::Instance().Features->IsSeen(featureId)) {
        return true;
    }
    // Seen features have already returned, so a match here is a catalogue feature whose
    // introduction is still unseen.
    for (const auto& item : EnumFeatureItems()) {
        if (item->ItemId == featureId) {
            return false;
        }
    }
    return true;
}

engine::Generator<std::shared_ptr<LTCatalogItem>> UnlockedFeatures::EnumFeatureItems() {
    // Runs when enumeration starts, not at the call. Without a catalogue the sequence is empty,
    // which makes IsAllowed answer true.
    const CatalogItemsManager* catalogue = CatalogItemsManager::Instance();
    if (!catalogue) {
        co_return;
    }
    for (const auto& item : catalogue->EnumItemsOfClass(std::string(CatalogItemsManager::Feature))) {
        co_yield item;
    }
}
