#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Data/ConfigValues.h"
#include "Data/Resource.h"
#include "Data/SCModifierConfig.h"
#include "Data/SoftCurrency.h"
#include "Platform/Json/Serial.h"
#include "Shop/NewShopData.h"

// The root of the game's configuration read from the title data; one exists, owned by the backend
// manager. Holds the records read so far.
class TitleDataManager {
public:
    // The soft-currency modifier definitions (title-data key "softCurrency").
    class SoftCurrencyConfig {
    public:
        std::vector<std::shared_ptr<SCModifierConfig>> Modifiers;

        static auto SerialMembers() {
            return serial::Members(serial::Field("Modifiers", &SoftCurrencyConfig::Modifiers));
        }
    };

    // What a new or incomplete player starts with (title-data key "defaultPlayer").
    class DefaultPlayerData {
    public:
        ResourceList trainUnits;
        ResourceList features;
        std::vector<std::shared_ptr<SoftCurrency>> softCurrencies;

        static auto SerialMembers() {
            return serial::Members(serial::Field("trainUnits", &DefaultPlayerData::trainUnits),
                                   serial::Field("features", &DefaultPlayerData::features),
                                   serial::Field("softCurrencies", &DefaultPlayerData::softCurrencies));
        }
    };

    // The backend manager's title data, or nullptr while there is no backend manager.
    static TitleDataManager* Instance();

    const std::shared_ptr<::ConfigValues>& ConfigValues() const { return configValues_; }
    void SetConfigValues(std::shared_ptr<::ConfigValues> values) { configValues_ = std::move(values); }
    const std::shared_ptr<NewShopData>& Shop() const { return shop_; }
    void SetShop(std::shared_ptr<NewShopData> shop) { shop_ = std::move(shop); }
    const std::shared_ptr<SoftCurrencyConfig>& SoftCurrency() const { return softCurrency_; }
    void SetSoftCurrency(std::shared_ptr<SoftCurrencyConfig> config);
    const std::shared_ptr<DefaultPlayerData>& DefaultPlayer() const { return defaultPlayer_; }
    void SetDefaultPlayer(std::shared_ptr<DefaultPlayerData> player) { defaultPlayer_ = std::move(player); }

    // The "xp" needed for the last level of the XP road; nothing while no XP road is configured.
    std::optional<std::int32_t> TopVizurXP() const;

private:
    std::shared_ptr<::ConfigValues> configValues_;
    std::shared_ptr<NewShopData> shop_;
    std::shared_ptr<SoftCurrencyConfig> softCurrency_ = std::make_shared<SoftCurrencyConfig>();
    std::shared_ptr<DefaultPlayerData> defaultPlayer_;
};
