#pragma once

#include "Utilities/Singleton.h"

// The world map's flow, a scene singleton of "WorldScene" while that scene is loaded. The world map is not
// built: the manager keeps what it was asked to do, and nothing makes one in the game yet, so the screens
// that wait for the world map (fast travel) stay as they are without it.
class WorldManager : public Singleton<WorldManager> {
public:
    // The active travel completed at once: asked by the active-task panel's fast travel once it was paid.
    void DoFastTravel() { ++m_FastTravelsAsked; }
    int FastTravelsAsked() const { return m_FastTravelsAsked; }

private:
    int m_FastTravelsAsked = 0;
};
