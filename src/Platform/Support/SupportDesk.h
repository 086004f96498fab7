#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The support-desk SDK: FAQ, conversations, breadcrumbs and the unread-message count. Its events reach the
// listener the game installs, on the main thread.
namespace sdk::support {

using Options = std::map<std::string, std::string>;
// The data handed to a conversation or FAQ: {"enableContactUs": ..., "customMetadata": {...}}.
struct HelpData {
    std::string enableContactUs;
    std::map<std::string, std::string> customMetadata;
};
using Listener = std::function<void(const std::string& eventName, const std::map<std::string, std::string>& data)>;

void Install(std::string_view platformId, std::string_view domain, const Options& options);
bool IsInstalled();
void SetListener(Listener listener);
void LeaveBreadCrumb(std::string_view crumb);
void ClearBreadCrumbs();
void ClearAnonymousUserOnLogin();
// Asks the support server for the unread count; the answer arrives as "receivedUnreadMessageCount".
void RequestUnreadMessageCount();
void ShowConversation(const HelpData& data);
void ShowFAQs(const HelpData& data);
void ShowFAQSection(std::string_view sectionId, const Options& options);
void ShowSingleFAQ(std::string_view faqId, const Options& options);
// Throws std::runtime_error when the support server refuses the login.
void Login(const Options& userData);

// What the game asked of the SDK, and how its next answers end.
struct Recorded {
    std::string platformId;
    std::string domain;
    Options installOptions;
    std::vector<std::string> breadCrumbs;
    int unreadCountRequests = 0;
    std::vector<std::string> opened;  // "conversation", "faqs", "section:<id>", "faq:<id>"
    HelpData lastHelpData;
    std::vector<Options> logins;
    bool anonymousUserCleared = false;
};

class SupportDeskTesting {
public:
    static const Recorded& Record();
    // The unread count the server answers with; as text, as the SDK delivers it ("" gives a count that is not
    // a number).
    static void SetUnreadCount(std::string count);
    static void FailNextLogin();
};

}  // namespace sdk::support
