#pragma once

#include <cstdint>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

namespace ui {
class RectTransform;
class Text;
}  // namespace ui

// The level's own coin counter at the top of the level screen, standing in for the top bar's while the UI hub
// gives none: the coins a level earns fly onto it, and it shows the player's coins less those still flying
// to it ("Coins 12"), so that a coin counts where it lands. Hidden while the top bar answers for coins.
class LevelCoinCounter : public engine::Script {
public:
    static constexpr const char* kCoin = "CO";

    engine::Ref<ui::RectTransform> m_Panel;
    engine::Ref<ui::Text> m_Label;

    // Coins on their way to this counter.
    int InFlight() const { return m_InFlight; }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    int m_InFlight = 0;
    std::int64_t m_Shown = -1;
    engine::Event<const std::string&, int>::Token m_StartedToken = 0;
    engine::Event<const std::string&, int>::Token m_EndedToken = 0;
};
