#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Script.h"

class LTNewsItem;
class NewsScreenView;
class Resource;
namespace ui {
class RectTransform;
}

// Where the news are checked: the loading screen (for a returning or a new player), a deep link's arrival,
// or the main menu.
enum class NewsScreenLocation : std::uint8_t {
    LoadingScreen = 0,
    LoadingScreen_NewPlayer = 1,
    Deeplink = 2,
    MainMenu = 3,
};

// The news popups of the title data ("newsConfig", and "deepLinkConfig" for the deep links): which are due
// for this player now, and showing them one after another, each with its rewards on the reward screen once
// its popup closed. The class is also the object under the hub's safe area that holds the popups; it is made
// on the first popup and kept.
class NewsScreenController : public engine::Script {
public:
    using NewsList = std::vector<std::shared_ptr<LTNewsItem>>;
    using Rewards = std::vector<std::shared_ptr<Resource>>;

    // The tutorial the hub holds while news show, so that no other tutorial starts under them.
    static constexpr const char* NewsOnboardingName = "titleNews";
    static constexpr const char* RewardLocation = "news_item_screen";
    static constexpr const char* RewardSource = "gift";

    // Shows the due news, if any, then calls `callback(true)`; `callback(false)` at once when none is due or
    // the server switch "skipNews" is on. True when news will show.
    static bool CheckNewsWithCallback(NewsScreenLocation location, std::function<void(bool shown)> callback);
    // The items that must show now, in their order.
    static NewsList FilterNews(const NewsList& items, std::int64_t serverTime, bool isNewUser);
    // The item's audience and time rules, against the server time (epoch ms). A news for players of older
    // app versions than this one is marked read when it is ruled out, so it is never asked again. `reason`
    // says why it does not show (a diagnostic).
    static bool MustShowNews(LTNewsItem& newsContent, std::int64_t serverDate, bool newUser, std::string& reason);
    // The window of one start: begun, not read since, and not past any of its durations.
    static bool CheckTimestamp(const LTNewsItem& newsContent, std::int64_t timestamp, std::int64_t serverDate,
                               std::int64_t readTimestamp, std::string& reason);

    // Shows the first item of `dueList` and goes on with the rest, then `endCallback`.
    static void ShowNews(NewsScreenLocation location, NewsList dueList, std::function<void()> endCallback);
    // A popup closed: its granted rewards on the reward screen (after half the close), then the next news.
    static void ReadTitleNews(NewsScreenLocation location, ui::RectTransform* newsImage, float closeDuration,
                              NewsList dueList, Rewards rewards, std::function<void()> endCallback);
    // The next popup, or the end of the news.
    static void NextNewsCycle(NewsScreenLocation location, NewsList dueList, std::function<void()> endCallback);

    // The holder of the popups, made under the hub's safe area when there is none; nullptr without a hub.
    static NewsScreenController* FindOrCreate();
    // The popup showing now, or nullptr.
    NewsScreenView* CurrentView() const;
};
