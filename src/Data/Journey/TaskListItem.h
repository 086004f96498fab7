#pragma once

#include "Utilities/IDItem.h"

// The common base of every entry of the task list: the player's tasks and the entries of the events feature.
class TaskListItem : public IDItem {
public:
    // Whether the entry's widget shows as playable.
    virtual bool WidgetShouldBeActive(bool includeTravelState) = 0;
};
