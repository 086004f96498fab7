#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "Data/Economy/UserInventory.h"
#include "Gameplay/Level/LevelFixture.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Backend/CatalogModels.h"

// A level of the sample journey played to its end by the batch double's words.
class LevelEndTest : public LevelTest {
protected:
    LevelManager& WinActiveLevel() {
        LevelManager& level = StartActiveLevel();
        for (const auto& word : level.CurrentMission()->GetAllWordsInPuzzle()) {
            play_->Make(word);
        }
        return level;
    }

    static void Unlock(const std::string& feature) {
        auto item = std::make_shared<sdk::playfab::ItemInstance>();
        item->ItemId = feature;
        UserData::Instance().Inventory->AddItem(item);
    }

    // Analytics values reach the SDK as their texts.
    static std::int64_t Number(const sdk::analytics::LoggedEvent& event, const char* key) {
        return std::stoll(std::get<std::string>(event.parameters.at(key)));
    }
};
