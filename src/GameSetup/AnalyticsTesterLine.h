#pragma once

#include <string>
#include <string_view>

#include "Utilities/AnalyticsEvents.h"

// The readable line testers see for an analytics event: its name, then ": " and a summary of the values that
// matter for the events that have one ("letter_upgrade": "A => B (for 30 coins)"). A missing value reads as
// empty.
std::string AnalyticsTesterLine(std::string_view eventName, const AFData& data);
