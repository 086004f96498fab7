#pragma once

#include <string>
#include <string_view>

#include "Platform/Analytics/Analytics.h"
#include "Platform/Engine/Event.h"

// The parameters of one analytics event: text keys to texts, integers, floats or bools, in the order
// the caller added them.
using AFData = sdk::analytics::Parameters;

// Analytics that code below the services wants sent (the debug log's asserts, the model's progress events).
// It cannot reach the analytics gateway (ServicesHandler) itself, so it announces the event here and the
// gateway, wired once at start-up, takes it with the whole player context before Send() returns: events keep
// the order they were raised in.
class AnalyticsEvents {
public:
    static engine::Event<std::string_view, const AFData&>& Send();
    // A trail left for support and crash reports (the debug log, the analytics event "breadcrumb", the crash
    // reporter's log), named as given.
    static engine::Event<std::string_view>& BreadCrumb();

    // A parameter as the services send it: whole numbers plainly, decimals with two places, "true"/"false",
    // "null" for none.
    static std::string Text(const sdk::analytics::ParameterValue& value);
};
