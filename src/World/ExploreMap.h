#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Utilities/Singleton.h"

// The region's explore map. The map itself (its landmarks, their detail dialog, the travel it plans, its
// close) is not built yet: what stands here is the screen object the task list and the Explore tab hand a player
// to, which keeps what it was asked to show. It draws nothing.
class ExploreMap : public Singleton<ExploreMap> {
public:
    // Hands the map to the callback, made under the hub's safe area on first use.
    static void Load(const std::function<void(ExploreMap&)>& callback);

    // Opens the map focused on the landmark; an empty id focuses none.
    void Open(const std::string& landmarkId);
    bool IsOpen() const { return m_IsOpen; }
    // The back key leaves the map: its object goes inactive, what it was asked stays.
    void CloseMap();

    // The landmark of every opening, in order ("" for an opening that focused none).
    const std::vector<std::string>& OpenedAt() const { return m_OpenedAt; }

private:
    bool m_IsOpen = false;
    std::vector<std::string> m_OpenedAt;
};
