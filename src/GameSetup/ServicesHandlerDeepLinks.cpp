/*
 * Collects what attribution reports and opened links say about the player's origin into
 * CampaignData. A report is converted by the links manager and merged as soon as it arrives. A
 * link URL waits in m_DeepLinks until the game runs, then its kind is worked out and its
 * parameters are merged the same way. Both paths end in CopyToCampaignData, which also triggers
 * the backend's tagging call.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/TitleDataManager.h"
#include "Services/Deeplinking/DeepLinksManager.h"
#include "GameSetup/HXCore/AppsFlyerEventsListener.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Engine/Routine.h"
#include "Utilities/LVDebug.h"
#include "Utilities/Strings.h"

namespace {

// Both parameters are taken by value because the coroutine outlives the call that starts it; a
// reference to the caller's action would dangle after the wait.
engine::Routine AfterSeconds(float seconds, std::function<void()> action) {
    co_yield engine::WaitForSeconds{seconds};
    action();
}

// The kind of the first invite-link record the URL belongs to, tested in this order; empty for none.
std::string LinkKindOf(const std::string& url) {
    // Without loaded title data the built-in defaults are matched, so a link that arrives early
    // can still be recognised.
    const TitleDataManager* titleData = TitleDataManager::Instance();
    const ConfigValues* config = titleData != nullptr ? titleData->ConfigValues().get() : nullptr;
    const ConfigValues defaults;
    const ConfigValues& values = config != nullptr ? *config : defaults;
    // The first match wins: a URL that fits both friendInvite and friendHint gets friendInvite's
    // value.
    for (const InviteUrlData* record : {&values.friendInvite, &values.friendHint, &values.dovevaShare}) {
        if (record->IsInviteUrl(url)) {
            return record->deeplinkValue;
        }
    }
    return {};
}

float SenderLookupSeconds() {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    const ConfigValues* config = titleData != nullptr ? titleData->ConfigValues().get() : nullptr;
    // Zero stands for "not configured": a missing configuration, 0 or a negative value gives the
    // default, while 2.5 is used as it is.
    const float configured = config != nullptr ? config->deepLinkSenderLookupSeconds : 0.0f;
    return configured > 0.0f ? configured : DeepLinksManager::DefaultSenderLookupSeconds;
}

}  // namespace

DeepLinksManager& ServicesHandler::DeepLinks() {
    if (!deepLinks_) {
        deepLinks_ = std::make_shared<DeepLinksManager>();
        deepLinks_->After = [this](float seconds, std::function<void()> action) {
            StartCoroutine(AfterSeconds(seconds, std::move(action)));
        };
    }
    // Set on every access, not just at creation, so a configuration loaded after the manager was
    // made still takes effect.
    deepLinks_->SenderLookupSeconds = SenderLookupSeconds();
    return *deepLinks_;
}

// Not fresh state: the backend client sets it once at start-up and every test world keeps it.
std::function<void()>& ServicesHandler::CampaignTagCall() {
    static std::function<void()> call;
    return call;
}

// The framework forwards the SDK's reports as its listener's events; the hub hears each once, and not after
// it is gone.
void ServicesHandler::SubscribeToAttribution() {
    AppsFlyerEventsListener::ForwardSdkReports();
    // The flag is read and set in one step, so a second call stops here; subscribing again would
    // deliver each report twice.
    if (std::exchange(attributionSubscribed_, true)) {
        return;
    }
    // The handlers hold an engine reference, not a bare `this`, and test it when the event is
    // raised, since the listener's events can outlast the hub.
    const auto toHub = [hub = engine::Ref<ServicesHandler>(this)](void (ServicesHandler::*handler)(const std::string&)) {
        return [hub, handler](const std::string& text) {
            if (hub) {
                (hub.Get()->*handler)(text);
            }
        };
    };
    AppsFlyerEventsListener::OnAppOpenAttributionSuccessEvent().Subscribe(toHub(&ServicesHandler::onAppOpenAttribution));
    AppsFlyerEventsListener::OnAppOpenAttributionFailEvent().Subscribe(
        toHub(&ServicesHandler::onAppOpenAttributionFailure));
    AppsFlyerEventsListener::OnConversionDataSuccessEvent().Subscribe(toHub(&ServicesHandler::onConversionDataSuccess));
    AppsFlyerEventsListener::OnConversionDataFailEvent().Subscribe(toHub(&ServicesHandler::onConversionDataFail));
    // Started after the subscriptions, so that a report raised during the start already finds its
    // handlers.
    AppsFlyerProvider::Start();
}

// Merges rather than replaces: if a=1 and b=2 are held and b=3 arrives, a=1 and b=3 remain. The
// tagging call comes after the loop so that it sees the whole set.
void ServicesHandler::CopyToCampaignData(const std::map<std::string, std::string>& values) {
    for (const auto& [key, value] : values) {
        CampaignData[key] = value;
    }
    if (const auto& call = CampaignTagCall()) {
        call();
    }
}

void ServicesHandler::TakeAttribution(const std::string& data) {
    // Data the manager cannot convert leaves CampaignData as it was and does not trigger the
    // tagging call.
    if (const auto values = DeepLinks().ConvertLinkData(data)) {
        CopyToCampaignData(*values);
    }
}

void ServicesHandler::onConversionDataSuccess(const std::string& data) {
    LVDebug::Log(LogTag::DeepLinking, "DeepLinks -onConversionDataSuccess: " + data);
    TakeAttribution(data);
}

void ServicesHandler::onAppOpenAttribution(const std::string& data) {
    LVDebug::Log(LogTag::DeepLinking, "DeepLinks -onAppOpenAttribution: " + data);
    TakeAttribution(data);
}

void ServicesHandler::onConversionDataFail(const std::string& error) {
    // A failure only adds to the manager's message and the error log; campaign values already
    // collected stay.
    DeepLinks().AddToMessage(" -converFailure:" + error + ":converFailure ");
    LVDebug::LogError(LogTag::DeepLinking, error);
}

void ServicesHandler::onAppOpenAttributionFailure(const std::string& error) {
    DeepLinks().AddToMessage(" -attrFailure:" + error + ":attrFailure ");
    LVDebug::LogError(LogTag::DeepLinking, error);
}

void ServicesHandler::onDeepLinkActivated(const std::string& url) {
    LVDebug::Log(LogTag::DeepLinking, "Deeplink " + url);
    // Compares only with URLs still waiting; one that was handled earlier and is opened again is
    // queued again.
    if (std::find(m_DeepLinks.begin(), m_DeepLinks.end(), url) == m_DeepLinks.end()) {
        m_DeepLinks.push_back(url);
    }
    // Until the game runs the URL just stays in the list, for a later HandleDeeplinks call to pick
    // up.
    if (DeepLinks().GameRunning()) {
        HandleDeeplinks();
    }
}

// The URLs are taken out first: a URL is recorded once, however often links arrive later.
void ServicesHandler::HandleDeeplinks() {
    LVDebug::Log(LogTag::DeepLinking, "HandleDeeplinks");
    const std::vector<std::string> urls = std::exchange(m_DeepLinks, {});
    for (const std::string& url : urls) {
        const std::map<std::string, std::string> params = Strings::GetUrlParams(url);
        const std::string kind = LinkKindOf(url);
        // A URL of no known kind is still recorded, with an empty kind, if it carries the
        // deep-link parameter; without that it only adds its parameters to the campaign data.
        if (!kind.empty()) {
            DeepLinks().ConvertLinkData(&params, kind, false);
        } else if (params.contains(DeepLinksManager::DEEPLINK_PARAM_FIELD)) {
            DeepLinks().ConvertLinkData(&params, "", false);
        }
        // A URL without parameters has nothing to merge, so it does not trigger the tagging call
        // either.
        if (!params.empty()) {
            CopyToCampaignData(params);
        }
    }
}
