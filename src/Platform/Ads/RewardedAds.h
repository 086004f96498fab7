#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The advertising SDK's rewarded placement as the game uses it. Tests script whether it is initialised,
// whether an ad is loaded and how each shown ad ends; every show is recorded.
namespace sdk::ads {

// How one shown rewarded ad ended.
enum class ShowResult { Completed, Canceled, Failed };

struct ShownAd {
    std::string placement;
    ShowResult result;
};

class RewardedAds {
public:
    static void SetInitialized(bool initialized);
    static bool IsInitialized();
    static void SetLoaded(bool loaded);
    static bool IsLoaded();
    // The results of the next shows, in order; a show with nothing scripted completes.
    static void ScriptResults(std::vector<ShowResult> results);
    // Shows one ad and reports how it ended in a later frame, on the main thread, as the SDK does. Not
    // loaded, it fails without showing anything.
    static void Show(std::string_view placement, const std::function<void(ShowResult)>& onDone);
    static const std::vector<ShownAd>& Shown();
};

}  // namespace sdk::ads
