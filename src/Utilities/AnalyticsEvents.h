#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Platform/Analytics/Analytics.h"
#include "Platform/Engine/EnumNames.h"
#include "Platform/Engine/Event.h"

// Which player context the analytics gateway adds to an event.
enum class AppsFlyerContent {
    None = 0,
    BasicProgress = 1,
    PlayFab = 2,
    LevelInfo = 4,
    SoftBalance = 8,
    HintBalance = 16,
    NoBalance = 7,
    All = 31,
};

constexpr auto EnumTable(AppsFlyerContent) {
    using Entry = engine::EnumEntry<AppsFlyerContent>;
    return std::to_array<Entry>({{AppsFlyerContent::None, "None"},
                                 {AppsFlyerContent::BasicProgress, "BasicProgress"},
                                 {AppsFlyerContent::PlayFab, "PlayFab"},
                                 {AppsFlyerContent::LevelInfo, "LevelInfo"},
                                 {AppsFlyerContent::SoftBalance, "SoftBalance"},
                                 {AppsFlyerContent::HintBalance, "HintBalance"},
                                 {AppsFlyerContent::NoBalance, "NoBalance"},
                                 {AppsFlyerContent::All, "All"}});
}

constexpr bool EnumIsFlags(AppsFlyerContent) { return true; }

constexpr AppsFlyerContent operator|(AppsFlyerContent a, AppsFlyerContent b) {
    return static_cast<AppsFlyerContent>(engine::EnumNumber(a) | engine::EnumNumber(b));
}

constexpr AppsFlyerContent operator&(AppsFlyerContent a, AppsFlyerContent b) {
    return static_cast<AppsFlyerContent>(engine::EnumNumber(a) & engine::EnumNumber(b));
}

// The parameters of one analytics event: text keys to texts, integers, floats or bools, in the order
// the caller added them.
using AFData = sdk::analytics::Parameters;

// Analytics that code below the services wants sent (the debug log's asserts, the model's progress events).
// It cannot reach the analytics gateway (ServicesHandler) itself, so it announces the event here, with the
// player context the event carries, and the gateway, wired once at start-up, sends it before Send() returns:
// events keep the order they were raised in.
class AnalyticsEvents {
public:
    static engine::Event<std::string_view, AppsFlyerContent, const AFData&>& Send();
    // A trail left for support and crash reports (the debug log, the analytics event "breadcrumb", the crash
    // reporter's log), named as given.
    static engine::Event<std::string_view>& BreadCrumb();

    // A parameter as the services send it: whole numbers plainly, decimals with two places, "true"/"false",
    // "null" for none.
    static std::string Text(const sdk::analytics::ParameterValue& value);
};
