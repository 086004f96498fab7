// Arbitrary saved shop history and cooldown configuration (an input of "=key" lines: "shop" is the saved
// section, "cooldowns" the configured cooldowns by key and player age) read the way the ads read them: the
// last show of each category and thing, the cooldown reasons, and a new show stamped. Nothing may crash or
// throw, a stamped show is the latest of its category, and the written section reads back the same.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/ServerClock.h"
#include "FuzzWorld.h"
#include "Platform/Engine/RealtimeClockTesting.h"
#include "Platform/Json/Error.h"
#include "Platform/Json/Serial.h"
#include "PlayFab/PlayFabManager.h"
#include "ReadOrNothing.h"
#include "Shop/ShopPlayerData.h"
#include "Utilities/Enums.h"

namespace {

constexpr std::int64_t kServerTime = 1'709'622'000'000;  // 2024-03-05 07:00 UTC

using Cooldowns = std::map<std::string, std::map<std::string, std::int32_t>>;

// The server clock stands still, so that a stamped show can be compared with the time.
void Configure(const Cooldowns& cooldowns) {
    engine::RealtimeClockTesting::Set(0.0);
    PlayFabManager& manager = PlayFabManager::CreateInstance();
    manager.SetServerTimeAtLogin(kServerTime);
    manager.SetInstallDate(kServerTime - 40 * 3'600'000LL);
    auto config = std::make_shared<ConfigValues>();
    for (const auto& [key, seconds] : cooldowns) {
        config->cooldownsInSeconds[key] = seconds;
    }
    manager.TitleData().SetConfigValues(config);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FreshWorld();
    std::string shopText = "{}";
    Cooldowns cooldowns;
    for (const auto& [key, text] : fuzz::SplitKeyedTexts(fuzz::AsText(data, size))) {
        if (key == "shop") {
            shopText = text;
        } else if (key == "cooldowns") {
            cooldowns = ReadOrNothing<Cooldowns>(text).value_or(Cooldowns{});
        }
    }
    Configure(cooldowns);
    const auto shop = ReadOrNothing<std::shared_ptr<ShopPlayerData>>(shopText).value_or(nullptr);
    if (!shop) {
        return 0;
    }
    for (const ShowCategory category : Enums::Values<ShowCategory>()) {
        (void)shop->LastThingShowTime(category);
        for (const auto& [thing, seconds] : cooldowns) {
            (void)shop->IsCooldownBlocked(category, thing);
            (void)shop->LastThingShowTime(thing);
        }
    }
    shop->OnThingShown(ShowCategory::SoftPaywalls, "interstitial_paywall");
    if (shop->LastThingShowTime("interstitial_paywall") != ServerClock::Now() ||
        shop->LastThingShowTime(ShowCategory::SoftPaywalls) < ServerClock::Now()) {
        fuzz::Fail("a stamped show is not the latest of its category");
    }
    const std::string written = shop->GetJson(true);
    const auto reread = ReadOrNothing<std::shared_ptr<ShopPlayerData>>(written).value_or(nullptr);
    if (!reread || reread->GetJson(false) != written) {
        fuzz::Fail("the written shop history does not read back the same");
    }
    return 0;
}
