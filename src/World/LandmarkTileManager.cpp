/*
 * Matches the loaded tile against the needed one; with none loaded or none needed, the answer is
 * false.
 */
#include "World/LandmarkTileManager.h"

bool LandmarkTileManager::HasCorrectTileLoaded() const {
    const std::optional<int> needed = m_LevelStartTile ? m_LevelStartTile : m_TaskAnimationTile;
    return m_LoadedTile.has_value() && m_LoadedTile == needed;
}
