#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Engine/Script.h"

class XPLevelsConfig;

// The reward road of an XP table: one item per level with its rewards. The road's items and animations
// are not drawn here; the screen keeps the table it shows and counts the times it was opened, so that the
// flows that open it can be followed and tested.
class XPRewardRoad : public engine::Script {
public:
    std::shared_ptr<XPLevelsConfig> m_RoadConfig;

    // Activates the screen.
    void Open();
    // What the road's own show would animate is not built: it opens.
    void Show(bool /*animated*/) { Open(); }
    std::int32_t OpenCount() const { return openCount_; }

private:
    std::int32_t openCount_ = 0;
};
