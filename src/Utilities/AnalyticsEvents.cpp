#include "Utilities/AnalyticsEvents.h"

// Not fresh state: the subscription is made once at start-up and every test world keeps it.
engine::Event<std::string_view, AppsFlyerContent, const AFData&>& AnalyticsEvents::Send() {
    static engine::Event<std::string_view, AppsFlyerContent, const AFData&> event;
    return event;
}

engine::Event<std::string_view>& AnalyticsEvents::BreadCrumb() {
    static engine::Event<std::string_view> event;
    return event;
}
