#include "Platform/Support/SupportDesk.h"

#include <stdexcept>

#include "Platform/Engine/StaticState.h"

namespace sdk::support {

namespace {

struct State {
    Recorded record;
    bool installed = false;
    Listener listener;
    std::string unreadCount = "0";
    bool failNextLogin = false;
};

State& Current() {
    struct Tag;
    return engine::StaticState::Fresh<State, Tag>();
}

}  // namespace

void Install(std::string_view platformId, std::string_view domain, const Options& options) {
    State& state = Current();
    state.installed = true;
    state.record.platformId = std::string(platformId);
    state.record.domain = std::string(domain);
    state.record.installOptions = options;
}

bool IsInstalled() { return Current().installed; }

void SetListener(Listener listener) { Current().listener = std::move(listener); }

void LeaveBreadCrumb(std::string_view crumb) { Current().record.breadCrumbs.emplace_back(crumb); }

void ClearBreadCrumbs() { Current().record.breadCrumbs.clear(); }

void ClearAnonymousUserOnLogin() { Current().record.anonymousUserCleared = true; }

void RequestUnreadMessageCount() {
    State& state = Current();
    ++state.record.unreadCountRequests;
    if (state.listener) {
        state.listener("receivedUnreadMessageCount", {{"count", state.unreadCount}});
    }
}

void ShowConversation(const HelpData& data) {
    Current().record.opened.emplace_back("conversation");
    Current().record.lastHelpData = data;
}

void ShowFAQs(const HelpData& data) {
    Current().record.opened.emplace_back("faqs");
    Current().record.lastHelpData = data;
}

void ShowFAQSection(std::string_view sectionId, const Options& /*options*/) {
    Current().record.opened.push_back("section:" + std::string(sectionId));
}

void ShowSingleFAQ(std::string_view faqId, const Options& /*options*/) {
    Current().record.opened.push_back("faq:" + std::string(faqId));
}

void Login(const Options& userData) {
    State& state = Current();
    if (state.failNextLogin) {
        state.failNextLogin = false;
        throw std::runtime_error("support desk login refused");
    }
    state.record.logins.push_back(userData);
}

const Recorded& SupportDeskTesting::Record() { return Current().record; }

void SupportDeskTesting::SetUnreadCount(std::string count) { Current().unreadCount = std::move(count); }

void SupportDeskTesting::FailNextLogin() { Current().failNextLogin = true; }

}  // namespace sdk::support
