#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <map>
#include <optional>
#include <vector>

#include "Data/CurrencyManager.h"
#include "Data/PiggyBankState.h"
#include "Data/ProgressData.h"
#include "Data/RegionsPlayerData.h"
#include "Data/SoftCurrencyManager.h"
#include "Data/StateFlagManager.h"
#include "Data/StatisticsData.h"
#include "Data/UnlockedFeatures.h"
#include "Data/UserInventory.h"
#include "Platform/Backend/PlayerModels.h"
#include "Utilities/ObjectSingleton.h"

class TitleDataManager;
struct PlayerDataResult;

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
    std::shared_ptr<RegionsPlayerData> Regions = std::make_shared<RegionsPlayerData>();
    std::string PlayFabId;
    std::optional<sdk::playfab::UserAccountInfo> AccountInfo;
    std::shared_ptr<sdk::playfab::PlayerProfileModel> PlayerProfile = std::make_shared<sdk::playfab::PlayerProfileModel>();
    bool NewlyCreated = false;
    std::vector<std::string> Tags;
    std::vector<sdk::playfab::StatisticModel> Statistics;
    bool IsInitialized = false;

    static constexpr std::string_view DefaultLanguage = "en-US";
    static constexpr std::size_t MAX_PLAYFAB_DISPLAY_NAME_LENGTH = 25;

    // Sign-in: the account, and the profile with its names unpadded and its title tags made player tags.
    void OnLogin(sdk::playfab::UserAccountInfo accountInfo, std::shared_ptr<sdk::playfab::PlayerProfileModel> profile,
                 std::string playFabId, bool newlyCreated);
    // Fills the sections from the player's entries in their fixed order. An entry the reader refuses is
    // reported and its section keeps its state, not marked dirty; the later entries still load.
    void InitializeWith(const PlayerDataResult* playerData, const TitleDataManager& titleData, std::int64_t serverTime);

    // The tag upper-cased without special characters; added when new and returned, else the empty text.
    std::string AddPlayerTag(std::string_view tag);

    // The player's language: the saved one, the localisation's, the server's default or first, "en-US".
    static std::string Language();
    static std::string ToDisplayNameForLT(const std::optional<std::string>& name);
    static std::string ToDisplayNameForPlayFab(const std::optional<std::string>& name);
    static bool IsValidDisplayName(const std::optional<std::string>& name);

private:
    void ReadEntries(const PlayerDataResult& data, const TitleDataManager& titleData, std::int64_t serverTime);
};
