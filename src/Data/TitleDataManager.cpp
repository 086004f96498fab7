#include "Data/TitleDataManager.h"

#include "PlayFab/PlayFabManager.h"

TitleDataManager* TitleDataManager::Instance() {
    PlayFabManager* manager = PlayFabManager::GetInstance();
    return manager ? &manager->TitleData() : nullptr;
}

// Readers of the definitions rely on there always being a list, possibly empty.
void TitleDataManager::SetSoftCurrency(std::shared_ptr<SoftCurrencyConfig> config) {
    softCurrency_ = config ? std::move(config) : std::make_shared<SoftCurrencyConfig>();
}

// The XP road's tables are not read into the title data yet; until they are there is no top level.
std::optional<std::int32_t> TitleDataManager::TopVizurXP() const { return std::nullopt; }
