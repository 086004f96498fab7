#pragma once

#include <cstdint>
#include <string>

#include "Gameplay/Level/LevelFixture.h"

// A level of the sample journey played to its end by the batch double's words.
class LevelEndTest : public LevelTest {
protected:
    LevelManager& WinActiveLevel();
    static void Unlock(const std::string& feature);
    // Analytics values reach the SDK as their texts.
    static std::int64_t Number(const sdk::analytics::LoggedEvent& event, const char* key);
};
