#pragma once

#include <optional>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Utilities/Singleton.h"

// The landmark stage's tiles (a scene singleton of the landmark scene). It knows which tile is loaded and
// which one the next level start or, without one, the current task animation needs.
class LandmarkTileManager : public Singleton<LandmarkTileManager> {
public:
    // The map tiles the stage holds now; the settings switch their foam effects.
    std::vector<engine::Ref<engine::GameObject>> m_MapTiles;

    void SetLoadedTile(std::optional<int> tileIndex) { m_LoadedTile = tileIndex; }
    void SetLevelStartTile(std::optional<int> tileIndex) { m_LevelStartTile = tileIndex; }
    void SetTaskAnimationTile(std::optional<int> tileIndex) { m_TaskAnimationTile = tileIndex; }

    bool HasCorrectTileLoaded() const;

private:
    std::optional<int> m_LoadedTile;
    std::optional<int> m_LevelStartTile;
    std::optional<int> m_TaskAnimationTile;
};
