#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The reward screen, as far as it is built: its root alone, closed until it receives rewards.
enum class RewardSequenceNode : std::uint8_t { Root };

const assets::TemplateTable& RewardSequenceTemplate();
// In the hub's safe area, drawn below the top bar.
inline constexpr ScreenDesc kRewardSequence{.address = "prefabs/RewardSequence",
                                            .parent = ScreenParent::SafeArea,
                                            .order = ScreenOrder::BehindTopBar,
                                            .table = &RewardSequenceTemplate};
