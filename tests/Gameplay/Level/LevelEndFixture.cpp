/*
 * Holds the steps shared by tests that finish a level: winning the active one by making every word
 * of its mission, unlocking a feature through an inventory item with its id, and reading a logged
 * number.
 */
#include "Gameplay/Level/LevelEndFixture.h"

#include <memory>

#include "Data/Economy/UserInventory.h"
#include "Data/Player/UserData.h"
#include "Gameplay/LevelManager.h"
#include "Gameplay/Missions/Mission.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Backend/CatalogModels.h"

LevelManager& LevelEndTest::WinActiveLevel() {
    LevelManager& level = StartActiveLevel();
    for (const auto& word : level.CurrentMission()->GetAllWordsInPuzzle()) {
        play_->Make(word);
    }
    return level;
}

void LevelEndTest::Unlock(const std::string& feature) {
    auto item = std::make_shared<sdk::playfab::ItemInstance>();
    item->ItemId = feature;
    UserData::Instance().Inventory->AddItem(item);
}

std::int64_t LevelEndTest::Number(const sdk::analytics::LoggedEvent& event, const char* key) {
    // A missing key or a value that is not text throws here, which fails the test.
    return std::stoll(std::get<std::string>(event.parameters.at(key)));
}
