/*
 * Gives the XP level tests a small road and direct access to the state it is climbed with.
 * LoadRoad feeds JSON through the title data and returns the table now in force, while SetBalance
 * and Progress change the user's balance and levels without a level-up.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/EconomyFixture.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Journey/VizurXPLevels.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"

// A Vizur road of three levels (2, 3, 4 at 100, 250 and 500 "xp") with a VIP table of 1000 "vip_xp" per
// level whose three entries each grant one wagon.
inline constexpr const char* kRoad = R"({
    "levels": [
        {"xp": 100, "rewards": [{"CO": 10}]},
        {"xp": 250, "rewards": [{"CO": 20}, {"DI": 1}]},
        {"xp": 500, "rewards": [{"ResourceType": "CatalogItem", "ID": "wagon_gold", "Amount": 1}]}
    ],
    "dummyRewards": [{"CO": 5}],
    "vip": {
        "xpPerLevel": 1000,
        "levels": [
            {"xp": 7, "rewards": [{"ResourceType": "CatalogItem", "ID": "wagon_a", "Amount": 1}]},
            {"rewards": [{"ResourceType": "CatalogItem", "ID": "wagon_b", "Amount": 1}]},
            {"rewards": [{"ResourceType": "CatalogItem", "ID": "wagon_c", "Amount": 1}]}
        ],
        "backupRewards": [{"DI": 3}]
    }
})";

class XPLevelsTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // The road's wagons must be in the catalog before a test gives or grants them, since
        // granting an unknown item fails.
        for (const char* wagon : {"wagon_gold", "wagon_a", "wagon_b", "wagon_c"}) {
            AddToCatalog(Item(wagon, "Wagon"));
        }
    }

    // Text that cannot be read leaves the earlier table in force, and the returned reference is
    // then to that one. A readable road replaces the table, so take the reference anew after each
    // load.
    VizurXPLevels& LoadRoad(const std::string& text = kRoad) {
        TitleDataManager::TitleDataMap data = {{"vizurXP", text}};
        Manager().TitleData().InitializeTitleData(nullptr, data, nullptr);
        return *Manager().TitleData().VizurXPConfig();
    }

    // Sets the total balance and does not add to it.
    void SetBalance(std::string_view id, std::int32_t balance) { User().SoftCurrency->Get(id)->Balance = balance; }
    ProgressData& Progress() { return *User().Progress; }
};
