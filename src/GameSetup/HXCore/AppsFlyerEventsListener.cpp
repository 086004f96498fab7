#include "GameSetup/HXCore/AppsFlyerEventsListener.h"

#include "Platform/Attribution/Attribution.h"
#include "Platform/Engine/StaticState.h"

// A release overrides these with -DRINGWORD_APPSFLYER_APP_ID=<id> and -DRINGWORD_APPSFLYER_DEV_KEY=<key>.
#ifndef RINGWORD_APPSFLYER_APP_ID
#define RINGWORD_APPSFLYER_APP_ID "com.lumvale.ringword"
#endif
#ifndef RINGWORD_APPSFLYER_DEV_KEY
#define RINGWORD_APPSFLYER_DEV_KEY "Xq7mV2cLk9PzR4tWs8NbY3"
#endif

namespace {

struct Listeners {
    engine::Event<> started;
    engine::Event<const std::string&> conversionSuccess;
    engine::Event<const std::string&> conversionFail;
    engine::Event<const std::string&> openSuccess;
    engine::Event<const std::string&> openFail;
    engine::Event<const std::string&> storeLink;
};

Listeners& State() { return engine::StaticState::Fresh<Listeners>(); }

}  // namespace

engine::Event<>& AppsFlyerEventsListener::OnAppsFlyerStartedEvent() { return State().started; }

engine::Event<const std::string&>& AppsFlyerEventsListener::OnConversionDataSuccessEvent() {
    return State().conversionSuccess;
}

engine::Event<const std::string&>& AppsFlyerEventsListener::OnConversionDataFailEvent() {
    return State().conversionFail;
}

engine::Event<const std::string&>& AppsFlyerEventsListener::OnAppOpenAttributionSuccessEvent() {
    return State().openSuccess;
}

engine::Event<const std::string&>& AppsFlyerEventsListener::OnAppOpenAttributionFailEvent() {
    return State().openFail;
}

engine::Event<const std::string&>& AppsFlyerEventsListener::OnOpenStoreLinkGenerated() { return State().storeLink; }

// The events are reached when a report arrives, so that a fresh test world's listeners hear it.
void AppsFlyerEventsListener::ForwardSdkReports() {
    sdk::attribution::SetListener({[](const std::string& data) { OnConversionDataSuccessEvent().Invoke(data); },
                                   [](const std::string& error) { OnConversionDataFailEvent().Invoke(error); },
                                   [](const std::string& data) { OnAppOpenAttributionSuccessEvent().Invoke(data); },
                                   [](const std::string& error) { OnAppOpenAttributionFailEvent().Invoke(error); }});
}

std::string_view AppsFlyerProvider::AppId() { return RINGWORD_APPSFLYER_APP_ID; }

std::string_view AppsFlyerProvider::DevKey() { return RINGWORD_APPSFLYER_DEV_KEY; }

bool AppsFlyerProvider::LiveBuildSandboxEnabled() { return sdk::attribution::IsUsingSandbox(); }

void AppsFlyerProvider::SetLiveBuildSandboxEnabled(bool enabled) { sdk::attribution::UseSandbox(enabled); }

void AppsFlyerProvider::Start() {
    if (sdk::attribution::IsStarted()) {
        return;
    }
    AppsFlyerEventsListener::ForwardSdkReports();
    sdk::attribution::Start();
    AppsFlyerEventsListener::OnAppsFlyerStartedEvent().Invoke();
}
