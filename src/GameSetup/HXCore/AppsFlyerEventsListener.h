#pragma once

#include <string>
#include <string_view>

#include "Platform/Engine/Event.h"

// The attribution SDK's results as the publisher framework forwards them.
class AppsFlyerEventsListener {
public:
    static engine::Event<>& OnAppsFlyerStartedEvent();
    static engine::Event<const std::string&>& OnConversionDataSuccessEvent();
    static engine::Event<const std::string&>& OnConversionDataFailEvent();
    static engine::Event<const std::string&>& OnAppOpenAttributionSuccessEvent();
    static engine::Event<const std::string&>& OnAppOpenAttributionFailEvent();
    static engine::Event<const std::string&>& OnOpenStoreLinkGenerated();
    // The SDK's reports are raised as the events above from now on; calling again changes nothing.
    static void ForwardSdkReports();
};

// The framework's attribution account. Its developer key is a secret of each release's build settings and
// is never written to the log.
class AppsFlyerProvider {
public:
    static std::string_view AppId();
    static std::string_view DevKey();
    // Internal players' attribution goes to the SDK's sandbox; the backend sign-in sets it.
    static bool LiveBuildSandboxEnabled();
    static void SetLiveBuildSandboxEnabled(bool enabled);
    // Starts the SDK once per run and raises OnAppsFlyerStartedEvent; the install's conversion data comes with
    // the start, so the game's listeners subscribe first.
    static void Start();
};
