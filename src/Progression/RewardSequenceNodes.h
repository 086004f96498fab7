#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The reward screen: a backdrop, the parent of its pages, where chests fly in from, the stand-ins hint and
// XP-ration icons fly to (each hint button with its count badge), one chest picture per container kind, and the
// full-screen tap area with its label over the visible collect button.
enum class RewardSequenceNode : std::uint8_t {
    Root,
    Background,
    RewardsParent,
    DefaultChestOrigin,
    CurrencyTargets,
    Hint1,
    Hint2,
    Hint3,
    Hint4,
    Hint5,
    XPRation,
    PurpleChest,
    SmallChest,
    BigChest,
    TrainPartBox,
    WagonBox,
    Story,
    SouvenirChest,
    CollectButton,
    CollectClick,
    CollectLabel,
    Hint1Badge,
    Hint1Count,
    Hint2Badge,
    Hint2Count,
    Hint3Badge,
    Hint3Count,
    Hint4Badge,
    Hint4Count,
    Hint5Badge,
    Hint5Count,
};

// A reward card: its icon (what flies) and its words.
enum class RewardSequenceItemNode : std::uint8_t { Root, Icon, Label };

const assets::TemplateTable& RewardSequenceTemplate();
const assets::TemplateTable& RewardSequenceItemDefaultTemplate();
const assets::TemplateTable& RewardSequenceItemAvatarTemplate();
const assets::TemplateTable& RewardSequenceItemLetterXPTemplate();
const assets::TemplateTable& RewardSequenceItemFeatureTemplate();
const assets::TemplateTable& RewardSequenceItemWagonTemplate();

// In the hub's safe area, drawn below the top bar.
inline constexpr ScreenDesc kRewardSequence{.address = "prefabs/RewardSequence",
                                            .parent = ScreenParent::SafeArea,
                                            .order = ScreenOrder::BehindTopBar,
                                            .table = &RewardSequenceTemplate};
// The cards, made by the screen in a page's holders.
inline constexpr ScreenDesc kRewardSequenceItemDefault{.address = "prefabs/RewardSequenceItem_default",
                                                       .table = &RewardSequenceItemDefaultTemplate};
inline constexpr ScreenDesc kRewardSequenceItemAvatar{.address = "prefabs/RewardSequenceItem_avatar",
                                                      .table = &RewardSequenceItemAvatarTemplate};
inline constexpr ScreenDesc kRewardSequenceItemLetterXP{.address = "prefabs/RewardSequenceItem_letter_xp",
                                                        .table = &RewardSequenceItemLetterXPTemplate};
inline constexpr ScreenDesc kRewardSequenceItemFeature{.address = "prefabs/RewardSequenceItem_feature",
                                                       .table = &RewardSequenceItemFeatureTemplate};
inline constexpr ScreenDesc kRewardSequenceItemWagon{.address = "prefabs/RewardSequenceItem_wagon",
                                                     .table = &RewardSequenceItemWagonTemplate};
