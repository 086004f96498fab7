#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The nodes of a letter orb, in drawing order: its normal and selected looks, the two combo effects with
// their glowing rings, the letter and its letter-power score, the shine and the top layer, the four corner
// icons, and the upgrade widget with its arrow.
enum class LetterOrbNode : std::uint8_t {
    Root,
    Normal,
    Selected,
    ComboEffect1,
    ComboEffect1Ring0,
    ComboEffect1Ring1,
    ComboEffect2,
    ComboEffect2Ring0,
    ComboEffect2Ring1,
    ComboEffect2Glow,
    Letter,
    Score,
    Shine,
    TopLayer,
    CoinIcon,
    CollectionIcon,
    HintPowerIcon,
    PiggyPowerIcon,
    UpgradeButton,
    UpgradeArrow,
};

const assets::TemplateTable& LetterOrbTemplate();
// The ring's rows: one copy per letter, made by the word controller under the letter styler.
inline constexpr ScreenDesc kLetterOrb{.address = "prefabs/LetterOrb", .table = &LetterOrbTemplate};
