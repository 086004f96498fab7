#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class MiniPlayerStats;

// One link waiting to be handled: its kind, who sent it (a backend player id, may be empty), the news
// parameter it selects (may be empty) and the sender's name once looked up.
class DeepLinkData : public std::enable_shared_from_this<DeepLinkData> {
public:
    using FriendList = std::vector<std::shared_ptr<MiniPlayerStats>>;
    using Done = std::function<void(bool success)>;
    // Runs the action once `seconds` have passed.
    using Scheduler = std::function<void(float seconds, std::function<void()> action)>;

    // The sender's name when the lookup fails or takes too long.
    static constexpr const char* ErrorIdentifier = "---#!!!#---";

    std::string DeepLinkID;
    std::string SenderID;
    std::string DeepLinkParam;
    std::string PlayerName;

    // A backend player id as the game gives them out: 1 to 32 ASCII letters and digits. Anything else in a
    // link is not a player and must not reach the friend calls.
    static bool IsWellFormedPlayerId(std::string_view id);

    // Whether the sender is one of `friends` (none: not a friend), then the sender's name from the backend.
    // `onDone` runs once: at once without a sender, with the answer, or with failure (the name then being
    // ErrorIdentifier) when there is no backend, the lookup fails or `timeLimitSeconds` pass first.
    void UpdatePlayerInfo(const FriendList* friends, float timeLimitSeconds, const Scheduler& after, Done onDone);
    // Whether the link is one of kind `id` that is still worth handling: a news parameter equal to `id`,
    // or a friend link from someone else who is not yet a friend, or a link of any other kind.
    bool ShouldBeProcessed(std::string_view id) const;
    bool SenderIsInFriendList() const { return senderIsInFriendList_; }

private:
    bool senderIsInFriendList_ = false;
};
