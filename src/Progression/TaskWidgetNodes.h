#pragma once

#include <cstdint>

#include "Utilities/Screens/ScreenDesc.h"

// "prefabs/TaskWidget": one task's row: its status icon, title, progress bar with "3/5" and the reward picture
// at its end, the levels counter, the play button with its caption, the countdown plate with the skip price,
// the completion stamp, the "new" star, and the swipe that wipes the row's old look off it (its clipping
// parent, the mask over the row while it runs and the swoosh along its edge).
enum class TaskWidgetNode : std::uint8_t {
    Root,
    StatusIcon,
    Title,
    ProgressBar,
    EmptyBar,
    Fill,
    Progress,
    RewardItem,
    LevelsBackground,
    Levels,
    PlayButton,
    PlayLabel,
    TimerPlate,
    TimerBackground,
    Timer,
    SkipIcon,
    SkipCost,
    Stamp,
    StampLabel,
    NewSticker,
    NewStarShadow,
    NewStar,
    NewStarLabel,
    SwipeParent,
    SwipeSwooshMask,
    SwipeSwoosh,
};

// "prefabs/VizurLevelTaskRibbon" (the XP level a task needs, on its icon) and "prefabs/LockedTaskRibbon" (a
// task whose activate conditions are unmet, counting down to them when they are timed): the band across a
// row, its icon with the shine that sweeps it, and its label.
enum class TaskRibbonNode : std::uint8_t { Root, Band, Icon, IconShine, TimerLabel, Level };

const assets::TemplateTable& TaskWidgetTemplate();
const assets::TemplateTable& VizurLevelTaskRibbonTemplate();
const assets::TemplateTable& LockedTaskRibbonTemplate();

inline constexpr ScreenDesc kTaskWidget{.address = "prefabs/TaskWidget", .table = &TaskWidgetTemplate};
inline constexpr ScreenDesc kVizurLevelTaskRibbon{.address = "prefabs/VizurLevelTaskRibbon",
                                                  .table = &VizurLevelTaskRibbonTemplate};
inline constexpr ScreenDesc kLockedTaskRibbon{.address = "prefabs/LockedTaskRibbon",
                                              .table = &LockedTaskRibbonTemplate};
