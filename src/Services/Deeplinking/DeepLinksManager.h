#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Services/Deeplinking/DeepLinkData.h"

// What the screens and the backend client do for the links; set once by the layers above at start-up.
// Unset, a step shows nothing and goes straight on.
struct DeepLinkHooks {
    // The news for the location "Deeplink"; `done` when they are closed.
    std::function<void(std::function<void()> done)> ShowDeepLinkNews;
    // The friend-hint or shared-result screen for the link; `done(true)` when the player connects.
    std::function<void(const DeepLinkData&, std::function<void(bool connect)> done)> OpenFriendHintInvite;
    // The name panel for an invited player; false when no panel could be made (then nothing is called).
    std::function<bool(const DeepLinkData&, std::function<void()> done)> OpenNamePanelForInvited;
    // The backend's friend connection (source = the link kind, the sender, whether the player is new); `done`
    // with the resulting friend list, or none on a failure.
    std::function<void(const DeepLinkData&, bool isNewPlayer,
                       std::function<void(std::optional<DeepLinkData::FriendList>)> done)>
        ConnectFriends;
    // The friends' rewards checked, asking for a display name where needed.
    std::function<void(std::function<void()> done)> CheckForFriendRewards;
    // The shop, opened at the next navigation point.
    std::function<void()> OpenShop;
    // Holds the level paused while links are handled; the returned action lets it go.
    std::function<std::function<void()>()> HoldLevel;
};

// The links that brought the player here: each attribution or link report becomes pending records, the
// sender is looked up among the friends, and once the game runs the records are handled one after another.
class DeepLinksManager {
public:
    using Params = std::map<std::string, std::string>;

    static constexpr const char* DEEPLINK_VALUE_FIELD = "deep_link_value";
    static constexpr const char* DEEPLINK_PARAM_FIELD = "deep_link_param";
    static constexpr const char* FRIEND_PLAYFAB_FIELD = "friend_PFID";
    static constexpr const char* FRIEND_INVITE = "friend_invite";
    static constexpr const char* FRIEND_HINT = "ask_friend";
    static constexpr const char* DOVEVA_SHARE = "doveva_share";
    static constexpr const char* STORY_SHARE = "story_share";
    // The diagnostic text keeps at most this many bytes, the latest.
    static constexpr std::size_t MaxMessageLength = 4096;
    // How long a sender lookup may take when the configuration names no limit.
    static constexpr float DefaultSenderLookupSeconds = 10.0f;

    static DeepLinkHooks& Hooks();

    // An action for the next navigation point (the shop), or none.
    std::function<void()> NavigationDeepLinkAction;
    // The pending links in arrival order.
    std::vector<std::shared_ptr<DeepLinkData>> DeepLinkDatas;
    // Runs the time limits of the sender lookups; without one a lookup waits for its answer.
    DeepLinkData::Scheduler After;
    float SenderLookupSeconds = DefaultSenderLookupSeconds;

    // Parses an attribution report and records its link; none when the text is not a report.
    std::optional<Params> ConvertLinkData(std::string_view dataString);
    // Records a link of kind `deepLinkValue` (may be empty) with its values.
    void ConvertLinkData(const Params* data, const std::string& deepLinkValue, bool isDeferred);
    // After sign-in: the senders of all pending links looked up; DoneLoading once every lookup has ended.
    void UpatePlayerInfo(const DeepLinkData::FriendList* friends);
    // Handles every pending link in order, each removed once handled, then `onDone`.
    void HandleDeeplinks(std::function<void()> onDone);
    // Starts the handling of the pending links while the game runs, with the level held paused.
    void HandleDeepLinksFlow(bool success);
    bool ShouldBeProcessed(std::string_view deepLinkId) const;
    void NavigateToShop();

    const std::string& Message() const { return message_; }
    void AddToMessage(std::string_view text);
    bool GameRunning() const { return gameRunning_; }
    void SetGameRunning() { gameRunning_ = true; }
    bool DoneLoading() const { return doneLoading_; }

private:
    bool HasSender(const std::string& sender) const;
    bool HasParam(const std::string& param) const;
    void HandleDeeplink(const std::shared_ptr<DeepLinkData>& record, std::function<void()> onDone);
    void ConnectFriends(const std::shared_ptr<DeepLinkData>& record, std::function<void()> onDone);
    void CheckFriendRewards(std::function<void()> onDone);

    std::string message_;
    bool gameRunning_ = false;
    bool doneLoading_ = false;
    bool handlingDeeplinks_ = false;
};
