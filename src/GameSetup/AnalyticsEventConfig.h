#pragma once

#include <string_view>

struct BIEventConfig;

// The server's configuration of one analytics event (disabled, or the fields it keeps); none before the
// title data is read or for an event it does not list.
const BIEventConfig* FindAnalyticsEventConfig(std::string_view eventName);
