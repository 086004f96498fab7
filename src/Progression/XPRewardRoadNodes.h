#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// The nodes of an XP reward road: the title and close button over a horizontal scroll view whose content
// holds the XP bar and the items. Closed until it is opened.
enum class XPRewardRoadNode : std::uint8_t {
    Root,
    Contents,
    ScrollView,
    ScrollContents,
    Bar,
    BarFilling,
    CurrentXPIndicator,
    CurrentXP,
    ItemsParent,
    Title,
    CloseButton,
    CloseLabel,
};

// One item of a road: the header with the reward's name and sub text, the icon, the level badge, the claim
// button.
enum class XPRewardRoadItemNode : std::uint8_t {
    Root,
    Header,
    RewardName,
    SubText,
    IconParent,
    RewardIcon,
    LevelBadge,
    LevelNumber,
    ClaimButton,
    ClaimLabel,
};

// The Vizur panel's third line and the friends panel's first heart value take the same row after the shared ones.
enum class XPRewardRoadInstructionsNode : std::uint8_t {
    Root,
    Card,
    Character,
    Line1,
    Line2,
    Line3,
    Value1 = Line3,
    Value2,
};
enum class VizurXPRewardRoadVIPNode : std::uint8_t { Root, VIPLevel, ProgressFade, Bar, BarFill, ProgressText };
enum class XPLevelUpScreenNode : std::uint8_t { Root, Title, BigLevel, BigLevelNumber, ItemUnlockedText };

const assets::TemplateTable& VizurXPRewardRoadTemplate();
const assets::TemplateTable& FriendsXPRewardRoadTemplate();
const assets::TemplateTable& VizurXPRewardRoadItemTemplate();
const assets::TemplateTable& FriendsXPRewardRoadItemTemplate();
const assets::TemplateTable& VizurXPRewardRoadInstructionsTemplate();
const assets::TemplateTable& FriendXPRewardRoadInstructionsTemplate();
const assets::TemplateTable& VizurXPRewardRoadVIPTemplate();
const assets::TemplateTable& XPLevelUpScreenTemplate();
const assets::TemplateTable& VIPXPChestScreenTemplate();

// The road of the Vizur XP table, in the safe area directly behind the top bar whenever it is opened: the bar
// stays drawn and pressable over it.
inline constexpr ScreenDesc kVizurXPRewardRoad{.address = "prefabs/VizurXPRewardRoad",
                                               .parent = ScreenParent::SafeArea,
                                               .order = ScreenOrder::BehindTopBar,
                                               .table = &VizurXPRewardRoadTemplate};
// The road of the friends' XP table, opened the same way.
inline constexpr ScreenDesc kFriendsXPRewardRoad{.address = "prefabs/FriendsXPRewardRoad",
                                                 .parent = ScreenParent::SafeArea,
                                                 .order = ScreenOrder::BehindTopBar,
                                                 .table = &FriendsXPRewardRoadTemplate};
// The items and panels each road copies.
inline constexpr ScreenDesc kVizurXPRewardRoadItem{.address = "prefabs/VizurXPRewardRoadItem",
                                                   .table = &VizurXPRewardRoadItemTemplate};
inline constexpr ScreenDesc kFriendsXPRewardRoadItem{.address = "prefabs/FriendsXPRewardRoadItem",
                                                     .table = &FriendsXPRewardRoadItemTemplate};
inline constexpr ScreenDesc kVizurXPRewardRoadInstructions{.address = "prefabs/VizurXPRewardRoadInstructions",
                                                           .table = &VizurXPRewardRoadInstructionsTemplate};
inline constexpr ScreenDesc kFriendXPRewardRoadInstructions{.address = "prefabs/FriendXPRewardRoadInstructions",
                                                            .table = &FriendXPRewardRoadInstructionsTemplate};
inline constexpr ScreenDesc kVizurXPRewardRoadVIP{.address = "prefabs/VizurXPRewardRoadVIP",
                                                  .table = &VizurXPRewardRoadVIPTemplate};
// The level-up screens a road plays over itself: the normal one and the VIP chest's.
inline constexpr ScreenDesc kXPLevelUpScreen{.address = "prefabs/XPLevelUpScreen", .table = &XPLevelUpScreenTemplate};
inline constexpr ScreenDesc kVIPXPChestScreen{.address = "prefabs/VIPXPChestScreen",
                                              .table = &VIPXPChestScreenTemplate};
