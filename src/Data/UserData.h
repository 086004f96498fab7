#pragma once

#include <memory>
#include <string>

#include "Data/CurrencyManager.h"
#include "Data/PiggyBankState.h"
#include "Data/ProgressData.h"
#include "Data/SoftCurrencyManager.h"
#include "Data/StateFlagManager.h"
#include "Data/StatisticsData.h"
#include "Data/UnlockedFeatures.h"
#include "Data/UserInventory.h"
#include "Utilities/ObjectSingleton.h"

// The root of the signed-in player's data: one object per saved section, changed in place by every
// subsystem. Holds the sections built so far.
class UserData : public ObjectSingleton<UserData> {
public:
    std::shared_ptr<UserInventory> Inventory = std::make_shared<UserInventory>();
    std::shared_ptr<ProgressData> Progress = std::make_shared<ProgressData>();
    std::shared_ptr<StatisticsData> Stats = std::make_shared<StatisticsData>();
    std::shared_ptr<PiggyBankState> PiggyBank = std::make_shared<PiggyBankState>();
    std::shared_ptr<StateFlagManager> StateFlags = std::make_shared<StateFlagManager>();
    std::shared_ptr<CurrencyManager> Currency = std::make_shared<CurrencyManager>();
    std::shared_ptr<SoftCurrencyManager> SoftCurrency = std::make_shared<SoftCurrencyManager>();
    std::shared_ptr<UnlockedFeatures> Features = std::make_shared<UnlockedFeatures>();
    std::string PlayFabId;
};
