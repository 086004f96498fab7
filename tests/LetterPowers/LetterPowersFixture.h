#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/EconomyFixture.h"
#include "Data/Player/ProgressData.h"
#include "Platform/Engine/Random.h"

// Four powers: progress gems (start 1) and wallet (start 1) with value boosts, travel (start 0), and hints with
// one chance row per outcome. English letters in two classes, a "default" alphabet beside them.
inline constexpr const char* kLetterPowers = R"({
    "powers": [
        {"id": "ProgressGems", "startPower": 1, "unlocksAt": [0, 3, 6, 10], "cost": [100, 200, 400],
         "boost": [1, 2.5, 3.9, 5]},
        {"id": "travel", "unlocksAt": [2, 5], "cost": [150, 300], "boost": [1, 2]},
        {"id": "Wallet", "startPower": 1, "unlocksAt": [0, 4], "cost": [50, 80], "boost": [25, 100]},
        {"id": "hints", "unlocksAt": [1, 2], "cost": [60, 90], "chances": [[10, 20], [5, 5], [1, 1]]}
    ],
    "walletPowerMultiplier": 3,
    "layouts": {"en": [7, 7, 7, 5]},
    "classes": [[100, 250, 450], [200, 500]],
    "order": "abcdefghijklmnopqrstuvwxyz",
    "letters": {"en-US": ["eat", "cbd"], "default": ["zyx"]}
})";

// A player with letter powers configured by the title data.
class LetterPowersTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        ReadTitleData(kLetterPowers);
        User().Progress->language = "en-US";
    }

    void ReadTitleData(const std::string& letterPowers) {
        TitleDataManager::TitleDataMap data = {{"letterPowers", letterPowers}};
        Manager().TitleData().InitializeTitleData(nullptr, data, nullptr);
    }

    const std::shared_ptr<LetterPowersConfig>& Config() { return Manager().TitleData().LetterPowers(); }

    // The roll of 0 to 100 that the shared generator makes next after being seeded with `seed`.
    static float RollAfterSeed(std::int32_t seed) {
        engine::Random::InitState(seed);
        const float roll = engine::Random::value() * 100.0f;
        engine::Random::InitState(seed);
        return roll;
    }
};
